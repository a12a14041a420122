/*
 * Carries the scene tree: transforms, inherited colour and opacity, the way on and off stage,
 * drawing in depth order, and the actions and timers tied to a node. A parent holds references to
 * its children, while a child has only a plain pointer back. A child enters and later finishes
 * entering; on removal it is told that the exit begins, exits, and is cleaned up if asked. Hooks
 * on that way may change the tree, so walks use copies and hold the nodes they touch. Changes of
 * depth only mark the order as stale, and drawing sorts it.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/actions/action.h"
#include "engine/actions/action_runner.h"
#include "engine/base/scheduler.h"
#include "util/log.h"

namespace engine {
namespace {

int liveNodes = 0;
// Numbers every attachment across all nodes. Among children of equal depth the later arrival is
// drawn later, so adding a node again moves it in front of its equals.
uint64_t arrivals = 0;

uint8_t modulate(uint8_t first, uint8_t second) {
    // 255 leaves the other value as it is, and the division rounds down: 128 and 128 give 16384 /
    // 255 = 64. The product is an `int`, so it cannot overflow.
    return static_cast<uint8_t>(first * second / 255);
}

}  // namespace

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    // A child held elsewhere outlives its parent and must not keep a dangling pointer; with null
    // it can also be added to another node.
    for (const auto& child : children_) child->parent_ = nullptr;
    --liveNodes;
}

int Node::getLiveCount() {
    return liveNodes;
}

// Geometry

void Node::setPosition(Vec2 position) {
    position_ = position;
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
}

void Node::setScale(float scale) {
    scaleX_ = scale;
    scaleY_ = scale;
}

void Node::setScaleX(float scale) {
    scaleX_ = scale;
}

void Node::setScaleY(float scale) {
    scaleY_ = scale;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect({}, contentSize_));
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().apply(Rect({}, contentSize_));
}

Affine Node::getNodeToParentTransform() const {
    // A turn about the vertical axis is shown as a narrower picture: 60 degrees halve the width,
    // and beyond 90 it is mirrored.
    const float scaleX = rotationY_ == 0 ? scaleX_ : scaleX_ * std::cos(toRadians(rotationY_));
    Affine transform = Affine::scaling(scaleX, scaleY_);
    if (rotation_ != 0) {
        const float cosine = std::cos(toRadians(rotation_));
        const float sine = std::sin(toRadians(rotation_));
        // The right-hand factor applies first, so the node is scaled along its own axes and then
        // turned.
        transform = Affine{cosine, -sine, sine, cosine, 0, 0} * transform;
    }

    const Vec2 anchor = getAnchorPointInPoints();
    // Moves the anchor back to where scaling and turning took it from. With size 100x50, anchor
    // (0.5, 0.5), scale 2 and position (300, 200), the anchor (50, 25) goes to (100, 50). The
    // shift is (-100, -50) and the anchor lands on the position; if the anchor is ignored it is
    // (-50, -25), and the position names the corner of the unscaled node.
    const Vec2 anchorShift = (ignoresAnchor_ ? anchor : Vec2()) - transform.apply(anchor);
    transform.tx = position_.x + anchorShift.x;
    transform.ty = position_.y + anchorShift.y;
    return transform;
}

Affine Node::getNodeToWorldTransform() const {
    const Affine toParent = getNodeToParentTransform();
    return parent_ ? parent_->getNodeToWorldTransform() * toParent : toParent;
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return getNodeToWorldTransform().apply(local);
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return getNodeToWorldTransform().inverted().apply(world);
}

bool Node::containsWorldPoint(Vec2 world) const {
    return Rect({}, contentSize_).contains(convertToNodeSpace(world));
}

// Appearance

void Node::setVisible(bool visible) {
    visible_ = visible;
}

bool Node::isVisibleInTree() const {
    return isVisible() && (!parent_ || parent_->isVisibleInTree());
}

void Node::setColor(Color3 color) {
    color_ = color;
}

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
}

Color3 Node::getDisplayedColor() const {
    // The parent's flag decides, not the node's own. Tints multiply up the tree until a parent
    // does not pass its colour on.
    if (!parent_ || !parent_->cascadesColor_) return color_;

    const Color3 tint = parent_->getDisplayedColor();
    return {modulate(color_.r, tint.r), modulate(color_.g, tint.g), modulate(color_.b, tint.b)};
}

uint8_t Node::getDisplayedOpacity() const {
    if (!parent_ || !parent_->cascadesOpacity_) return opacity_;

    return modulate(opacity_, parent_->getDisplayedOpacity());
}

// Tree

/// Visits the present children, skipping any that an earlier visit has taken away.
template <class Function>
void Node::forEachChild(Function function) {
    // The copied list keeps each child alive and this reference keeps the node, so `function` may
    // remove either. Children added during the walk are not visited; `attachChild` brings them on
    // stage itself if the node is running.
    const RefPtr<Node> keepAlive(this);
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) function(*child);
    }
}

void Node::setTag(int tag) {
    tag_ = tag;
}

void Node::setZOrder(int zOrder) {
    if (zOrder == zOrder_) return;

    zOrder_ = zOrder;
    if (parent_) parent_->childrenSorted_ = false;
}

void Node::addChild(Node* child) {
    if (!child) return vh::logError("Node: cannot add a null child");
    if (child->parent_ || child == this)
        return vh::logError("Node: the child already has a parent");

    attachChild(child);
}

void Node::addChild(Node* child, int zOrder) {
    if (child) child->setZOrder(zOrder);
    addChild(child);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (child) child->tag_ = tag;
    addChild(child, zOrder);
}

void Node::attachChild(Node* child) {
    // Looking at the last child is enough, because the newcomer has the highest arrival number.
    // After depths 0, 0, 5 another 5 is in order, while a 3 calls for sorting.
    if (!children_.empty() && child->zOrder_ < children_.back()->zOrder_) childrenSorted_ = false;
    child->parent_ = this;
    child->arrival_ = ++arrivals;
    children_.emplace_back(child);
    // Off stage the child just waits, and this node's `onEnter` will take it along.
    if (!running_) return;

    const RefPtr<Node> keepAlive(this);
    const RefPtr<Node> keepChild(child);
    child->enter();
    // While a transition is still going on, the child hears of its end together with the other
    // children.
    if (finishedEntering_) child->finishEntering();
}

void Node::removeChild(Node* child, bool cleanUp) {
    if (!child || child->parent_ != this) return;

    // The child leaves the stage while it still has its parent, and its hooks may remove either.
    const RefPtr<Node> keepAlive(this);
    const RefPtr<Node> keepChild(child);
    // A child that is removed from within its own exit is not told again that the exit begins.
    if (child->running_ && !child->exiting_) child->onExitTransitionDidStart();
    child->exit();
    if (cleanUp) child->cleanup();
    // A hook may have removed the child already. The search below would then find nothing, and
    // erasing the end iterator is undefined.
    if (child->parent_ != this) return;

    child->parent_ = nullptr;
    children_.erase(std::ranges::find(children_, child, &RefPtr<Node>::get));
}

void Node::removeChildByTag(int tag, bool cleanUp) {
    removeChild(getChildByTag(tag), cleanUp);
}

void Node::removeAllChildren(bool cleanUp) {
    forEachChild([&](Node& child) { removeChild(&child, cleanUp); });
}

void Node::removeFromParent(bool cleanUp) {
    if (parent_) parent_->removeChild(this, cleanUp);
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& child : children_) {
        // Looks at direct children only; if several share the tag, the first in the present order
        // is returned.
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

void Node::sortChildren() {
    if (std::exchange(childrenSorted_, true)) return;

    const auto order = [](const RefPtr<Node>& child) {
        // No two children share an arrival number, so the order is total and an unstable sort
        // cannot swap equals.
        return std::tuple(child->zOrder_, child->arrival_);
    };
    // Mostly a few walkers have changed their depth since the last frame, and an insertion sort
    // puts them back in one pass; a list shuffled further than that gets the full sort.
    if (children_.size() < 2) return;
    const auto begin = children_.begin();
    // Counts the places that children may be moved before the full sort is cheaper. 100 children
    // allow 416, so four moves from the very end to the front fit at 99 each, and a fifth does
    // not.
    std::ptrdiff_t budget = 4 * std::ssize(children_) + 16;
    for (auto next = begin + 1; next != children_.end(); ++next) {
        if (!(order(*next) < order(*(next - 1)))) continue;
        // Everything before `next` is sorted already, so a binary search finds the place, and the
        // rotation below shifts the children between by one.
        const auto place = std::ranges::upper_bound(begin, next, order(*next), {}, order);
        budget -= next - place;
        if (budget < 0) {
            std::ranges::sort(children_, {}, order);
            return;
        }
        std::rotate(place, next, next + 1);
    }
}

// Life on stage

void Node::enter() {
    if (running_) return;

    const RefPtr<Node> keepAlive(this);
    onEnter();
}

void Node::finishEntering() {
    // Goes no further for a node that has not entered, and runs the hook once for each stay on
    // stage.
    if (!running_ || finishedEntering_) return;

    const RefPtr<Node> keepAlive(this);
    onEnterTransitionDidFinish();
}

void Node::exit() {
    // `running_` stays true until `Node::onExit` clears it, so `exiting_` is what stops an
    // override that removes its own node from exiting twice.
    if (!running_ || exiting_) return;

    const RefPtr<Node> keepAlive(this);
    exiting_ = true;
    onExit();
    exiting_ = false;
}

void Node::onEnter() {
    // Set before the walk, so that a child added by another child's hook enters at once.
    running_ = true;
    resume();
    forEachChild([this](Node& child) {
        // A child's hook may take this node off stage, and the remaining children then stay out.
        if (running_) child.enter();
    });
}

void Node::onEnterTransitionDidFinish() {
    // Set first as well: a child that is added during the walk then finishes entering in
    // `attachChild`.
    finishedEntering_ = true;
    forEachChild([](Node& child) { child.finishEntering(); });
}

void Node::onExitTransitionDidStart() {
    forEachChild([](Node& child) { child.onExitTransitionDidStart(); });
}

void Node::onExit() {
    // Cleared before the children exit, so a child that their hooks add here does not enter a node
    // that is leaving.
    running_ = false;
    finishedEntering_ = false;
    // Timers are only paused here. A node removed without `cleanup` keeps them and its actions for
    // its next time on stage.
    pause();
    forEachChild([](Node& child) { child.exit(); });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    forEachChild([](Node& child) { child.cleanup(); });
}

// Drawing

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    // A hidden node leaves out its whole subtree.
    if (visible_) drawWithChildren(renderer, parentToWorld * getNodeToParentTransform());
}

void Node::drawWithChildren(Renderer& renderer, const Affine& toWorld) {
    sortChildren();

    // By index, and holding each child: some nodes rebuild their surroundings as they draw.
    size_t next = 0;
    const auto visitNext = [&] { RefPtr<Node>(children_[next++])->visit(renderer, toWorld); };

    while (next < children_.size() && children_[next]->zOrder_ < 0) visitNext();
    // Children of negative depth are drawn by now and lie behind the node's own picture; those
    // from zero up come in front.
    draw(renderer, toWorld);
    while (next < children_.size()) visitNext();
}

void Node::draw(Renderer&, const Affine&) {}

// Actions

Action* Node::runAction(Action* action) {
    if (!action) {
        vh::logError("Node: cannot run a null action");
        return nullptr;
    }

    // The list may hold the only reference, which `stopAction` would drop.
    const RefPtr<Action> held(action);
    // Running an action that is already in the list restarts it and does not enter it twice.
    stopAction(action);
    actions_.push_back(held);
    action->start(*this);
    ActionRunner::get().watch(*this);
    return action;
}

Action* Node::runAction(Action* action, int tag) {
    if (action) action->setTag(tag);
    return runAction(action);
}

void Node::stopAction(Action* action) {
    const auto found = std::ranges::find(actions_, action, &RefPtr<Action>::get);
    if (found == actions_.end()) return;

    action->interrupt();
    actions_.erase(found);
}

void Node::stopActionByTag(int tag) {
    stopAction(getActionByTag(tag));
}

void Node::stopAllActions() {
    // The list is emptied first, so an interrupted action may start another on this node without
    // disturbing the loop; the new one is kept.
    for (const auto& action : std::exchange(actions_, {})) action->interrupt();
}

Action* Node::getActionByTag(int tag) const {
    const auto found = std::ranges::find(actions_, tag, &Action::getTag);
    return found == actions_.end() ? nullptr : found->get();
}

void Node::finishAllActions() {
    const RefPtr<Node> keepAlive(this);
    // Walks a copy, as advancing an action may change the list.
    for (const auto& action : std::vector(actions_)) {
        const double end = action->getDuration();
        // Endless actions have no end to jump to and are left as they are.
        if (end != Action::kEndless) ActionRunner::advance(*this, *action, end);
    }
}

// Timers

void Node::update(float) {}

void Node::scheduleUpdate(int priority) {
    Scheduler::get().scheduleUpdate(this, priority);
    adoptTimers();
}

void Node::unscheduleUpdate() {
    if (hasTimers_) Scheduler::get().unscheduleUpdate(this);
}

void Node::schedule(std::string_view key, Callback<void(float)> callback, float interval) {
    Scheduler::get().schedule(this, key, std::move(callback), interval);
    adoptTimers();
}

void Node::scheduleOnce(std::string_view key, Callback<void(float)> callback, float delay) {
    Scheduler::get().scheduleOnce(this, key, std::move(callback), delay);
    adoptTimers();
}

bool Node::isScheduled(std::string_view key) const {
    return Scheduler::get().isScheduled(this, key);
}

void Node::unschedule(std::string_view key) {
    Scheduler::get().unschedule(this, key);
}

void Node::unscheduleAll() {
    // `hasTimers_` spares nodes that never used a timer the call to the scheduler. It stays set
    // until this point, even if single timers were removed before.
    if (std::exchange(hasTimers_, false)) Scheduler::get().unscheduleAll(this);
}

void Node::adoptTimers() {
    hasTimers_ = true;
    // New timers take over the node's present state, so one added while the node is paused waits
    // for `resume`.
    Scheduler::get().setPaused(this, paused_);
}

void Node::pause() {
    // Recorded even without timers, because `adoptTimers` reads it when the first one comes.
    paused_ = true;
    if (hasTimers_) Scheduler::get().setPaused(this, true);
}

void Node::resume() {
    paused_ = false;
    if (hasTimers_) Scheduler::get().setPaused(this, false);
}

}  // namespace engine
