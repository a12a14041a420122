#pragma once

#include "game/hud/my_camp_dialog.h"

namespace vh {

class LeagueArmyTabItem;
class LeagueCreateTabItem;
class LeagueDealAskJoinTabItem;
class LeagueFindTabItem;
class LeagueManageTabItem;
class MyToggleTab;

/// The league screen: the player's league, the soldiers it gave, and its applicants, or, outside
/// a league, the search for one and the founding of one.
class LeagueManageDialog : public MyCampDialog {
public:
    /// The tabs, in the order of the bar.
    enum class TabType { MyLeague = 0, DonateSoldier, DealAskJoin, SearchLeague, CreateLeague };

    /// Under this tag in the camp's menu and on the map, where a join finds it.
    static constexpr int kTag = 1111111;

    bool init();

    void setCurrentTab(TabType tab);
    TabType getCurrentTab() const;
    /// Shows the tabs that fit the player's membership now.
    void refreshTabState();

    MyToggleTab* getTabs() const { return tabs_; }
    LeagueManageTabItem* getMyLeagueTab() const { return myLeague_; }

private:
    WidgetLayout* createRootWidget() override;
    std::string getTitleText() const override { return ""; }

    void addTabs();

    MyToggleTab* tabs_ = nullptr;
    LeagueManageTabItem* myLeague_ = nullptr;
    LeagueArmyTabItem* army_ = nullptr;
    LeagueDealAskJoinTabItem* applicants_ = nullptr;
    LeagueFindTabItem* find_ = nullptr;
    LeagueCreateTabItem* create_ = nullptr;
};

}  // namespace vh
