/*
 * Runs a board through its states: built hidden, popped in by a scale action, open to touches once
 * normal, then popped out and finished. Both animations share one action tag, so that closing
 * replaces an opening still under way. The layer joins the back-key stack as it fades in and
 * leaves it as it fades out.
 */
#include "ui/dialogs/modal_layer.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "engine/actions/actions.h"
#include "ui/widgets/scale_button.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kPopActionTag = 778;
constexpr float kCloseButtonInset = 10;

}  // namespace

bool ModalLayer::initBoard(int touchPriority) {
    setVisible(false);
    setTouchPriority(touchPriority);
    MyWidgetLayer::init();

    WidgetLayout* root = createRootWidget();
    if (!root) return false;

    setPosition(root->getPosition());
    setRootLayout(root, true);
    setContentBackground();
    return true;
}

void ModalLayer::addCloseButton(Handler onClose) {
    closeBtn_ = createButton(getRootWidget(), image_ui_button_close, std::move(onClose));

    UIHelper::setNodeToRightTop(this, closeBtn_);
    UIHelper::moveNode(closeBtn_, {-kCloseButtonInset, -kCloseButtonInset});
}

void ModalLayer::setFinishCallbcak(FinishCallback callback) {
    finishCallbacks_.push_back(std::move(callback));
}

void ModalLayer::runFinishCallbacks() {
    // Loops over a copy, so a callback may add or clear finish callbacks without breaking the
    // loop.
    for (const FinishCallback& callback : std::vector(finishCallbacks_)) callback(this);
}

bool ModalLayer::isClosing() const {
    return getState() == State::FadeOut || getState() == State::Finished;
}

void ModalLayer::toNormal() {
    MyWidgetLayer::toNormal();
    setScale(1);
    setOpacity(255);
}

void ModalLayer::toFadeIn() {
    SoundManager::sharedManager()->playCampSfx(CampSfx::Open);
    MyWidgetLayer::toFadeIn();

    // Grows from 0.6 to 1.15, then settles at 1. `toNormal` comes after 0.2 seconds, and until
    // then touches are swallowed.
    setScale(0.6f);
    stopActionByTag(kPopActionTag);
    runAction(sequence(scaleTo(0.1f, 1.15f), scaleTo(0.1f, 1), call({this, &ModalLayer::toNormal})),
              kPopActionTag);

    EscHelper::shareHelper()->pushDialog(this);
}

void ModalLayer::toFadeOut() {
    // A second call would restart the animation and put off `toFinish`.
    if (isClosing()) return;

    SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
    MyWidgetLayer::toFadeOut();

    // A pop-in that still runs would end by making the layer touchable again.
    stopActionByTag(kPopActionTag);
    runAction(
        sequence(scaleTo(0.1f, 0.9f), scaleTo(0.2f, 1.15f), call({this, &ModalLayer::toFinish})),
        kPopActionTag);

    // The stack may be the last holder of a layer that has left the scene.
    ReleasePool::hold(this);
    EscHelper::shareHelper()->popDialog(this);
}

bool ModalLayer::isOnBoard(Vec2 point) const {
    return UIHelper::hitTest(point, getRootWidget());
}

bool ModalLayer::onTouchBegan(const Touch& touch) {
    if (!acceptsTouches()) return true;

    // A button's handler or the outside tap may release the layer while this method still uses its
    // members.
    const RefPtr<Node> alive = this;
    touchTaken_ = MyWidgetLayer::onTouchBegan(touch);
    // A widget that takes the touch wins, even where it reaches beyond the board.
    if (!touchTaken_ && closeOnOutsideTap_ && !isOnBoard(touch.getLocation())) onOutsideTap();
    return true;
}

void ModalLayer::onTouchMoved(const Touch& touch) {
    // Moves reach the widgets only if one of them took the start of the touch.
    if (forwardsTouch()) MyWidgetLayer::onTouchMoved(touch);
}

void ModalLayer::onTouchEnded(const Touch& touch) {
    if (forwardsTouch()) MyWidgetLayer::onTouchEnded(touch);
}

void ModalLayer::onTouchCancelled(const Touch& touch) {
    if (forwardsTouch()) MyWidgetLayer::onTouchCancelled(touch);
}

}  // namespace vh
