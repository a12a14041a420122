/*
 * Turns the JSON records of gift packs and limited sales into typed values while they are
 * constructed. The two kinds of sale pass their key and record to a shared base constructor, each
 * with its own span of days, and then read what only they have.
 */
#include "game/shop/model/gift_packs/gift_pack_records.h"

#include "util/hstring.h"
#include "util/json_util.h"

namespace vh {
namespace {

constexpr int kDaysOfSuitSale = 7;
constexpr int kDaysOfTroopSale = 1;

int readProductId(const Json::Value& record) {
    // The id is read as text and then converted to a number.
    return HString(JsonUtil::getString(record, "product_id")).to<int>();
}

}  // namespace

GiftItem::GiftItem(const std::string& key, const Json::Value& record) {
    minLevel = JsonUtil::getInt(record, "min_level");
    dateStart = JsonUtil::getString(record, "date_start");
    dateEnd = JsonUtil::getString(record, "date_end");
    max = JsonUtil::getInt(record, "max");
    productId = readProductId(record);
    boughtDays = JsonUtil::getInt(record, "bought_days");
    triggerDays = JsonUtil::getInt(record, "trigger_days");
    // The member's own default has been set before this body runs, so passing it as the fallback
    // keeps -1 for a record without a price. The gem level keeps its 5 in the same way.
    zeusPrice = JsonUtil::getInt(record, "zeus_price", zeusPrice);
    gemLevel = JsonUtil::getInt(record, "gem_level", gemLevel);
    // Only the exact key counts: "soldier_gem" is not a gem pack.
    isGemPack = key == "gem";

    rewards = readRewardList(JsonUtil::member(record, "pack_minor"));
    const RewardList main = readRewardList(JsonUtil::member(record, "pack_main"));
    // Of several main rewards the last one is kept. With none, mainReward stays empty.
    if (!main.empty()) mainReward = main.back();
}

LimitedSalesConfig::LimitedSalesConfig(std::string key, const Json::Value& record, int daysSpan)
    : key_(std::move(key)),
      productId_(readProductId(record)),
      daysFromLastTrigger_(JsonUtil::getInt(record, "trigger_days")),
      daysSpan_(daysSpan),
      minPlayerLevel_(JsonUtil::getInt(record, "min_level")),
      extra_(readRewardList(JsonUtil::member(record, "pack_minor"))) {}

LimitedSuitSalesConfig::LimitedSuitSalesConfig(std::string key, const Json::Value& record)
    : LimitedSalesConfig(std::move(key), record, kDaysOfSuitSale),
      target_(JsonUtil::getInt(record, "times")),
      suit_(JsonUtil::getInt(record, "pack_main_client")) {}

LimitedTroopSalesConfig::LimitedTroopSalesConfig(std::string key, const Json::Value& record)
    : LimitedSalesConfig(std::move(key), record, kDaysOfTroopSale),
      minZeus_(JsonUtil::getInt(record, "zeus_min")),
      maxZeus_(JsonUtil::getInt(record, "zeus_max")) {
    for (const Json::Value& row : JsonUtil::elements(record, "soldier")) {
        troops_.push_back({JsonUtil::getInt(row, "levelL"), JsonUtil::getInt(row, "levelU"),
                           JsonUtil::getInt(row, "soldier_id"), JsonUtil::getInt(row, "count")});
    }
}

// Both ends of a row's range count, and every matching row adds its troops. With rows for levels 1
// to 10 and 10 to 20, level 10 gets both, and level 21 gets an empty list.
std::vector<std::pair<int, int>> LimitedTroopSalesConfig::getTroosListByLevel(int level) const {
    std::vector<std::pair<int, int>> troops;
    for (const ToopsSaled& row : troops_) {
        if (row.levelL <= level && level <= row.levelU) {
            troops.emplace_back(row.soldierId, row.count);
        }
    }
    return troops;
}

}  // namespace vh
