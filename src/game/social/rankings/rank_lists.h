#pragma once

#include <optional>
#include <vector>

#include "ui/lists/grid_view.h"

namespace vh {

class InputLayer;
class LeagueRankData;
class RankData;

/// The players' ranking of a week, opened at the player's own row.
class RankList : public Trackable, public GridViewDelegate, public GridViewDataSource {
public:
    enum class RANKTYPE { LastWeek = 0, ThisWeek = 1 };

    explicit RankList(engine::Size size);

    /// Keeps pointers into the player's model, which owns the rows.
    void setData(const std::vector<RankData>& rows);

    GridView* getListView() const { return view_; }
    InputLayer* getInputLayer() const { return inputLayer_; }
    RANKTYPE getRankType() const { return type_; }
    void setRankType(RANKTYPE type) { type_ = type; }
    bool getIsMoving() const { return moving_; }
    void setIsMoving(bool moving) { moving_ = moving; }

    int numberOfRowsInGridView() override { return static_cast<int>(rows_.size()); }
    int numberOfColumnsInGridView() override { return 1; }
    engine::Size rowSizeForGridView(GridView*) override { return rowSize_; }
    engine::Node* createCellView(int index, int column) override;
    void updateGridViewCellAtIndex(GridView* grid, GridViewCell* cell, int index) override;

    void gridViewCellTouchDown(GridView*, GridViewCell* cell, const engine::Touch& touch) override;
    void gridViewCellTouchMoved(GridView*, GridViewCell* cell, const engine::Touch& touch) override;
    void gridViewCellTouchUp(GridView*, GridViewCell* cell, const engine::Touch& touch) override;

private:
    std::vector<const RankData*> rows_;
    engine::Size rowSize_;
    RefPtr<GridView> view_;
    RefPtr<InputLayer> inputLayer_;
    RANKTYPE type_ = RANKTYPE::ThisWeek;
    bool moving_ = false;
};

/// The leagues' ranking of a week, opened at the player's league.
class LeagueRankList : public Trackable, public GridViewDelegate, public GridViewDataSource {
public:
    enum class LEAGUE_RANKTYPE { LastWeek = 0, ThisWeek = 1 };

    explicit LeagueRankList(engine::Size size);

    void setData(const std::vector<LeagueRankData>& rows);
    /// The player's league when the rows were given, whose row is lit; none before.
    std::optional<int> getLitLeagueId() const { return litLeague_; }

    GridView* getListView() const { return view_; }
    InputLayer* getInputLayer() const { return inputLayer_; }
    LEAGUE_RANKTYPE getLeagueRankType() const { return type_; }
    void setLeagueRankType(LEAGUE_RANKTYPE type) { type_ = type; }

    int numberOfRowsInGridView() override { return static_cast<int>(rows_.size()); }
    int numberOfColumnsInGridView() override { return 1; }
    engine::Size rowSizeForGridView(GridView*) override { return rowSize_; }
    engine::Node* createCellView(int index, int column) override;
    void updateGridViewCellAtIndex(GridView* grid, GridViewCell* cell, int index) override;

    void gridViewCellTouchMoved(GridView*, GridViewCell* cell, const engine::Touch& touch) override;
    void gridViewCellTouchUp(GridView*, GridViewCell* cell, const engine::Touch& touch) override;

private:
    std::vector<const LeagueRankData*> rows_;
    engine::Size rowSize_;
    RefPtr<GridView> view_;
    RefPtr<InputLayer> inputLayer_;
    LEAGUE_RANKTYPE type_ = LEAGUE_RANKTYPE::ThisWeek;
    std::optional<int> litLeague_;
    bool moved_ = false;
};

/// Scrolls a list so that row `index` of rows of `rowHeight` stands in the middle, if it lies
/// below the first screenful.
void makeRowVisible(GridView& view, int index, float rowHeight);

}  // namespace vh
