/*
 * Shows both leagues of a war with their stars, the time left and a tip for the player. The names
 * and banners are set once in `init`. State, scores and tip are written by `reflash`, which runs
 * once at the start and again whenever the war data reports a change, while `update` rewrites just
 * the clock.
 */
#include "game/map_ui/menu/league_war_vs_board.h"

#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "engine/text/label.h"
#include "game/league/banner/league_banner.h"
#include "game/league/model/league_manager.h"
#include "game/league/model/league_war_data_manage.h"
#include "util/hstring.h"
#include "util/json_util.h"
#include "util/string_util.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kStarsPerMember = 3;
constexpr float kBannerScale = 0.7f;
constexpr Color3 kAbsentColor{218, 59, 19};

const LeagueWarDataManage& war() {
    return *LeagueWarDataManage::sharedManager();
}

// Holds for any state that the enum lists after `Prepare`, so the order of its values matters.
bool isWarRunning() {
    return war().getState() > LeagueWarState::Prepare;
}

}  // namespace

bool LeagueWarVsBoard::init() {
    if (!initWithDocument("wg_league_war_vs_board")) return false;

    const LeagueData& own = leagues().getMyLeague();
    const Json::Value& opponent = war().getOppLeague();
    showLeague("league_name1", "left_flag", own.name, own.banner);
    showLeague("league_name2", "right_flag", JsonUtil::getString(opponent, "name"),
               JsonUtil::getInt(opponent, "logo"));

    EventUtil::addListener(this, &LeagueWarVsBoard::reflash,
                           LeagueWarDataManage::kBoardChangedEvent);
    // The event tells of later changes, so the first values have to be filled in by hand.
    reflash();
    scheduleUpdate();
    return true;
}

void LeagueWarVsBoard::showLeague(const char* label, const char* flag, const std::string& name,
                                  int banner) {
    setText(label, name);
    place(flag, LeagueBanner::create(banner))->setScale(kBannerScale);
}

void LeagueWarVsBoard::update(float /*dt*/) {
    // The cast drops the fraction of a second.
    setText("time", StringUtil::toHourMinOrMinSecString(static_cast<int>(war().getLeftTime())));
}

void LeagueWarVsBoard::reflash() {
    setText("war_state", LeagueWarDataManage::getStateNameByState(war().getState()));
    showScore("left", war().getStars(), war().getMyselfMemeberCount());
    showScore("right", war().getOppStars(), war().getOppMemeberCount());
    showTip();
}

// `side` is "left" or "right" and begins the names of the widgets. 10 members can win 30 stars, so
// 12 stars read "12/30" and fill 0.4 of the bar. With no members the share is 0, which avoids a
// division by zero.
void LeagueWarVsBoard::showScore(const std::string& side, int stars, int members) {
    const int most = members * kStarsPerMember;
    const float share = most > 0 ? static_cast<float>(stars) / static_cast<float>(most) : 0;

    setShown(side + "_process_node", isWarRunning());
    setText(side + "_process_value", HString::format("%d/%d", stars, most));

    // The bar grows from its left end.
    Node* bar = member(side + "_process");
    bar->setAnchorPoint(Anchor::kLeft);
    // With the anchor on the left, this is where the left end of a centred full bar lies: a bar of
    // 180 in a parent of 200 starts at 10.
    bar->setPositionX((bar->getParent()->getWidth() - bar->getWidth()) / 2);
    // The bar stops at its full width, even if the stars exceed `most`.
    bar->setScaleX(std::min(share, 1.f));
}

void LeagueWarVsBoard::showTip() {
    const auto show = [this](const std::string& text, Color3 color) {
        setText("tips", text)->setColor(color);
    };

    // Asked first, so a player who is not in the war reads that in any state, and never a count of
    // attacks.
    if (!war().getIsJoinWar()) {
        show(tr("no_join_war"), kAbsentColor);
    } else if (isWarRunning()) {
        show(HString::format("%s:%d/2", tr("attack_cout"), war().getPlayerFightCount()),
             ccClorWhite);
    } else {
        show(tr("wait_war_begin"), RANKCHANGECOLOR);
    }
}

}  // namespace vh
