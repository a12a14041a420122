/*
 * A grid that serves as its own data source and delegate, and leaves the making and filling of
 * views to its subclass. The count decides how many rows there are and which cells of the last one
 * are hidden. A touch goes first to the view under it. If the view accepts it, `pressedView_`
 * receives the rest until a drag or a cancel; otherwise lifting the finger in the same cell counts
 * as a tap.
 */
#include "ui/lists/item_grid.h"

#include <algorithm>
#include <utility>

namespace vh {

using namespace engine;

bool ItemGridBase::init(Size viewSize, const GridOptions& options) {
    // This view only serves to measure an item and is not added to the grid.
    const Node* sample = makeView();
    const Size item = sample ? sample->getContentSize() : Size();

    options_ = options;
    rowSize_ = options.direction == ScrollDirection::Horizontal
                   ? Size((item.width + options.gap) * options.columns, viewSize.height)
                   : Size(viewSize.width, item.height + options.gap);

    // The options and the row size are set by now, so the table can already put its questions to
    // this data source.
    GridView::init(this, viewSize);
    setDirection(options.direction);
    setDelegate(this);
    return true;
}

void ItemGridBase::setCount(int count) {
    count_ = std::max(count, 0);
    reloadData();
}

void ItemGridBase::updateCount(int count) {
    count_ = std::max(count, 0);
    reloadDataKeepingOffset();
}

void ItemGridBase::refresh() {
    for (GridViewCell* cell : getItemCells()) updateGridViewCellAtIndex(this, cell, cell->getTag());
}

// Cells

int ItemGridBase::numberOfRowsInGridView() {
    // Rounds up: 7 items in 3 columns make 3 rows, and no items make none. The number of columns
    // must be at least 1.
    return (count_ + options_.columns - 1) / options_.columns;
}

Node* ItemGridBase::createCellView(int, int) {
    Node* view = makeView();

    // Left to listen by itself, it would take touches even where the grid clips it away.
    if (auto* layer = dynamic_cast<Layer*>(view)) layer->setTouchEnabled(false);
    return view;
}

void ItemGridBase::addCellChildren(TableViewCell* rowCell, GridView* grid, int row) {
    GridViewDataSource::addCellChildren(rowCell, grid, row);
    for (Node* cell : rowCell->getChildren()) {
        // The base class puts the cells at y = 0. In a vertical grid the row height includes the
        // gap, so an item 60 high with a gap of 6 moves up to 3.
        cell->setPositionY((rowSize_.height - cell->getHeight()) / 2);
    }
}

void ItemGridBase::updateGridViewCellAtIndex(GridView*, GridViewCell* cell, int index) {
    Node* view = cell->getView();
    // With 7 items in 3 columns, the cells 7 and 8 are hidden and `fillView` is not called for
    // them.
    cell->setVisible(view && index < count_);
    if (cell->isVisible()) fillView(*view, index);
}

// Touches

void ItemGridBase::gridViewCellTouchDown(GridView*, GridViewCell* cell, const Touch& touch) {
    auto* view = cell->getView<MyWidgetLayer>();
    if (view && cell->isVisible() && view->onTouchBegan(touch)) pressedView_ = view;
}

void ItemGridBase::gridViewCellTouchMoved(GridView*, GridViewCell*, const Touch& touch) {
    if (wasDragged()) return cancelPress(touch);

    if (pressedView_) pressedView_->onTouchMoved(touch);
}

void ItemGridBase::gridViewCellTouchUp(GridView*, GridViewCell* cell, const Touch& touch) {
    // The touch belonged to the view, so it is not a tap on the item as well.
    if (const RefPtr<MyWidgetLayer> view = std::exchange(pressedView_, nullptr).get()) {
        return view->onTouchEnded(touch);
    }

    const bool tapped = !wasDragged() && cell->containsWorldPoint(touch.getLocation());
    // The count may have shrunk since the finger went down.
    if (tapped && cell->getTag() < count_) onTap_(cell->getTag());
}

bool ItemGridBase::onTouchBegan(const Touch& touch) {
    // A repeat of the touch being followed must not cancel the press that it started.
    if (!hasHeard(touch)) cancelPress(touch);
    return GridView::onTouchBegan(touch);
}

void ItemGridBase::onTouchCancelled(const Touch& touch) {
    cancelPress(touch);
    GridView::onTouchCancelled(touch);
}

void ItemGridBase::cancelPress(const Touch& touch) {
    // Cleared before the call, so that the same press cannot be cancelled twice.
    if (auto* view = std::exchange(pressedView_, nullptr).get()) view->onTouchCancelled(touch);
}

}  // namespace vh
