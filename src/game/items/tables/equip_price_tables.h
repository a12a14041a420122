#pragma once

#include <map>
#include <utility>
#include <vector>

#include "config/price.h"

// What trading and the blacksmith's work on equipment cost. A colour or a level that a table lacks
// costs nothing and takes no time.

namespace Json {
class Value;
}

namespace vh {

class ItemBase;
class ItemEquip;

template <class Record>
using ByColorAndLevel = std::map<int, std::map<int, Record>>;

struct BuyOrSellEquipPrice {
    int32_t price = 0;
    bool useZeus = false;
};

struct IdentifyEquipPrice {
    int32_t silver = 0;
    int32_t time = 0;
};

/// The seconds above `timeDown` are skipped at one zeus for every `times` of them.
struct timeRange2Zeus {
    int32_t timeDown = 0;
    int32_t timeUp = 0;
    int32_t times = 0;
};

/// The prices of buying, selling and identifying, and of skipping a wait.
class ItemPriceConfig {
public:
    /// The share of its worth that selling an item returns.
    static constexpr float sRecycle_used_ratio = 0.1f;

    /// Reads the camp's "equip".
    void fromJson(const Json::Value& equip);

    /// What the shop sells the item for.
    Price getItemSellPrice(const ItemBase* item) const;
    /// What the player gets for it. With `inCoins`, zeus are changed into coins.
    Price getItemRecyclePrice(const ItemBase* item, bool inCoins) const;
    bool isSellByZeusInShop(const ItemEquip& equip) const { return sellEntry(equip).useZeus; }

    int getIdentifyPrice(const ItemEquip& equip) const;
    int getIdentifyTime(const ItemEquip& equip) const;

    /// The zeus that skip a wait: a whole number, at least 1.
    float time2Zeus(float seconds) const;

private:
    BuyOrSellEquipPrice sellEntry(const ItemEquip& equip) const;

    std::vector<timeRange2Zeus> timeRanges_;
    ByColorAndLevel<BuyOrSellEquipPrice> buyTable_;
    ByColorAndLevel<BuyOrSellEquipPrice> sellIdentified_;
    ByColorAndLevel<BuyOrSellEquipPrice> sellUnidentified_;
    ByColorAndLevel<IdentifyEquipPrice> identifyTable_;
};

/// A factor on the coin price for each type of equipment; 1 unless one is given.
class TypedPriceScales {
public:
    void addTypedPriceScale(int typeId, float scale) { priceScales_[typeId] = scale; }
    float getPriceScale(int typeId) const;
    float getPriceScale(const ItemEquip& equip) const;

private:
    std::map<int, float> priceScales_;
};

struct ColorLevelRecycleConfig {
    int32_t decomposSilver = 0;
    int32_t decomposTime = 0;
    int32_t min = 0;
    int32_t max = 0;
    int32_t advMin = 0;
    int32_t advMax = 0;
};

/// What breaking equipment down costs and yields.
class ItemRecycleConfig : public TypedPriceScales {
public:
    /// Reads the camp's "equip_decompos".
    void fromJson(const Json::Value& tables);

    int getRecyclePrice(const ItemEquip& equip) const { return entry(equip).decomposSilver; }
    int getRecycleTime(const ItemEquip& equip) const { return entry(equip).decomposTime; }
    /// The least and the most.
    std::pair<int, int> getRecycleNormalMaterial(const ItemEquip& equip) const;
    std::pair<int, int> getRecycleCoreMaterial(const ItemEquip& equip) const;

private:
    ColorLevelRecycleConfig entry(const ItemEquip& equip) const;

    ByColorAndLevel<ColorLevelRecycleConfig> unidentifiedTable_;
    ByColorAndLevel<ColorLevelRecycleConfig> identifiedTable_;
};

/// What forging equipment takes.
class ItemComposeEquipConfig : public TypedPriceScales {
public:
    /// Reads the camp's "equip_compose"."conf".
    void readNewConfig(const Json::Value& rows);

    int getComposePrice(const ItemEquip& equip) const { return entry(equip).cost_money; }
    int getComposeNormalMaterial(const ItemEquip& equip) const {
        return entry(equip).cost_material;
    }
    int getComposeCoreMaterial(const ItemEquip& equip) const {
        return entry(equip).cost_adv_material;
    }
    int getComposeTime(const ItemEquip& equip) const { return entry(equip).time; }

private:
    struct Cost {
        int32_t cost_money = 0;
        int32_t cost_material = 0;
        int32_t cost_adv_material = 0;
        int32_t time = 0;
    };

    Cost entry(const ItemEquip& equip) const;

    ByColorAndLevel<Cost> composeCosts_;
};

}  // namespace vh
