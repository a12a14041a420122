/*
 * Draws a picture over a bar with a time on it. Both the running countdown and the endless state
 * go through setBar, which keeps label, maximum and value in step.
 */
#include "game/camp/ground/countdown_board.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "ui/bars/progress_bar.h"
#include "util/string_util.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kLabelPosition = 0.2f;
constexpr float kLabelGrowth = 1.4f;

}  // namespace

bool CountdownBoard::init(const ImageData& picture) {
    setRootLayout("barrackBoard");
    place("timerUI", ResourceDataHelper::createSpirte(image_ui_barrackboardback), Anchor::kCenter,
          -1);

    picture_ = addImage("unit", picture);
    setPicture(picture);

    bar_ = MyProgress::addToParent(widget("timeText"), image_ui_process_yellow, 1);
    bar_->labelPosition = kLabelPosition;
    bar_->getLabel()->setScale(bar_->getLabel()->getScale() * kLabelGrowth);
    // Until the first setCountdown the board reads as endless.
    setEndless();
    return true;
}

void CountdownBoard::setPicture(const ImageData& picture) {
    ResourceDataHelper::createSpirte(picture, picture_);
    UIHelper::setScaleAsWidaget(widget("unit"), picture_);
}

void CountdownBoard::setCountdown(float secondsLeft, float total) {
    // Only the bar is capped. With 90 seconds left of 60 it is full, while the text still tells
    // 90; fractions are cut off, so 59.9 reads as 59.
    setBar(std::min(secondsLeft, total), total, convertTime2String(static_cast<int>(secondsLeft)));
}

void CountdownBoard::setEndless() {
    setBar(1, 1, "--:--");
}

void CountdownBoard::setBar(float value, float total, std::string text) {
    // A bar redraws its text only when its value changes, and a full one's does not.
    bar_->getLabel()->setString(text);
    // The label has to take its copy first, as the text is moved away here.
    bar_->setProgressInfo(std::move(text));
    bar_->setMax(total);
    bar_->setValue(value, 0);
}

}  // namespace vh
