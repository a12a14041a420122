/*
 * Keeps the layer registered with the touch dispatcher just while touch is enabled and the node is
 * on stage. Changed options are stored first and then passed on by registering again.
 */
#include "engine/scene/layer.h"

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/director.h"

namespace engine {

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    // Taken once: a later change of the window's size does not resize the layer.
    Node::setContentSize(Director::get().getWinSize());
}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;

    touchEnabled_ = enabled;
    if (enabled) {
        refreshRegistration();
    } else {
        TouchDispatcher::get().removeHandler(this);
    }
}

void Layer::setTouchMode(TouchMode mode) {
    touchOptions_.mode = mode;
    refreshRegistration();
}

void Layer::setTouchPriority(int priority) {
    touchOptions_.priority = priority;
    refreshRegistration();
}

void Layer::setSwallowsTouches(bool swallows) {
    touchOptions_.swallows = swallows;
    refreshRegistration();
}

void Layer::onEnter() {
    // Before the children, so that they count as newer and are asked first.
    if (touchEnabled_) TouchDispatcher::get().addHandler(this, touchOptions_);
    Node::onEnter();
}

void Layer::onExit() {
    if (touchEnabled_) TouchDispatcher::get().removeHandler(this);
    Node::onExit();
}

void Layer::refreshRegistration() {
    // Off stage the options are only stored, and `onEnter` hands them over.
    if (touchEnabled_ && isRunning()) TouchDispatcher::get().addHandler(this, touchOptions_);
}

}  // namespace engine
