/*
 * Works out a payment on copies of the player's coins and zeus, then writes it back in one go. The
 * pay, gain and lose methods only change the purse and can be chained; coins or materials that are
 * short turn into a zeus price. Nothing reaches the player or the bag until store runs.
 */
#include "game/player/model/packs/purse.h"

#include <algorithm>

#include <json/value.h>

#include "config/upgrade_costs.h"
#include "core/net_params.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "util/saturating.h"

namespace vh {

void addTotals(Json::Value& body) {
    addTotals(body, Purse());
}

void addTotals(Json::Value& body, const Purse& purse) {
    body[NetParams::kPlayerMoney] = purse.coin();
    body[NetParams::kPlayerZeus] = purse.zeus();
}

namespace {

int zeusWorthOf(int typeId, int count) {
    if (typeId == item_id::kMaterialNormal) return ItemConfigs::materialNormalToZeus(count);
    if (typeId == item_id::kMaterialCore) return ItemConfigs::materialCoreToZeus(count);
    if (typeId == item_id::kPetSkillSoul) return ItemConfigs::petSkillToZeus(count);
    // Every other type is priced as spell souls.
    return ItemConfigs::spellSoulToZeus(count);
}

}  // namespace

Purse::Purse() : coin_(player().getCoin()), zeus_(player().getZeus()) {}

Purse& Purse::payCoin(int32_t price) {
    coin_ -= price;
    if (coin_ >= 0) return *this;

    const int shortfall = ItemConfigs::convertToZeus(-coin_);
    // With 30 coins and a price of 100, coin_ is -70 here; zeus for 70 coins is bought and its
    // coins bring the total back up.
    coin_ += ItemConfigs::convertToCoin(shortfall);
    return payZeus(shortfall);
}

Purse& Purse::payZeus(int32_t price) {
    // The total may fall below zero, which is what isOverdrawn reads.
    zeus_ -= price;
    return *this;
}

Purse& Purse::payItems(int typeId, int32_t count) {
    const int owned = player().getBackpackData()->getSpecialUsedCount(typeId);
    // Owning 3 of 5 records 3 for store and charges zeus for the other 2.
    usedItems_.emplace_back(typeId, std::min(owned, count));
    return owned < count ? payZeus(zeusWorthOf(typeId, count - owned)) : *this;
}

Purse& Purse::pay(const LengendUpgradeConfig& cost) {
    return payZeus(cost.zeus)
        .payItems(item_id::kMaterialNormal, cost.chip)
        .payItems(item_id::kMaterialCore, cost.adv_chip)
        .payCoin(cost.silver);
}

Purse& Purse::loseCoin(int64_t amount) {
    coin_ = static_cast<int32_t>(std::max<int64_t>(coin_ - amount, 0));
    return *this;
}

Purse& Purse::gainCoin(int64_t amount) {
    const int64_t capacity = player().getMaxCoin();
    // The sum is made in 64 bits, so a large gain meets the capacity before it is narrowed.
    coin_ = static_cast<int32_t>(std::clamp<int64_t>(coin_ + amount, INT32_MIN, capacity));
    return *this;
}

Purse& Purse::gainZeus(int32_t amount) {
    zeus_ = saturatingAdd(zeus_, amount);
    return *this;
}

Purse& Purse::refundZeus(int32_t amount) {
    refunded_ = saturatingAdd(refunded_, std::max(amount, 0));
    return gainZeus(amount);
}

const Purse& Purse::store() const {
    for (const auto& [typeId, count] : usedItems_) {
        player().getBackpackData()->useItemByType(typeId, count);
    }

    // Coins above the capacity survive a payment that does not touch them.
    if (coin_ != player().getCoin()) player().getPlayInfoData()->setMoney(coin_);
    player().getPlayInfoData()->setZeus(zeus_);
    if (refunded_ > 0) {
        // This follows setZeus, which may add to the same count.
        BasicData& own = *player().getOwnData();
        own.setConsumeAccumZenus(std::max(own.getConsumeAccumZenus() - refunded_, 0));
    }
    return *this;
}

}  // namespace vh
