/*
 * Holds the state of the card game, from the request for a deal to the claim of each reward.
 * `openCard` clears the old deal and asks the server; `s2c_generateCards` fills both sets of
 * rewards and calls the waiting callback. `c2s_checkCard` then takes one reward at a time out of
 * the claimable set, while the shown set stays whole for display.
 */
#include "game/map/model/card_data.h"

#include <algorithm>

#include "core/net/request.h"
#include "core/net_ops.h"
#include "core/net_params.h"
#include "game/items/kinds/item_treasure.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/play_info_data.h"
#include "ui/notices/loading_layer.h"
#include "util/json_util.h"
#include "util/time_util.h"

namespace vh {
namespace {}  // namespace

CardData& CardData::Instance() {
    static CardData instance;
    return instance;
}

void CardData::fromJson(const Json::Value& cards) {
    for (int opening = 0; opening < kCardCount; ++opening) {
        prices_[opening] =
            JsonUtil::getInt(JsonUtil::member(cards, std::to_string(opening + 1)), "price");
    }
    // Reading the configuration also makes the game available again on the map last used.
    usedMap_ = kNoMap;
}

int CardData::getOpenCardZeus(int opening) const {
    return opening >= 0 && opening < kCardCount ? prices_[opening] : 0;
}

bool CardData::canOpenInCurrentMap(int mapId) {
    // Remembers just the last map asked about: for map 7 the first call gives true and the second
    // false, but after a call for map 9, 7 gives true again. A special map returns early and
    // leaves the memory as it is.
    return !MapHelper::isSpecialMap(mapId) && std::exchange(usedMap_, mapId) != mapId;
}

void CardData::changeMap(int mapId) {
    if (!MapHelper::isSpecialMap(mapId)) usedMap_ = kNoMap;
}

void CardData::openCard(DealCallback onDealt) {
    onDealt_ = std::move(onDealt);
    shownRewards_ = {};
    claimableRewards_ = {};

    showWaitOverlay();
    Request("GeneratePlayingCards").send({this, &CardData::s2c_generateCards});
}

CardData::Rewards CardData::readRewards(const Json::Value& cards) {
    Rewards rewards;
    for (const ItemPtr& item : ItemTreasure::getTreasureItemsFromJson(cards)) {
        // The server counts places from 1, so 3 goes to slot 2. Items outside 1 to 4 are dropped,
        // and of two with the same place the later stays.
        if (item->shopIndex >= 1 && item->shopIndex <= kCardCount)
            rewards[item->shopIndex - 1] = item;
    }
    return rewards;
}

void CardData::s2c_generateCards(const Reply& reply) {
    hideWaitOverlay();

    const auto cards = reply.get<Json::Value>("cards");
    shownRewards_ = readRewards(cards);
    // Read a second time rather than copied, as copying the array would share the same items
    // between both sets.
    claimableRewards_ = readRewards(cards);
    // The callback is taken out before it runs, so it may call `openCard` and set a new one. It
    // gets true if no slot is empty.
    std::exchange(onDealt_, {})(std::ranges::count(shownRewards_, nullptr) == 0);
}

bool CardData::c2s_checkCard(int opening) {
    ItemPtr& reward = claimableRewards_.at(opening);
    BackPackData& bag = *player().getBackpackData();
    // Checked before any payment. The slot is null before a deal and after its reward was claimed,
    // so a second claim costs nothing.
    if (!reward || !bag.canInsertRefreshedShopItem(*reward, reward->count)) return false;

    const int price = getOpenCardZeus(opening);
    Purse().payZeus(price).store();

    Json::Value itemOp;
    bool consumed = false;
    bag.insertRefreshedShopItem(reward, reward->count, itemOp, consumed);
    // `reward` refers to the slot itself, so this marks the opening as used.
    reward.reset();

    Json::Value op = JsonUtil::object({{"op", ShopOp::OpenCard},
                                       {"commit_time", getCurrentTime()},
                                       {"index", opening + 1},
                                       {"cost", price},
                                       {"item_ops", JsonUtil::array(itemOp)}});
    addTotals(op);
    // Sent without a reply handler: the purse and the bag have already changed by now.
    Request(NetParams::kCommitShopOps).stamp().addOperation(op).send();
    return true;
}

}  // namespace vh
