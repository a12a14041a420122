#pragma once

#include <array>
#include <map>
#include <set>
#include <string>

#include "config/price.h"

namespace Json {
class Value;
}

namespace vh {

class ItemBase;
class ItemEquip;

/// One type of gem.
struct GemConfig {
    float property = 0;
    float propertyEx = 0;
    int32_t price = 0;
    std::string name;
    std::string propertyName;
    /// The type ids of what it can be set into.
    std::set<int> inlayPositions;
};

/// What gems give, and what the blacksmith's work on them takes. Prices are in coins and times in
/// seconds; all are 0 for a grade outside 1 to 9 and for a type that is not configured.
class ItemGemConfig {
public:
    static ItemGemConfig& Instance();

    void loadConfig(const Json::Value& document);

    float getComposePrice(int typeId) const;
    int getComposeTime(int typeId) const { return gradeOf(typeId).composeTime; }
    float getDecoratePrice(int typeId) const;
    int getDecorateTime(int typeId) const { return gradeOf(typeId).decorateTime; }
    float getDismantlePrice(int typeId) const;
    int getDismantleTime(int typeId) const { return gradeOf(typeId).decomposeTime; }

    /// The grade's price. Soldier gems too take it from the grades of equipment gems.
    int getTypePrice(int typeId) const;
    /// The type's own price, which the shop's sell list uses.
    int getSellPrice(int typeId) const { return getGemConfig(typeId).price; }
    float getTypeProperty(int typeId) const { return getGemConfig(typeId).property; }
    float getTypePropertyEX(int typeId) const { return getGemConfig(typeId).propertyEx; }

    const GemConfig& getGemConfig(int typeId) const;
    const std::map<int, GemConfig>& getGemTypes() const { return gemTypes_; }

    bool canDecorateGemToEquip(const ItemEquip& equip, int gemTypeId) const;

    Price getItemSellPrice(const ItemBase& gem) const;
    /// What the player gets for the gem.
    Price getItemRecyclePrice(const ItemBase& gem) const;
    /// The zeus that it takes to keep both the equipment and its gem when parting them.
    int getDismantleZeus(const ItemEquip& equip) const;

private:
    static constexpr int kGradeCount = 9;

    struct Grade {
        int32_t composeSilver = 0;
        int32_t composeTime = 0;
        int32_t decomposeSilver = 0;
        int32_t decomposeTime = 0;
        int32_t decorateSilver = 0;
        int32_t decorateTime = 0;
        int32_t price = 0;
    };

    template <class T>
    using ByGrade = std::array<T, kGradeCount>;

    template <class T>
    static T atGradeOf(const ByGrade<T>& table, int typeId);
    static Grade readGrade(const Json::Value& entry);

    Grade gradeOf(int typeId) const;

    ByGrade<Grade> gemGrade_;
    ByGrade<Grade> soldierGemGrade_;
    std::map<int, GemConfig> gemTypes_;
    float retainBothParam1_ = 0;
    float retainBothParam2_ = 0;
    ByGrade<float> retainBothFactors_{};
};

}  // namespace vh
