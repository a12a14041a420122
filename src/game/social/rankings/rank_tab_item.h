#pragma once

#include <memory>
#include <vector>

#include "core/net/reply.h"
#include "ui/dialogs/box_result.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class GuidePumkinSpine;
class ImageNumberPair;
class LeagueRankList;
class PlayerInfoDialog;
class RankList;
class RectTextButton;
class ScaleButton;

/// Asks the server for a weekly ranking, unless last week's is known already, and has the profile
/// show it; without a profile it opens a dialog of this week's players.
class RankHelper : public Trackable {
public:
    enum class RankType { LastWeek = 0, ThisWeek = 1, LastWeekLeague = 2, ThisWeekLeague = 3 };

    explicit RankHelper(PlayerInfoDialog* dialog) : dialog_(dialog) {}

    void viewRank(RankType type);
    void postQueryRequest();
    void showRank();

private:
    void onRequestCompleted(const Reply& reply);

    WeakPtr<PlayerInfoDialog> dialog_;
    RankType type_ = RankType::ThisWeek;
};

/// A tab of the profile: the players' ranking with the cups of the stages, or the leagues'
/// ranking of this week or the last.
class RankTabItem : public MyWidgetLayer {
public:
    enum class TABTYPE { Players = 0, Leagues = 1 };

    static RankTabItem* create(MyWidgetLayer* owner, TABTYPE type) {
        return engine::create<RankTabItem>(owner, type);
    }
    ~RankTabItem() override;
    bool init(MyWidgetLayer* owner, TABTYPE type);

    RankList* getRankList() const { return rankList_.get(); }
    LeagueRankList* getLeagueRankList() const { return leagueList_.get(); }
    InputLayer* getInputLayer() const { return inputLayer_; }
    RankHelper& getHelper() { return helper_; }

    void toBtn1Callback();
    void toBtn2Callback();
    void selectButton(int index);
    void setStageArrowPosition();
    void closePumkinSpine(BoxResult result);

    MyLabel* getStageText() const { return stageText_; }
    engine::Sprite* getHalo() const { return halo_; }
    const std::vector<RefPtr<engine::Sprite>>& getCups() const { return cups_; }
    ImageNumberPair* getCountdown() const { return countdown_; }

    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void buildPlayersTab();
    void buildLeaguesTab();
    engine::Size listSize() const;
    void placeList(engine::Node* view, InputLayer* input);
    void onStageChanged();
    void keepLeaguesCurrent();

    std::unique_ptr<RankList> rankList_;
    std::unique_ptr<LeagueRankList> leagueList_;
    RefPtr<InputLayer> inputLayer_;
    RefPtr<RectTextButton> first_, second_;
    RefPtr<ImageNumberPair> countdown_;
    TABTYPE type_ = TABTYPE::Players;
    RankHelper helper_{nullptr};
    RefPtr<engine::Sprite> pointer_, halo_;
    RefPtr<MyLabel> stageText_;
    std::vector<RefPtr<engine::Sprite>> cups_;
    RefPtr<GuidePumkinSpine> mascot_;
};

}  // namespace vh
