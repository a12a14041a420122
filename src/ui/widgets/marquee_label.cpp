/*
 * Slides a text that is too wide back and forth behind a clip of fixed width. updateScrollEnabled
 * turns clipping on only when the text does not fit, and that flag also decides whether it slides.
 * toMoveFinish starts one slide and is called again at its end, so the motion keeps itself going.
 */
#include "ui/widgets/marquee_label.h"

#include "engine/actions/actions.h"
#include "engine/text/ttf_label.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kSlideSeconds = 5;
constexpr float kRestartDelay = 0.1f;

}  // namespace

MarqueeLabel* MarqueeLabel::create(const std::string& text, const std::string& font, float fontSize,
                                   float width) {
    return engine::create<MarqueeLabel>(text, font, fontSize, width);
}

bool MarqueeLabel::init(const std::string& text, const std::string& font, float fontSize,
                        float width) {
    label_ = engine::create<TtfLabel>(text, font, fontSize);
    label_->setAnchorPoint({0, 0});
    addChild(label_);

    setContentSize({width, label_->getHeight()});
    setIgnoreAnchorPointForPosition(false);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);

    updateScrollEnabled();
    toMoveFinish();
    return true;
}

void MarqueeLabel::setString(const std::string& text) {
    // An old slide would go on towards an end worked out for the old text, and its closing call
    // would start another beside the new one.
    label_->stopAllActions();
    label_->setPosition(Vec2());
    label_->setString(text);

    updateScrollEnabled();
    scheduleOnce("slide", {this, &MarqueeLabel::toMoveFinish}, kRestartDelay);
}

void MarqueeLabel::updateScrollEnabled() {
    setClipSize(getWidth(), label_->getHeight());
    setClipAble(label_->getWidth() > getWidth());
}

void MarqueeLabel::toMoveFinish() {
    if (!isClipAble()) return;

    // A text 160 wide in a width of 100 slides to -60, where its right end meets the edge, and
    // then back to 0. A slide takes the same time at any length, so longer texts move faster.
    const float x = label_->getPositionX() < 0 ? 0 : getWidth() - label_->getWidth();
    label_->runAction(
        sequence(moveTo(kSlideSeconds, {x, 0}), call({this, &MarqueeLabel::toMoveFinish})));
}

}  // namespace vh
