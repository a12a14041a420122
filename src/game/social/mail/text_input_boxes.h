#pragma once

#include "game/hud/request_union_solider_dialog.h"

namespace vh {

/// The mailbox's text boxes open over the mailbox, which stays: unlike other camp dialogs they
/// fade out plainly, so the camp's HUD stays hidden behind it.
class MailTextBox : public RequestUnionSoliderDialog {
public:
    void toFadeOut() override { CloseButtonDialog::toFadeOut(); }
};

/// A reply to a friend's message.
class FriendChatMessageBox : public MailTextBox {
public:
    static FriendChatMessageBox* create(Result output, const std::string& initialText);

protected:
    std::string getTitleText() const override;
    std::string getPlaceHolderText() const override;
    int getMaxLength() const override { return 40; }
};

/// A message left for the opponent of a war report.
class LeaveMsgMessageBox : public MailTextBox {
public:
    static LeaveMsgMessageBox* create(Result output, const std::string& initialText);

protected:
    std::string getTitleText() const override;
    std::string getPlaceHolderText() const override;
    int getMaxLength() const override { return 100; }
};

}  // namespace vh
