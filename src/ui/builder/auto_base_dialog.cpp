/*
 * Takes a builder dialog through the stages of a modal layer: the UI hooks hear of opening and
 * closing before each fade starts, and the dialog becomes the current one when it reaches its
 * normal state.
 */
#include "ui/builder/auto_base_dialog.h"

#include "ui/layout/screen_layout.h"
#include "ui/ui_hooks.h"

namespace vh {

AutoBaseDialog::~AutoBaseDialog() {
    s_current_dialog.reset();
}

bool AutoBaseDialog::init() {
    if (!initBoard(kDialogTouchPriority)) return false;

    setCloseBtn(bindCloseButton({this, &AutoBaseDialog::closeCallback}));
    ScreenLayout::putCenter(this, false);
    setZOrder(CloseButtonDialog::kZOrder);
    return true;
}

void AutoBaseDialog::toNormal() {
    ModalLayer::toNormal();
    s_current_dialog = this;
}

void AutoBaseDialog::toFadeIn() {
    uiHooks().onDialogOpening();
    ModalLayer::toFadeIn();
}

void AutoBaseDialog::toFadeOut() {
    uiHooks().onDialogClosing();
    ModalLayer::toFadeOut();
}

void AutoBaseDialog::toFinish() {
    // The callbacks or the removal may release the last other reference, so this one keeps the
    // dialog alive until the end of the method.
    const RefPtr<Node> alive = this;

    runFinishCallbacks();
    ModalLayer::toFinish();
    removeFromParent();
}

}  // namespace vh
