/*
 * Turns one JSON object into the table of mine types, the table of group by-products and a few
 * search prices. loadConfig empties the struct and fills both lists in document order, using one
 * row reader for each kind and a shared reader for their product triple. Lookups by type then scan
 * the list of mines.
 */
#include "game/camp/model/mine_configs.h"

#include <algorithm>

#include "util/json_util.h"

namespace vh {
namespace {

// Both kinds of row nest their triple under "product", so a change to this layout affects mine
// types and by-products alike.
AccumItemData readProduct(const Json::Value& entry) {
    const Json::Value& product = JsonUtil::member(entry, "product");
    return {JsonUtil::getInt(product, "t0"), JsonUtil::getInt(product, "t1"),
            JsonUtil::getInt(product, "t2")};
}

MineTypeConfig readMineType(const Json::Value& entry) {
    return {.type = JsonUtil::getInt(entry, "type"),
            .itemType = JsonUtil::getInt(entry, "mine_item_type"),
            .itemNum = JsonUtil::getInt(entry, "mine_item_num"),
            .refreshProb = JsonUtil::getInt(entry, "refresh_prob"),
            .productTime = JsonUtil::getInt(entry, "product_time"),
            .productRate = JsonUtil::getInt(entry, "product_rate"),
            .product = readProduct(entry),
            .productMin = JsonUtil::getInt(entry, "product_min"),
            .productMax = JsonUtil::getInt(entry, "product_max"),
            .subGroup = JsonUtil::getInt(entry, "mine_sub_group"),
            .subProductProb = JsonUtil::getInt(entry, "mine_sub_product_prob"),
            .creepBaseLevel = JsonUtil::getInt(entry, "creep_base_level")};
}

MineSubConfig readSubProduct(const Json::Value& entry) {
    return {.groupId = JsonUtil::getInt(entry, "group_id"),
            .product = readProduct(entry),
            .productProb = JsonUtil::getInt(entry, "product_prob"),
            .productMin = JsonUtil::getInt(entry, "product_min"),
            .productMax = JsonUtil::getInt(entry, "product_max")};
}

}  // namespace

// The reset comes first because the rows are appended: without it, a second load would leave the
// old rows in front, and queryMineConfigByType would go on finding those.
void MineConfigs::loadConfig(const Json::Value& config) {
    *this = {};

    for (const Json::Value& entry : JsonUtil::elements(config, "mines")) {
        mines.push_back(readMineType(entry));
    }
    for (const Json::Value& entry : JsonUtil::elements(config, "mine_subs")) {
        subs.push_back(readSubProduct(entry));
    }

    searchTimesMoney = JsonUtil::getInt(config, "search_times_money");
    searchMoneyBase = JsonUtil::getInt(config, "search_money_base");
    searchZeusBase = JsonUtil::getInt(config, "search_zeus_base");
    searchZeusPlus = JsonUtil::getInt(config, "search_zeus_plus");
    searchZeusMax = JsonUtil::getInt(config, "search_zeus_max");
    robbedRate = JsonUtil::getFloat(config, "robbed_rate");
}

// The pointer leads into `mines` and lasts only until the next loadConfig. If two rows share a
// type, the first wins.
const MineTypeConfig* MineConfigs::queryMineConfigByType(int type) const {
    const auto found = std::ranges::find(mines, type, &MineTypeConfig::type);
    return found == mines.end() ? nullptr : &*found;
}

}  // namespace vh
