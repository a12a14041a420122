/*
 * Shows the result of the last league war and lets the leader sign the league up for the next.
 * init chooses between the description and the last result, and between the sign-up button and the
 * matching notice, from what the shared war data holds. A sign-up passes local checks, goes to the
 * server as "LBApply", and on success changes both the dialog and the shared state. Fading in and
 * out also tells the camp to hide and show its own controls.
 */
#include "game/league/war/league_war_dialog.h"

#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "game/league/banner/league_banner.h"
#include "game/league/model/league_manager.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/league/war/league_war_info.h"
#include "game/player/model/data_manager.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/notices/loading_layer.h"
#include "ui/notices/toast.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kBannerScale = 0.7f;
/// A league of this many or fewer cannot go to war.
constexpr int kTooFewMembers = 4;
constexpr int kRulesZ = 3;

LeagueWarDataManage& war() {
    return *LeagueWarDataManage::sharedManager();
}

}  // namespace

WidgetLayout* LeagueWarDialog::createRootWidget() {
    return loadDocument("dg_alliance_war");
}

bool LeagueWarDialog::init() {
    if (!AutoBaseDialog::init()) return false;

    // Without a past war the value is null, and the general description takes the place of the
    // results; exactly one of the two is shown.
    const Json::Value& last = war().getLastBattleStat();
    setShown("alliance_war_descr", last.isNull());
    setShown("show_achieve", !last.isNull());
    if (!last.isNull()) showLastWar(last);

    bindButton("applyforBtn", {this, &LeagueWarDialog::applyForWarCallBack});
    bindButton("info_btn", {this, &LeagueWarDialog::infoCallBack});
    showMatching(war().getState() == LeagueWarState::Apply);
    return true;
}

// The layout has a winner's and a loser's side, not an own and a foreign one. With is_win 0 the
// player's league fills "lose_name" and "lose_flag", and the opponent fills "win_name" and
// "win_flag".
void LeagueWarDialog::showLastWar(const Json::Value& last) {
    const Json::Value& self = JsonUtil::at(last, "stat", "self");
    const bool won = JsonUtil::getInt(self, "is_win") != 0;
    const LeagueData& league = leagues().getMyLeague();
    const std::string opponent =
        JsonUtil::as<std::string>(JsonUtil::at(last, "opp_league", "name"));

    setText(won ? "win_name" : "lose_name", league.name);
    setText(won ? "lose_name" : "win_name", opponent);
    // Both sides of it are the own league's number of fighters.
    const int fighters = JsonUtil::getInt(self, "fighter_count");
    setText("both_side_value", HString::format("%d VS %d", fighters, fighters));
    setText("league_contrib_value", HString::format("%d", JsonUtil::getInt(self, "bonus_league")));
    setText("battled_contri_value", HString::format("%d", JsonUtil::getInt(self, "bonus_battled")));
    setText("no_battled_contri_value",
            HString::format("%d", JsonUtil::getInt(self, "bonus_not_battled")));

    LeagueBanner* own = place(won ? "win_flag" : "lose_flag", LeagueBanner::create(league.banner));
    LeagueBanner* other =
        place(won ? "lose_flag" : "win_flag",
              LeagueBanner::create(JsonUtil::as<int>(JsonUtil::at(last, "opp_league", "logo"))));
    own->setScale(kBannerScale);
    other->setScale(kBannerScale);
}

// The notice and the button exclude each other, so a league that is already being matched can't
// apply again from here.
void LeagueWarDialog::showMatching(bool matching) {
    setShown("is_matching", matching);
    setShown("applyforBtn", !matching);
}

// Paired with toFadeOut: the camp's controls hidden by this event come back only through the one
// posted there.
void LeagueWarDialog::toFadeIn() {
    AutoBaseDialog::toFadeIn();
    EventUtil::postEvent(MyProtocal::Msg_CampFadeOutUI);
}

void LeagueWarDialog::toFadeOut() {
    AutoBaseDialog::toFadeOut();
    EventUtil::postEvent(MyProtocal::Msg_CampFadeInUI);
}

void LeagueWarDialog::applyForWarCallBack() {
    const LeagueData& league = leagues().getMyLeague();
    if (!leagues().isInLeague()) return Toast::showWarning(tr("no_join_union"));
    // The login tells the leader's name only, and who leads is decided by it.
    if (league.leaderName != player().getUserName()) {
        return Toast::showWarning(tr("less_privilege_to_manage"));
    }
    // The limit itself is refused: 4 members are too few, 5 may apply.
    if (league.memberCount <= kTooFewMembers) return Toast::showWarning(tr("league_war_min_count"));
    c2s_applyForLeagueWar(true);
}

void LeagueWarDialog::c2s_applyForLeagueWar(bool showLoading) {
    Request("LBApply").send({this, &LeagueWarDialog::s2c_applyForLeagueWar});
    if (showLoading) showWaitOverlay();
}

void LeagueWarDialog::s2c_applyForLeagueWar(const Reply& reply) {
    // The overlay goes before the code is looked at, so a refused sign-up doesn't leave it up. Any
    // code but 0 then leaves the button in place for another try.
    hideWaitOverlay();
    if (reply.code() != 0) return;
    showMatching(true);
    // The shared state outlives the dialog: init reads it, so a dialog opened later starts with
    // the matching notice.
    war().setState(LeagueWarState::Apply);
}

void LeagueWarDialog::infoCallBack() {
    Node* parent = getParent();
    // The rules hang on this dialog's parent, beside it, and the tag keeps a second tap from
    // opening them twice.
    if (!parent || isDialogOpen(parent, kRulesTag)) return;

    openDialog<LeagueWarInfoNoFadeInFadeOut>(
        {.parent = parent, .zOrder = kRulesZ, .tag = kRulesTag}, LeagueWarInfo::Mode::Rules);
}

}  // namespace vh
