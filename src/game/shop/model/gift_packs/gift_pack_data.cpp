/*
 * Keeps one state for each pack key and answers whether a pack may be offered now. fromJson fills
 * the states and update runs their clocks down, while LimitedSalesManager reaches them through
 * playerGiftPacks and find to mark an offer as started. The isShowLimited checks for money, suits
 * and troops join that state with the player's own data. Those for suits and troops also need the
 * tables of ItemGiftPackConfig, and refuse a key that has no sale there.
 */
#include "game/shop/model/gift_packs/gift_pack_data.h"

#include <algorithm>

#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "game/shop/model/gift_packs/item_gift_pack_config.h"

namespace vh {
namespace {

/// A player with this many coins for each level is offered none.
constexpr int kPlentyOfCoins = 5000;

// Goods a pack supplies: a pack belongs here if its key begins with keyPrefix, and the player is
// taken to want perLevel of itemType for each level.
struct Need {
    const char* keyPrefix;
    int itemType;
    int perLevel;
};

constexpr Need kNeeds[] = {
    {GiftPackData::kSoldierSoul, item_id::kSoldierSoul, 2},
    {GiftPackData::kSpellSoul, item_id::kSkillSoul, 3},
    {GiftPackData::kMaterialLimit, item_id::kMaterialNormal, 3},
    {GiftPackData::kPetSkillSoul, item_id::kPetSkillSoul, 2},
};

// A key that is none of the three money packs passes at every level.
bool isLevelOfMoneyPack(const std::string& key, int level) {
    if (key == GiftPackData::kMoney) return level >= 8 && level <= 17;
    if (key == GiftPackData::kMoney1) return level >= 18 && level <= 27;
    return key != GiftPackData::kMoney2 || level >= 27;
}

}  // namespace

GiftPackData& playerGiftPacks() {
    return *player().getOwnData()->getGiftPackData();
}

void GiftPackData::fromJson(const Json::Value& packs) {
    for (const std::string& key : JsonUtil::memberNames(packs)) {
        const Json::Value& pack = packs[key];
        // Replaces the whole state of this key, while packs that the reply leaves out keep theirs,
        // as the map is not cleared first.
        packs_[key] = {
            .isTimeAvail = JsonUtil::getBool(pack, "isTimeAvail"),
            .leftShowTime = JsonUtil::getFloat(pack, "leftShowTime"),
            .priority = JsonUtil::getInt(pack, "priority"),
            .totalShowTime = JsonUtil::getFloat(pack, "totalShowTime"),
            .buyCount =
                JsonUtil::has(pack, "stat") ? JsonUtil::getInt(pack["stat"], "buy_count", -1) : 0,
        };
    }
}

void GiftPackData::update(float dt) {
    for (auto& [key, pack] : packs_) {
        // The clock may come to rest below zero: 0.1 left and a step of 0.5 leave -0.4. Test for
        // more than 0, not for equality.
        if (pack.leftShowTime > 0) pack.leftShowTime -= dt;
    }
}

// The pointer leads into the map. It outlives the adding of other packs, but not release.
GiftPackState* GiftPackData::find(const std::string& key) {
    const auto found = packs_.find(key);
    return found == packs_.end() ? nullptr : &found->second;
}

bool GiftPackData::isAvailable(const std::string& key) const {
    const auto found = packs_.find(key);
    return found != packs_.end() && found->second.isTimeAvail;
}

bool GiftPackData::isShowLimitedMoney(const std::string& key) const {
    const int level = player().getLevel();
    return isAvailable(key) && isLevelOfMoneyPack(key, level) &&
           player().getCoin() < level * kPlentyOfCoins;
}

bool GiftPackData::isShowLimitedSuit(const std::string& key) const {
    const LimitedSuitSalesConfig* sale = ItemGiftPackConfig::Instance().getSuitSale(key);
    if (!sale || player().getLengendpackData()->isLegendGained(sale->getSuit())) return false;

    return isAvailable(key) && player().getLevel() >= sale->getMinPlayerLevel();
}

bool GiftPackData::isShowLimitedTroop(const std::string& key) const {
    const LimitedTroopSalesConfig* sale = ItemGiftPackConfig::Instance().getTroopSale(key);
    return sale && isAvailable(key) && player().getLevel() > sale->getMinPlayerLevel();
}

// At level 20 a "spell_soul" pack wants 3 * 20 = 60, so 15 held give 0.25. More than is wanted
// gives a ratio above 1.
float GiftPackData::resourceLackRatio(const std::string& key) const {
    for (const Need& need : kNeeds) {
        if (!key.starts_with(need.keyPrefix)) continue;

        const int held = player().getBackpackData()->getSpecialUsedCount(need.itemType);
        // The floor of one level keeps the divisor above zero.
        const int wanted = need.perLevel * std::max(player().getLevel(), 1);
        return static_cast<float>(held) / static_cast<float>(wanted);
    }
    // Goods without a listed need count as fully stocked.
    return 1;
}

}  // namespace vh
