#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/net/reply.h"
#include "game/social/model/friends/friend_records.h"

namespace vh {

class Request;

/// The player's friends, today's gifts and the last search, with the requests that change them.
class FriendsData : public Trackable {
public:
    enum class GiftCode { None = -1, NotAFriend = 62, Sent = 63, Received = 64, AllReceived = 65 };

    /// Reads the camp table's "friend".
    static void initConfigFromJson(const Json::Value& block);
    static int getFriendMax() { return s_FriendMax; }
    static int getSendMax() { return s_sendMax; }
    static int getReceiveMax() { return s_receiveMax; }
    /// The zeus or the action points of one gift.
    static int getGiftValue(GiftType type) { return s_giftValue[type == GiftType::Zeus ? 0 : 1]; }

    /// Reads the login reply.
    void fromJson(const Json::Value& reply);
    void release();

    // Requests. All but `questOpApply` and `questLeaveFriendMessage` set `waitingReply`.

    void questFriendMangeInfo();
    void questFrienContactInfo();
    void questSearchFriend(const std::string& keyword);
    void questApplyFriend(int id, const std::string& text);
    void questOpApply(int serial, bool agree);
    void questDeleteFriend(int id);
    void questLeaveFriendMessage(int id, const std::string& text, int session);
    void questSendGift(int id, GiftType type);
    /// `index` is into `giftList`.
    void questReceiveGift(int index);
    void questAutoReceivGift();

    // Gifts

    bool isSendMax() const { return presentGiftTimes >= s_sendMax; }
    bool isReceiveMax() const { return receiveGiftTimes >= s_receiveMax; }
    /// Whether one waits to be taken.
    bool hasFirendGift() const;

    void setFriendGiftSend(int id, GiftType type);
    void setFriendGiftBack(int id);
    void setFriendGiftReceive(int index);

    std::vector<FriendInfo> friendList;
    std::vector<FriendGiftInfo> giftList;
    std::vector<FriendSearchInfo> searchList;

    bool waitingReply = false;
    /// The answer to the last `questSendGift`.
    GiftCode lastSendCode = GiftCode::None;
    // Today's, as the server counts them.
    int presentGiftTimes = 0;
    int receiveGiftTimes = 0;

private:
    using Handler = void (FriendsData::*)(const Reply&);

    void sendAndWait(const Request& request, Handler handler = nullptr);
    void s2c_FriendMangeInfo(const Reply& reply);
    void s2c_FrienContactInfo(const Reply& reply);
    void s2c_SearchFriend(const Reply& reply);
    void s2c_sendGift(const Reply& reply);
    void s2c_receiveGift(const Reply& reply);
    void s2c_autoReceiveGift(const Reply& reply);

    void addGifts(const Json::Value& gifts, bool fromKakao);
    void readCounters(const Json::Value& reply);
    bool isGift(int index) const { return index >= 0 && index < std::ssize(giftList); }

    /// The waiting requests that have no answer yet.
    int waiting_ = 0;

    static inline int s_FriendMax = 0;
    static inline int s_sendMax = 0;
    static inline int s_receiveMax = 0;
    static inline std::array<int, 2> s_giftValue{};
};

}  // namespace vh
