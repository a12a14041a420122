/*
 * Keeps the player's friends, gifts and search results, and turns what the player does with them
 * into requests whose replies refresh them. Requests that the caller has to wait for go through
 * sendAndWait, which counts them and runs the matching s2c_ handler when the answer comes. Gift
 * replies also bring totals and counters, which are copied to the play info, the map hero and this
 * object. Login enters through fromJson, which empties everything first, while the limits and gift
 * values are static and outlast it.
 */
#include "game/social/model/friends/friends_data.h"

#include <algorithm>

#include "assets/strings/localized_string.h"
#include "core/net/request.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_hero_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"
#include "ui/notices/friend_tip_pop.h"
#include "ui/notices/toast.h"
#include "util/hstring.h"
#include "util/log.h"

namespace vh {
namespace {

/// The answers about gifts are kept in the log whole, for whoever looks into a lost gift.
void logReply(const Reply& reply) {
    logInfo("%s", JsonUtil::toStyledString(reply.json()).c_str());
}

// Without a hero there are no points to speak of, so the requests then state 0.
int actionPoints() {
    const auto& hero = MapData::instance().getHeroData();
    return hero ? hero->getPower() : 0;
}

/// The server applies the gifts, and answers with the totals, which stand as they are: no purse.
void takeTotals(const Reply& reply) {
    player().getPlayInfoData()->setZeus(JsonUtil::getInt(reply, "player_zeus", player().getZeus()));

    // addPower takes a difference, so the total is turned into one: a reply of 120 with 100 held
    // adds 20. If the field is missing, the held points stand in for it and 0 is added.
    const int gained =
        JsonUtil::getInt(reply, "player_actionpoint", actionPoints()) - actionPoints();
    if (const auto& hero = MapData::instance().getHeroData()) {
        hero->addPower(static_cast<float>(gained));
    }
}

}  // namespace

void FriendsData::initConfigFromJson(const Json::Value& block) {
    s_FriendMax = JsonUtil::getInt(block, "max_num");
    s_sendMax = JsonUtil::getInt(block, "present_max_times");
    s_receiveMax = JsonUtil::getInt(block, "receive_max_times");

    const Json::Value& values = JsonUtil::member(block, "gift_value");
    // The order is fixed by getGiftValue, which reads slot 0 for zeus and slot 1 for any other
    // type.
    s_giftValue = {JsonUtil::getInt(values, "zeus"), JsonUtil::getInt(values, "actionpoint")};
}

void FriendsData::fromJson(const Json::Value& reply) {
    // Must come first: readCounters falls back on the present values, so a missing field would
    // otherwise keep the count of the previous login.
    release();
    readCounters(reply);
}

void FriendsData::release() {
    friendList.clear();
    giftList.clear();
    searchList.clear();
    waitingReply = false;
    waiting_ = 0;
    lastSendCode = GiftCode::None;
    presentGiftTimes = receiveGiftTimes = 0;
}

void FriendsData::readCounters(const Json::Value& reply) {
    // A field that the reply lacks leaves its counter as it was, so a reply may carry both, one or
    // neither.
    presentGiftTimes = JsonUtil::getInt(reply, "present_gift_times", presentGiftTimes);
    receiveGiftTimes = JsonUtil::getInt(reply, "receive_gift_times", receiveGiftTimes);
}

void FriendsData::sendAndWait(const Request& request, Handler handler) {
    // Requests go out one after another, so the wait is over only when the last has its answer:
    // the first answer must not pass for the answer to a list that is still on its way.
    const auto onReply = [this, handler](const Reply& reply) {
        // Runs before the wait ends, so whoever sees waitingReply fall finds the lists and
        // lastSendCode already updated.
        if (handler) (this->*handler)(reply);
        // An answer may arrive after release has set the count to 0, and must not push it below.
        waiting_ = std::max(waiting_ - 1, 0);
        waitingReply = waiting_ > 0;
    };
    // Raised before sending, so that even an answer delivered within send() finds its request
    // counted.
    ++waiting_;
    waitingReply = true;
    request.send({this, onReply});
}

// Friends

void FriendsData::questFriendMangeInfo() {
    friendList.clear();
    sendAndWait(Request("ShowFriendInfo", {{"social_id", player().getPlayerId()}})
                    .tag("c2s_FriendMangeInfo"),
                &FriendsData::s2c_FriendMangeInfo);
}

void FriendsData::s2c_FriendMangeInfo(const Reply& reply) {
    // Two requests may have been under way.
    friendList.clear();
    for (const Json::Value& each : JsonUtil::elements(reply, "friends")) {
        logInfo("%s", JsonUtil::toFastString(each).c_str());
        friendList.emplace_back(each);
    }
}

void FriendsData::questSearchFriend(const std::string& keyword) {
    // Emptied before the reply, so the hits of the earlier keyword are gone even if this search
    // gets no answer.
    searchList.clear();
    sendAndWait(Request("SearchFriend", {{"keyword", keyword}}).tag("c2s_SearchFriend"),
                &FriendsData::s2c_SearchFriend);
}

void FriendsData::s2c_SearchFriend(const Reply& reply) {
    searchList.clear();
    for (const Json::Value& each : JsonUtil::elements(reply, "players"))
        searchList.emplace_back(each);
}

void FriendsData::questApplyFriend(int id, const std::string& text) {
    // Without a handler the answer only ends the wait; friendList is not touched.
    sendAndWait(Request("ApplyFriend", {{"obj_id", id}, {"msg", text}}).tag("c2s_applyFriend"));
}

void FriendsData::questOpApply(int serial, bool agree) {
    Request("ApplyFriendResponse", {{"serial", serial}, {"agree", agree ? 1 : 0}})
        .tag("c2s_opFriendApply")
        .send();
}

void FriendsData::questDeleteFriend(int id) {
    // The entry stays in friendList until the list is requested again or the caller removes it.
    sendAndWait(Request("DeleteFriend", {{"obj_id", id}}).tag("c2s_deleteFriend"));
}

void FriendsData::questLeaveFriendMessage(int id, const std::string& text, int session) {
    Request("LeaveFriendMessage", {{"obj_id", id}, {"msg", text}, {"session", session}})
        .tag("c2s_leaveFriendMessage")
        .send();
}

// Gifts

void FriendsData::questFrienContactInfo() {
    giftList.clear();
    sendAndWait(Request("ShowFriendGift", {{"social_id", player().getPlayerId()}})
                    .tag("c2s_FrienContactInfo"),
                &FriendsData::s2c_FrienContactInfo);
}

void FriendsData::s2c_FrienContactInfo(const Reply& reply) {
    logReply(reply);
    giftList.clear();
    addGifts(reply["gifts"], false);
    addGifts(reply["kakao_gifts"], true);
}

void FriendsData::addGifts(const Json::Value& gifts, bool fromKakao) {
    for (const Json::Value& each : JsonUtil::elements(gifts)) {
        FriendGiftInfo gift(each);
        // The reply tells the two kinds apart only by the list they are in, and questReceiveGift
        // has to send the kind back with the serial.
        gift.fromKakao = fromKakao;
        // Entries that are not listed are dropped, so a position in giftList can differ from the
        // one in the reply.
        if (gift.listed) giftList.push_back(std::move(gift));
    }
}

void FriendsData::questSendGift(int id, GiftType type) {
    // Reset so that the result of the previous gift cannot pass for the result of this one while
    // the answer is on its way.
    lastSendCode = GiftCode::None;
    sendAndWait(Request("PresentFriendGift", {{"obj_id", id}, {"type", type}}).tag("c2s_sendGift"),
                &FriendsData::s2c_sendGift);
}

void FriendsData::s2c_sendGift(const Reply& reply) {
    logReply(reply);
    lastSendCode = reply.code<GiftCode>();
    if (lastSendCode == GiftCode::Sent) readCounters(reply);
}

void FriendsData::questReceiveGift(int index) {
    // An index outside giftList, which is empty while a new list is being fetched, sends nothing
    // and starts no wait.
    if (!isGift(index)) return;

    sendAndWait(Request("ReceiveFriendGift", {{"kakao_friend", giftList[index].fromKakao},
                                              {"serial", giftList[index].serial},
                                              {"player_actionpoint", actionPoints()}})
                    .tag("c2s_receiveGift"),
                &FriendsData::s2c_receiveGift);
}

void FriendsData::s2c_receiveGift(const Reply& reply) {
    logReply(reply);
    if (reply.code<GiftCode>() == GiftCode::NotAFriend) FriendTipPop::showPop("friend_notfirend");
    // Any other code, NotAFriend included, leaves counters and totals untouched.
    if (reply.code<GiftCode>() != GiftCode::Received) return;
    // Without the new total the gift's kind cannot be told, and no total is guessed at: the next
    // login brings the true ones.
    if (!JsonUtil::isNumber(reply["player_zeus"])) {
        return Toast::showWarning(tr("friend_gift_total_missing"));
    }

    // The reply does not say what the gift was.
    const bool gotZeus = reply.get<int>("player_zeus") != player().getZeus();
    FriendTipPop::showPop(
        HString::format(tr(gotZeus ? "friend_receive_zeus" : "friend_receive_movepoint"),
                        getGiftValue(gotZeus ? GiftType::Zeus : GiftType::ActionPoints)));

    readCounters(reply);
    takeTotals(reply);
}

void FriendsData::questAutoReceivGift() {
    sendAndWait(Request("ReceiveFriendGiftAuto", {{"player_actionpoint", actionPoints()}})
                    .tag("c2s_autoReceiveGift"),
                &FriendsData::s2c_autoReceiveGift);
}

void FriendsData::s2c_autoReceiveGift(const Reply& reply) {
    logReply(reply);
    if (reply.code<GiftCode>() != GiftCode::AllReceived) return;

    takeTotals(reply);
    readCounters(reply);
    giftList.clear();
    addGifts(reply["gifts"], false);
}

bool FriendsData::hasFirendGift() const {
    // all_of is true for an empty list, so having no gifts counts as nothing waiting.
    return !std::ranges::all_of(giftList, &FriendGiftInfo::accepted);
}

void FriendsData::setFriendGiftSend(int id, GiftType type) {
    for (FriendInfo& each : friendList) {
        if (each.id == id) each.presentType = type;
    }
}

void FriendsData::setFriendGiftBack(int id) {
    for (FriendGiftInfo& gift : giftList) {
        // One friend may have several gifts in the list, and all of them lose the offer to give
        // back.
        if (gift.id == id) gift.canGiveBack = false;
    }
}

void FriendsData::setFriendGiftReceive(int index) {
    // The entry is marked and not erased, so other indexes into giftList stay valid.
    if (isGift(index)) giftList[index].accepted = true;
}

}  // namespace vh
