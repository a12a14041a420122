#pragma once

#include <vector>

#include "config/accum_item_data.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class ImageNumberPair;
class LeagueRankData;
class PlayerName;
class RankData;
class RankIcon;

/// The colour of a place lost; a place gained shows in `RANKCHANGECOLOR`.
inline constexpr engine::Color3 kRankLossColor{218, 59, 19};

/// What a place of the players' ranking earns in the week: up to three items and some gems.
class RankBonusItem2 : public MyWidgetLayer {
public:
    static RankBonusItem2* create() { return engine::create<RankBonusItem2>(); }
    bool init();
    void setData(const RankData* record);
    const std::vector<RefPtr<ImageNumberPair>>& getPairs() const { return pairs_; }

private:
    std::vector<RefPtr<ImageNumberPair>> pairs_;  ///< Three items, then the gems.
    std::vector<AccumItemData> bonus_;
};

/// What a place of the leagues' ranking earns: coins or diamonds, and a box.
class RankBonusItem : public MyWidgetLayer {
public:
    static RankBonusItem* create() { return engine::create<RankBonusItem>(); }
    bool init();
    void setDataWithTreasure(int coin, int zeus, int boxType);
    ImageNumberPair* getAmount() const { return amount_; }

private:
    RefPtr<ImageNumberPair> amount_;
    RefPtr<engine::Node> frame_;
    RefPtr<engine::Sprite> box_;
};

/// What a player's and a league's row share: the board, its splits, the place's badge and the
/// change of places. The own row is lit.
class RankRowBase : public MyWidgetLayer {
public:
    bool isHighlighted() const { return highlighted_; }
    ImageNumberPair* getChange() const { return change_; }
    ImageNumberPair* getRankBadge() const { return badge_; }
    engine::Sprite* getEqualSign() const { return equal_; }

protected:
    bool initRow(std::string_view layout);
    /// The badge of the place, gold, silver or bronze within bands of `bandWidth` places.
    void showPlace(int place, int bandWidth, bool own);

    RefPtr<ImageNumberPair> change_, badge_;
    RefPtr<engine::Sprite> equal_;

private:
    void highlight(bool own);

    RefPtr<engine::Node> background_, split1_, split2_;
    bool highlighted_ = false;
};

/// A player's row of the rankings: place, its change, name, league, medals and the week's
/// reward. A tap offers the player's hero, a challenge, his formation and friendship.
class RankItem : public RankRowBase {
public:
    static RankItem* create() { return engine::create<RankItem>(); }
    bool init();

    /// Opens the note of a friend application to the player, unless he is the player himself or
    /// a friend already. Every roster of players offers it.
    static void addFriendDilaog(int playerId);

    void setData(const RankData* record);
    const RankData* getData() const { return record_; }

    virtual void showPopBtns(const engine::Touch& touch);
    virtual void viewHeroBtnCallback();
    virtual void fightBtnCallback();
    virtual void viewFormationBtnCallback();
    virtual void addFriendBtnCallback();

private:
    RefPtr<ImageNumberPair> medal_;
    RefPtr<PlayerName> name_;
    RefPtr<MyLabel> league_;
    RefPtr<RankBonusItem2> bonus_;
    RefPtr<RankIcon> icon_;
    const RankData* record_ = nullptr;
};

/// A league's row of the rankings. A tap shows the league.
class LeagueRankItem : public RankRowBase {
public:
    static LeagueRankItem* create() { return engine::create<LeagueRankItem>(); }
    bool init();

    void setData(const LeagueRankData* record);
    const LeagueRankData* getData() const { return record_; }
    void viewBtnCallback();

    RankBonusItem* getBonus() const { return bonus_; }

private:
    RefPtr<ImageNumberPair> medal_;
    RefPtr<MyLabel> members_;
    RefPtr<PlayerName> name_;
    RefPtr<RankBonusItem> bonus_;
    RefPtr<engine::Sprite> banner_;
    const LeagueRankData* record_ = nullptr;
};

/// Shown for a change of places: the up or down sign with the number, or the equal sign.
/// `signed_` keeps the minus of a loss, as the players' ranking does.
void showRankChange(ImageNumberPair& pair, engine::Sprite& equal, int change, bool keepsSign);

}  // namespace vh
