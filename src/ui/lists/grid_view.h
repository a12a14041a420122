#pragma once

#include "ui/lists/touch_table.h"

namespace vh {

class GridView;

/// Wraps one item view inside a row. Its tag is the item's index.
class GridViewCell : public engine::TableViewCell {
public:
    /// Null if the item view is of another type.
    template <class View = engine::Node>
    View* getView() const {
        return getChildren().empty() ? nullptr : dynamic_cast<View*>(getChildren().front().get());
    }

    /// Passes the time on to the item view.
    void update(float dt) override;
};

/// Makes and fills the items of a grid. An item's index is row * columns + column.
/// It is held weakly, so the implementer must be a `Trackable`, as every node is.
class GridViewDataSource : public engine::TableViewDataSource {
public:
    virtual int numberOfRowsInGridView() = 0;
    virtual int numberOfColumnsInGridView() = 0;
    virtual engine::Size rowSizeForGridView(GridView* grid) = 0;
    /// Override it for rows that differ.
    virtual engine::Size rowSizeForGridViewIndex(GridView* grid, int row);

    virtual engine::Node* createCellView(int index, int column) = 0;
    /// Centres a new view in its cell.
    virtual void updateCellViewPosition(engine::Node* view, int index, int column);
    /// Called whenever the row comes into sight, also for the indexes past the data on a short
    /// last row. The view may have shown any other item before.
    virtual void updateGridViewCellAtIndex(GridView* grid, GridViewCell* cell, int index) = 0;

    virtual GridViewCell* gridViewCellAtIndex(GridView* grid, int index, int column);
    virtual void addCellChildren(engine::TableViewCell* rowCell, GridView* grid, int row);

    /// A mark for the owner's use.
    bool getIsReusedCell() const { return isReusedCell_; }
    void setIsReusedCell(bool reused) { isReusedCell_ = reused; }

    int numberOfCellsInTableView(engine::TableView*) override { return numberOfRowsInGridView(); }
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int row) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int row) override;

private:
    void fillRow(engine::TableViewCell& rowCell, GridView* grid, int row);

    bool isReusedCell_ = false;
};

class GridViewDelegate : public engine::TableViewDelegate {
public:
    virtual void gridViewCellTouchDown(GridView*, GridViewCell*, const engine::Touch&) {}
    /// Also after a drag; see `TouchTable::wasDragged`.
    virtual void gridViewCellTouchUp(GridView*, GridViewCell*, const engine::Touch&) {}
    /// The cell is null if the touch began on none.
    virtual void gridViewCellTouchMoved(GridView*, GridViewCell*, const engine::Touch&) {}
    /// The finger will not be seen to lift, as when the game goes to the background.
    virtual void gridViewCellTouchCancelled(GridView*, GridViewCell*, const engine::Touch&) {}
    virtual void rowCellWillRecycle(engine::TableView*, engine::TableViewCell*) {}

    void tableCellWillRecycle(engine::TableView* table, engine::TableViewCell* rowCell) override;
};

/// A scrolling table with several items side by side in each row. `ItemGrid` is the short way to
/// one.
class GridView : public TouchTable {
public:
    /// Vertical and top-down. Set the delegate and the direction, then call `reloadData`.
    static GridView* create(WeakPtr<engine::TableViewDataSource> dataSource, engine::Size viewSize);

    /// A switch for the owner's use.
    bool getUpdateSizeByContentEnabled() const { return updateSizeByContent_; }
    void setUpdateSizeByContentEnabled(bool enabled) { updateSizeByContent_ = enabled; }

    /// The item cells in sight, by index.
    std::vector<GridViewCell*> getItemCells() const;
    /// Null for an item that is out of sight.
    GridViewCell* itemCellAt(int index) const;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    GridViewDelegate* getGridDelegate() const;
    void reportTouchDown(const engine::TableViewCell& rowCell, const engine::Touch& touch);

    bool updateSizeByContent_ = false;
    WeakPtr<GridViewCell> touchedItem_;
};

}  // namespace vh
