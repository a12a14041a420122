/*
 * Reads the login's reward into one flat state: readLogin picks the section, and fromJson fills
 * the items and makes a picture for each.
 */
#include "game/shop/model/daily_reward_data.h"

#include <algorithm>

#include "game/items/kinds/item_treasure.h"

namespace vh {

void DailyRewardData::readLogin(const Json::Value& reply) {
    if (JsonUtil::has(reply, "daily_award") &&
        JsonUtil::getInt(reply["daily_award"], "over") == 0) {
        fromJson(reply["daily_award"]);
        // Must follow fromJson, which sets the flag whenever the award names candidates.
        hasCandidates = false;
    } else if (JsonUtil::has(reply, "daily_award_loop")) {
        fromJson(reply["daily_award_loop"]);
    }
}

void DailyRewardData::fromJson(const Json::Value& award) {
    // The server writes an object without members as an array.
    if (award.isArray() && award.empty()) return;

    rewarded_ = JsonUtil::getInt(award, "accepted");
    // The reply counts days from 1: day 3 is stored as 2, and a missing day or 0 as 0.
    day_ = std::max(JsonUtil::getInt(award, "day", 1), 1) - 1;
    hasCandidates = JsonUtil::has(award, "candidates");
    items = ItemTreasure::getTreasureItemsFromJson(
        JsonUtil::member(award, hasCandidates ? "candidates" : "content"));

    rewardPictures.clear();
    for (const ItemPtr& item : items) rewardPictures.push_back(PurchaseBonusData::of(*item));
}

}  // namespace vh
