/*
 * Runs a table with one view per row and reports touches by that view. The data source makes a
 * view for a new row cell and refills the one in a reused cell, setting the cell's size each time
 * because rows may differ. The view is the cell's first child and the cell's tag is the row
 * number, which is how views and rows are matched in both directions. `touchedView_` remembers the
 * view a touch began on, until the touch ends, is cancelled or gives way to another.
 */
#include "ui/lists/list_view.h"

#include <utility>

#include "ui/layout/ui_helper.h"

namespace vh {

using namespace engine;

namespace {

Node* viewOf(const TableViewCell* rowCell) {
    if (!rowCell || rowCell->getChildren().empty()) return nullptr;
    return rowCell->getChildren().front();
}

void centreIn(TableViewCell* rowCell, Node* view) {
    view->setAnchorPoint(Anchor::kCenter);
    UIHelper::setNodeToCenter(rowCell, view);
}

}  // namespace

TableViewCell* ListViewDataSource::tableCellAtIndex(TableView* table, int row) {
    auto* list = dynamic_cast<ListView*>(table);

    TableViewCell* rowCell = table->dequeueCell();
    if (!rowCell) {
        rowCell = create<ListViewCell>();
        rowCell->setCascadeOpacityEnabled(true);
        addCellChildren(rowCell, list, row);
    } else if (Node* view = viewOf(rowCell)) {
        // The cell may come from a row of another size.
        rowCell->setContentSize(tableCellSizeForIndex(table, row));
        // Filled before it is centred, since new content may change the size of the view.
        updateGridViewCellAtIndex(list, view, row);
        centreIn(rowCell, view);
    }

    rowCell->setTag(row);
    return rowCell;
}

void ListViewDataSource::addCellChildren(TableViewCell* rowCell, ListView* list, int row) {
    Node* view = createCellView(row);
    rowCell->setContentSize(tableCellSizeForIndex(list, row));
    // The row keeps its size even without a view. When such a cell is reused, it only gets a new
    // tag.
    if (!view) return;

    // The view is centred by its anchor point, which must therefore count for its position.
    view->setIgnoreAnchorPointForPosition(false);
    updateGridViewCellAtIndex(list, view, row);
    rowCell->addChild(view, 0);
    centreIn(rowCell, view);
}

ListView* ListView::create(WeakPtr<TableViewDataSource> dataSource, Size viewSize) {
    return engine::create<ListView>(std::move(dataSource), viewSize);
}

Node* ListView::viewAt(int row) const {
    return viewOf(cellAtIndex(row));
}

int ListView::rowOf(const Node* view) {
    // Works for the row's own view, not for nodes deeper inside it, as only the direct parent
    // carries the row number. A null or detached view gives `kNoIndex`.
    return view && view->getParent() ? view->getParent()->getTag() : TableViewCell::kNoIndex;
}

ListViewDelegate* ListView::getListDelegate() const {
    return dynamic_cast<ListViewDelegate*>(getDelegate());
}

bool ListView::onTouchBegan(const Touch& touch) {
    if (!takesTouches()) return false;
    if (hasHeard(touch)) return true;

    // The newest finger takes over.
    const RefPtr<ListView> keepAlive(this);
    touchedView_ = nullptr;
    // The earlier touch is cancelled and not ended, so the delegate gets no touch-up for it.
    if (const std::optional<Touch> earlier = getTrackedTouch()) onTouchCancelled(*earlier);
    if (!beginTouch(touch)) return false;

    Node* view = viewOf(getTouchedCell());
    auto* delegate = getListDelegate();
    if (view && delegate) {
        touchedView_ = view;
        delegate->listViewCellTouchDown(this, view, touch);
    }
    return true;
}

void ListView::onTouchMoved(const Touch& touch) {
    if (!isTracking(touch) || hasHeard(touch)) return;

    const RefPtr<ListView> keepAlive(this);
    auto* delegate = getListDelegate();
    // The delegate hears of the move before the list scrolls by it, so `wasDragged` then speaks of
    // earlier moves only.
    if (touchedView_ && delegate) delegate->listViewCellTouchMoved(this, touchedView_.get(), touch);
    scrollWith(touch);
}

void ListView::onTouchEnded(const Touch& touch) {
    if (!isTracking(touch)) return;

    const RefPtr<ListView> keepAlive(this);
    // Held strongly, because the delegate may reload the list while it handles the report.
    const RefPtr<Node> view = std::exchange(touchedView_, nullptr).get();
    auto* delegate = getListDelegate();
    if (view && delegate) delegate->listViewCellTouchUp(this, view, touch);
    TableView::onTouchEnded(touch);
}

void ListView::onTouchCancelled(const Touch& touch) {
    // The cancelling of some other finger leaves the followed view alone.
    if (isTracking(touch)) touchedView_ = nullptr;
    TableView::onTouchCancelled(touch);
}

}  // namespace vh
