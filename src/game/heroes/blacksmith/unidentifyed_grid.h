#pragma once

#include <map>

#include "game/items/item_base.h"
#include "ui/lists/dialog_grid.h"

namespace vh {

class MyWidgetLayer;
class UnidentifyedItem;

/// Whoever shows an `UnidentifyedGrid` hears which cell is selected, and which is tapped.
class ItemCellOwner {
public:
    virtual ~ItemCellOwner() = default;
    virtual void activeItemChanged(MyWidgetLayer* cell) = 0;
    /// A tap that did not scroll, on a cell that holds an item.
    virtual void showPopBtns(UnidentifyedItem* /*cell*/) {}
};

/// A grid of a fixed number of item cells over a list of items, which it does not own: the
/// blacksmith's lists and the item boxes. The cells past the items are empty.
class UnidentifyedGrid : public engine::Ref, public GridViewDataSource, public GridViewDelegate {
public:
    /// Null when the grid cannot be built.
    static UnidentifyedGrid* create(engine::Size size, MyWidgetLayer* owner, const ItemList& items,
                                    int rows, int columns);
    bool init() { return true; }
    bool initGridView(engine::Size size, MyWidgetLayer* owner, const ItemList& items, int rows,
                      int columns, bool cellFlag = false);
    /// Adds the view to `frame` and routes the owner's touches into it.
    void attachTo(engine::Node* frame);

    /// Replaces the items and refills the cells.
    void refreshData(const ItemList& items);
    void setData(const ItemList& items) { items_ = items; }
    const ItemList& getData() const { return items_; }

    void setActiveUI(UnidentifyedItem* cell);
    UnidentifyedItem* getActiveUI() const { return activeCell_.get(); }
    /// Null when out of sight.
    UnidentifyedItem* getCell(int index) const;

    InputLayer* getInputLayer() const { return grid_.input; }
    GridView* getListView() const { return grid_.view; }
    bool getIsTouched() const { return touched_; }
    void setIsTouched(bool touched) { touched_ = touched; }
    bool getIsMoving() const { return moving_; }
    void setIsMoving(bool moving) { moving_ = moving; }

    int numberOfRowsInGridView() override { return rows_; }
    int numberOfColumnsInGridView() override { return columns_; }
    engine::Size rowSizeForGridView(GridView*) override { return rowSize_; }
    engine::Node* createCellView(int index, int column) override;
    void updateGridViewCellAtIndex(GridView* grid, GridViewCell* cell, int index) override;

    void gridViewCellTouchDown(GridView*, GridViewCell* cell, const engine::Touch& touch) override;
    void gridViewCellTouchMoved(GridView*, GridViewCell*, const engine::Touch& touch) override;
    void gridViewCellTouchUp(GridView*, GridViewCell* cell, const engine::Touch& touch) override;

private:
    void updateItemData(UnidentifyedItem& cell, int index);
    ItemCellOwner* owner() const;

    WeakPtr<MyWidgetLayer> owner_;
    int rows_ = 0;
    int columns_ = 0;
    ItemList items_;
    std::map<int, WeakPtr<UnidentifyedItem>> cells_;
    WeakPtr<UnidentifyedItem> activeCell_;
    bool touched_ = false;
    bool moving_ = false;
    bool cellFlag_ = false;
    engine::Size rowSize_;
    DialogGrid grid_;
};

}  // namespace vh
