/*
 * Carries a message box from its opening to its answer. `init` builds the board and opens it in
 * the running scene; OK or cancel then records a result and schedules the fade for the next frame.
 * When the fade ends, `toFinish` takes the box out of the scene and hands the result to the
 * callback. A tap outside skips the answer and fades at once, so the callback then gets
 * `Dismissed`.
 */
#include "ui/dialogs/message_box_base.h"

#include "ui/dialogs/open_dialog.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/sprites/nine_slice.h"
#include "ui/layout/screen_layout.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/rect_button.h"

namespace vh {

using namespace engine;

bool MessageBoxBase::init(const std::string& title, const std::string& content,
                          BoxCallback callback) {
    Scene* scene = Director::get().getRunningScene();
    // Fails before the callback is stored, so it is never called.
    if (!scene || !initBoard(kBoxTouchPriority)) return false;

    title_ = title;
    content_ = content;
    callback_ = std::move(callback);

    // A box may interrupt something that had switched touches off, and must still be answerable.
    TouchDispatcher::get().setDispatchEvents(true);

    centerOnScreen();
    addCloseButton({this, &MessageBoxBase::bnCancelCallBack});
    return openDialog(this, {.parent = scene, .zOrder = kZOrder, .tag = kTag});
}

void MessageBoxBase::setContentBackground() {
    setContentBg(UIHelper::setUIBoardBackground4090(getRootWidget()));
}

void MessageBoxBase::centerOnScreen() {
    ScreenLayout::putCenter(this, false);
}

RectButton* MessageBoxBase::addOkButton() {
    auto* button =
        RectButton::createWithImage(image_ui_button_confirm2, RectButton::ButtonType::Middle);
    okButton_ = button;
    return addButton("ok", button, {this, &MessageBoxBase::bnOkCallBack});
}

Node* MessageBoxBase::addIconTitle(std::string_view where) {
    auto* pair = place(where, ImageMyLabelPair::create(&image_ui_notify, title_, 40));
    // A long title shrinks into its place rather than running over the board's edge.
    UIHelper::shrinkToFit(pair, pair->getParent()->getContentSize());
    return pair;
}

void MessageBoxBase::bnOkCallBack() {
    answer(BoxResult::Ok);
}

void MessageBoxBase::bnCancelCallBack() {
    if (answer(BoxResult::Cancel)) SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
}

bool MessageBoxBase::answer(BoxResult result) {
    if (isAnswered() || isClosing()) return false;

    result_ = result;
    scheduleOnce("close", {this, &MessageBoxBase::asyncCallBack}, 0);
    return true;
}

void MessageBoxBase::asyncCallBack() {
    toFadeOut();
}

bool MessageBoxBase::acceptsTouches() const {
    // An answered box is still in its normal state until the fade starts, so the state alone would
    // let more touches through.
    return ModalLayer::acceptsTouches() && !isAnswered();
}

void MessageBoxBase::toFinish() {
    const RefPtr<Node> alive = this;

    ModalLayer::toFinish();
    removeFromParent();
    runFinishCallbacks();
    // Called last, with the box already out of the scene, so the callback can open another one.
    // The exchange empties the member first, so the box no longer holds what the callback
    // captured.
    std::exchange(callback_, nullptr)(result_);
}

}  // namespace vh
