/*
 * Waits for a short hold before it opens the shared bubble: a touch starts the wait, `update`
 * counts it, and `hideInfo` ends either stage.
 */
#include "ui/widgets/button_info.h"

#include "ui/widgets/button_info_popup.h"

namespace vh {

namespace {

constexpr float kHoldSeconds = 0.1f;

}  // namespace

void ButtonInfo::showButtonInfo(engine::Node* node, engine::Vec2 point) {
    node_ = node;
    point_ = point;
    if (text_.empty()) return;

    ButtonInfoPopup::forceHide();
    phase_ = Phase::Waiting;
    waited_ = 0;
}

void ButtonInfo::update(float dt) {
    if (phase_ != Phase::Waiting) return;

    waited_ += dt;
    if (waited_ <= kHoldSeconds || !node_) return;

    phase_ = Phase::Shown;
    ButtonInfoPopup::getInstance()->show(text_, node_.get(), point_, {},
                                         ButtonInfoPopup::kPopSeconds, hangs_);
}

void ButtonInfo::hideInfo() {
    // A touch that ended before its bubble opened leaves the shared popup alone.
    if (phase_ == Phase::Shown) ButtonInfoPopup::forceHide();
    phase_ = Phase::Idle;
}

}  // namespace vh
