/*
 * Builds and refills the picture of one recruit queue entry, which has two layouts: a wide one
 * with a time bar for the head, and a plain one for those that wait. The list hands over an entry
 * and its place through `setData`, which rebuilds the widgets when the place changes kind and then
 * fills them. After that `update` copies the time left from the shared entry to the bar.
 */
#include "game/camp/recruit/warrior_calling.h"

#include <cmath>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "game/camp/model/calling_unit_data.h"
#include "ui/badges/circle_counter.h"
#include "ui/widgets/rect_button.h"
#include "util/string_util.h"

namespace vh {

using namespace engine;

MyNumber* TimeProcess::createNumberLabel() {
    // Sized to be read on the bar as it is, with no scaling down.
    return MyLabel::create("", 18);
}

void TimeProcess::setLabelInt(MyNumber* label, int value) {
    label->setString(StringUtil::toHourMinSecString(value));
}

bool WarriorCalling::init() {
    updateLayout();
    return true;
}

void WarriorCalling::updateLayout() {
    removeAllChildren();
    widgets_.clear();
    // Null marks a waiting entry: `setData` and `update` test the bar before they touch it.
    timeBar_ = nullptr;

    setRootLayout(isHead_ ? kHeadLayout : kWaitingLayout);
    UIHelper::setBackground(getRootWidget(), image_ui_button_middleboard, {36, 36, 1, 1});
    picture_ = addImage("iconImg", image_ui_button_xboy);
    counter_ = place("count", CircleCounter::create());

    // It only looks like a button: the list cancels for a tap anywhere on the entry.
    place("minusBtn",
          RectButton::createWithImage(image_ui_canceltraining, RectButton::ButtonType::Tiny))
        ->setScale(0.7f);
    if (isHead_) addTimeBar();
}

void WarriorCalling::addTimeBar() {
    UIHelper::setBackground(widget("timeRemaining"), image_ui_identify_1318, {13, 18, 1, 3});

    timeBar_ =
        TimeProcess::addToParent(widget("timeRemainingProgress"), image_ui_process_yellow, 100);
    timeBar_->setIsReverse(true);
    timeBar_->labelPosition = 0.4f;
}

void WarriorCalling::setData(std::shared_ptr<CallingUnitData> entry, bool isHead) {
    entry_ = std::move(entry);
    // This must come before the filling below, because a rebuild replaces the counter, the picture
    // and the bar.
    if (std::exchange(isHead_, isHead) != isHead) updateLayout();

    counter_->setData(entry_->getCount());
    ResourceDataHelper::createSpirte(
        ResourceDataHelper::getUnitClassImageData(entry_->getClassType()), picture_);
    UIHelper::setScaleAsWidagetWidth(widget("iconImg"), picture_);

    if (timeBar_) timeBar_->setMax(static_cast<float>(entry_->getCost().getTime()));
    update(0);
}

void WarriorCalling::update(float) {
    // A negative time left is not shown, so the bar keeps its last value.
    if (timeBar_ && entry_ && entry_->getTimeLeft() >= 0) timeBar_->setCur(entry_->getTimeLeft());
}

}  // namespace vh
