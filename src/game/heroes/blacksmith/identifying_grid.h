#pragma once

#include "game/items/item_base.h"
#include "ui/lists/dialog_grid.h"

namespace vh {

class IdentifyDialog;
class IdentifyingItem;

/// The column of the blacksmith's ten work slots: those bought, those on trial, then those still
/// to buy, which a tap offers for sale.
class IdentifyingGrid : public engine::Ref, public GridViewDataSource, public GridViewDelegate {
public:
    static IdentifyingGrid* create(engine::Size size, IdentifyDialog* owner,
                                   const ItemList& entries, int rows, int columns);
    bool init() { return true; }
    bool initGridView(engine::Size size, IdentifyDialog* owner, const ItemList& entries, int rows,
                      int columns);
    void attachTo(engine::Node* frame);

    /// Keeps the scroll position.
    void refreshData(const ItemList& entries);
    void setData(const ItemList& entries) { entries_ = entries; }
    const ItemList& getData() const { return entries_; }
    void update(float dt);

    void setActiveUI(IdentifyingItem* cell);
    IdentifyingItem* getActiveUI() const { return activeCell_.get(); }
    /// Null while its row is out of sight.
    IdentifyingItem* getGridItem(int slot) const;
    /// 0 in sight, 1 below what shows, -1 above it.
    int getGridItemZone(int slot) const;

    InputLayer* getInputLayer() const { return grid_.input; }
    GridView* getListView() const { return grid_.view; }
    bool getIsTouched() const { return touched_; }

    int numberOfRowsInGridView() override { return rows_; }
    int numberOfColumnsInGridView() override { return columns_; }
    engine::Size rowSizeForGridView(GridView*) override { return rowSize_; }
    engine::Node* createCellView(int index, int column) override;
    void updateGridViewCellAtIndex(GridView* grid, GridViewCell* cell, int index) override;

    void gridViewCellTouchDown(GridView*, GridViewCell* cell, const engine::Touch& touch) override;
    void gridViewCellTouchMoved(GridView*, GridViewCell* cell, const engine::Touch& touch) override;
    void gridViewCellTouchUp(GridView*, GridViewCell* cell, const engine::Touch& touch) override;

private:
    void fill(IdentifyingItem& cell, int index);

    WeakPtr<IdentifyDialog> owner_;
    int rows_ = 0;
    int columns_ = 0;
    ItemList entries_;
    WeakPtr<IdentifyingItem> activeCell_;
    bool touched_ = false;
    engine::Size rowSize_;
    DialogGrid grid_;
};

}  // namespace vh
