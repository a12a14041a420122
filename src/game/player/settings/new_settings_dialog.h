#pragma once

#include "core/net/reply.h"
#include "ui/dialogs/box_result.h"
#include "ui/dialogs/close_button_dialog.h"

namespace vh {

struct SettingRows;

/// Sound, notifications, country and language, and the way to the account and to gift codes.
class NewSettingsDialog : public CloseButtonDialog {
public:
    bool init();

private:
    WidgetLayout* createRootWidget() override;
    SettingRows makeRows();

    void accountManagerBtnCallback();
    void deleteBtnCallback();
    void postQuest(BoxResult result);
    void onRequestCompleted(const Reply& reply);

    void cdkeyBtnCallback();
    void cdkeyInputCallback(const std::string& code);
    void cdkeyS2CCallback(const Reply& reply);
};

}  // namespace vh
