#pragma once

#include <optional>
#include <type_traits>

#include "ui/dialogs/modal_layer.h"

namespace vh {

/// The tag of the one dialog that a HUD or a map shows at a time; `isDialogOpen` looks for it.
inline constexpr int kDialogTag = 1111111;

/// How `openDialog` shows a dialog. Every field may be left out:
/// `openDialog<RecruitDialog>({.parent = this, .tag = kDialogTag, .onFinish = {...}})`.
struct DialogOptions {
    /// Where it goes; the running scene if null.
    engine::Node* parent = nullptr;
    /// Its place among the parent's children; the dialog's own z order if absent.
    std::optional<int> zOrder;
    /// Its tag; the dialog's own if absent.
    std::optional<int> tag;
    /// Seconds that it waits in its parent, hidden, before it pops in.
    float delay = 0;
    /// Added after the dialog's own finish callbacks: runs once it has faded out.
    ModalLayer::FinishCallback onFinish;
};

/// Adds a dialog that is made already and pops it in, unless it shows itself already. False if
/// there is neither a dialog nor a parent to put it in.
bool openDialog(ModalLayer* dialog, const DialogOptions& options = {});

/// Makes a dialog and opens it; null if it cannot be made or has nowhere to go.
template <class Dialog, class... Args>
Dialog* openDialog(const DialogOptions& options, Args&&... args) {
    Dialog* dialog = engine::create<Dialog>(std::forward<Args>(args)...);
    return openDialog(dialog, options) ? dialog : nullptr;
}

/// The same over the running scene, with the dialog's own z order and tag.
template <class Dialog, class... Args>
requires(!std::is_same_v<std::remove_cvref_t<Args>, DialogOptions> &&
         ...) Dialog* openDialog(Args&&... args) {
    return openDialog<Dialog>(DialogOptions{}, std::forward<Args>(args)...);
}

/// Whether `parent` holds a dialog with that tag, closing or not: the one question that a HUD asks
/// before it opens the next one.
bool isDialogOpen(const engine::Node* parent, int tag = kDialogTag);

}  // namespace vh
