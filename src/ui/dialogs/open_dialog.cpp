/*
 * Puts a finished dialog into a parent and pops it in, at once or after a delay, and looks dialogs
 * up by tag.
 */
#include "ui/dialogs/open_dialog.h"

#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace vh {

using namespace engine;

bool openDialog(ModalLayer* dialog, const DialogOptions& options) {
    Node* parent = options.parent ? options.parent : Director::get().getRunningScene();
    // Checked before the dialog is touched, so a failed call adds no callback.
    if (!dialog || !parent) return false;

    if (options.onFinish) dialog->setFinishCallbcak(options.onFinish);
    // An explicit 0 counts as a value here; only an absent option falls back to the dialog's own.
    parent->addChild(dialog, options.zOrder.value_or(dialog->getZOrder()),
                     options.tag.value_or(dialog->getTag()));

    // A dialog that popped itself in while it was made is left as it is.
    if (dialog->isVisible()) return true;
    // The dialog is in its parent already while it waits, so isDialogOpen finds it by its tag.
    if (options.delay > 0) {
        dialog->runAction(sequence(delay(options.delay), call({dialog, &ModalLayer::toFadeIn})));
    } else {
        dialog->toFadeIn();
    }
    return true;
}

bool isDialogOpen(const Node* parent, int tag) {
    return parent && parent->getChildByTag(tag);
}

}  // namespace vh
