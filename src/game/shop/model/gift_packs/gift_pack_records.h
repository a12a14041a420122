/*
 * Defines the records that the gift pack tables store by key. GiftItem is a plain pack with open
 * fields, while the sales of suits and of troops share LimitedSalesConfig and add what they sell
 * and their own conditions. Each is built from its key and its JSON record. The records only hold
 * these values; whether a sale may be shown is decided in GiftPackData.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/shop/model/reward_list.h"

// What the gift packs and limited sales hold, and when they are offered.

namespace vh {

// Building from a record is the only way to make one from data, as there is no default
// constructor. Fields with a default below start from it before the record is read.
struct GiftItem {
    GiftItem(const std::string& key, const Json::Value& record);

    int32_t minLevel = 0;
    std::string dateStart;
    std::string dateEnd;
    int32_t max = 0;
    int32_t productId = 0;
    int32_t boughtDays = 0;
    int32_t triggerDays = 0;
    /// -1 for a pack that costs real money.
    int32_t zeusPrice = -1;
    int32_t gemLevel = 5;
    bool isGemPack = false;

    // Empty when the record lists no main reward, so check it before reading.
    std::optional<AccumItemData> mainReward;
    RewardList rewards;
};

/// What the sales of suits and of troops share.
class LimitedSalesConfig {
public:
    // The type and the pack id are the same key, which is also the one the tables use.
    const std::string& getType() const { return key_; }
    const std::string& getPackId() const { return key_; }
    int getProductId() const { return productId_; }
    const RewardList& getExtra() const { return extra_; }

    bool getPurchased() const { return purchased_; }
    void setPurchased(bool purchased) { purchased_ = purchased; }
    int getDaysFromLastTrigger() const { return daysFromLastTrigger_; }
    void setDaysFromLastTrigger(int days) { daysFromLastTrigger_ = days; }
    int getDaysSpan() const { return daysSpan_; }
    void setDaysSpan(int days) { daysSpan_ = days; }
    int getMinPlayerLevel() const { return minPlayerLevel_; }
    void setMinPlayerLevel(int level) { minPlayerLevel_ = level; }

protected:
    // Protected, so that only a sale of suits or of troops can be made. The class has no virtual
    // members: hold the sales by their own type, as the tables do.
    LimitedSalesConfig(std::string key, const Json::Value& record, int daysSpan);

private:
    std::string key_;
    int productId_ = 0;
    // Not read from the record. It starts false and changes only through its setter.
    bool purchased_ = false;
    int daysFromLastTrigger_ = 0;
    int daysSpan_ = 0;
    int minPlayerLevel_ = 0;
    RewardList extra_;
};

class LimitedSuitSalesConfig : public LimitedSalesConfig {
public:
    LimitedSuitSalesConfig(std::string key, const Json::Value& record);

    int getSuit() const { return suit_; }
    int getCondition() const { return condition_; }
    void setCondition(int condition) { condition_ = condition; }
    int getTarget() const { return target_; }
    void setTarget(int target) { target_ = target; }

private:
    // Starts at 0 whatever the record says, unlike the target, which comes from its "times".
    int condition_ = 0;
    int target_ = 0;
    int suit_ = 0;
};

class LimitedTroopSalesConfig : public LimitedSalesConfig {
public:
    /// Troops for the players of levels `levelL` to `levelU`.
    struct ToopsSaled {
        // Both bounds belong to the range.
        int32_t levelL = 0;
        int32_t levelU = 0;
        int32_t soldierId = 0;
        int32_t count = 0;
    };

    LimitedTroopSalesConfig(std::string key, const Json::Value& record);

    const std::vector<ToopsSaled>& getTroops() const { return troops_; }
    /// Class ids and counts.
    std::vector<std::pair<int, int>> getTroosListByLevel(int level) const;

    int getMinZeus() const { return minZeus_; }
    void setMinZeus(int zeus) { minZeus_ = zeus; }
    int getMaxZeus() const { return maxZeus_; }
    void setMaxZeus(int zeus) { maxZeus_ = zeus; }

private:
    // These bounds are only held here: getTroosListByLevel goes by level alone and does not test
    // them.
    int minZeus_ = 0;
    int maxZeus_ = 0;
    std::vector<ToopsSaled> troops_;
};

}  // namespace vh
