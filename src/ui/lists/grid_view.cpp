/*
 * Turns a table of rows into a grid and turns touches on the table into reports about single
 * items. The data source builds a row of item cells once, and afterwards refills it under new
 * indexes whenever the table hands it back for reuse. The tags carry the identity: a row cell's
 * tag is its row, an item cell's tag is its index, and lookups go by them. A touch is followed
 * from began to ended or cancelled, with the item it began on held weakly in `touchedItem_`, since
 * the row may be rebuilt meanwhile.
 */
#include "ui/lists/grid_view.h"

#include <utility>

#include "ui/layout/ui_helper.h"

namespace vh {

using namespace engine;

namespace {

// Children of other types are left out. The order is that of the children, which `fillRow` takes
// as the order of the columns.
std::vector<GridViewCell*> itemCellsOf(const TableViewCell& rowCell) {
    std::vector<GridViewCell*> cells;
    for (Node* child : rowCell.getChildren()) {
        if (auto* cell = dynamic_cast<GridViewCell*>(child)) cells.push_back(cell);
    }
    return cells;
}

}  // namespace

void GridViewCell::update(float dt) {
    // The loop runs over a copy that holds a reference to each child, so an item may remove itself
    // or others during its update.
    for (const RefPtr<Node>& child : std::vector(getChildren())) child->update(dt);
}

// The data source

Size GridViewDataSource::rowSizeForGridViewIndex(GridView* grid, int) {
    return rowSizeForGridView(grid);
}

Size GridViewDataSource::cellSizeForTable(TableView* table) {
    return rowSizeForGridView(dynamic_cast<GridView*>(table));
}

Size GridViewDataSource::tableCellSizeForIndex(TableView* table, int row) {
    return rowSizeForGridViewIndex(dynamic_cast<GridView*>(table), row);
}

TableViewCell* GridViewDataSource::tableCellAtIndex(TableView* table, int row) {
    auto* grid = dynamic_cast<GridView*>(table);

    TableViewCell* rowCell = table->dequeueCell();
    if (rowCell) {
        // A reused row keeps its cells and views, and only their tags and contents change. The
        // row's own tag is set after the filling, so an updater should go by the index it is
        // given.
        fillRow(*rowCell, grid, row);
    } else {
        rowCell = create<TableViewCell>();
        rowCell->setCascadeOpacityEnabled(true);
        addCellChildren(rowCell, grid, row);
    }

    rowCell->setTag(row);
    return rowCell;
}

void GridViewDataSource::addCellChildren(TableViewCell* rowCell, GridView* grid, int row) {
    const int columns = numberOfColumnsInGridView();
    const float rowWidth = rowSizeForGridView(grid).width;

    // The items are spread with equal gaps, and half a gap at each end.
    float gap = 0;
    for (int column = 0; column < columns; ++column) {
        GridViewCell* cell = gridViewCellAtIndex(grid, row * columns + column, column);
        // The first cell's width stands for all of them, so the views should be equally wide.
        // Three items of 100 in a row of 330 give a gap of 10 and positions 5, 115 and 225.
        if (column == 0) gap = (rowWidth - columns * cell->getWidth()) / columns;

        cell->setPosition(gap / 2 + (gap + cell->getWidth()) * column, 0);
        rowCell->addChild(cell);
    }
    fillRow(*rowCell, grid, row);
}

GridViewCell* GridViewDataSource::gridViewCellAtIndex(GridView*, int index, int column) {
    auto* cell = create<GridViewCell>();
    cell->setCascadeOpacityEnabled(true);
    cell->setTag(index);

    // Without a view the cell stays empty but still counts as a column. The view is added before
    // it is positioned, because the default positioning reads its parent.
    if (Node* view = createCellView(index, column)) {
        cell->setContentSize(view->getContentSize());
        cell->addChild(view);
        updateCellViewPosition(view, index, column);
    }
    return cell;
}

void GridViewDataSource::updateCellViewPosition(Node* view, int, int) {
    UIHelper::setNodeToCenter(view->getParent(), view, !view->isIgnoreAnchorPointForPosition());
}

void GridViewDataSource::fillRow(TableViewCell& rowCell, GridView* grid, int row) {
    // With 3 columns, row 2 gets the indexes 6, 7 and 8. Each tag is set before the update, which
    // may thus read it from the cell.
    int index = row * numberOfColumnsInGridView();
    for (GridViewCell* cell : itemCellsOf(rowCell)) {
        cell->setTag(index);
        updateGridViewCellAtIndex(grid, cell, index++);
    }
}

void GridViewDelegate::tableCellWillRecycle(TableView* table, TableViewCell* rowCell) {
    if (rowCell) rowCellWillRecycle(table, rowCell);
}

// The view

GridView* GridView::create(WeakPtr<TableViewDataSource> dataSource, Size viewSize) {
    return engine::create<GridView>(std::move(dataSource), viewSize);
}

std::vector<GridViewCell*> GridView::getItemCells() const {
    std::vector<GridViewCell*> cells;
    for (const TableViewCell* rowCell : getUsedCells()) {
        for (GridViewCell* cell : itemCellsOf(*rowCell)) cells.push_back(cell);
    }
    return cells;
}

GridViewCell* GridView::itemCellAt(int index) const {
    for (GridViewCell* cell : getItemCells()) {
        if (cell->getTag() == index) return cell;
    }
    return nullptr;
}

GridViewDelegate* GridView::getGridDelegate() const {
    // Null if no delegate is set or if it is of another type, so callers test the result.
    return dynamic_cast<GridViewDelegate*>(getDelegate());
}

bool GridView::onTouchBegan(const Touch& touch) {
    if (!takesTouches()) return false;
    // The same touch at the same place has been handled already. It is claimed again, but not
    // reported a second time.
    if (hasHeard(touch)) return true;

    // A delegate may drop the last other reference to the grid from inside its handler, and the
    // members are still used after that.
    const RefPtr<GridView> keepAlive(this);
    touchedItem_ = nullptr;

    // A second finger ends the first one's touch, and is not followed either.
    if (const std::optional<Touch> first = getTrackedTouch()) {
        onTouchEnded(*first);
        return false;
    }

    if (!beginTouch(touch)) return false;

    if (const TableViewCell* rowCell = getTouchedCell()) reportTouchDown(*rowCell, touch);
    return true;
}

void GridView::reportTouchDown(const TableViewCell& rowCell, const Touch& touch) {
    // The cells' positions are relative to the row, so the touch has to be converted too. A touch
    // in the gap between two items matches no cell and leaves `touchedItem_` null.
    const Vec2 point = rowCell.convertToNodeSpace(touch.getLocation());
    for (GridViewCell* cell : itemCellsOf(rowCell)) {
        if (!Rect(cell->getPosition(), cell->getContentSize()).contains(point)) continue;

        touchedItem_ = cell;
        if (auto* delegate = getGridDelegate()) delegate->gridViewCellTouchDown(this, cell, touch);
    }
}

void GridView::onTouchMoved(const Touch& touch) {
    if (!isTracking(touch) || hasHeard(touch)) return;

    const RefPtr<GridView> keepAlive(this);
    // Scrolling comes first, so that `wasDragged` already counts this move when the delegate asks
    // for it.
    scrollWith(touch);
    if (auto* delegate = getGridDelegate()) {
        delegate->gridViewCellTouchMoved(this, touchedItem_.get(), touch);
    }
}

void GridView::onTouchEnded(const Touch& touch) {
    if (!isTracking(touch)) return;

    const RefPtr<GridView> keepAlive(this);
    // The cell is held strongly to outlive the base call, and the member is cleared before any
    // handler runs.
    const RefPtr<GridViewCell> cell = std::exchange(touchedItem_, nullptr).get();
    TableView::onTouchEnded(touch);

    auto* delegate = getGridDelegate();
    if (cell && delegate) delegate->gridViewCellTouchUp(this, cell, touch);
}

void GridView::onTouchCancelled(const Touch& touch) {
    const RefPtr<GridView> keepAlive(this);
    // Asked before the base class deals with the cancel, as the touch may no longer be tracked
    // afterwards.
    const bool tracked = isTracking(touch);
    const RefPtr<GridViewCell> cell = std::exchange(touchedItem_, nullptr).get();
    TableView::onTouchCancelled(touch);

    auto* delegate = getGridDelegate();
    if (tracked && cell && delegate) delegate->gridViewCellTouchCancelled(this, cell, touch);
}

}  // namespace vh
