#pragma once

#include <optional>
#include <vector>

#include "game/social/model/chat/chat_data_base.h"

namespace vh {

/// The lines of one channel, oldest first. Whatever changes them returns whether it did.
class ChatLog {
public:
    static constexpr std::size_t kMaxRecords = 100;

    /// The chat in which a message, or a change of it, is shown: some kinds have theirs whatever
    /// the channel. None for an unknown channel.
    static std::optional<ChatChannel> destinationOf(const Json::Value& message);

    bool add(const Json::Value& message);
    /// Takes a page of history, newest first. One with nothing to show changes nothing.
    bool replace(const Json::Value& messages);
    bool alter(const Json::Value& change);
    /// Ages the records, and drops those that have faded out or are too many.
    bool update(float dt);

    /// Null past the end.
    ChatRecordPtr at(int index) const;
    ChatRecordPtr find(int msgId) const;
    bool contains(const ChatDataBase* record) const;

    bool hasUnreadAfter(int msgId) const;
    /// -1 when it is empty.
    int lastMsgId() const;

    std::vector<ChatRecordPtr> records;
};

}  // namespace vh
