#pragma once

#include <cstdint>
#include <map>

namespace Json {
class Value;
}

namespace vh {

/// The cost of one upgrade step of a piece of equipment, or of several steps together.
struct LengendUpgradeConfig {
    bool operator==(const LengendUpgradeConfig&) const = default;

    int32_t chip = 0;
    int32_t adv_chip = 0;
    int32_t silver = 0;
    int32_t zeus = 0;
};

/// The cost of the step from each level to the next.
class UpgradeSteps {
public:
    static UpgradeSteps fromJson(const Json::Value& levels);

    bool has(int level) const { return steps_.contains(level); }
    /// All zero for a level without a step.
    LengendUpgradeConfig at(int level) const;
    /// The steps from `fromLevel` up to `toLevel`; negative amounts add nothing.
    LengendUpgradeConfig sum(int fromLevel, int toLevel) const;

private:
    std::map<int, LengendUpgradeConfig> steps_;
};

/// The upgrade costs of ordinary equipment, by colour and level.
class ItemEquipUpdateConfig {
public:
    static ItemEquipUpdateConfig& Instance();

    void loadUpgradeCostConfig(const Json::Value& costs);

    bool hasStep(int color, int level) const;
    LengendUpgradeConfig getLengendUpgradeConfig(int color, int level) const;
    LengendUpgradeConfig calcuCostFromLvToLv(int color, int fromLevel, int toLevel) const;

private:
    std::map<int, UpgradeSteps> colors_;
};

}  // namespace vh
