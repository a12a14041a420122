#pragma once

#include <string>

#include "ui/dialogs/close_button_dialog.h"

namespace vh {

/// A short notice in the middle of the screen, which goes away by itself.
class FriendTipPop : public CloseButtonDialog {
public:
    /// `text` may be a key.
    static void showPop(const std::string& text);

    bool init(const std::string& text);

private:
    WidgetLayout* createRootWidget() override { return loadLayout("friend_tip"); }
    void setContentBackground() override;
};

}  // namespace vh
