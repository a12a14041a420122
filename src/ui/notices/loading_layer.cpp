/*
 * Keeps one overlay layer for the whole program and hangs it into whichever node is to be covered.
 * Each showing starts by taking the layer down through `realHide`, which clears the state of the
 * last one. `hideLoading` either does the same at once or leaves a flag that `update` acts on, so
 * an early hide depends on the scheduled updates.
 */
#include "ui/notices/loading_layer.h"

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "ui/layout/ui_helper.h"
#include "ui/notices/wait_vignette.h"
#include "ui/style.h"
#include "util/log.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kZOrder = 10000;
constexpr int kTag = 10000;
constexpr float kShortestShowing = 0.5f;

}  // namespace

loading_layer* loading_layer::sharedManager() {
    static loading_layer* const overlay = [] {
        auto* layer = create<loading_layer>();
        layer->pin();  // For good: it moves from scene to scene.
        return layer;
    }();
    return overlay;
}

bool loading_layer::init() {
    setTouchPriority(kWaitOverlayTouchPriority);
    setTouchEnabled(true);
    return ColorLayer::init({15, 15, 15, 128});
}

void loading_layer::showLoading(Node* parent, int timeout, bool plain) {
    if (!parent) parent = Director::get().getRunningScene();
    // Left before anything changes: with no scene to go to, an overlay that is already up stays as
    // it is.
    if (!parent) return;

    if (getParent() && !hidePending_) logInfo("showLoading:has parent");
    // Comes before the new state is set, since it clears the flags and the figures. It also drops
    // a hide still pending from an earlier request, which would otherwise end this showing.
    realHide();

    elapsed_ = 0;
    timeout_ = timeout;
    isShow_ = true;
    addFigure(plain);

    setContentSize(Director::get().getVisibleSize());
    // The window's origin in the parent's own coordinates, so the layer starts at the screen's
    // corner even when the parent is moved: an unscaled parent at (100, 50) gives (-100, -50).
    setPosition(parent->convertToNodeSpace(Vec2()));
    parent->addChild(this, kZOrder, kTag);
    scheduleUpdate();
}

// The figures are made for each showing, so that no scene's pictures are kept beyond it.
void loading_layer::addFigure(bool plain) {
    if (!plain) {
        if (auto* vignette = create<WaitVignette>()) addChild(vignette);
        return;
    }

    mascot_ = uiHooks().makeWaitMascot();
    if (!mascot_.node) return;

    UIHelper::moveNode(mascot_.node, {-30, -20});
    addChild(mascot_.node, kZOrder);
}

void loading_layer::hideLoading(bool force) {
    if (force || elapsed_ >= kShortestShowing) return realHide();

    // An answer after 0.2 seconds ends here, and `update` takes the layer down at 0.5.
    hidePending_ = true;
}

void loading_layer::realHide() {
    unscheduleUpdate();
    removeFromParent();
    removeAllChildren();

    mascot_ = {};
    hidePending_ = false;
    isShow_ = false;
}

void loading_layer::advanceMascot(float dt) {
    if (!mascot_.node || !mascot_.advance(dt)) return;

    removeChild(mascot_.node);
    mascot_ = {};
}

void loading_layer::update(float dt) {
    advanceMascot(dt);
    elapsed_ += dt;

    if (elapsed_ > timeout_) {
        // Restarting the clock keeps the timeout from being reported again in the next frame. It
        // also makes `hideLoading` wait, so with a timeout of 35 the layer is still up during the
        // report and goes at about 35.5 seconds.
        elapsed_ = 0;
        hideLoading();
        uiHooks().onWaitTimedOut();
    }

    if (hidePending_ && elapsed_ >= kShortestShowing) realHide();
}

void loading_layer::onEnter() {
    ColorLayer::onEnter();
    isShow_ = true;
}

void loading_layer::onExit() {
    isShow_ = false;
    ColorLayer::onExit();
}

void showWaitOverlay(int timeout) {
    loading_layer::sharedManager()->showLoading(nullptr, timeout);
}

void hideWaitOverlay() {
    loading_layer::sharedManager()->hideLoading();
}

}  // namespace vh
