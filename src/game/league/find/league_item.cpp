/*
 * Lays out one row of the league search and fills it from a LeagueData. init() builds the widgets
 * once with blank or placeholder values, and setData() overwrites them, so the same row can show
 * one league after another. setData() uses the pointers that init() sets without testing them, so
 * init() has to succeed first.
 */
#include "game/league/find/league_item.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "engine/sprites/sprite.h"
#include "game/league/banner/league_banner.h"
#include "game/league/model/league_data.h"
#include "game/social/rankings/rank_item.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kBannerScale = 0.7f;

}  // namespace

bool LeagueItem::init() {
    if (!MyWidgetLayer::init()) return false;
    setRootLayout("search_league_item");
    UIHelper::setBackground(getRootWidget(), "ui_board1010", {10, 10, 1, 1});
    UIHelper::setBackground(widget("split1"), "rank_split", {2, 2, 1, 1});
    UIHelper::setBackground(widget("split2"), "rank_split", {2, 2, 1, 1});

    place("serial", Sprite::createWithFrameName("rank_bg"));
    rank_ = addNumber("serial", "1", 20);
    // The moved and the unmoved sign share one spot; setData() hands both to showRankChange().
    change_ = place("rank", ImageNumberPair::create(&image_ui_rank_up, "0", 20));
    unchanged_ = addImage("rank", image_ui_rank_equal);
    banner_ = place("icon", LeagueBanner::create(0));
    banner_->setScale(kBannerScale);
    join_ = addLabel("join", "", 20, Anchor::kLeft);
    level_ = addLabel("level", "", 18);
    name_ = addLabel("name", "", 24, Anchor::kLeft);
    addLabel("member", tr("member_colon"), 20, Anchor::kRight);
    members_ = addLabel("member_text", "", 20, Anchor::kLeft);
    medal_ = place("medal", ImageNumberPair::create(&image_ui_item_medal, "0"), Anchor::kLeft);
    return true;
}

void LeagueItem::setData(const LeagueData& league) {
    name_->setString(league.name);
    members_->setString(HString::format("%d/%d", league.memberCount, league.capacity));
    // A rank of -1 stands for no rank and reads as two dashes.
    rank_->setString(league.rank == -1 ? "--" : HString::format("%d", league.rank));
    medal_->setString(HString::format("%d", league.medal));
    level_->setString(HString::format(tr("lv_dot"), league.level));

    showRankChange(*change_, *unchanged_, league.rankChange, true);

    banner_->setData(league.banner);
    // Fullness wins over the need for approval: at 50/50 a league reads as full even if needAdmit
    // is set, while at 49/50 it reads as need_admit.
    const bool full = league.memberCount >= league.capacity;
    join_->setString(tr(full               ? "league_member_full"
                        : league.needAdmit ? "need_admit"
                                           : "everyone_can_join"));
}

}  // namespace vh
