/*
 * Shows a recruit queue as a horizontal strip and turns touches on it into cancelled units.
 * `setData` takes a new queue and reloads the grid, which asks back for row sizes and cell
 * contents. A touch puts the entry's class in `held_`; lifting the finger cancels one unit, while
 * `update` goes on cancelling as the hold repeats. The pressed row is remembered by index, so that
 * a cell filled again in the middle of a press is still drawn as pressed.
 */
#include "game/camp/recruit/warriors_calling_list.h"

#include <cmath>

#include "assets/sound/sound_manager.h"
#include "engine/actions/actions.h"
#include "game/camp/recruit/recruit_dialog.h"
#include "game/camp/recruit/warrior_calling.h"
#include "ui/layout/widget_json_storage.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kScrollStep = 5;
constexpr float kPressedScale = 0.9f;

Size rowSizeOf(const char* layout) {
    // The extra 5% is the gap between entries: a layout 200 wide takes a row of 210.
    const Size cell = WidgetJsonStorage::shareLayoutStorage()->getWidgetSize(layout);
    return {cell.width * 1.05f, cell.height};
}

}  // namespace

bool WarriorsCallingList::init(RecruitDialog* dialog) {
    dialog_ = dialog;
    headSize_ = rowSizeOf(WarriorCalling::kHeadLayout);
    waitingSize_ = rowSizeOf(WarriorCalling::kWaitingLayout);

    Node* frame = dialog->widget("warriorsCallingList");
    view_ = GridView::create(this, frame->getContentSize());
    view_->setDelegate(this);
    view_->setDirection(ScrollDirection::Horizontal);
    view_->attachTo(*dialog, frame);
    return true;
}

void WarriorsCallingList::setData(RecruitingManager::Queue entries) {
    // The pressed row would now be another entry's.
    if (entries.size() != entries_.size()) pressedRow_ = kNoRow;
    entries_ = std::move(entries);

    // The place is read before the reload, which may send the strip to its start. The far end is
    // negative only when the entries overflow the frame, and one unit of slack absorbs rounding:
    // with a far end of -300, an offset of -299.5 counts as there and -298 does not.
    const float farEnd = view_->minContainerOffset().x;
    const bool wasAtFarEnd = farEnd < 0 && view_->getContentOffset().x < farEnd + 1;
    wasAtFarEnd ? view_->reloadDataKeepingOffset() : view_->reloadData();
}

WarriorCalling* WarriorsCallingList::ItemAtIndex(int index) const {
    const GridViewCell* cell = view_->itemCellAt(index);
    return cell ? cell->getView<WarriorCalling>() : nullptr;
}

void WarriorsCallingList::update(float dt) {
    for (GridViewCell* cell : view_->getItemCells()) cell->update(dt);

    // The grid's drag state decides whether the finger is still down. This also ends touches that
    // report no touch-up, before the hold can repeat.
    if (!view_->isDragging()) return endTouch();

    const ClassType* repeated = held_.update(dt);
    if (repeated && dialog_) dialog_->cancelUnit(repeated);
}

// Cells

Size WarriorsCallingList::rowSizeForGridViewIndex(GridView*, int row) {
    // By place, not by the training flag, which is off for a moment between two of its units.
    return row == 0 ? headSize_ : waitingSize_;
}

Node* WarriorsCallingList::createCellView(int, int) {
    return create<WarriorCalling>();
}

void WarriorsCallingList::updateGridViewCellAtIndex(GridView*, GridViewCell* cell, int index) {
    const RecruitingManager::Entry& entry = entries_.at(index);
    WarriorCalling& view = *cell->getView<WarriorCalling>();

    // `setData` may switch the layout, so the size for the cell is read after it.
    view.setData(entry, index == 0);
    view.setScale(index == pressedRow_ ? kPressedScale : 1);
    cell->setContentSize(view.getContentSize());
    cell->setPosition(5, 0);

    // A new entry fades in once. The flag is cleared on the entry itself, so the next reload draws
    // it at full opacity.
    view.setOpacity(entry->getShowAnimation() ? 0 : 255);
    if (entry->getShowAnimation()) view.runAction(fadeIn(0.1f));
    entry->setShowAnimation(false);
}

// Touches

void WarriorsCallingList::gridViewCellTouchDown(GridView*, GridViewCell* cell, const Touch&) {
    WarriorCalling& view = *cell->getView<WarriorCalling>();

    pressedRow_ = cell->getTag();
    held_.press(view.getData()->getClassType());
    view.setScale(kPressedScale);
    SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
}

void WarriorsCallingList::gridViewCellTouchMoved(GridView*, GridViewCell*, const Touch& touch) {
    // Measured for each move event: a sideways step of 6 gives up the press, one of 5 keeps it.
    // The row stays scaled down until the touch ends.
    if (std::abs(touch.getDelta().x) > kScrollStep) held_.release();
}

void WarriorsCallingList::gridViewCellTouchUp(GridView*, GridViewCell*, const Touch&) {
    // Null after a scroll has released the class, and then nothing is cancelled.
    const ClassType* tapped = held_.release();
    if (tapped && dialog_) dialog_->cancelUnit(tapped);

    endTouch();
    SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
}

void WarriorsCallingList::endTouch() {
    held_.release();
    // The row is forgotten before its view is looked up, and a row that has scrolled out of sight
    // has no view to scale back.
    if (WarriorCalling* view = ItemAtIndex(std::exchange(pressedRow_, kNoRow))) view->setScale(1);
}

}  // namespace vh
