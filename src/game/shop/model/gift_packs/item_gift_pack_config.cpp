/*
 * Builds the lookup tables for gift packs, limited sales and daily packs from their configuration
 * documents. Both loadConfig methods empty their tables first and then construct the records in
 * place through readAll or try_emplace. Lookups return pointers into those tables, so a pointer
 * must not be kept across a reload or a reset.
 */
#include "game/shop/model/gift_packs/item_gift_pack_config.h"

#include "util/hstring.h"
#include "util/json_util.h"

namespace vh {
namespace {

template <class Record>
const Record* find(const std::map<std::string, Record>& table, const std::string& key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

template <class Record>
void readAll(const Json::Value& section, std::map<std::string, Record>& table) {
    for (const std::string& key : JsonUtil::memberNames(section)) {
        // The first key is the map's own, and the second goes to the record's constructor together
        // with its JSON. A key that is already in the table would keep its old record, which is
        // why loading starts with a reset.
        table.try_emplace(key, key, section[key]);
    }
}

}  // namespace

ItemGiftPackConfig& ItemGiftPackConfig::Instance() {
    static ItemGiftPackConfig config;
    return config;
}

void ItemGiftPackConfig::loadConfig(const Json::Value& document) {
    reset();
    readAll(JsonUtil::at(document, "giftpacks", "timelimitpack"), timeLimitPacks);
    readAll(JsonUtil::at(document, "giftpacks", "onetimepack"), suitSales);

    const Json::Value& limited = JsonUtil::at(document, "giftpacks", "limitpack");
    for (const std::string& key : JsonUtil::memberNames(limited)) {
        // One section holds two kinds of record, told apart by how the key begins: "limit1" is a
        // sale of troops, while "material_limit" is a plain pack.
        if (key.starts_with("limit")) {
            troopSales.try_emplace(key, key, limited[key]);
        } else {
            limitPacks.try_emplace(key, key, limited[key]);
        }
    }
}

const GiftItem* ItemGiftPackConfig::getLimitPack(const std::string& key) const {
    return find(limitPacks, key);
}

const GiftItem* ItemGiftPackConfig::getTimeLimitPack(const std::string& key) const {
    return find(timeLimitPacks, key);
}

const LimitedSuitSalesConfig* ItemGiftPackConfig::getSuitSale(const std::string& key) const {
    return find(suitSales, key);
}

const LimitedTroopSalesConfig* ItemGiftPackConfig::getTroopSale(const std::string& key) const {
    return find(troopSales, key);
}

ItemDailyGiftPackConfig* ItemDailyGiftPackConfig::getInstance() {
    static ItemDailyGiftPackConfig config;
    return &config;
}

void ItemDailyGiftPackConfig::loadConfig(const Json::Value& document) {
    reset();
    readAll(JsonUtil::member(document, "data"), packs_);

    for (size_t day = 0; day < dayLists_.size(); ++day) {
        // The document numbers the days from 1, so index 0 reads "day1" and index 6 reads "day7".
        dayLists_[day] = JsonUtil::AsVector<std::string>(
            JsonUtil::member(document, HString::format("day%d", day + 1)));
    }
}

const GiftItem* ItemDailyGiftPackConfig::getItemPack(const std::string& key) const {
    return find(packs_, key);
}

std::vector<std::string> ItemDailyGiftPackConfig::getItemIds(int dayIndex) const {
    // Indexes such as -1 and 7 give an empty list. The signed size keeps a negative index from
    // being compared as a huge unsigned number.
    if (dayIndex < 0 || dayIndex >= std::ssize(dayLists_)) return {};
    return dayLists_[dayIndex];
}

}  // namespace vh
