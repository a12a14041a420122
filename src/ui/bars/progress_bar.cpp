/*
 * Draws a value by cutting a picture to the matching length. `init` and each change of value or
 * margin end in the virtual `adjustChilds`, where a kind of bar renews its texts, cuts and
 * positions from `cur_` and `margin_`. `FadeProgress` turns a loss into margin and starts a
 * `MarginFadeBy`, which comes back through `setMargin` on its updates. The parent needs its final
 * size before a bar is added, because the bar copies it once.
 */
#include "ui/bars/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "assets/sprites/resource_data_helper.h"
#include "engine/actions/actions.h"
#include "ui/layout/ui_helper.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kMarginZ = 1;
constexpr int kBarZ = 2;
constexpr int kLabelZ = 5;
constexpr float kLabelSize = 16;

/// How much of the value label's width the labels keep clear.
constexpr float kLabelShare = 0.3f;

constexpr float kLossFadeSeconds = 0.8f;
constexpr float kLossFadeRate = 10;

Sprite* addPicture(Node& bar, const ImageData& image, int z) {
    Sprite* sprite = ResourceDataHelper::createSpirte(image);
    sprite->setAnchorPoint(Anchor::kLeft);
    bar.addChild(sprite, z);
    return sprite;
}

}  // namespace

bool ProgressBar::init(Node* parent, const ImageData& bar, const ImageData* margin, float maximum) {
    parent->addChild(this);
    setContentSize(parent->getContentSize());
    setCascadeOpacityEnabled(true);
    setMax(maximum);

    bar_ = addPicture(*this, bar, kBarZ);
    if (margin) marginBar_ = addPicture(*this, *margin, kMarginZ);
    label_ = createNumberLabel();
    addChild(label_, kLabelZ);

    // Comes last because `adjustChilds` uses the maximum, the pictures and the label. The value is
    // still -1 here, which `lengthOf` turns into an empty bar.
    adjustChilds();
    return true;
}

MyNumber* ProgressBar::createNumberLabel() {
    MyNumber* label = MyNumber::create("", kLabelSize);
    label->setAnchorPoint(Anchor::kLeft);
    return label;
}

void ProgressBar::switchBarColor(const ImageData& bar, const ImageData* margin) {
    ResourceDataHelper::createSpirte(bar, bar_);
    if (margin && marginBar_) ResourceDataHelper::createSpirte(*margin, marginBar_);
    adjustChilds();
}

void ProgressBar::checkThenAdjust(float cur, float margin) {
    if (cur == cur_ && margin == margin_) return;

    cur_ = cur;
    margin_ = margin;
    adjustChilds();
}

float ProgressBar::lengthOf(float value) const {
    // With a width of 200 and a maximum of 120, a value of 30 gives 50. Only the lower end is
    // limited; a value above the maximum gives more than the width.
    return max_ > 0 ? std::max(value * getWidth() / max_, 0.f) : 0;
}

void ProgressBar::setSpriteLen(Sprite* sprite, float length) {
    Rect cut = sprite->getTextureRect();
    cut.size.width = length;

    sprite->setAnchorPoint(Anchor::kLeft);
    // A reversed piece of length 50 in a bar of 200 starts at 150, so it ends at the right edge.
    // The flip below keeps the left end of the picture at the moving end of the bar in both
    // directions.
    sprite->setPosition(isReverse_ ? getWidth() - length : 0, getHeight() / 2);
    sprite->setTextureRect(cut);
    sprite->setFlipX(!isReverse_);
}

void ProgressBar::adjustMarginSprite() {
    if (!marginBar_) return;

    marginBar_->setVisible(margin_ != 0);
    // This picture lies under the main one and runs to the whole value. At 80 with a margin of 20,
    // a maximum of 100 and a width of 200, it is 160 long and the main one 120, so the last 40
    // show the margin.
    if (margin_ != 0) setSpriteLen(marginBar_, lengthOf(cur_));
}

float ProgressBar::getLabelX() const {
    if (!isReverse_) return getWidth() * labelPosition;

    return (1 - labelPosition) * getWidth() - kLabelShare * label_->getWidth() - 6;
}

// MultiProgress

bool MultiProgress::init(Node* parent, const ImageData& bar, const ImageData* margin,
                         float maximum) {
    // Made before the base `init`, whose closing `adjustChilds` then hides this label, as the
    // margin is 0, and places it.
    if (margin) {
        marginLabel_ = createNumberLabel();
        marginLabel_->setColor(ccClorRed);
        addChild(marginLabel_, kLabelZ);
    }
    return ProgressBar::init(parent, bar, margin, maximum);
}

void MultiProgress::setLabelInt(MyNumber* label, int value) {
    label->setString(std::to_string(value));
}

void MultiProgress::adjustChilds() {
    setLabelInt(label_, static_cast<int>(cur_));
    setSpriteLen(bar_, std::min(getWidth(), lengthOf(cur_ - margin_)));
    adjustMarginSprite();

    if (marginLabel_) {
        marginLabel_->setVisible(margin_ != 0 && getLabelMarginVisible());
        if (margin_ != 0) setLabelInt(marginLabel_, static_cast<int>(-margin_));
    }
    // Follows the changes of text, since the positions depend on the width of the value label.
    placeLabels();
}

void MultiProgress::placeLabels() {
    label_->setPosition(getLabelX(), getHeight() / 2);
    if (!marginLabel_) return;

    const float start = getIsReverse() ? getLabelX() + 18 : 3;
    marginLabel_->setPosition(start + kLabelShare * label_->getWidth(), getHeight() / 2);
}

// FadeProgress

bool FadeProgress::init(Node* parent, const ImageData& bar, const ImageData* margin,
                        float maximum) {
    // Set first, so that the first drawing already respects it.
    setLabelMarginVisible(false);
    return MultiProgress::init(parent, bar, margin, maximum);
}

void FadeProgress::setValue(float value) {
    if (value == cur_) return;

    const float drop = std::max(cur_ - value, 0.f);
    // Each loss adds to the margin and starts a fade for its own amount, and fades may overlap. A
    // drop from 80 to 50 while 10 is still fading makes the margin 40; the new fade takes off 30
    // and the older one its remaining 10. A gain leaves the margin as it is.
    MultiProgress::setValue(value, margin_ + drop);
    if (drop > 0) runAction(easeIn(MarginFadeBy::create(kLossFadeSeconds, drop), kLossFadeRate));
}

// Here the margin lies beyond the value, not within it.
void FadeProgress::adjustChilds() {
    const float whole = std::trunc(cur_);
    // The base draws the margin inside the value, so the value is raised for the call. At 50 with
    // a margin of 30 it sees 80 and cuts the main picture at 50 and the other at 80. Afterwards
    // both the value and the label, which then reads 80, must go back to 50.
    cur_ = whole + margin_;
    MultiProgress::adjustChilds();

    cur_ = whole;
    setLabelInt(label_, static_cast<int>(whole));
}

MarginFadeBy* MarginFadeBy::create(float seconds, float amount) {
    return engine::create<MarginFadeBy>(seconds, amount);
}

bool MarginFadeBy::init(float seconds, float amount) {
    setDuration(seconds);
    amount_ = amount;
    return true;
}

void MarginFadeBy::update(Node& target, float progress) {
    auto* bar = dynamic_cast<FadeProgress*>(&target);
    if (!bar) return;

    // Takes off only the share since the last update, so that several fades can work on one
    // margin: 30 going from 0.5 to 0.6 removes 3. The lower limit stops rounding from leaving a
    // negative margin.
    bar->setMargin(std::max(0.f, bar->getMargin() - (progress - lastProgress_) * amount_));
    lastProgress_ = progress;
}

// MyProgress

void MyProgress::adjustChilds() {
    label_->setString(progressInfo_);
    setSpriteLen(bar_, lengthOf(cur_ - margin_));
    adjustMarginSprite();
    label_->setPosition(getLabelX(), getHeight() / 2 - 3);
}

}  // namespace vh
