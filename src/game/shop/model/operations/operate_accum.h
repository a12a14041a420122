#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/shop/model/operations/operate_base.h"
#include "game/shop/model/reward_list.h"

// The operations that reward reaching a sum, a level or a map.

namespace vh {

struct AccumLevel {
    /// What must be reached.
    int32_t key = 0;
    RewardList rewards;
};

bool sortById(const AccumLevel& a, const AccumLevel& b);
/// In the order of the map list.
bool sortByMapId(const AccumLevel& a, const AccumLevel& b);

/// Rewards for the zeus that the player has bought.
class OperatePurchesAccum : public OperateBase {
public:
    static constexpr OperateType kType = OperateType::PurchaseAccum;

    std::vector<AccumLevel> levels;
    std::map<int, std::string> texts;
    std::map<int, RewardList> replacements;

private:
    void readAttr(const Json::Value& attr) override;
};

/// Rewards for the zeus that the player has spent.
class OperateConsumeAccum : public OperatePurchesAccum {
public:
    static constexpr OperateType kType = OperateType::ConsumeAccum;
};

class OperateUpgradeLevel : public OperatePurchesAccum {
public:
    static constexpr OperateType kType = OperateType::UpgradeLevel;

private:
    void readAttr(const Json::Value& attr) override;
};

class OperateUpgradeMap : public OperateUpgradeLevel {
public:
    static constexpr OperateType kType = OperateType::UpgradeMap;
};

/// One day of the daily accumulation.
struct AccumItemArray {
    /// Ascending.
    std::vector<int32_t> keys;
    std::vector<RewardList> rewards;
    /// As the file names them: one above the level that each replaces.
    std::map<int32_t, RewardList> replacements;

    /// What a level offers instead when its own rewards are of no use; null when it has nothing.
    const RewardList* replacementFor(int32_t key) const;
};

/// Rewards for the zeus bought on one day.
class OperateDailyAccum : public OperateBase {
public:
    static constexpr OperateType kType = OperateType::DailyAccum;

    /// From Monday on.
    std::vector<AccumItemArray> days;

private:
    void readAttr(const Json::Value& attr) override;
};

}  // namespace vh
