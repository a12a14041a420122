#pragma once

#include "ui/builder/auto_members.h"
#include "ui/dialogs/close_button_dialog.h"

namespace vh {

/// The base of the dialogs that are made from a builder document, which brings their board and
/// their "closeBtn". A subclass returns `loadDocument(...)` from `createRootWidget` and calls
/// `init` from its own; `openDialog` shows it.
class AutoBaseDialog : public AutoLayer<ModalLayer> {
public:
    /// The builder dialog that finished opening last, until any of them is destroyed.
    static inline WeakPtr<AutoBaseDialog> s_current_dialog;
    static bool existDialog() { return static_cast<bool>(s_current_dialog); }

    ~AutoBaseDialog() override;

    /// False without a document.
    bool init();
    virtual bool initEnabled() const { return !existDialog(); }

    /// The close button, the back key and a tap outside all end here.
    virtual void closeCallback() { toFadeOut(); }
    /// Whether the way to the shop may close this dialog.
    virtual bool canCloseByPurchaseDlg() const { return true; }
    bool getVisibility() const { return visibility_; }

    void toNormal() override;
    void toFadeIn() override;
    void toFadeOut() override;
    /// The finish callbacks run while the dialog is still in the scene.
    void toFinish() override;
    void closeByBackKey() override { closeCallback(); }

protected:
    void setContentBackground() override {}
    void onOutsideTap() override { closeCallback(); }

    /// A mark for subclasses.
    bool visibility_ = false;
};

}  // namespace vh
