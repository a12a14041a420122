/*
 * Follows one finger over the child items and activates the one it lifts from. The touch handlers
 * look up the item under the finger and pass it to press, which unselects the former item before
 * it selects the new one. Lifting, cancelling and leaving the scene share letGo, which clears both
 * the finger and the item.
 */
#include "engine/widgets/menu.h"

#include "engine/widgets/menu_item.h"

namespace engine {

Menu::Menu() {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    Layer::setTouchPriority(kTouchPriority);
    Layer::setTouchEnabled(true);
}

bool Menu::onTouchBegan(const Touch& touch) {
    const bool busy = finger_ && finger_ != touch.getId();
    if (busy || !enabled_ || !isVisibleInTree()) return false;

    press(findItemAt(touch.getLocation()));
    if (!pressed_) return false;

    finger_ = touch.getId();
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (finger_ == touch.getId()) press(findItemAt(touch.getLocation()));
}

void Menu::onTouchEnded(const Touch& touch) {
    if (finger_ != touch.getId()) return;

    const RefPtr<MenuItem> item = pressed_.get();
    // Runs before the handler, which may remove the item or the menu, so that it finds nothing
    // pressed. The reference above keeps the item alive for activate.
    letGo();
    if (item) item->activate();
}

void Menu::onTouchCancelled(const Touch& touch) {
    if (finger_ == touch.getId()) letGo();
}

void Menu::onExit() {
    letGo();
    Layer::onExit();
}

MenuItem* Menu::findItemAt(Vec2 world) const {
    for (const auto& child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(world)) {
            return item;
        }
    }
    return nullptr;
}

void Menu::press(MenuItem* item) {
    if (pressed_ == item) return;

    if (pressed_) pressed_->unselected();
    pressed_ = item;
    if (item) item->selected();
}

void Menu::letGo() {
    finger_.reset();
    press(nullptr);
}

}  // namespace engine
