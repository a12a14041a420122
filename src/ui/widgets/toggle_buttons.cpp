#include "ui/widgets/toggle_buttons.h"

#include "assets/sprites/resource_data_helper.h"
#include "engine/sprites/sprite.h"
#include "ui/layout/ui_helper.h"

namespace vh {

using namespace engine;

void ToggleButton::setSwitch(bool on) {
    on_ = on;
    showState();
}

void ToggleButton::selected() {
    MenuItemImage::selected();
    if (isEnabled()) setSwitch(!on_);
}

MyCheckBox* MyCheckBox::create(const std::string& boxFile, const std::string& tickFile,
                               Handler handler) {
    return engine::create<MyCheckBox>(boxFile, tickFile, std::move(handler));
}

bool MyCheckBox::init(const std::string& boxFile, const std::string& tickFile, Handler handler) {
    Sprite* box = engine::create<Sprite>(boxFile);
    marker_ = engine::create<Sprite>(tickFile);
    if (!box || !marker_ || !MenuItemImage::init(box, std::move(handler))) return false;

    UIHelper::addNodeToCenter(this, marker_, 1);
    setSwitch(false);
    return true;
}

MySwitchButton* MySwitchButton::create(const ImageData& track, const ImageData& knob,
                                       Handler handler) {
    return engine::create<MySwitchButton>(track, knob, std::move(handler));
}

bool MySwitchButton::init(const ImageData& track, const ImageData& knob, Handler handler) {
    if (!MenuItemImage::init(ResourceDataHelper::createSpirte(track), std::move(handler))) {
        return false;
    }

    marker_ = ResourceDataHelper::createSpirte(knob);
    marker_->setAnchorPoint(Anchor::kBottomLeft);
    UIHelper::addNodeToLeftCenter(this, marker_, 1, false);
    return true;
}

void MySwitchButton::showState() {
    constexpr float kInset = 5;
    marker_->setPositionX(getSwitch() ? kInset : getWidth() - marker_->getWidth() - kInset);
}

}  // namespace vh
