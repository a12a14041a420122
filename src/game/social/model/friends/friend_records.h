#pragma once

#include <string>

namespace Json {
class Value;
}

namespace vh {

class ClassType;

enum class GiftType { None = -1, Zeus = 0, ActionPoints = 1 };

/// Another player, as a search finds him. The other friend records say more about one.
struct FriendSearchInfo {
    explicit FriendSearchInfo(const Json::Value& json);

    /// The player's id.
    int id = 0;
    std::string name;
    std::string country;
    int heroId = 0;
    /// Never null.
    const ClassType* heroClass = nullptr;
    int level = 0;
    int medal = 0;
    /// Empty outside a league.
    std::string leagueName;
    int leagueLogo = 0;
    /// The id of the avatar picture, if there is one.
    std::string facebook;
};

struct FriendInfo : FriendSearchInfo {
    explicit FriendInfo(const Json::Value& json);

    /// What the player has sent this friend today.
    GiftType presentType = GiftType::None;
};

/// A gift, and the friend who sent it.
struct FriendGiftInfo : FriendSearchInfo {
    explicit FriendGiftInfo(const Json::Value& json);

    int serial = 0;
    /// Seconds since it was sent.
    int elapsed = 0;
    GiftType giftType = GiftType::Zeus;
    bool accepted = false;
    bool canGiveBack = true;
    /// False for one that is over a day old, or both taken and returned.
    bool listed = true;
    bool fromKakao = false;
};

/// An application or a message in the mailbox, and the player whom it is from.
struct FriendMail : FriendSearchInfo {
    enum class Type { Application = 0, Message = 1, UndirectedMessage = 3 };
    enum class ApplyState { Pending = -1, Refused = 0, Agreed = 1 };

    explicit FriendMail(const Json::Value& json);

    int serial = 0;
    int elapsed = 0;
    Type type{};
    int state = 0;
    int rank = 0;

    // Of an application.
    ApplyState applyState = ApplyState::Pending;
    std::string applyMsg;

    // Of a message.
    std::string msg;
    int dir = 0;
    int session = 0;
};

}  // namespace vh
