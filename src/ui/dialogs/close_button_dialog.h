#pragma once

#include "ui/dialogs/open_dialog.h"

namespace vh {

/// The base of the full dialogs. A subclass supplies `createRootWidget`, calls `init` from its own
/// and fills the layout. `openDialog` shows it and `toFadeOut` closes it.
class CloseButtonDialog : public ModalLayer {
public:
    static constexpr int kZOrder = 1000;

    /// The dialog that finished opening last, until any dialog is destroyed.
    static inline WeakPtr<CloseButtonDialog> s_current_dialog;
    static bool existDialog() { return static_cast<bool>(s_current_dialog); }

    ~CloseButtonDialog() override;

    /// False without a layout.
    bool init();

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

}  // namespace vh
