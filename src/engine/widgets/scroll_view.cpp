/*
 * Moves a container behind a clipping window by drag, glide or animation. The drag handlers turn
 * finger movement into offsets and record the last frame's movement; on lifting, that becomes the
 * speed of a glide, which decelerate slows each frame until relocateContainer springs back any
 * overshoot. Offset changes made here go through moveContainer, which applies the limits and then
 * calls didScroll. The glide timer and the scroll action both write the offset, so a new offset
 * set from outside stops both first.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 8;
constexpr float kResistancePastEnd = 0.5f;
constexpr float kSpringBackSeconds = 0.15f;

// A finger that has rested for longer than this lifts without a fling.
constexpr uint64_t kFlingFrames = 3;

// Speeds are in points a second; each friction is the exponent of their decay.
constexpr float kMaxSpeed = 4000;
constexpr float kRestSpeed = 30;
// After a second e^-3, about 5%, of the speed is left. Past an end e^-4, about 2%, is left after a
// tenth of a second.
constexpr float kFriction = 3;
constexpr float kFrictionPastEnd = 40;

constexpr std::string_view kGlideTimer = "<glide>";
constexpr int kScrollActionTag = -2;

}  // namespace

bool ScrollView::init(Size viewSize, Node* container) {
    if (!container) {
        container = create<Node>();
        container->setContentSize(viewSize);
        container->setCascadeOpacityEnabled(true);
    }
    setViewSize(viewSize);
    setContainer(container);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

// Content

Size ScrollView::getContentSize() const {
    return container_ ? container_->getContentSize() : Size();
}

void ScrollView::setContentSize(Size size) {
    if (container_) container_->setContentSize(size);
}

void ScrollView::setContainer(Node* container) {
    // Null is ignored, so container_ stays set once init has run, and the offset methods rely on
    // that.
    if (!container || container == container_) return;

    Layer::removeChild(container_);
    // Stored before it is added, because attachChild compares with container_ to tell the
    // container from content that belongs inside it.
    container_ = container;
    container->setIgnoreAnchorPointForPosition(false);
    container->setAnchorPoint({0, 0});
    addChild(container);
}

void ScrollView::attachChild(Node* child) {
    if (container_ && child != container_) return container_->addChild(child);

    Layer::attachChild(child);
}

void ScrollView::removeChild(Node* child, bool cleanUp) {
    if (container_ && child != container_) container_->removeChild(child, cleanUp);
    Layer::removeChild(child, cleanUp);
}

void ScrollView::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!clips_ || !isVisible()) return Layer::visit(renderer, parentToWorld);

    const Affine toWorld = parentToWorld * getNodeToParentTransform();
    renderer.pushClip(toWorld.apply(Rect({}, getViewSize())));
    drawWithChildren(renderer, toWorld);
    renderer.popClip();
}

// Offset

Vec2 ScrollView::getContentOffset() const {
    return container_->getPosition();
}

Vec2 ScrollView::minContainerOffset() const {
    // The scale counts: content 500 high in a view of 200 gives -300, and at twice the scale -800.
    return {getViewSize().width - container_->getWidth() * container_->getScaleX(),
            getViewSize().height - container_->getHeight() * container_->getScaleY()};
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) return setContentOffsetInDuration(offset, kSpringBackSeconds);

    stopMoving();
    moveContainer(offset);
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    stopMoving();

    const auto slide = [this, from = getContentOffset(), offset](float t) {
        // The last step takes the target itself, so rounding in the interpolation cannot leave the
        // content slightly off.
        moveContainer(t < 1 ? lerp(from, offset, t) : offset);
    };
    container_->runAction(tween(seconds, 0, 1, {this, slide}), kScrollActionTag);
}

void ScrollView::scrollToTop() {
    setContentOffset({maxContainerOffset().x, minContainerOffset().y});
}

Vec2 ScrollView::clampOffset(Vec2 offset) const {
    // For content smaller than the view the limits cross; the outer call then decides.
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    // Content of 100 in a view of 200 has a low of 100 and a high of 0. Then x comes out as 0, the
    // left end, and y as 100, the top end, whatever the offset was.
    return {std::min(std::max(offset.x, low.x), high.x),
            std::max(std::min(offset.y, high.y), low.y)};
}

Vec2 ScrollView::alongDirection(Vec2 vector) const {
    const bool both = direction_ == ScrollDirection::Both;
    return {both || direction_ == ScrollDirection::Horizontal ? vector.x : 0,
            both || direction_ == ScrollDirection::Vertical ? vector.y : 0};
}

Vec2 ScrollView::getOvershoot() const {
    // A direction that does not scroll counts as zero, so it is neither resisted nor sprung back.
    return alongDirection(getContentOffset() - clampOffset(getContentOffset()));
}

void ScrollView::moveContainer(Vec2 offset) {
    // Adds just the correction along the scrolling directions: an offset of 30 above a limit of 0
    // becomes 30 - 30 = 0, while a fixed direction keeps what it was given.
    if (!bounces_) offset += alongDirection(clampOffset(offset) - offset);

    container_->setPosition(offset);
    didScroll();
}

void ScrollView::didScroll() {
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

// Dragging

bool ScrollView::onTouchBegan(const Touch& touch) {
    // A second finger is refused, but the same one may begin again, as it does when the owner
    // hands on a touch that the view has already heard.
    if (touch_ && !isTracking(touch)) return false;
    if (!isVisibleInTree() || !containsWorldPoint(touch.getLocation())) return false;

    unschedule(kGlideTimer);
    touch_ = touch;
    touchMoved_ = false;
    dragPoint_ = convertToNodeSpace(touch.getLocation());
    // Without this, a tap soon after a fling would lift with the speed of the earlier drag.
    lastFrameDrag_ = {};
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!isTracking(touch)) return;

    touch_ = touch;
    // Measured in the view's space, because the container's own space moves along with the drag.
    const Vec2 point = convertToNodeSpace(touch.getLocation());
    const Vec2 step = alongDirection(point - dragPoint_);
    // Until the threshold is passed dragPoint_ stays put, so small moves add up: 5 points are
    // ignored, 4 more make 9 and start the drag. A touch delivered twice gives a zero step the
    // second time.
    if (step == Vec2() || (!touchMoved_ && step.length() < kDragThreshold)) return;

    touchMoved_ = true;
    dragPoint_ = point;
    recordDragStep(step);
    setContentOffset(getContentOffset() + resistedAtEnds(step));
}

void ScrollView::onTouchEnded(const Touch& touch) {
    if (!isTracking(touch)) return;

    const Director& director = Director::get();
    const bool flung = director.getTotalFrames() - lastDragFrame_ <= kFlingFrames;
    forgetTouch();
    // With 10 points in a frame of 1/60 second, the speed is 600 points a second.
    startGlide(flung ? lastFrameDrag_ / director.getAnimationInterval() : Vec2());
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    if (!isTracking(touch)) return;

    forgetTouch();
    // A glide without speed still ends in relocateContainer, so content that was pulled past its
    // end springs back.
    startGlide({});
}

void ScrollView::forgetTouch() {
    touch_.reset();
    touchMoved_ = false;
}

void ScrollView::onExit() {
    forgetTouch();
    Layer::onExit();
}

Vec2 ScrollView::resistedAtEnds(Vec2 step) const {
    const Vec2 overshoot = getOvershoot();
    return {overshoot.x == 0 ? step.x : step.x * kResistancePastEnd,
            overshoot.y == 0 ? step.y : step.y * kResistancePastEnd};
}

// A mouse reports many small moves in a frame, so the speed is taken from their sum.
void ScrollView::recordDragStep(Vec2 step) {
    const uint64_t frame = Director::get().getTotalFrames();
    if (frame != lastDragFrame_) lastFrameDrag_ = {};

    lastFrameDrag_ += step;
    lastDragFrame_ = frame;
}

// Gliding

void ScrollView::startGlide(Vec2 velocity) {
    // Scales both parts alike to keep the direction: (6000, 8000) has length 10000 and becomes
    // (2400, 3200).
    velocity_ = velocity.length() > kMaxSpeed ? velocity.normalized() * kMaxSpeed : velocity;

    // A tap does not disturb a scroll animation.
    if (!container_->getActionByTag(kScrollActionTag)) {
        schedule(kGlideTimer, {this, &ScrollView::decelerate});
    }
}

void ScrollView::decelerate(float dt) {
    const Vec2 overshoot = getOvershoot();
    // The exponential makes the decay independent of the frame rate, since two steps of dt/2 slow
    // the glide as much as one of dt.
    velocity_.x *= std::exp(-dt * (overshoot.x == 0 ? kFriction : kFrictionPastEnd));
    velocity_.y *= std::exp(-dt * (overshoot.y == 0 ? kFriction : kFrictionPastEnd));

    // Uses moveContainer, because setContentOffset would stop this very timer.
    if (velocity_.length() > kRestSpeed) return moveContainer(getContentOffset() + velocity_ * dt);

    // Needed even though setContentOffset also stops the timer, because relocateContainer returns
    // early when nothing is past its end.
    unschedule(kGlideTimer);
    relocateContainer(true);
}

void ScrollView::relocateContainer(bool animated) {
    const Vec2 overshoot = getOvershoot();
    if (overshoot == Vec2()) return;

    const Vec2 offset = getContentOffset();
    const Vec2 limit = clampOffset(offset);
    setContentOffset({overshoot.x == 0 ? offset.x : limit.x, overshoot.y == 0 ? offset.y : limit.y},
                     animated);
}

void ScrollView::stopMoving() {
    unschedule(kGlideTimer);
    container_->stopActionByTag(kScrollActionTag);
}

}  // namespace engine
