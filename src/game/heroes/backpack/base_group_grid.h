#pragma once

#include <vector>

#include "game/items/item_base.h"
#include "ui/lists/dialog_grid.h"

namespace vh {

class BaseItemGrid;
class MyWidgetLayer;

/// What the backpack adds to the owner of an item grid: its cells mark new items, and the
/// selected item is the one that its sell button sells.
class BagGridOwner {
public:
    virtual ~BagGridOwner() = default;
    virtual void setSellItem(const ItemPtr& item) = 0;
};

/// A scrolling grid of item cells over a list of items, which it does not own. It keeps one cell
/// selected, by index, across scrolling and reloading, tells its owner what is selected, and lets
/// the player drag an item onto another cell. The bag, the hero's equipment, the pets and the
/// saved sets derive from it.
class BaseGroupGrid : public engine::Ref, public GridViewDataSource, public GridViewDelegate {
public:
    static BaseGroupGrid* create() { return engine::create<BaseGroupGrid>(); }
    bool init() { return true; }

    /// Builds the view over a copy of the items and fills it. `extraRowHeight` lengthens the rows.
    virtual bool initGridView(engine::Size size, MyWidgetLayer* owner, const ItemList& items,
                              int rows, int columns, float extraRowHeight = 0);
    /// The same without items, and without filling the view yet.
    virtual bool initGridView(engine::Size size, MyWidgetLayer* owner, int rows, int columns,
                              int unused);
    /// Adds the view to `frame` and routes the owner's touches into it.
    void attachTo(engine::Node* frame);

    int numberOfRowsInGridView() override { return rows_; }
    int numberOfColumnsInGridView() override { return columns_; }
    engine::Node* createCellView(int index, int column) override;
    engine::Size rowSizeForGridView(GridView*) override { return rowSize_; }
    void updateGridViewCellAtIndex(GridView* grid, GridViewCell* cell, int index) override;

    void gridViewCellTouchDown(GridView*, GridViewCell* cell, const engine::Touch& touch) override;
    void gridViewCellTouchUp(GridView*, GridViewCell*, const engine::Touch&) override {}
    void gridViewCellTouchMoved(GridView*, GridViewCell* cell, const engine::Touch& touch) override;
    /// A carried item goes back to its cell.
    void gridViewCellTouchCancelled(GridView*, GridViewCell* cell,
                                    const engine::Touch& touch) override;
    void rowCellWillRecycle(engine::TableView*, engine::TableViewCell* rowCell) override;

    /// Drops the dragged item on the cell under `point`, exchanging the two; false, and the item
    /// back in place, when there is none. The base changes only the cells: derived grids change
    /// their model.
    virtual bool swapTwoItems(engine::Vec2 point, BaseItemGrid* source);

    virtual InputLayer* getInputLayer() const { return grid_.input; }
    virtual GridView* getListView() const { return grid_.view; }
    virtual BaseItemGrid* getActiveUI() const { return activeCell_.get(); }
    virtual const ItemList& getData() const { return items_; }
    /// Refills the view and selects the active index again.
    virtual void setData(const ItemList& items);
    virtual bool getIsTouched() const { return touched_; }
    virtual void setIsTouched(bool touched) { touched_ = touched; }
    virtual int getBagAvailableCount() const { return bagAvailableCount_; }
    virtual void setBagAvailableCount(int count) { bagAvailableCount_ = count; }
    virtual void setActiveUI(BaseItemGrid* cell);

    /// Selects the cell of an index when it is in sight; otherwise the owner shows nothing.
    void setActiveUI(int index);
    void focus() { setActiveUI(activeIndex_); }
    int getActiveIndex() const { return activeIndex_; }
    void refreshGrid();

    /// Null when its row is out of sight.
    BaseItemGrid* ItemAtIndex(int index) const;
    /// -1 for none.
    static int ItemIndex(const BaseItemGrid* cell);
    void updateItemData(BaseItemGrid& cell, int index);
    /// Row by row, column by column.
    std::vector<BaseItemGrid*> getAllVisibleItems() const;

    /// The copy that follows the finger, while a drag lasts.
    static constexpr int kDragTag = 1000;

protected:
    MyWidgetLayer* getOwner() const { return owner_.get(); }
    BaseItemGrid* getDragCopy() const;
    /// Creates the view; `reload` fills it at once.
    void buildView(engine::Size size, MyWidgetLayer* owner, int rows, int columns, float extra,
                   bool reload);

private:
    void tellOwner(const BaseItemGrid* cell);
    void removeDragCopy();

    DialogGrid grid_;
    WeakPtr<BaseItemGrid> activeCell_;
    bool touched_ = false;
    int bagAvailableCount_ = 0;
    engine::Size rowSize_;
    int rows_ = 0;
    int columns_ = 0;
    WeakPtr<MyWidgetLayer> owner_;
    engine::Size viewSize_;
    int activeIndex_ = 0;
    ItemList items_;
};

}  // namespace vh
