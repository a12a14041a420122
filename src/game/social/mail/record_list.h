#pragma once

#include <string_view>

#include "ui/lists/grid_view.h"

namespace vh {

class InputLayer;

/// A scrolling list of rows of one kind over a copy of the records that its owner keeps: the
/// mailbox's mails and its battle reports. A row shows the record it is given, or nothing.
///
/// The members are defined in record_list_impl.h, and each list instantiates them once.
template <class Row, class Records>
class RecordList : public Trackable, public GridViewDataSource, public GridViewDelegate {
public:
    RecordList(engine::Size size, std::string_view rowLayout);
    virtual ~RecordList() = default;

    /// Keeps a copy of the list and shows it from the top.
    void setData(Records records);
    const Records& getData() const { return records_; }

    GridView* getListView() const { return view_; }
    InputLayer* getInputLayer() const { return inputLayer_; }

    int numberOfRowsInGridView() override { return static_cast<int>(records_.size()); }
    int numberOfColumnsInGridView() override { return 1; }
    engine::Size rowSizeForGridView(GridView*) override { return rowSize_; }
    engine::Node* createCellView(int index, int column) override;
    void updateGridViewCellAtIndex(GridView* grid, GridViewCell* cell, int index) override;

    void gridViewCellTouchDown(GridView*, GridViewCell* cell, const engine::Touch& touch) override;
    void gridViewCellTouchMoved(GridView*, GridViewCell* cell, const engine::Touch& touch) override;
    void gridViewCellTouchUp(GridView*, GridViewCell* cell, const engine::Touch& touch) override;

protected:
    /// After the row has had the end of a touch.
    virtual void onRowTouchUp(Row& /*row*/, const engine::Touch& /*touch*/) {}

private:
    static Row* rowIn(GridViewCell* cell) { return cell ? cell->getView<Row>() : nullptr; }

    Records records_;
    engine::Size rowSize_;
    RefPtr<GridView> view_;
    RefPtr<InputLayer> inputLayer_;
};

}  // namespace vh
