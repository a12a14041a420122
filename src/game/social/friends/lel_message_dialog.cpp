/*
 * Asks the player for a free text and passes it to the friend data once OK is pressed, as a
 * message to a friend or as the note of an application. The text lives in text_, which init shares
 * with the base dialog. The base handles OK first, and the string is read only after that.
 */
#include "game/social/friends/lel_message_dialog.h"

#include "assets/strings/localized_string.h"
#include "game/player/model/data_manager.h"
#include "game/social/model/friends/friends_data.h"
#include "ui/dialogs/open_dialog.h"

namespace vh {

namespace {

constexpr int kOverEverything = 100000;

}  // namespace

bool LelMessageDialog::init(int id, State state, int session) {
    id_ = id;
    state_ = state;
    session_ = session;
    return RequestUnionSoliderDialog::init(text_, "");
}

LelMessageDialog* LelMessageDialog::show(int id, State state, int session) {
    LelMessageDialog* dialog = create(id, state, session);
    openDialog(dialog, {.zOrder = kOverEverything});
    return dialog;
}

std::string LelMessageDialog::getTitleText() const {
    return tr("level_message");
}

std::string LelMessageDialog::getPlaceHolderText() const {
    return tr("level_message_placeholder");
}

void LelMessageDialog::bnOkCallBack() {
    RequestUnionSoliderDialog::bnOkCallBack();
    // An id of -1, the field's default, means there is no recipient: the base has still handled
    // OK, but no request goes out.
    if (id_ == -1) return;

    FriendsData& friends = *player().getFriendData();
    switch (state_) {
        case State::LeaveMessage: friends.questLeaveFriendMessage(id_, *text_, session_); break;
        case State::ApplyFriend: friends.questApplyFriend(id_, *text_); break;
        case State::None: break;
    }
}

}  // namespace vh
