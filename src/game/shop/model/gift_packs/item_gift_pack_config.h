#pragma once

#include <array>
#include <map>

#include "game/shop/model/gift_packs/gift_pack_records.h"

// Every login replaces these tables. Their lookups give null for an unknown key.

namespace vh {

/// The gift packs and limited sales, by key.
class ItemGiftPackConfig {
public:
    static ItemGiftPackConfig& Instance();

    void loadConfig(const Json::Value& document);
    void reset() { *this = {}; }

    const GiftItem* getLimitPack(const std::string& key) const;
    const GiftItem* getTimeLimitPack(const std::string& key) const;
    const LimitedSuitSalesConfig* getSuitSale(const std::string& key) const;
    const LimitedTroopSalesConfig* getTroopSale(const std::string& key) const;
    const std::map<std::string, GiftItem>& getLimitPacks() const { return limitPacks; }

    std::map<std::string, GiftItem> limitPacks;
    std::map<std::string, GiftItem> timeLimitPacks;
    std::map<std::string, LimitedSuitSalesConfig> suitSales;
    std::map<std::string, LimitedTroopSalesConfig> troopSales;
};

/// The daily gift packs, and which of them each day of the week offers.
class ItemDailyGiftPackConfig {
public:
    static ItemDailyGiftPackConfig* getInstance();

    void loadConfig(const Json::Value& document);
    void reset() { *this = {}; }

    const GiftItem* getItemPack(const std::string& key) const;
    /// Monday is 0.
    std::vector<std::string> getItemIds(int dayIndex) const;

private:
    std::map<std::string, GiftItem> packs_;
    std::array<std::vector<std::string>, 7> dayLists_;
};

}  // namespace vh
