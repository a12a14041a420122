/*
 * Turns touches into movement of one board node: a drag, a glide after it, a tap, a zoom between
 * two fingers, and a hold that speeds up the walking hero. A touch's start resets the gesture's
 * state, moves build up velocity and time, and the lift uses both to choose between tap and glide.
 * The glide then runs from update, frame by frame, through the same onTouchDrag as the finger.
 * Board and window points are converted on the assumption that the board is anchored at its
 * centre.
 */
#include "game/map/board/board_layer.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "engine/actions/actions.h"
#include "game/map/entities/map_item_trimmings.h"
#include "game/map/hero/map_hero_base.h"
#include "ui/layout/screen_layout.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kHeroAccOrder = 10000;
constexpr int kLongPressTag = 89;
constexpr int kSpringBackTag = 90;
constexpr float kLongPressTime = 1;

// In pixels per second, like velocity_.
constexpr float kMaxClickSpeed = 600;
/// How much of the old velocity each move keeps.
constexpr float kVelocityInertia = 0.2f;
constexpr float kNegligible = 0.001f;

/// By how much two fingers have spread. Closing them does not zoom out.
float touchesScaleChange(const Touch& first, const Touch& second) {
    // A previous location at the origin is taken as not yet known, so that finger gives no zoom.
    if (first.getPreviousLocation() == Vec2() || second.getPreviousLocation() == Vec2()) return 1;

    const float before =
        (first.getPreviousLocation() - second.getPreviousLocation()).lengthSquared();
    const float now = (first.getLocation() - second.getLocation()).lengthSquared();
    // The lengths are squared, hence the root: fingers going from 100 to 110 pixels apart give
    // sqrt(12100 / 10000) = 1.1.
    return before < kNegligible || before > now ? 1 : std::sqrt(now / before);
}

}  // namespace

bool BoardLayer::init() {
    _currentLayer = this;
    setTouchMode(TouchMode::AllAtOnce);
    setTouchEnabled(true);

    const Rect visible = ScreenLayout::getVisibleRect();
    setAnchorPoint({});
    setPosition(visible.origin);
    setContentSize(visible.size);

    heroAcc_ = playMapSkeleton(spine_map_hero_acc, SkeletonFactory::kDefaultAni, true);
    if (!heroAcc_.skeleton) return false;

    addChild(heroAcc_.skeleton, kHeroAccOrder);
    // Needs the skeleton, so it comes after the check above.
    hideHeroAcc();
    return true;
}

// Must run before any touch or conversion, which use board_ unchecked. The default scale is
// applied here, so it has to be set earlier to count.
void BoardLayer::addBoardNode(Node* node, int zOrder) {
    board_ = node;
    node->setAnchorPoint({0.5f, 0.5f});
    node->setScale(defBoardScale_);
    ScreenLayout::putCenter(node);
    addChild(node, zOrder);
}

// Solves position + (point - centre) * scale = 0 for the point. A 2000 by 1000 board at (400, 300)
// with scale 2 gives (1000, 500) - (200, 150) = (800, 350).
Vec2 BoardLayer::getWinPosInBoard() const {
    return board_->getContentSize().center() - board_->getPosition() / board_->getScale();
}

void BoardLayer::setWinPosInBoard(Vec2 point) {
    board_->setPosition((board_->getContentSize().center() - point) * board_->getScale());
}

Vec2 BoardLayer::winPos2Map(Vec2 windowPoint) const {
    return windowPoint / board_->getScale() + getWinPosInBoard();
}

Vec2 BoardLayer::mapPos2Win(Vec2 boardPoint) const {
    return (boardPoint - getWinPosInBoard()) * board_->getScale();
}

void BoardLayer::resetDragForce() {
    velocity_ = deceleration_ = {};
    gliding_ = pinched_ = moved_ = clickCandidate_ = false;
    moveTime_ = 0;
}

void BoardLayer::checkLongPress() {
    if (!MapHeroBase::_currentHero) return;

    MapHeroBase::_currentHero->setAccelerate(true);
    heroAcc_.skeleton->setVisible(true);
    heroAcc_.player->restart();
}

void BoardLayer::hideHeroAcc() {
    heroAcc_.player->stop();
    heroAcc_.skeleton->setVisible(false);
}

// Stops the timer as well as the effect, so a finger lifted within the second does not speed the
// hero up afterwards.
void BoardLayer::endLongPress() {
    stopActionByTag(kLongPressTag);
    hideHeroAcc();
    if (MapHeroBase::_currentHero) MapHeroBase::_currentHero->setAccelerate(false);
}

void BoardLayer::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
}

void BoardLayer::update(float dt) {
    heroAcc_.player->update(dt);
    if (gliding_) glide(dt);
}

void BoardLayer::onTouchesBegan(const Touches& touches) {
    if (touches.empty() || !inputEnabled_) return;

    if (touches.size() == 1) {
        resetDragForce();
        clickCandidate_ = true;
    }
    gestureStartPosition_ = board_->getPosition();

    if (MapHeroBase::_currentHero && MapHeroBase::_currentHero->isWalk()) {
        // Drops a timer still running, so that only one can fire.
        stopActionByTag(kLongPressTag);
        runAction(sequence(delay(kLongPressTime), call({this, &BoardLayer::checkLongPress})),
                  kLongPressTag);
        heroAcc_.skeleton->setPosition(touches[0].getLocation());
    }

    lastEventTime_ = Clock::now();
    pinched_ = moved_ = false;
}

void BoardLayer::onTouchesMoved(const Touches& touches) {
    if (touches.empty() || !onGestureMoved()) return;

    // Taken only for moves the board accepts; after refused ones the interval reaches back to the
    // last event that was timed.
    lastMoveInterval_ = takeElapsedMilliseconds();
    if (touches.size() == 1) {
        drag(touches[0]);
    } else {
        pinch(touches[0], touches[1]);
    }
}

void BoardLayer::onTouchesEnded(const Touches& touches) {
    if (touches.empty() || !inputEnabled_) return;

    endLongPress();
    const float elapsed = takeElapsedMilliseconds();

    // The flag lasts until the next gesture, or the second finger to lift would be a tap.
    if (pinched_) return springBack();

    // A short, slow movement still counts as a tap: 48 ms at 400 pixels per second does. The same
    // 48 ms at 900 is too fast for a tap and too brief for a glide, so nothing follows.
    const bool isSlip = moveTime_ < kMaxClickTime && velocity_.length() < kMaxClickSpeed;
    if ((std::exchange(clickCandidate_, false) || isSlip) && !isLocked()) {
        onTouchClick(touches[0].getLocation());
    } else if (moved_ && moveTime_ > kMaxClickTime) {
        startGlide(touches[0], static_cast<int>(elapsed));
    }
    onGestureEnded();
}

void BoardLayer::onTouchesCancelled(const Touches&) {
    endLongPress();
    // A pinch cut short springs back as a lifted one does: closing the fingers never zooms out,
    // so the board would otherwise stay zoomed in until the next pinch.
    if (pinched_) springBack();
    onGestureCancelled();
    // Comes last, because it clears pinched_, which the spring back above depends on.
    resetDragForce();
}

// Restarts the clock with each call, so it may be called only once per event.
float BoardLayer::takeElapsedMilliseconds() {
    const Clock::Time before = std::exchange(lastEventTime_, Clock::now());
    return std::chrono::duration<float, std::milli>(lastEventTime_ - before).count();
}

void BoardLayer::drag(const Touch& touch) {
    if (lastMoveInterval_ > 0) {
        const Vec2 speed = touch.getDelta() * (1000 / lastMoveInterval_);
        // The first move sets the velocity outright; later ones mix in a fifth of the old. With
        // 1000 before and 800 now, the result is 840.
        velocity_ = velocity_ == Vec2() ? speed : lerp(speed, velocity_, kVelocityInertia);
    }

    clickCandidate_ = false;
    moved_ = true;
    moveTime_ += lastMoveInterval_;
    onTouchDrag(touch.getDelta());
}

void BoardLayer::pinch(const Touch& first, const Touch& second) {
    const float factor = touchesScaleChange(first, second);
    if (std::abs(factor - 1) < kNegligible) return;

    const Vec2 focus = (first.getLocation() + second.getLocation() + first.getPreviousLocation() +
                        second.getPreviousLocation()) /
                       4;
    // Taken before the scale changes, so the board point under the fingers can be put back there.
    // With (300, 300) at the window's origin, scale 1 and focus (200, 100), it is (500, 400); at
    // scale 2 the origin becomes (400, 350).
    const Vec2 held = winPos2Map(focus);

    // The board may refuse a part of the zoom, so its scale is read back.
    board_->setScale(board_->getScale() * factor);
    setWinPosInBoard(held - focus / board_->getScale());
    pinched_ = true;
}

void BoardLayer::springBack() {
    // One tween for both, so that the board never corrects a position made for another scale.
    const auto step = [this, scale = board_->getScale(), from = board_->getPosition(),
                       to = gestureStartPosition_](float t) {
        // The scale goes first, since a board such as MapBoard limits its position by the scale it
        // has at that moment.
        board_->setScale(std::lerp(scale, defBoardScale_, t));
        board_->setPosition(lerp(from, to, t));
    };
    board_->stopActionByTag(kSpringBackTag);
    board_->runAction(tween(kMapScaleRecoverTime, 0, 1, {this, step}), kSpringBackTag);
}

// The longer the finger rested before lifting, the less the old velocity counts: after a 16 ms
// move, a lift 4 ms later keeps 0.8 of it, one 48 ms later only 0.25.
void BoardLayer::startGlide(const Touch& touch, int elapsedMilliseconds) {
    if (elapsedMilliseconds > 0) {
        const Vec2 last = touch.getDelta() * static_cast<float>(1000 / elapsedMilliseconds);
        velocity_ =
            lerp(last, velocity_, lastMoveInterval_ / (lastMoveInterval_ + elapsedMilliseconds));
    }

    const Vec2 direction = velocity_.normalized();
    if (velocity_.length() > kMaxVelocity) velocity_ = direction * kMaxVelocity;
    // Points against the movement. From the top speed of 2000 the glide lasts about 2000 / 3500 =
    // 0.57 seconds.
    deceleration_ = direction * -kDragForcePram;
    moved_ = false;
    gliding_ = true;
}

void BoardLayer::glide(float dt) {
    const Vec2 next = velocity_ + deceleration_ * dt;
    // Once braking would stop or reverse the movement, the glide ends without another step: at 50
    // pixels per second and a 0.016 second frame, 50 - 56 is below zero.
    gliding_ = next.dot(velocity_) > 0;
    if (gliding_) onTouchDrag(std::exchange(velocity_, next) * dt);
}

}  // namespace vh
