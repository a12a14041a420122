#include "config/upgrade_costs.h"

#include <algorithm>

#include "config/table_util.h"

namespace vh {

UpgradeSteps UpgradeSteps::fromJson(const Json::Value& levels) {
    UpgradeSteps table;
    table.steps_ = readNumberedTable(levels, [](const Json::Value& step) {
        return LengendUpgradeConfig{
            .chip = JsonUtil::getInt(step, "chip"),
            .adv_chip = JsonUtil::getInt(step, "adv_chip"),
            .silver = JsonUtil::getInt(step, "silver"),
            .zeus = JsonUtil::getInt(step, "zeus"),
        };
    });
    return table;
}

LengendUpgradeConfig UpgradeSteps::at(int level) const {
    return entryOr(steps_, level);
}

LengendUpgradeConfig UpgradeSteps::sum(int fromLevel, int toLevel) const {
    LengendUpgradeConfig total;
    for (const auto& [level, step] : steps_) {
        if (level < fromLevel || level >= toLevel) continue;

        total.chip += std::max(step.chip, 0);
        total.adv_chip += std::max(step.adv_chip, 0);
        total.silver += std::max(step.silver, 0);
        total.zeus += std::max(step.zeus, 0);
    }
    return total;
}

ItemEquipUpdateConfig& ItemEquipUpdateConfig::Instance() {
    static ItemEquipUpdateConfig config;
    return config;
}

void ItemEquipUpdateConfig::loadUpgradeCostConfig(const Json::Value& costs) {
    colors_ = readNumberedTable(costs, UpgradeSteps::fromJson);
}

bool ItemEquipUpdateConfig::hasStep(int color, int level) const {
    return entryOrEmpty(colors_, color).has(level);
}

LengendUpgradeConfig ItemEquipUpdateConfig::getLengendUpgradeConfig(int color, int level) const {
    return entryOrEmpty(colors_, color).at(level);
}

LengendUpgradeConfig ItemEquipUpdateConfig::calcuCostFromLvToLv(int color, int fromLevel,
                                                                int toLevel) const {
    return entryOrEmpty(colors_, color).sum(fromLevel, toLevel);
}

}  // namespace vh
