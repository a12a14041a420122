/*
 * Adds to the modal layer what a full dialog needs: a close button, a fixed z-order, the opening
 * and closing hooks, and a shared pointer to the dialog that is now open.
 */
#include "ui/dialogs/close_button_dialog.h"

#include "engine/sprites/nine_slice.h"
#include "ui/notices/loading_layer.h"
#include "ui/ui_hooks.h"

namespace vh {

CloseButtonDialog::~CloseButtonDialog() {
    s_current_dialog.reset();
}

bool CloseButtonDialog::init() {
    if (!initBoard(kDialogTouchPriority)) return false;

    addCloseButton({this, &CloseButtonDialog::closeCallback});
    setZOrder(kZOrder);
    UIHelper::adaptIphon5s(this, true);
    return true;
}

void CloseButtonDialog::setContentBackground() {
    setContentBg(UIHelper::setUIBoardBackground50(getRootWidget()));
}

void CloseButtonDialog::closeCallback() {
    toFadeOut();
}

void CloseButtonDialog::onOutsideTap() {
    // While the loading layer shows, a tap outside does nothing.
    if (!loading_layer::sharedManager()->getIsShow()) closeCallback();
}

void CloseButtonDialog::toNormal() {
    ModalLayer::toNormal();
    s_current_dialog = this;
}

void CloseButtonDialog::toFadeIn() {
    uiHooks().onDialogOpening();
    ModalLayer::toFadeIn();
}

void CloseButtonDialog::toFadeOut() {
    uiHooks().onDialogClosing();
    ModalLayer::toFadeOut();
}

void CloseButtonDialog::toFinish() {
    // Removal from the parent may drop the last reference, so this one keeps the dialog alive
    // until the end.
    const RefPtr<Node> alive = this;

    runFinishCallbacks();
    ModalLayer::toFinish();
    removeFromParent();
}

}  // namespace vh
