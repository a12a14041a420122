#pragma once

#include <map>
#include <optional>
#include <vector>

#include "config/attr_map.h"

namespace Json {
class Value;
}

namespace vh {

/// How one attribute grows with a piece's level, and the ranges in which it drops.
struct ItemEquipAttr {
    float level_lower = 0;
    float level_upper = 0;
    float value_lower = 0;
    float value_step = 0;
    float value_upper = 0;
    float value_gold = 0;
    float value_purple = 0;
    /// How much a level above 40 counts.
    float fix_40_50 = 0;
    std::vector<int> pos;
};

/// Scales the raw attributes of ordinary equipment by level and colour.
class ItemEquipAttrConfig {
public:
    static ItemEquipAttrConfig& Instance();

    void loadConfig(const Json::Value& document);
    void reset();

    /// `attrs` scaled, with `extra` added as it is. An attribute that has no row, or no value at
    /// this level and colour, is left out.
    AttrMap createEquipAttr(const AttrMap& attrs, const AttrMap& extra, int level, int color) const;

    std::map<int, float> colorFix;
    std::map<int, ItemEquipAttr> baseAttrs;
    std::map<int, ItemEquipAttr> commonAttrs;
    std::map<int, ItemEquipAttr> specialAttrs;

private:
    std::optional<float> scale(int id, float raw, int level, int color) const;
};

}  // namespace vh
