/*
 * Two text boxes that differ in their title and length limit, but share one placeholder text.
 */
#include "game/social/mail/text_input_boxes.h"

#include "assets/strings/localized_string.h"

namespace vh {

FriendChatMessageBox* FriendChatMessageBox::create(Result output, const std::string& initialText) {
    return engine::create<FriendChatMessageBox>(std::move(output), initialText);
}

std::string FriendChatMessageBox::getTitleText() const {
    return tr("reply");
}

std::string FriendChatMessageBox::getPlaceHolderText() const {
    return tr("level_message_placeholder");
}

// The caller keeps its own hold on `output` to read the text once the box is answered, as the
// report row does.
LeaveMsgMessageBox* LeaveMsgMessageBox::create(Result output, const std::string& initialText) {
    return engine::create<LeaveMsgMessageBox>(std::move(output), initialText);
}

std::string LeaveMsgMessageBox::getTitleText() const {
    return tr("leave_msg");
}

std::string LeaveMsgMessageBox::getPlaceHolderText() const {
    return tr("level_message_placeholder");
}

}  // namespace vh
