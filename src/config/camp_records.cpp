/*
 * Copies camp, wall, medal salary and shop box settings from JSON entries into plain records. Most
 * readers map one key to one field; the medal salary also collects optional bonuses, and the shop
 * works out how good a deal its triple box is.
 */
#include "config/camp_records.h"

#include "util/json_util.h"

namespace vh {
namespace {

ShopBoxStruct readShopBox(const Json::Value& entry) {
    return {
        .boxType = JsonUtil::getInt(entry, "box_type"),
        .cd = JsonUtil::getInt(entry, "cd"),
        .price = JsonUtil::getInt(entry, "price"),
        .count = JsonUtil::getInt(entry, "count", 1),
        .step = JsonUtil::getInt(entry, "step"),
    };
}

}  // namespace

void CampLeveConfig::fromJson(const Json::Value& entry) {
    level_ = JsonUtil::getInt(entry, "heroLv");
    xp_ = JsonUtil::getInt(entry, "exUp");
    popupper_ = JsonUtil::getInt(entry, "popuLimit");
    leaguePopupper_ = JsonUtil::getInt(entry, "allyPopuLimit");
    moneyPerDay_ = JsonUtil::getInt(entry, "dailyPay");
    zeusPerDay_ = JsonUtil::getInt(entry, "dailyZeus");
    moneyUpper_ = JsonUtil::getInt(entry, "coinLimit");
}

void CampWallLeveConfig::fromJson(const Json::Value& entry) {
    level_ = JsonUtil::getInt(entry, "campLv");
    defence_ = JsonUtil::getInt(entry, "deValue");
    hp_ = JsonUtil::getInt(entry, "hp");
}

void EquipIdentityGridConfig::fromJson(const Json::Value& entry) {
    coin_ = JsonUtil::getInt(entry, "silver");
    zeus_ = JsonUtil::getInt(entry, "zeus");
}

void MedalSalaryConfig::fromJson(const Json::Value& entry) {
    minRank_ = JsonUtil::getInt(entry, "rankDown");
    maxRank_ = JsonUtil::getInt(entry, "rankUp");
    coin_ = JsonUtil::getInt(entry, "silver");
    zeus_ = JsonUtil::getInt(entry, "zeus");
    color_ = JsonUtil::getInt(entry, "color", -1);
    boxNum_ = JsonUtil::getInt(entry, "box_num", -1);
    boxType_ = JsonUtil::getInt(entry, "box_type", -1);
    // Without a bonus section, the gem count and bonus list keep the values they had before the
    // call.
    if (!JsonUtil::has(entry, "bonus")) return;

    randomGemNum_ = JsonUtil::getInt(JsonUtil::at(entry, "bonus", "random", "gem"), "num", -1);
    for (const Json::Value& triple : JsonUtil::elements(entry, "bonus", "fixed")) {
        // Triples are appended, so reading a second entry into the same object keeps the earlier
        // bonuses.
        bonus_.push_back(AccumItemData::fromJson(triple));
    }
}

void ShopBoxConfig::fromJson(const Json::Value& shop) {
    const ShopBoxStruct single = readShopBox(JsonUtil::at(shop, "zeus", "1"));

    ShopBoxStruct triple = readShopBox(JsonUtil::at(shop, "zeus", "2"));
    // The count is fixed at 3 to match the factor below, whatever the entry says.
    triple.count = 3;
    // A price of 0 would divide by zero, so `valuePercent` then keeps its default. Otherwise it
    // compares three single boxes with one triple: prices 100 and 200 give 300 / 200 = 1.5, stored
    // as 150. The cast drops any fraction.
    if (triple.price != 0) {
        const float worth =
            static_cast<float>(single.price) * 3.0f / static_cast<float>(triple.price);
        triple.valuePercent = static_cast<int>(worth * 100.0f);
    }

    boxes = {readShopBox(JsonUtil::member(shop, "free")), single, triple};
}

}  // namespace vh
