#pragma once

#include <string>

#include "game/hud/my_camp_dialog.h"

namespace vh {

class FriendTabItem;
class HeroDetailedInfoItem;
class MyTabBtn;
class MyToggleTab;
class PlayerInfoItem;
class RankTabItem;

/// The player's own record: his hero, his name, league, level and signature, the weekly
/// rankings of players and of leagues, and his friends.
class PlayerInfoDialog : public MyCampDialog {
public:
    static PlayerInfoDialog* create() { return engine::create<PlayerInfoDialog>(); }
    PlayerInfoDialog();
    ~PlayerInfoDialog() override;
    bool init();

    bool canCloseByPurchaseDlg() const override { return false; }
    /// The player's own hero, in the first tab; null in the ranking alone.
    virtual HeroDetailedInfoItem* getHeroDetailedInfoItem() const { return heroDetails_; }

    /// The friends, wherever the league's tab puts them.
    void turnToFriendTab();

    // What the rankings show when their rows have come
    void lastWeekRankCallback();
    void thisWeekRankCallback();
    void lastWeekLeagueRankCallback();
    void thisWeekLeagueRankCallback();

    MyToggleTab* getTabs() const { return tabs_; }
    PlayerInfoItem* getInfoTab() const { return info_; }
    RankTabItem* getRankTab() const { return rank_; }
    RankTabItem* getLeagueRankTab() const { return leagueRank_; }
    FriendTabItem* getFriendTab() const { return friends_.get(); }
    MyLabel* getNoRankLabel() const { return noRank_; }
    /// The index of the friends' tab.
    int friendTabIndex() const;

    void update(float dt) override;

protected:
    WidgetLayout* createRootWidget() override;
    void setContentBackground() override;
    std::string getTitleText() const override { return ""; }

    /// The tab bar and the label for an empty ranking.
    void addTabBar();
    void showTab(engine::Node* tab);
    void showNoRank(bool empty);

    MyToggleTab* tabs_ = nullptr;
    RefPtr<MyTabBtn> heroTab_;
    RefPtr<MyLabel> noRank_;
    RefPtr<HeroDetailedInfoItem> heroDetails_;
    RefPtr<PlayerInfoItem> info_;
    RefPtr<RankTabItem> rank_;
    RefPtr<RankTabItem> leagueRank_;
    RefPtr<FriendTabItem> friends_;
    int friendIndex_ = -1;

private:
    void heroTabCallback();
    void infoTabCallback();
    void rankTabCallback();
    void leagueRankTabCallback();
    void friendTabCallback();
};

/// The profile with the players' ranking alone, as the battle's preparation opens it.
class PlayerRankDialog : public PlayerInfoDialog {
public:
    static PlayerRankDialog* create() { return engine::create<PlayerRankDialog>(); }
    bool init();
};

}  // namespace vh
