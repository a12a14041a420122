/*
 * Answers questions about the camp's economy from the tables that `loadConfig` fills: exchange
 * rates, level limits, troop unlocks, item prices and box contents. Most methods look up one entry
 * and fall back to null, 0 or an empty list when it is missing. The conversions between currencies
 * are static and read `ParamsConfig`, while prices that grow with progress ask `ItemHost` for the
 * current player's level. `isItemZeusPrice` tells the currency and `getUsedItemPrice` the amount,
 * so their id ranges have to be changed together.
 */
#include "game/items/tables/item_configs.h"

#include <algorithm>

#include "assets/strings/localized_string.h"
#include "config/params_config.h"
#include "config/table_util.h"
#include "core/net/http_manager.h"
#include "game/items/item_base.h"
#include "game/items/item_host.h"
#include "game/items/tables/item_gem_config.h"

namespace vh {
namespace {

// Part of a zeus costs a whole one: 250 coins at a rate of 0.01 make 3. Negative amounts give 0.
int toZeus(int amount, float rate) {
    return std::max(roundUpPrice(static_cast<float>(amount) * rate), 0);
}

void reportMissingBundle() {
    HttpManager::sharedHttpManager()->showErrorMsg("err");
}

}  // namespace

ItemConfigs& ItemConfigs::sharedConfigs() {
    static ItemConfigs configs;
    return configs;
}

// Assigns into the one shared object, so references to it stay valid, while pointers to entries of
// its tables do not.
void ItemConfigs::reset() {
    *this = ItemConfigs();
}

int ItemConfigs::convertToZeus(int coins) {
    return toZeus(coins, ParamsConfig::coin_to_zeus_rate);
}

int ItemConfigs::materialNormalToZeus(int chips) {
    return toZeus(chips, ParamsConfig::material_normal_to_zeus_rate);
}

int ItemConfigs::materialCoreToZeus(int count) {
    return toZeus(count, ParamsConfig::material_core_to_zeus_rate);
}

int ItemConfigs::soldierSoulToZeus(int count) {
    return toZeus(count, ParamsConfig::soldier_soul_to_zeus_rate);
}

int ItemConfigs::spellSoulToZeus(int count) {
    return toZeus(count, ParamsConfig::spell_soul_to_zeus_rate);
}

int ItemConfigs::petSkillToZeus(int count) {
    return toZeus(count, ParamsConfig::pet_skill_soul_to_zeus_rate);
}

int ItemConfigs::convertToCoin(int zeus) {
    return zeus * ParamsConfig::zeus_to_coin_rate;
}

int ItemConfigs::getHeroMaxLevel() const {
    // The map is sorted by level, so its last key is the highest level configured.
    return campLevels.empty() ? 0 : campLevels.rbegin()->first;
}

int ItemConfigs::getMaxHeroXp(int level) const {
    return entryOrEmpty(campLevels, level).getXp();
}

const CampLeveConfig* ItemConfigs::getCampLevelConfig(int level) const {
    return findEntry(campLevels, level);
}

// Reads the value of that one step and does not add up the steps below it. Zero raises give 0 even
// if the table has such a key.
int ItemConfigs::getExtraCoinCapacity(int raises) const {
    return raises >= 1 && silverMaxEx.contains(raises) ? silverMaxEx.at(raises).value : 0;
}

int ItemConfigs::getExtraPopulation(int raises) const {
    return raises >= 1 && populationMaxEx.contains(raises) ? populationMaxEx.at(raises).value : 0;
}

const CampWallLeveConfig* ItemConfigs::getWallConfig(int level) const {
    return findEntry(wallLevels, level);
}

const EquipIdentityGridConfig* ItemConfigs::getEquipIdentityGridConfig(int index) const {
    return index >= 0 && index < std::ssize(identifyGridPrices) ? &identifyGridPrices[index]
                                                                : nullptr;
}

const std::vector<MedalSalaryConfig>& ItemConfigs::getMedalSalaryConfigs(int rank) const {
    return entryOrEmpty(medalSalaries, rank);
}

// The first entry for the unit wins. A null unit matches nothing and gives null.
const UnitOpenConfig* ItemConfigs::getUnitOpenConfig(const ClassType* unit,
                                                     const GlobalType* heroType) const {
    for (const UnitOpenConfig& config : getUnitOpenConfigs(heroType)) {
        if (unit && config.getUnit() == unit->id()) return &config;
    }
    return nullptr;
}

const std::vector<UnitOpenConfig>& ItemConfigs::getUnitOpenConfigs(
    const GlobalType* heroType) const {
    return entryOrEmpty(unitOpenConfigs,
                        heroType ? heroType : ItemHost::heroClassOr()->toUnitType());
}

const UnitRecruitConfig* ItemConfigs::getRecruitConfig(const ClassType* unit) const {
    return findEntry(recruitConfigs, unit);
}

int ItemConfigs::getLowlevelUnit(int classId) {
    // The last digit is the rank and the rest the family: 213 asks for the army's unit of family
    // 21, while 210 is a base class and gives -1.
    return classId % 10 == 0 ? -1 : ItemHost::current().getFamilyUnit(classId / 10);
}

std::string ItemConfigs::getName(const ClassType* unit) {
    return unit ? tr("str_" + unit->name()) : std::string();
}

int ItemConfigs::getPVPNeedCoin() const {
    // Level 1 pays just the base. With a base of 100 and a ratio of 20, level 5 pays 100 + 20 * 4
    // = 180.
    return pvpSilver + pvpCostRatio * (ItemHost::current().getLevel() - 1);
}

bool ItemConfigs::isItemZeusPrice(int typeId) {
    constexpr int kLastCoinTool = 206;

    // For used items this line decides alone: ids up to 206 cost coins, except those that `isHPMP`
    // accepts, which cost zeus whatever their id.
    if (ItemBase::isUsedItem(typeId)) return typeId > kLastCoinTool || ItemBase::isHPMP(typeId);

    return ItemBase::isSpecialUsed(typeId) || ItemBase::isGemItem(typeId) ||
           ItemBase::isSummonBossItem(typeId);
}

int ItemConfigs::getUsedItemPrice(int typeId) const {
    // These ids are priced in `itemCdPrices`. The gap from 216 to 218 is deliberate in effect:
    // those ids fall through to the price that rises with the level.
    const bool hasFixedPrice = (typeId >= 207 && typeId <= 215) || (typeId >= 219 && typeId <= 222);
    if (hasFixedPrice) return entryOr(itemCdPrices, typeId).price;
    if (typeId == item_id::kSlotCoin) return ParamsConfig::zeus_to_slots_coin;

    const used_item_price price = entryOr(toolPrices, typeId);
    const auto levelsGained = static_cast<float>(ItemHost::current().getLevel() - 1);
    // Adding 0.5 before the cut rounds to the nearest whole: base 100 and add 2.5 at level 4 give
    // 108. A type without a price comes out as 0.
    return static_cast<int>(static_cast<float>(price.base) + levelsGained * price.add + 0.5f);
}

int ItemConfigs::getBattleItemPrice(int id) const {
    return entryOr(battleConsumePrices, id, 1);
}

int ItemConfigs::getMaterialPrice(int chips) const {
    return entryOr(chipBundles, chips);
}

// Takes the smallest bundle that is large enough, or else several of the largest. With bundles of
// 100 and 500, 300 chips give one of 500, and 1200 chips give three of 500.
ChipPrice ItemConfigs::getMaterialZeusLowerByCount(int chips) const {
    ChipPrice price{.count = 1};
    for (const auto& [size, zeus] : chipBundles) {
        price.chip = size;
        price.zeus = zeus;
        if (size >= chips) break;
    }

    // Also keeps a bundle size of 0 out of the division below.
    if (price.zeus < 1 || price.chip < 1) {
        reportMissingBundle();
    } else if (chips > price.chip) {
        // Division rounded up: 1000 chips in bundles of 500 give 999 / 500 + 1 = 2, not 3.
        price.count = (chips - 1) / price.chip + 1;
    }
    return price;
}

int ItemConfigs::getMaterialByZeus(int zeus, int count) const {
    // The search is by price, but the map is sorted by size, so of two bundles at one price the
    // smaller is found.
    for (const auto& [size, price] : chipBundles) {
        if (price == zeus) return size * count;
    }
    reportMissingBundle();
    return -1;
}

int ItemConfigs::getGemItemPrice(int typeId) {
    return ItemGemConfig::Instance().getTypePrice(typeId);
}

float ItemConfigs::getGemItemProperty(int typeId) {
    return ItemGemConfig::Instance().getTypeProperty(typeId);
}

float ItemConfigs::getGemItemPropertyEx(int typeId) {
    return ItemGemConfig::Instance().getTypePropertyEX(typeId);
}

std::map<int, int> ItemConfigs::getTreasureBoxItems(int boxId) const {
    std::map<int, int> items;
    for (const BoxItemProbCfg& entry : entryOrEmpty(boxContents, boxId)) {
        // Entries with the same id are not added up; the last count stands. The weights of the
        // draw are left out.
        items[ItemBase::getTypeIdFromT0T1(entry.t0, entry.t1)] = entry.value;
    }
    return items;
}

}  // namespace vh
