/*
 * Prices equipment by colour and level, and other items by their kind. `fromJson` and
 * `readNewConfig` turn JSON into nested maps, colour first and level second; the getters take a
 * whole record from them through `recordFor` and pick out one number. Selling and breaking down
 * each keep two such tables, and `countsAsIdentified` chooses between them. Resale of scrolls,
 * treasures and souls also draws on the player's level, the tables of `ItemConfigs` and the rates
 * in `ParamsConfig`, so those must be loaded before a price is asked for.
 */
#include "game/items/tables/equip_price_tables.h"

#include <ranges>

#include "config/battle_configs.h"
#include "config/params_config.h"
#include "config/table_util.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/item_host.h"
#include "game/items/kinds/item_treasure.h"
#include "game/items/kinds/usable_items.h"
#include "game/items/tables/item_configs.h"

namespace vh {
namespace {

constexpr float kResaleShare = ItemPriceConfig::sRecycle_used_ratio;

// The outer numbered keys are colours and the inner ones levels; `read` turns one innermost entry
// into a record.
template <class Read>
auto readByColorAndLevel(const Json::Value& colors, Read read) {
    return readNumberedTable(
        colors, [read](const Json::Value& levels) { return readNumberedTable(levels, read); });
}

// A missing colour yields an empty inner map and a missing level a default record, so callers get
// zeros and need no check of their own.
template <class Record>
Record recordFor(const ByColorAndLevel<Record>& table, const ItemEquip& equip) {
    return entryOr(entryOrEmpty(table, equip.color), equip.level);
}

/// To the price tables, a piece at any kind of work is as good as unidentified.
bool countsAsIdentified(const ItemEquip& equip) {
    // White pieces count as identified whatever their state; other colours do so only while
    // `Plain`.
    return equip.color == item_color::kWhite || equip.state == ItemEquip::EQUIP_STATE::Plain;
}

// Null means "not equipment", and callers go on to the rules for other items.
const ItemEquip* asEquipment(const ItemBase& item) {
    return item.isEquip() ? dynamic_cast<const ItemEquip*>(&item) : nullptr;
}

BuyOrSellEquipPrice readTradePrice(const Json::Value& entry) {
    return {JsonUtil::getInt(entry, "price"), JsonUtil::getBool(entry, "use_zeus")};
}

IdentifyEquipPrice readIdentifyPrice(const Json::Value& entry) {
    return {JsonUtil::getInt(entry, "silver"), JsonUtil::getInt(entry, "time")};
}

ColorLevelRecycleConfig readRecycling(const Json::Value& entry) {
    return {
        .decomposSilver = JsonUtil::getInt(entry, "decompos_silver"),
        .decomposTime = JsonUtil::getInt(entry, "decompos_time"),
        .min = JsonUtil::getInt(entry, "min"),
        .max = JsonUtil::getInt(entry, "max"),
        .advMin = JsonUtil::getInt(entry, "adv_min"),
        .advMax = JsonUtil::getInt(entry, "adv_max"),
    };
}

/// What one of a soul, material or coin is worth.
float zeusRateOf(int typeId) {
    // A type without a rate gives 0, which `payOutZeus` turns into an empty price.
    switch (typeId) {
        case item_id::kSoldierSoul: return ParamsConfig::soldier_soul_to_zeus_rate;
        case item_id::kMaterialNormal: return ParamsConfig::material_normal_to_zeus_rate;
        case item_id::kMaterialCore: return ParamsConfig::material_core_to_zeus_rate;
        case item_id::kSlotCoin: return static_cast<float>(ParamsConfig::zeus_to_slots_coin);
        case item_id::kSkillSoul: return ParamsConfig::spell_soul_to_zeus_rate;
        case item_id::kPetSkillSoul: return ParamsConfig::pet_skill_soul_to_zeus_rate;
        default: return 0;
    }
}

Price payOutZeus(float zeus, bool inCoins) {
    // This must come before the rounding, which would raise a worth of nothing to 1.
    if (zeus <= 0) return {};
    if (!inCoins) return {0, roundUpPriceToAtLeastOne(zeus)};

    // The rate is applied before rounding, so small worths keep their fraction: at 100 coins to a
    // zeus, 0.25 zeus pays 25 coins, while paid in zeus it becomes 1.
    return {roundUpPriceToAtLeastOne(static_cast<float>(ParamsConfig::zeus_to_coin_rate) * zeus),
            0};
}

// An item worth 250 coins returns 25. Even one worth 0 returns 1 coin, because of the lower bound
// in the rounding.
Price resaleOf(float worthInCoins) {
    return {roundUpPriceToAtLeastOne(worthInCoins * kResaleShare), 0};
}

Price resaleOfScroll(int spellId) {
    const SpellConfig* spell = BattleConfigs::sharedConfigs().getSpellConfig(spellId);
    if (!spell) return {};

    // The product is taken in 64 bits, as price times level could overflow an `int`.
    return resaleOf(
        static_cast<float>(int64_t{spell->scrollPrice} * ItemHost::current().getLevel()));
}

}  // namespace

void ItemPriceConfig::fromJson(const Json::Value& equip) {
    const Json::Value& common = JsonUtil::member(equip, "common_equip");
    buyTable_ = readByColorAndLevel(JsonUtil::member(common, "buy"), readTradePrice);
    identifyTable_ = readByColorAndLevel(JsonUtil::member(common, "identify"), readIdentifyPrice);

    // The two sell tables are filled colour by colour, so colours from an earlier load would
    // remain; `ItemConfigs::loadEquipment` assigns an empty object first.
    for (const auto& [color, sell] : numberedMembers(JsonUtil::member(common, "sell"))) {
        sellIdentified_[color] =
            readNumberedTable(JsonUtil::member(sell, "identify"), readTradePrice);
        sellUnidentified_[color] =
            readNumberedTable(JsonUtil::member(sell, "unidentify"), readTradePrice);
    }

    // The ranges are appended below, so a second load would otherwise count each of them twice.
    timeRanges_.clear();
    for (const Json::Value& range : JsonUtil::elements(equip, "time_cost")) {
        timeRanges_.push_back({JsonUtil::getInt(range, "time_down"),
                               JsonUtil::getInt(range, "time_up"),
                               JsonUtil::getInt(range, "times")});
    }
}

BuyOrSellEquipPrice ItemPriceConfig::sellEntry(const ItemEquip& equip) const {
    return recordFor(countsAsIdentified(equip) ? sellIdentified_ : sellUnidentified_, equip);
}

Price ItemPriceConfig::getItemSellPrice(const ItemBase* item) const {
    if (!item) return {};

    const ItemEquip* equip = asEquipment(*item);
    if (!equip) return {item->sellPrice, 0};

    // The "buy" section is named from the player's side: it holds what the shop charges. The
    // "sell" section serves `getItemRecyclePrice`.
    const BuyOrSellEquipPrice entry = recordFor(buyTable_, *equip);
    return entry.useZeus ? Price(0, entry.price) : Price(entry.price, 0);
}

Price ItemPriceConfig::getItemRecyclePrice(const ItemBase* item, bool inCoins) const {
    if (!item) return {};

    if (const ItemEquip* equip = asEquipment(*item)) {
        const BuyOrSellEquipPrice entry = sellEntry(*equip);
        // Only entries priced in zeus are affected by `inCoins`; a coin price is paid as it
        // stands.
        return entry.useZeus ? payOutZeus(static_cast<float>(entry.price), inCoins)
                             : Price(entry.price, 0);
    }
    if (dynamic_cast<const ItemSkill*>(item)) return resaleOfScroll(item->typeId);
    if (dynamic_cast<const ItemTreasure*>(item)) {
        // Treasures have a fixed resale price, paid in full without the resale share.
        // `ItemConfigs::loadBoxes` stores it beside the timed items' prices.
        return {entryOr(ItemConfigs::sharedConfigs().itemCdPrices, item->typeId).price, 0};
    }
    // The share is taken before rounding: a rate of 0.5 leaves 0.05 zeus, which pays 5 coins at
    // 100 to a zeus, or 1 zeus.
    if (item->isSpecialUsed()) return payOutZeus(zeusRateOf(item->typeId) * kResaleShare, inCoins);

    return resaleOf(static_cast<float>(item->sellPrice));
}

int ItemPriceConfig::getIdentifyPrice(const ItemEquip& equip) const {
    return recordFor(identifyTable_, equip).silver;
}

int ItemPriceConfig::getIdentifyTime(const ItemEquip& equip) const {
    return recordFor(identifyTable_, equip).time;
}

// Cuts the wait into slices from the top range down, each priced at its own rate. With ranges
// starting at 0 (60 seconds a zeus) and 3600 (120 seconds a zeus), 7200 seconds cost 3600 / 120 +
// 3600 / 60 = 90. The ranges must be stored by rising `timeDown`, since the loop walks them
// backwards.
float ItemPriceConfig::time2Zeus(float seconds) const {
    float total = 0;
    for (const timeRange2Zeus& range : timeRanges_ | std::views::reverse) {
        const auto start = static_cast<float>(range.timeDown);
        // A range with `times` 0 has no rate and would divide by zero. Skipping it leaves
        // `seconds` alone, so its slice is priced by the next range below.
        if (seconds < start || range.times == 0) continue;

        total += (seconds - start) / static_cast<float>(range.times);
        seconds = start;
    }
    // Rounding once, after the sum, keeps the ranges from each adding a rounded-up zeus.
    return static_cast<float>(roundUpPriceToAtLeastOne(total));
}

float TypedPriceScales::getPriceScale(int typeId) const {
    // The neutral factor 1 leaves the price of an unlisted type unchanged.
    return entryOr(priceScales_, typeId, 1.0f);
}

float TypedPriceScales::getPriceScale(const ItemEquip& equip) const {
    return getPriceScale(equip.typeId);
}

void ItemRecycleConfig::fromJson(const Json::Value& tables) {
    unidentifiedTable_ = readByColorAndLevel(JsonUtil::member(tables, "unidentify"), readRecycling);
    identifiedTable_ = readByColorAndLevel(JsonUtil::member(tables, "identify"), readRecycling);
}

ColorLevelRecycleConfig ItemRecycleConfig::entry(const ItemEquip& equip) const {
    // The same split as for selling, so a coloured piece that is not `Plain` uses the unidentified
    // yields.
    return recordFor(countsAsIdentified(equip) ? identifiedTable_ : unidentifiedTable_, equip);
}

std::pair<int, int> ItemRecycleConfig::getRecycleNormalMaterial(const ItemEquip& equip) const {
    const ColorLevelRecycleConfig yield = entry(equip);
    return {yield.min, yield.max};
}

std::pair<int, int> ItemRecycleConfig::getRecycleCoreMaterial(const ItemEquip& equip) const {
    const ColorLevelRecycleConfig yield = entry(equip);
    return {yield.advMin, yield.advMax};
}

void ItemComposeEquipConfig::readNewConfig(const Json::Value& rows) {
    composeCosts_.clear();
    for (const Json::Value& row : JsonUtil::elements(rows)) {
        // If two rows share a colour and level, the later one wins.
        composeCosts_[JsonUtil::getInt(row, "color")][JsonUtil::getInt(row, "level")] = {
            .cost_money = JsonUtil::getInt(row, "cost_money"),
            .cost_material = JsonUtil::getInt(row, "cost_material"),
            .cost_adv_material = JsonUtil::getInt(row, "cost_adv_material"),
            .time = JsonUtil::getInt(row, "time"),
        };
    }
}

ItemComposeEquipConfig::Cost ItemComposeEquipConfig::entry(const ItemEquip& equip) const {
    return recordFor(composeCosts_, equip);
}

}  // namespace vh
