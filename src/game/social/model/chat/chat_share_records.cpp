/*
 * Fills two kinds of chat record from the server's JSON, a shared replay and shared healer points.
 * The constructors read the fixed fields once and pass the changing part of `params` to the same
 * code that `setPartData` runs. An update therefore replaces the lists of likers or claimants
 * instead of adding to them.
 */
#include "game/social/model/chat/chat_share_records.h"

#include <algorithm>

#include "assets/strings/localized_string.h"
#include "game/player/model/data_manager.h"
#include "util/hstring.h"
#include "util/json_util.h"

namespace vh {

ChatShareWarReportData::ChatShareWarReportData(const Json::Value& message) : ChatDataBase(message) {
    const Json::Value& params = JsonUtil::member(message, "params");
    const auto channel = ChatChannel{JsonUtil::getInt(message, "channelType")};

    content = tr("shared_a_replay");
    recordId = JsonUtil::getInt(params, "record_id");
    shareType = channel == ChatChannel::League ? ShareType::League : ShareType::World;
    parseFavoritors(params);
}

void ChatShareWarReportData::setPartData(const Json::Value& params) {
    parseFavoritors(params);
    updated = true;
}

void ChatShareWarReportData::parseFavoritors(const Json::Value& params) {
    valid = !isExpired(params);
    likedCount = JsonUtil::getInt(params, "liked_count");

    likers.clear();
    for (const Json::Value& liker : JsonUtil::elements(params, "liked_players")) {
        std::string name = JsonUtil::getString(liker, "name");
        // A liker without a name is skipped. A missing id is read as -1, and since `addFavoritor`
        // drops repeated ids, at most one such liker is kept.
        if (!name.empty()) addFavoritor(JsonUtil::getInt(liker, "player_id", -1), std::move(name));
    }
}

// A repeated id keeps its old place and name. With five listed, a sixth pushes out the front one.
void ChatShareWarReportData::addFavoritor(int playerId, std::string name) {
    if (std::ranges::count(likers, playerId, &Liker::playerId) > 0) return;

    likers.push_back({playerId, std::move(name)});
    if (likers.size() > kMaxLikers) likers.pop_front();
}

bool ChatShareWarReportData::isFavorited(int playerId) const {
    // The list holds the latest few, so the player's own like may have been pushed out of it;
    // `sMyFavoritedIds` still knows it.
    return std::ranges::count(likers, playerId, &Liker::playerId) > 0 ||
           (playerId == player().getPlayerId() && sMyFavoritedIds.contains(msgId));
}

ChatHealerData::ChatHealerData(const Json::Value& message) : ChatDataBase(message) {
    const Json::Value& params = JsonUtil::member(message, "params");

    content = HString::format(tr("chat_healer_title"), senderName);
    healerPoint = JsonUtil::getInt(params, "healer_point");
    ChatHealerData::setPartData(params);
}

void ChatHealerData::setPartData(const Json::Value& params) {
    sharedPlayerIds.clear();
    sharedPlayerNames.clear();

    for (const Json::Value& claim : JsonUtil::elements(params, "shared_players")) {
        // Both lists grow together, so the same index means the same claimant in each.
        sharedPlayerIds.push_back(JsonUtil::asInt(JsonUtil::element(claim, 0)));
        sharedPlayerNames.push_back(JsonUtil::asString(JsonUtil::element(claim, 1)));
    }
}

}  // namespace vh
