#pragma once

#include "ui/dialogs/modal_layer.h"

namespace vh {

/// The base of the full dialogs. A subclass supplies `createRootWidget`, calls `init` from its own
/// and fills the layout. `open` shows it and `toFadeOut` closes it.
class CloseButtonDialog : public ModalLayer {
public:
    static constexpr int kZOrder = 1000;

    /// The dialog that finished opening last, until any dialog is destroyed.
    static inline WeakPtr<CloseButtonDialog> s_current_dialog;
    static bool existDialog() { return static_cast<bool>(s_current_dialog); }

    ~CloseButtonDialog() override;

    /// False without a layout.
    bool init();

    /// Adds the dialog to `parent`, or else to the running scene, and pops it in.
    void open(engine::Node* parent = nullptr);

    /// The close button, the back key and a tap outside all end here.
    virtual void closeCallback();
    /// Whether the way to the shop may close this dialog.
    virtual bool canCloseByPurchaseDlg() const { return true; }

    void toNormal() override;
    void toFadeIn() override;
    void toFadeOut() override;
    /// The finish callbacks run while the dialog is still in the scene.
    void toFinish() override;
    void closeByBackKey() override { closeCallback(); }

protected:
    void setContentBackground() override;
    void onOutsideTap() override;
};

/// Makes a dialog and opens it over the running scene; null if it cannot be made.
template <class Dialog, class... Args>
Dialog* openDialog(Args&&... args) {
    Dialog* dialog = engine::create<Dialog>(std::forward<Args>(args)...);
    if (dialog) dialog->open();
    return dialog;
}

}  // namespace vh
