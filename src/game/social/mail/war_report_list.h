#pragma once

#include <deque>
#include <memory>

#include "ui/lists/grid_view.h"

namespace vh {

class InputLayer;
class WarReportData;

/// A tab of battle reports, one row for each, of a list that the mailbox owns.
class WarReportList : public Trackable, public GridViewDataSource, public GridViewDelegate {
public:
    using Reports = std::deque<std::shared_ptr<WarReportData>>;

    explicit WarReportList(engine::Size size);

    /// Keeps a copy of the list and shows it from the top.
    void setData(Reports reports);
    const Reports& getData() const { return reports_; }

    GridView* getListView() const { return view_; }
    InputLayer* getInputLayer() const { return inputLayer_; }

    int numberOfRowsInGridView() override { return static_cast<int>(reports_.size()); }
    int numberOfColumnsInGridView() override { return 1; }
    engine::Size rowSizeForGridView(GridView*) override { return rowSize_; }
    engine::Node* createCellView(int index, int column) override;
    void updateGridViewCellAtIndex(GridView* grid, GridViewCell* cell, int index) override;

    void gridViewCellTouchDown(GridView*, GridViewCell* cell, const engine::Touch& touch) override;
    void gridViewCellTouchMoved(GridView*, GridViewCell* cell, const engine::Touch& touch) override;
    void gridViewCellTouchUp(GridView*, GridViewCell* cell, const engine::Touch& touch) override;

private:
    Reports reports_;
    engine::Size rowSize_;
    RefPtr<GridView> view_;
    RefPtr<InputLayer> inputLayer_;
};

}  // namespace vh
