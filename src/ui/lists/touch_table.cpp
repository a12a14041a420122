/*
 * The touch handling that lists and grids share on top of the engine's table. A subclass starts a
 * touch with `beginTouch` and passes its moves to `scrollWith`, which between them keep `dragged_`
 * up to date.
 */
#include "ui/lists/touch_table.h"

#include "ui/layout/my_widget_layer.h"

namespace vh {

using namespace engine;

bool TouchTable::init(WeakPtr<TableViewDataSource> dataSource, Size viewSize) {
    setCascadeOpacityEnabled(true);
    return TableView::init(std::move(dataSource), viewSize);
}

InputLayer* TouchTable::attachTo(MyWidgetLayer& owner, Node* frame) {
    frame->addChild(this);
    // Touches arrive through the owner's input from here on, so the table must not listen by
    // itself too.
    setTouchEnabled(false);
    return owner.addInput(this);
}

void TouchTable::scrollToRow(int row, bool animated) {
    TableViewDataSource* source = getDataSource();
    if (!source || row < 0 || row >= source->numberOfCellsInTableView(this)) return;

    const Vec2 corner = offsetFromIndex(row);
    const float top = corner.y + source->tableCellSizeForIndex(this, row).height;
    // A row from 700 to 800 in a window of 400 needs the offset -400 to touch the top. Rows near
    // the end cannot get that far, hence the clamp.
    setContentOffset(clampOffset({-corner.x, getViewSize().height - top}), animated);
}

bool TouchTable::hasHeard(const Touch& touch) const {
    return isTracking(touch) && getTrackedTouch()->getLocation() == touch.getLocation();
}

bool TouchTable::beginTouch(const Touch& touch) {
    dragged_ = false;
    return TableView::onTouchBegan(touch);
}

void TouchTable::scrollWith(const Touch& touch) {
    if (!moveEnabled_) return;

    TableView::onTouchMoved(touch);
    // Once set, it stays so until the next touch begins, even if the finger returns to its start.
    dragged_ = dragged_ || isTouchMoved();
}

}  // namespace vh
