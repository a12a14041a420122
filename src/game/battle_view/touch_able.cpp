/*
 * Keeps a list of tappable targets and offers each tap to them. Targets may leave or die while a
 * tap is being offered: their slots are emptied at once and closed up only after the last offer,
 * so no other target is skipped.
 */
#include "game/battle_view/touch_able.h"

namespace vh {

void TouchAble::activeTouch(bool active) {
    active_ = active;
    if (active && manager_) manager_->addTouchItem(*this);
}

void TouchAble::removeFromTouchManager() {
    // A listed target has a manager, because addTouchItem sets both together.
    if (listed_) manager_->removeTouchItem(*this);
}

void TouchAbleManager::setTouchItemCount(std::size_t capacity) {
    clearTouchItems();
    targets_.setCapacity(capacity);
}

void TouchAbleManager::addTouchItem(TouchAble& target) {
    // A target that the list does not accept stays unlisted and can be added again later.
    if (target.listed_ || !targets_.add(&target)) return;

    target.manager_ = this;
    target.listed_ = true;
}

void TouchAbleManager::removeTouchItem(TouchAble& target) {
    for (std::size_t index = 0; index < targets_.size(); ++index) {
        if (targets_[index] != &target) continue;

        targets_[index] = nullptr;
        target.listed_ = false;
    }

    // A tap that is being offered must find the other targets where they were.
    if (!offering_) targets_.compact();
}

void TouchAbleManager::clearTouchItems() {
    for (TouchAble* target : targets_) {
        if (target) target->listed_ = false;
    }
    targets_.clear();
}

void TouchAbleManager::touchDown(engine::Vec2 point) {
    offering_ = true;
    for (std::size_t index = 0; index < targets_.size(); ++index) {
        if (targets_[index]) targets_[index]->touchDown(point);

        // Read again, since the tap may have removed or destroyed the target or cleared the list.
        TouchAble* target = index < targets_.size() ? targets_[index] : nullptr;
        if (target && !target->active_) removeTouchItem(*target);
    }
    offering_ = false;
    targets_.compact();
}

}  // namespace vh
