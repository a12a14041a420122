/*
 * Builds the player's dialog as a row of tabs and fills its rankings from the stored play data.
 * `init` creates the tab items and registers their input, tab callbacks pass control to the item
 * that is opened, and the week callbacks put rows into a ranking list. One label for an empty
 * ranking lies over all tabs, so whatever changes the view must also show or hide it.
 * `PlayerRankDialog` reuses the tab bar and the players' ranking, leaving the other items null.
 */
#include "game/social/rankings/player_info_dialog.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "engine/scene/director.h"
#include "game/heroes/equipment/hero_detailed_info_item.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "game/social/friends/friend_tab_item.h"
#include "game/social/rankings/player_info_item.h"
#include "game/social/rankings/rank_lists.h"
#include "game/social/rankings/rank_tab_item.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/my_tab_btn.h"
#include "ui/widgets/my_toggle_tab.h"

namespace vh {

using namespace engine;

namespace {

/// The league's building, and with it the leagues' ranking, shows from this state on.
constexpr int kLeagueShown = 1;

// `init` asks this once, so a dialog that is already built does not gain the leagues' tab when the
// state changes.
bool showsLeagues() {
    return LocalServer::Instance()->getLeagueShowState() == kLeagueShown;
}

void clickSound() {
    SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
}

}  // namespace

// Defined here rather than in the header, which only forward-declares the item types that the
// `RefPtr` members hold.
PlayerInfoDialog::PlayerInfoDialog() = default;
PlayerInfoDialog::~PlayerInfoDialog() = default;

WidgetLayout* PlayerInfoDialog::createRootWidget() {
    return loadLayout(json_ui_player_info);
}

void PlayerInfoDialog::setContentBackground() {
    UIHelper::setUIBoardBackground104104(getRootWidget());
}

// Both dialogs call this before adding tabs, since it creates `tabs_` and `noRank_`.
void PlayerInfoDialog::addTabBar() {
    const Size visible = Director::get().getVisibleSize();
    const Size room = getRootWidget()->getContentSize();
    // The margins grow with the screen: 30 at a width of 960 becomes 60 at 1920.
    tabs_ = place("panel", MyToggleTab::create({room.width - 30 * visible.width / 960,
                                                room.height - 40 * visible.height / 640}));
    tabs_->setHeadActiveSize({165, 72});
    tabs_->setHeadInActiveSize({165, 65});
    addInput(tabs_);

    noRank_ = place("notify", MyLabel::create(tr("no_rank_yet"), 24), Anchor::kCenter, 10);
    noRank_->setVisible(false);
}

// Tabs are numbered in the order they are added: hero 0, info 1, players' ranking 2, then the
// leagues if shown, and the friends last.
bool PlayerInfoDialog::init() {
    if (!MyCampDialog::init()) return false;

    addTabBar();
    heroDetails_ = HeroDetailedInfoItem::create();
    info_ = PlayerInfoItem::create();
    rank_ = RankTabItem::create(this, RankTabItem::TABTYPE::Players);

    // The button is kept because `update` puts a badge on it.
    heroTab_ = tabs_->addTab(tr("player_detailed_info"), {this, &PlayerInfoDialog::heroTabCallback},
                             heroDetails_.get());
    tabs_->addInputLayerSet({heroDetails_->getInputLayer()});
    tabs_->addTab(tr("player_info"), {this, &PlayerInfoDialog::infoTabCallback}, info_.get());
    tabs_->addInputLayerSet({info_->getInputLayer()});
    tabs_->addTab(tr("high_scores"), {this, &PlayerInfoDialog::rankTabCallback}, rank_.get());
    tabs_->addInputLayerSet({rank_->getInputLayer()});
    if (showsLeagues()) {
        leagueRank_ = RankTabItem::create(this, RankTabItem::TABTYPE::Leagues);
        tabs_->addTab(tr("top_league_rank"), {this, &PlayerInfoDialog::leagueRankTabCallback},
                      leagueRank_.get());
        tabs_->addInputLayerSet({leagueRank_->getInputLayer()});
    }
    friends_ = FriendTabItem::create(this);
    // Read before the tab is added, so the count equals the index it is about to get: 4 with the
    // leagues' tab, 3 without.
    friendIndex_ = static_cast<int>(tabs_->getMyTabBtnsArray().size());
    tabs_->addTab(tr("frien_tab"), {this, &PlayerInfoDialog::friendTabCallback}, friends_.get());
    tabs_->addInputLayerSet({friends_->getInputLayer()});
    // Each item's input layer goes into the dialog's group as well as into the set of its tab.
    getInputLayerGroup()->addInputLayer(heroDetails_->getInputLayer());
    getInputLayerGroup()->addInputLayer(info_->getInputLayer());
    getInputLayerGroup()->addInputLayer(rank_->getInputLayer());
    if (leagueRank_) getInputLayerGroup()->addInputLayer(leagueRank_->getInputLayer());
    getInputLayerGroup()->addInputLayer(friends_->getInputLayer());
    // Comes after all items and the label exist, because the tab callbacks use them.
    tabs_->setActivatedIndex(0);
    scheduleUpdate();
    return true;
}

int PlayerInfoDialog::friendTabIndex() const {
    return friendIndex_;
}

// Does nothing in the ranking alone, which has no friends' tab.
void PlayerInfoDialog::turnToFriendTab() {
    if (friends_) tabs_->setActivatedIndex(friendTabIndex());
}

void PlayerInfoDialog::showNoRank(bool empty) {
    noRank_->setVisible(empty);
}

// The label belongs to the dialog and not to a tab, so it would otherwise remain over the hero
// after an empty ranking.
void PlayerInfoDialog::heroTabCallback() {
    showNoRank(false);
    clickSound();
}

void PlayerInfoDialog::infoTabCallback() {
    showNoRank(false);
    clickSound();
}

// Leaves the label alone: the week callbacks set it according to their rows.
void PlayerInfoDialog::rankTabCallback() {
    rank_->toBtn2Callback();
}

void PlayerInfoDialog::leagueRankTabCallback() {
    if (leagueRank_) leagueRank_->toBtn2Callback();
}

void PlayerInfoDialog::friendTabCallback() {
    if (friends_) friends_->toBtn1Callback();
    showNoRank(false);
}

// The type is set before the rows, so the list already knows which week it shows when `setData`
// runs. The other week callbacks keep the same order.
void PlayerInfoDialog::lastWeekRankCallback() {
    const auto& rows = player().getPlayInfoData()->getLastWeekRank();
    rank_->getRankList()->setRankType(RankList::RANKTYPE::LastWeek);
    rank_->getRankList()->setData(rows);
    showNoRank(rows.empty());
    clickSound();
}

void PlayerInfoDialog::thisWeekRankCallback() {
    const auto& rows = player().getPlayInfoData()->getThisWeekRank();
    rank_->getRankList()->setRankType(RankList::RANKTYPE::ThisWeek);
    rank_->getRankList()->setData(rows);
    // Only this week's ranking of players places the stage arrow.
    rank_->setStageArrowPosition();
    showNoRank(rows.empty());
    clickSound();
}

void PlayerInfoDialog::lastWeekLeagueRankCallback() {
    // There is no leagues' item when the league was not shown at `init`, nor in the ranking alone.
    if (!leagueRank_) return;
    const auto& rows = player().getPlayInfoData()->getLastWeekLeagueRank();
    leagueRank_->getLeagueRankList()->setLeagueRankType(LeagueRankList::LEAGUE_RANKTYPE::LastWeek);
    leagueRank_->getLeagueRankList()->setData(rows);
    showNoRank(rows.empty());
    clickSound();
}

void PlayerInfoDialog::thisWeekLeagueRankCallback() {
    if (!leagueRank_) return;
    const auto& rows = player().getPlayInfoData()->getThisWeekLeagueRank();
    leagueRank_->getLeagueRankList()->setLeagueRankType(LeagueRankList::LEAGUE_RANKTYPE::ThisWeek);
    leagueRank_->getLeagueRankList()->setData(rows);
    showNoRank(rows.empty());
    clickSound();
}

void PlayerInfoDialog::update(float dt) {
    MyCampDialog::update(dt);
    if (!isVisible()) return;

    if (heroTab_) {
        // The badge calls the player to the hero tab when equipment or the active spell can be
        // upgraded, and goes out while that tab is open.
        heroTab_->showNotify(tabs_->getActivatedIndex() != 0 &&
                             (player().getEquippackData()->hasUpgradeableEquip() ||
                              player().canUpgradeActiveSpell()));
    }
    // The pointer is tested first: without a friends' tab `friendIndex_` is -1, which would pass
    // the comparison.
    if (friends_ && friendIndex_ < std::ssize(tabs_->getMyTabBtnsArray())) {
        tabs_->getMyTabBtnsArray()[friendIndex_]->showNotify(
            tabs_->getActivatedIndex() != friendIndex_ && player().hasFirendGift());
    }
}

// The ranking alone

bool PlayerRankDialog::init() {
    // Skips `PlayerInfoDialog::init` on purpose, as that would add all the other tabs.
    if (!MyCampDialog::init()) return false;

    addTabBar();
    rank_ = RankTabItem::create(this, RankTabItem::TABTYPE::Players);
    // A lambda is used because `rankTabCallback` is private to the base class.
    tabs_->addTab(tr("high_scores"), {this, [this] { rank_->toBtn2Callback(); }}, rank_.get());
    tabs_->addInputLayerSet({rank_->getInputLayer()});
    getInputLayerGroup()->addInputLayer(rank_->getInputLayer());
    // Index 0 is the ranking here, not the hero.
    tabs_->setActivatedIndex(0);
    return true;
}

}  // namespace vh
