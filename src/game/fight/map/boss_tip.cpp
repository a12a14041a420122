/*
 * Draws a speech bubble that follows a skeleton and fades by itself. changeTalk sets the text and
 * shows it; updateAni then moves the bubble and takes it from Shown through PoppingOut to Hidden.
 * The time spent in a state is kept in elapsed_, which changeState resets, so states should be
 * changed through that method alone.
 */
#include "game/fight/map/boss_tip.h"

#include <algorithm>

#include "assets/skeleton/skeleton.h"
#include "battle/units/unit.h"
#include "config/class_type.h"
#include "engine/scene/director.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "engine/text/ttf_label.h"
#include "ui/layout/ui_helper.h"
#include "ui/widgets/button_info_popup.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

namespace {

constexpr Size kBubbleSize = {320, 135};
constexpr Size kTextBox = {310, 120};
constexpr Vec2 kOffScreen = {-300, -300};
constexpr float kHeightOverTheFallen = 135;
/// Lifts the bubble off the face of whoever speaks.
constexpr float kClearance = 130;
constexpr float kPopStep = 0.1f;
constexpr float kPopOutTime = 0.2f;

/// Where the bubble hangs, in parts of the figure's size.
Vec2 getAnchorFactors(const ClassType& type) {
    if (!type.isBoss()) return {0, 1};
    if (type.isBossBlacksmith()) return {1, 0.6f};
    if (type.isBossOrge()) return {0.61f, 0.45f};
    if (type.isBossDeathknight()) return {1.1f, 0.7f};
    return {0.55f, 0.7f};
}

}  // namespace

BossTip::BossTip() = default;
BossTip::~BossTip() = default;

// Without a skeleton or a unit there is nothing to follow, and the bubble is refused. The state is
// set after addBubble because changeState already touches bubble_.
bool BossTip::init(Skeleton* skeleton, const Unit* unit) {
    if (!skeleton || !unit || !Layer::init()) return false;

    skeleton_ = skeleton;
    unit_ = unit;
    addBubble();
    changeState(State::Hidden);
    return true;
}

void BossTip::addBubble() {
    bubble_ = UIHelper::createBoard("ui_clickunitboardnew9", {32, 39, 1, 1}, kBubbleSize);
    bubble_->setAnchorPoint(Anchor::kCenter);
    // Waits out of sight until updateAni works out the first real place.
    bubble_->setPosition(kOffScreen);
    addChild(bubble_);

    Sprite* pointer = Sprite::createWithFrameName("ui_clickunitboardtri2");
    pointer->setAnchorPoint(Anchor::kBottomLeft);
    pointer->setPosition(kBubbleSize.width - 20, 15);
    pointer->setRotation(180);
    pointer->setFlipX(true);
    pointer->setFlipY(true);
    bubble_->addChild(pointer, -1);

    label_ = MyLabel::create("", ccFontName, 24, kTextBox, TextAlignment::Center,
                             VerticalAlignment::Center);
    label_->setColor(SELECT_HERO_NAME_COLOR);
    UIHelper::addNodeAt(bubble_, label_, Anchor::kCenter);
}

// A new text during a running line, or while the bubble fades, starts the full showing time
// afresh.
void BossTip::changeTalk(const std::string& text) {
    label_->setString(text);
    changeState(State::Shown);
}

void BossTip::changeState(State state) {
    state_ = state;
    elapsed_ = 0;

    bubble_->setVisible(state != State::Hidden);
    if (state == State::Shown) UIHelper::nodeFadeIn(bubble_, 1, kPopStep);
    if (state == State::PoppingOut) UIHelper::nodeFadeOut(bubble_, kPopStep);
}

// The bubble is moved before the state is tested, so it keeps following the figure while it fades.
// It returns false from the very call that hides it.
bool BossTip::updateAni(float dt) {
    if (isHidden()) return false;

    bubble_->setPosition(findBubblePosition());

    if (state_ == State::PoppingOut && elapsed_ > kPopOutTime) {
        changeState(State::Hidden);
    } else if (state_ == State::Shown && elapsed_ > exist_) {
        changeState(State::PoppingOut);
    }
    elapsed_ += dt;
    return !isHidden();
}

// A boss without factors of his own, 200 x 300 in size and standing at (800, 100), gets x = 800 +
// 110 - 256 = 654 and y = 100 + 210 + 130 = 440. Once he is dead, y is 100 + 135 + 130 = 365,
// whatever his height. The bubble is anchored at its centre, so the limits on a screen's edge
// leave room for half its size.
Vec2 BossTip::findBubblePosition() const {
    const ClassType& type = *unit_->getClassType();
    const Vec2 factors = getAnchorFactors(type);
    const Size figure = skeleton_->getSize();
    const Size screen = Director::get().getVisibleSize();

    Vec2 point = skeleton_->getPosition();
    point.x += figure.width * factors.x;
    point.y += unit_->isAlive() ? figure.height * factors.y : kHeightOverTheFallen;

    if (type.isBoss()) {
        point.x -= 0.8f * kBubbleSize.width;
    } else {
        point.x =
            std::min(point.x + 0.3f * kBubbleSize.width, screen.width - kBubbleSize.width / 2);
    }
    point.y += kClearance;
    point.y = std::min(point.y, screen.height - kBubbleSize.height / 2);
    return point;
}

}  // namespace vh
