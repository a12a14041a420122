/*
 * Turns the camp's JSON into the tables of `ItemConfigs`. `loadConfig` hands the document to one
 * loader for each area, and these build their tables with a few generic readers for lists and for
 * objects with numbered keys. Exchange rates, coin packs and upgrade costs are written to statics
 * or singletons outside the object, so `reset` does not undo them. Some tables are replaced whole,
 * while `toolPrices`, `itemCdPrices`, `boxContents` and `chipBundles` are added to and keep old
 * entries until `reset`. Where sections share a table, the one read later wins, so the order of
 * the loaders matters.
 */
#include "config/params_config.h"
#include "config/table_util.h"
#include "config/upgrade_costs.h"
#include "game/items/item_ids.h"
#include "game/items/tables/item_configs.h"
#include "game/items/tables/item_lengend_config.h"

namespace vh {
namespace {

// Keeps the order of the list. `Record` needs a default constructor and a `fromJson`, as each
// element is created in place and then filled.
template <class Record>
std::vector<Record> readRecords(const Json::Value& list) {
    std::vector<Record> records;
    for (const Json::Value& entry : JsonUtil::elements(list))
        records.emplace_back().fromJson(entry);
    return records;
}

// The key is the level that the record itself reports, not its position in the list; of two
// records with one level the later stays.
template <class Record>
std::map<int, Record> readRecordsByLevel(const Json::Value& list) {
    std::map<int, Record> records;
    for (const Record& record : readRecords<Record>(list)) records[record.getLevel()] = record;
    return records;
}

/// One number of each numbered member.
std::map<int, int32_t> readColumn(const Json::Value& section, const char* key) {
    // Picks a single number from each entry, so a section that holds several, such as the cannons
    // or the boss tokens, is read once for each.
    return readNumberedTable(
        section, [key](const Json::Value& entry) { return JsonUtil::getInt(entry, key); });
}

CapacityStep readCapacityStep(const Json::Value& entry) {
    return {JsonUtil::getInt(entry, "cost"), JsonUtil::getInt(entry, "value")};
}

MigrationParams readMigrationParams(const Json::Value& record) {
    const Json::Value& equip = JsonUtil::member(record, "equip");
    const Json::Value& suit = JsonUtil::member(record, "suit");

    MigrationParams params;
    // The keys carry the index, from "material_param0" to "material_param2"; a suit has only the
    // one with 0.
    for (size_t i = 0; i < params.equipMaterial.size(); ++i) {
        params.equipMaterial[i] = JsonUtil::getDouble(equip, "material_param" + std::to_string(i));
        params.equipSilver[i] = JsonUtil::getDouble(equip, "silver_param" + std::to_string(i));
    }
    params.suitMaterial = JsonUtil::getDouble(suit, "material_param0");
    params.suitSilver = JsonUtil::getDouble(suit, "silver_param0");
    return params;
}

// Takes the base class, so that breaking down and forging share it. It adds to the scales already
// there, and the caller must have emptied the table.
void readPriceScales(const Json::Value& scales, TypedPriceScales& table) {
    for (const auto& [typeId, scale] : numberedMembers(scales)) {
        table.addTypedPriceScale(typeId, JsonUtil::asFloat(scale));
    }
}

void loadCoinRates(const Json::Value& camp) {
    const int coinsPerZeus = JsonUtil::getInt(camp, "zeus_2_money_basic", 100);
    // Both rates are set together to stay each other's inverse: 100 coins to a zeus gives 0.01
    // zeus to a coin. A missing or zero value leaves both as they were, which also avoids dividing
    // by zero.
    if (JsonUtil::has(camp, "zeus_2_money_basic") && coinsPerZeus != 0) {
        ParamsConfig::zeus_to_coin_rate = coinsPerZeus;
        ParamsConfig::coin_to_zeus_rate = 1.0f / static_cast<float>(coinsPerZeus);
    }
    if (JsonUtil::has(camp, "zeus2coin")) {
        ParamsConfig::zeus_to_slots_coin = JsonUtil::getInt(camp, "zeus2coin");
    }

    // Overwrites the packs in place. The offers come sorted by their zeus as numbers, which keeps
    // the cheapest first. Offers beyond the fourth are dropped, and with fewer than four the
    // remaining packs keep their former values.
    auto pack = ItemConfigs::zeusToCoin.begin();
    const auto offers =
        readNumberedTable(JsonUtil::member(camp, "zeus_2_money"), JsonUtil::as<float>);
    for (const auto& [zeus, coins] : offers) {
        if (pack != ItemConfigs::zeusToCoin.end()) *pack++ = {static_cast<float>(zeus), coins};
    }
}

void loadItemRates(const Json::Value& other) {
    // Both materials share one section and are told apart by type id; other ids are ignored.
    for (const auto& [typeId, entry] : numberedMembers(JsonUtil::member(other, "material"))) {
        const float rate = JsonUtil::getFloat(entry, "price");
        if (typeId == item_id::kMaterialNormal) ParamsConfig::material_normal_to_zeus_rate = rate;
        if (typeId == item_id::kMaterialCore) ParamsConfig::material_core_to_zeus_rate = rate;
    }

    // The type id plays no part here: each member overwrites the rate, so the last one counts. A
    // section without members leaves the rate alone.
    const auto readRate = [&other](const char* section, float& rate) {
        for (const NumberedMember& member : numberedMembers(JsonUtil::member(other, section))) {
            rate = JsonUtil::getFloat(member.value, "price");
        }
    };
    readRate("pet_skill_soul", ParamsConfig::pet_skill_soul_to_zeus_rate);
    readRate("soldier_soul", ParamsConfig::soldier_soul_to_zeus_rate);
    readRate("spell_soul", ParamsConfig::spell_soul_to_zeus_rate);
}

}  // namespace

void ItemConfigs::loadConfig(const Json::Value& camp) {
    loadTroops(camp);
    loadCamp(camp);
    loadSalaries(camp);
    loadEquipment(camp);
    // Must run before `loadOtherItems`, whose sections also write to `toolPrices` and take
    // precedence for a type that both list.
    loadPrices(camp);
    loadCoinRates(camp);
    // Without this section, its numbers, its item tables and the item rates keep the values they
    // had.
    if (!JsonUtil::has(camp, "other")) return;

    const Json::Value& other = JsonUtil::member(camp, "other");
    loadOtherNumbers(other);
    loadOtherItems(other);
    loadItemRates(other);
    // Comes after `loadOtherItems` because both write to `itemCdPrices`; for a shared id the box's
    // price stands.
    loadBoxes(JsonUtil::member(other, "box"));
}

void ItemConfigs::loadBackpackGridPrice(const Json::Value& document) {
    // Gives the list its full length first, so that a slot missing from the document has the price
    // 0 and an index within the bag is valid.
    backpackGridPrices.assign(kBackpackGridCount, 0);
    for (const auto& [slot, price] : numberedMembers(document)) {
        // Slots count from 1 and the list from 0: slot 1 goes to index 0 and slot 120 to index
        // 119. Numbers outside that range would write past the list.
        if (slot >= 1 && slot <= kBackpackGridCount) {
            backpackGridPrices[slot - 1] = JsonUtil::asInt(price);
        }
    }
}

void ItemConfigs::loadTroops(const Json::Value& camp) {
    // Needed because the units below are appended; a second load would list them twice.
    unitOpenConfigs.clear();
    for (const auto& [heroId, units] : numberedMembers(JsonUtil::member(camp, "arms_open_conf"))) {
        const ClassType* heroClass = ClassType::Get(heroId);
        // A hero id without a class has no unit type to file its units under, so they are skipped.
        if (!heroClass) continue;

        for (const auto& [classId, entry] : numberedMembers(units)) {
            // Units are filed by the hero's unit type, so hero ids that share one extend the same
            // list. The class id comes from the key, and the entry supplies the rest.
            unitOpenConfigs[heroClass->toUnitType()].emplace_back(classId).fromJson(entry);
        }
    }

    recruitConfigs.clear();
    for (const auto& terms :
         readRecords<UnitRecruitConfig>(JsonUtil::member(camp, "arms_create_conf"))) {
        // Keeps the first terms listed for a class, unlike the numbered tables, where the last
        // wins. Terms without a class are dropped, so no null key gets in.
        if (terms.getClassType()) recruitConfigs.try_emplace(terms.getClassType(), terms);
    }
}

// The list and the maps here are assigned whole, so nothing of an earlier load remains in them.
void ItemConfigs::loadCamp(const Json::Value& camp) {
    heroXpList = JsonUtil::AsVector<int>(JsonUtil::member(camp, "heroxp_l"));
    campLevels = readRecordsByLevel<CampLeveConfig>(JsonUtil::member(camp, "camp_level_conf"));
    wallLevels = readRecordsByLevel<CampWallLeveConfig>(JsonUtil::member(camp, "deWall"));
    silverMaxEx = readNumberedTable(JsonUtil::member(camp, "silver_max_ex"), readCapacityStep);
    populationMaxEx =
        readNumberedTable(JsonUtil::member(camp, "population_max_ex"), readCapacityStep);
    pumpkinConfig_.fromJson(JsonUtil::member(camp, "pk_v"));
}

void ItemConfigs::loadSalaries(const Json::Value& camp) {
    // Reads one list of bands. Medals have such a list for each rank, so there it serves as the
    // reader of each numbered member.
    constexpr auto readBands = readRecords<MedalSalaryConfig>;
    medalSalaries = readNumberedTable(JsonUtil::member(camp, "medal_level_conf"), readBands);
    leagueSalaries = readBands(JsonUtil::member(camp, "union_level_conf"));
    bossRushSalaries = readBands(JsonUtil::member(camp, "weekly_gvg"));

    // Cleared before the check, so a camp without the section ends up with no ratios instead of
    // the previous ones.
    salaryRatios.clear();
    if (!JsonUtil::has(camp, "salary_ratio")) return;

    // Each key names the end of its span, and each threshold its start.
    constexpr std::pair<int, const char*> kSpans[] = {
        {86400, "over24hour"}, {43200, "24hour"}, {21600, "12hour"}, {10800, "6hour"},
        {3600, "3hour"},       {1800, "1hour"},   {0, "30min"},
    };
    // The order of `kSpans` gives the longest wait first, as `salaryRatios` promises. A wait of
    // 50000 seconds lies between 43200 and 86400 and so belongs to "24hour"; the last row starts
    // at 0 and covers the shortest waits.
    for (const auto& [seconds, key] : kSpans) {
        salaryRatios.push_back(
            {seconds, JsonUtil::asFloat(JsonUtil::at(camp, "salary_ratio", key))});
    }
}

void ItemConfigs::loadEquipment(const Json::Value& camp) {
    identifyGridPrices =
        readRecords<EquipIdentityGridConfig>(JsonUtil::member(camp, "bag_open_price"));
    advancedMigrationParams =
        readMigrationParams(JsonUtil::at(camp, "transmogrificate", "advanced"));
    normalMigrationParams = readMigrationParams(JsonUtil::at(camp, "transmogrificate", "normal"));

    const auto queues = readColumn(JsonUtil::at(camp, "equip", "open_queue"), "zeus");
    // The first queue is free whatever the document says. The others are keyed 2 and 3, one above
    // their index, and cost 0 if missing.
    openQueueZeus = {0, entryOr(queues, 2), entryOr(queues, 3)};

    // The object is emptied first because `fromJson` adds the sell prices colour by colour.
    itemPriceConfig_ = {};
    itemPriceConfig_.fromJson(JsonUtil::member(camp, "equip"));

    const Json::Value& scales = JsonUtil::member(camp, "equip_decompos_conf");
    // Emptying must come before `readPriceScales`, which only adds: it drops old scales, and done
    // later it would drop the new ones.
    itemRecycleConfig_ = {};
    itemRecycleConfig_.fromJson(JsonUtil::member(camp, "equip_decompos"));
    readPriceScales(JsonUtil::member(scales, "decompos_silver_ratio"), itemRecycleConfig_);

    composeEquipConfig_ = {};
    composeEquipConfig_.readNewConfig(JsonUtil::at(camp, "equip_compose", "conf"));
    readPriceScales(JsonUtil::member(scales, "compos_silver_ratio"), composeEquipConfig_);

    // These costs live in two singletons, not in this object.
    ItemLengendConfig::Instance().loadUpgradeCostConfig(
        JsonUtil::member(camp, "equip_upgrade_cost"));
    ItemEquipUpdateConfig::Instance().loadUpgradeCostConfig(
        JsonUtil::member(camp, "common_equip_upgrade_cost"));
}

void ItemConfigs::loadPrices(const Json::Value& camp) {
    loadToolPrices(JsonUtil::member(camp, "tool_sold_price"), "add", "base");
    spellGridPrices = readColumn(JsonUtil::member(camp, "spell_unlock"), "price");
    battleConsumePrices = readColumn(JsonUtil::member(camp, "battle_consume_price"), "cost");

    for (const auto& [zeus, chips] : numberedMembers(JsonUtil::member(camp, "zeus_2_chip"))) {
        // The document maps zeus to chips; the table is turned round so that bundles are sorted
        // and found by size. If two prices give the same number of chips, the later one stays.
        chipBundles[JsonUtil::asInt(chips)] = zeus;
    }

    shopRefreshPrice = JsonUtil::getInt(camp, "shop_refresh_price");
    shopRefreshAdd = JsonUtil::getInt(camp, "shop_refresh_add");
    // The fallbacks repeat the initial values of the members, so a missing key restores the
    // defaults.
    continueFightPrice = JsonUtil::getInt(camp, "continue_fight_price", 1);
    continueFightRatio = static_cast<float>(JsonUtil::getInt(camp, "continue_fight_ratio", 2));
}

// Several sections share `toolPrices`, so this must not clear it: that would lose those read
// before. The key names are parameters because the sections name the two numbers differently.
void ItemConfigs::loadToolPrices(const Json::Value& section, const char* addKey,
                                 const char* baseKey) {
    for (const auto& [typeId, entry] : numberedMembers(section)) {
        // The record's first field is the rise per level and its second the base, so the order
        // here matters.
        toolPrices[typeId] = {JsonUtil::getFloat(entry, addKey), JsonUtil::getInt(entry, baseKey)};
    }
}

void ItemConfigs::loadOtherNumbers(const Json::Value& other) {
    armsStrengthen = readRecords<ArmsStengthenConfig>(JsonUtil::member(other, "arms_strengthen"));
    if (JsonUtil::has(other, "shop_box")) shopBox.fromJson(JsonUtil::member(other, "shop_box"));

    // The three numbers go together: without "pvp_silver" the two ratios are not read either, and
    // all keep their values.
    if (JsonUtil::has(other, "pvp_silver")) {
        pvpSilver = JsonUtil::getInt(other, "pvp_silver");
        pvpCostRatio = JsonUtil::getInt(other, "pvp_cost_ratio");
        pvpCostRatios2 = JsonUtil::AsVector<float>(JsonUtil::member(other, "pvp_cost_ratio2"));
    }
    pvpPlayTimesBuy = JsonUtil::getInt(other, "pvp_play_times_buy");
    pvpPlayTimesBuyCost = JsonUtil::getInt(other, "pvp_play_times_buy_cost");
    // A missing key gives the neutral factor 1, not the member's initial 0.
    buySoldierInBattleAdj = JsonUtil::getFloat(other, "buy_soldier_in_battle_adj", 1.0f);

    coalitionSilver = JsonUtil::getInt(other, "cr_coalition_silver");
    equipResetReturnRate = JsonUtil::getFloat(other, "equip_lv_reset_res_back_rate");
    transferSilver = JsonUtil::getInt(other, "transfer_silver");
    suitReplaceZeus = JsonUtil::getInt(other, "suit_replace_zeus");
}

void ItemConfigs::loadOtherItems(const Json::Value& other) {
    // The second name is the key of the item's effect, seconds under "cd" or an amount under "v".
    // Both end up in `CDPricePair::cd`, so its meaning depends on the type id.
    constexpr std::pair<const char*, const char*> kFixedPriceSections[] = {
        {"item_exp_double", "cd"},
        {"item_pvp_protected", "cd"},
        {"item_action_point", "v"},
        {"item_map_eye", "v"},
    };
    for (const auto& [section, effectKey] : kFixedPriceSections) {
        for (const auto& [typeId, entry] : numberedMembers(JsonUtil::member(other, section))) {
            itemCdPrices[typeId] = {JsonUtil::getInt(entry, effectKey),
                                    JsonUtil::getInt(entry, "price")};
        }
    }

    const Json::Value& cannons = JsonUtil::member(other, "item_cannon");
    loadToolPrices(cannons, "add", "base");
    cannonAttack = readColumn(cannons, "atk");

    const Json::Value& cloaks = JsonUtil::member(other, "item_map_hide");
    loadToolPrices(cloaks, "add", "base");
    for (const NumberedMember& cloak : numberedMembers(cloaks)) {
        // There is one cool-down for all cloaks; if they differ, the last one read applies.
        mapHideCooldown = JsonUtil::getInt(cloak.value, "cd");
    }

    // In this section and the next the base is called "price".
    loadToolPrices(JsonUtil::member(other, "modify_name"), "add", "price");
    loadToolPrices(JsonUtil::member(other, "slot_coin"), "add", "price");

    const Json::Value& tokens = JsonUtil::member(other, "summon_boss");
    loadToolPrices(tokens, "price_add", "price_base");
    summonBossCooldowns = readColumn(tokens, "cd");
    summonBossIds = readColumn(tokens, "boss_id");
    // Each token has a list of formations, so `readColumn`, which reads single numbers, cannot
    // serve.
    summonBossFormations = readNumberedTable(tokens, [](const Json::Value& token) {
        return JsonUtil::AsVector<int32_t>(JsonUtil::member(token, "formations"));
    });
}

void ItemConfigs::loadBoxes(const Json::Value& box) {
    levelBoxUnlockLevels = readColumn(JsonUtil::member(box, "level_box_conf"), "unlock_lv");

    for (const auto& [boxId, entry] : numberedMembers(JsonUtil::member(box, "box_conf"))) {
        // A box has no duration, hence 0. `ItemPriceConfig::getItemRecyclePrice` finds the price
        // of a treasure here.
        itemCdPrices[boxId] = {0, JsonUtil::getInt(entry, "price")};

        // The id is a number in the box's entry but a member name in "box_probs", so it is turned
        // into text. Boxes with the same id share one set of chances.
        const std::string drawId = std::to_string(JsonUtil::getInt64(entry, "prob_id"));
        std::vector<BoxItemProbCfg>& contents = boxContents[boxId];
        // Other boxes are left alone, but a box listed again starts afresh, and one whose draw has
        // no entries ends up empty.
        contents.clear();
        for (const Json::Value& chance : JsonUtil::elements(box, "box_probs", drawId, "prob")) {
            // A chance without "value" stands for one piece.
            contents.push_back({
                .t0 = JsonUtil::getInt(chance, "t0"),
                .t1 = JsonUtil::getInt(chance, "t1"),
                .value = JsonUtil::getInt(chance, "value", 1),
                .odd = static_cast<float>(JsonUtil::getInt(chance, "odd")),
            });
        }
    }
}

}  // namespace vh
