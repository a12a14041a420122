#pragma once

#include <array>
#include <string>
#include <utility>

#include "config/attr_map.h"
#include "config/class_type.h"
#include "config/upgrade_costs.h"

namespace vh {

/// One part of a legend suit.
struct LengendConfig {
    void fromJson(const Json::Value& part);

    /// None for a level that is not configured.
    const AttrMap& getAttrs(int level) const;
    void pushSelf2TotalAttrs(int level, AttrMap& total) const { addAttrs(total, getAttrs(level)); }

    int32_t quality = 0;
    /// The level at which a new piece starts.
    int32_t defaultGrade = 0;
    /// 0 for a part that the suit lacks.
    int32_t equipType = 0;
    int32_t lookId = 0;
    int32_t priceZeus = -1;
    std::map<int, AttrMap> levels;
};

/// A legend suit: its parts, and what wearing several of them adds.
struct LengendOutfitConfig {
    static constexpr int kPartCount = 7;

    static bool isPartId(int partId) { return partId >= 1 && partId <= kPartCount; }

    void fromJson(const Json::Value& suit, int id, const ClassType* heroClass);

    /// The sum of every bonus that `count` worn parts have reached.
    AttrMap getAllExtraAttrUnderCount(int count) const;

    std::string name;
    std::string desc;
    int32_t suitId = 0;
    /// The bonuses, by the number of worn parts that they need.
    std::map<int, AttrMap> extra;
    /// Part id 1 is at index 0.
    std::array<LengendConfig, kPartCount> parts;
};

/// How many fragments make a part, and the materials that each one breaks into.
struct LengendFragmentConfig {
    int32_t fragmentCount = 0;
    float material = 0;
    float advMaterial = 0;
};

/// The legend suits of each hero class, their fragments and their upgrade costs. A null class is
/// the player's, and whatever is not configured is answered with an empty record.
class ItemLengendConfig {
public:
    static ItemLengendConfig& Instance();

    void loadConfig(const Json::Value& document);
    void loadFragmentsConfig(const Json::Value& fragments);
    void loadUpgradeCostConfig(const Json::Value& costs);

    const std::map<int, LengendOutfitConfig>& getAllOutfitConfigs(const ClassType* heroClass) const;
    int getOutfitCount(const ClassType* heroClass = nullptr) const;
    const LengendOutfitConfig& getLengendOutfigConfig(const ClassType* heroClass, int suitId) const;
    const LengendConfig& getLengendConfig(const ClassType* heroClass, int suitId, int partId) const;
    bool hasPart(const ClassType* heroClass, int suitId, int partId) const;

    LengendFragmentConfig getLengedFragmentConfig(int suitId, int partId) const;
    /// Normal and core materials.
    std::pair<int, int> getLengedFragment2Materials(int suitId, int partId, int count) const;

    bool hasUpgradeStep(int level) const { return upgradeCosts_.has(level); }
    LengendUpgradeConfig getLengendUpgradeConfig(int level) const {
        return upgradeCosts_.at(level);
    }
    LengendUpgradeConfig calcuCostFromLvToLv(int from, int to) const {
        return upgradeCosts_.sum(from, to);
    }

private:
    EnumMap<ClassType, std::map<int, LengendOutfitConfig>> outfits_;
    std::map<std::pair<int, int>, LengendFragmentConfig> fragments_;
    UpgradeSteps upgradeCosts_;
};

}  // namespace vh
