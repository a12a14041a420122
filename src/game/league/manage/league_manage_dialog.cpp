/*
 * Builds the league screen's five tabs and decides which of them the player sees. init() creates
 * them, opens the first and lets refreshTabState() correct that choice from the league in the
 * shared LeagueManager. The tabs that receive this dialog can call refreshTabState() again once a
 * reply has changed the membership. Tab numbers are TabType values cast to int, so the enum and
 * the order of creation have to agree.
 */
#include "game/league/manage/league_manage_dialog.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "game/league/applicants/league_deal_ask_join_tab_item.h"
#include "game/league/army/league_army_tab_item.h"
#include "game/league/create/league_create_tab_item.h"
#include "game/league/find/league_find_tab_item.h"
#include "game/league/manage/league_manage_tab_item.h"
#include "game/league/model/league_manager.h"
#include "game/player/model/data_manager.h"
#include "ui/widgets/my_toggle_tab.h"

namespace vh {

using namespace engine;

namespace {

using Tab = LeagueManageDialog::TabType;

// Membership alone decides here, not leadership, so DealAskJoin counts for a member who does not
// lead.
bool isMemberTab(Tab tab) {
    return tab == Tab::MyLeague || tab == Tab::DonateSoldier || tab == Tab::DealAskJoin;
}

}  // namespace

WidgetLayout* LeagueManageDialog::createRootWidget() {
    return loadLayout(json_ui_war_report);
}

bool LeagueManageDialog::init() {
    if (!MyCampDialog::init()) return false;

    // Has to come first: the next two calls use tabs_, which is set in there.
    addTabs();
    // Only a first guess: for a player without a league, refreshTabState() moves on to
    // SearchLeague.
    setCurrentTab(Tab::MyLeague);
    refreshTabState();
    // What the founding of a league costs is in the purse, and the dialog's own bar shows it.
    EventUtil::addListener(this, &LeagueManageDialog::syncData, MyProtocal::Msg_SyncData);
    return true;
}

void LeagueManageDialog::addTabs() {
    tabs_ = place("content", MyToggleTab::create(widget("content")->getContentSize()));
    addInput(tabs_);

    myLeague_ = LeagueManageTabItem::create(this);
    army_ = engine::create<LeagueArmyTabItem>();
    applicants_ = LeagueDealAskJoinTabItem::create(this);
    find_ = LeagueFindTabItem::create(this);
    create_ = LeagueCreateTabItem::create(this);

    // Each tab's content takes touches only while its tab is the active one.
    const auto addTab = [this](const char* caption, MyWidgetLayer* content, auto activate) {
        tabs_->addTab(tr(caption), {this, activate}, content);
        InputLayer* input = addInput(content);
        input->settouchEnable(false);
        tabs_->addInputLayerSet({input});
    };
    // The order of these calls gives each tab its index and must follow TabType: search_league is
    // fourth, so it has index 3, the value of SearchLeague.
    addTab("my_league", myLeague_, [this] { myLeague_->active(); });
    addTab("donate_soldier", army_, [] {});
    addTab("deal_ask_join", applicants_, [this] { applicants_->active(); });
    addTab("search_league", find_, [this] { find_->active(); });
    addTab("create_league", create_, [] {});
}

void LeagueManageDialog::setCurrentTab(TabType tab) {
    tabs_->setActivatedIndex(static_cast<int>(tab));
}

LeagueManageDialog::TabType LeagueManageDialog::getCurrentTab() const {
    return static_cast<TabType>(tabs_->getActivatedIndex());
}

void LeagueManageDialog::refreshTabState() {
    const LeagueData& league = leagues().getMyLeague();
    const bool inLeague = league.leagueId > 0;
    // Testing inLeague first keeps a leader id left in an empty league from counting.
    const bool leads = inLeague && league.getLeaderPlayerId() == player().getPlayerId();

    tabs_->setTabVisible(static_cast<int>(Tab::MyLeague), inLeague);
    tabs_->setTabVisible(static_cast<int>(Tab::DonateSoldier), inLeague);
    tabs_->setTabVisible(static_cast<int>(Tab::DealAskJoin), leads);
    tabs_->setTabVisible(static_cast<int>(Tab::SearchLeague), !inLeague);
    tabs_->setTabVisible(static_cast<int>(Tab::CreateLeague), !inLeague);

    // An applicants tab whose button went stays open until another is chosen.
    const Tab current = getCurrentTab();
    // The two cases exclude each other, and a fitting tab is left alone. A player who has just
    // founded a league on CreateLeague lands on MyLeague; one who has just left lands on
    // SearchLeague.
    if (inLeague && !isMemberTab(current)) setCurrentTab(Tab::MyLeague);
    if (!inLeague && isMemberTab(current)) setCurrentTab(Tab::SearchLeague);
}

}  // namespace vh
