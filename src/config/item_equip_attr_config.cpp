/*
 * Loads growth rows and colour factors from JSON and turns an item's raw attributes into final
 * ones. `loadConfig` replaces all four tables of the object; `createEquipAttr` then passes each
 * raw attribute through `scale`, which tries the base, common and special rows in that order, and
 * merges the extras last. Until a load has filled the tables, no raw attribute gets through.
 */
#include "config/item_equip_attr_config.h"

#include "config/table_util.h"

namespace vh {
namespace {

constexpr int kGold = 3;
constexpr int kPurple = 4;
constexpr int kLastEvenLevel = 40;
constexpr int kLastLevel = 50;

ItemEquipAttr readRow(const Json::Value& row) {
    return {
        .level_lower = JsonUtil::getFloat(row, "level_lower"),
        .level_upper = JsonUtil::getFloat(row, "level_upper"),
        .value_lower = JsonUtil::getFloat(row, "value_lower"),
        .value_step = JsonUtil::getFloat(row, "value_step"),
        .value_upper = JsonUtil::getFloat(row, "value_upper"),
        .value_gold = JsonUtil::getFloat(row, "value_gold"),
        .value_purple = JsonUtil::getFloat(row, "value_purple"),
        .fix_40_50 = JsonUtil::getFloat(row, "40_50_fix"),
        .pos = JsonUtil::AsVector<int>(JsonUtil::member(row, "pos")),
    };
}

// Counts growth steps, where a level past 40 is worth `fix_40_50` steps instead of one. With
// `level_lower` 1 and `fix_40_50` 2, level 40 gives 39 and level 43 gives 3 * 2 + 39 = 45.
float stepsAt(const ItemEquipAttr& row, int level) {
    if (level <= kLastEvenLevel) return static_cast<float>(level) - row.level_lower;

    return static_cast<float>(level - kLastEvenLevel) * row.fix_40_50 +
           (kLastEvenLevel - row.level_lower);
}

}  // namespace

ItemEquipAttrConfig& ItemEquipAttrConfig::Instance() {
    static ItemEquipAttrConfig config;
    return config;
}

void ItemEquipAttrConfig::loadConfig(const Json::Value& document) {
    colorFix = readNumberedTable(JsonUtil::member(document, "color"), [](const Json::Value& color) {
        return JsonUtil::getFloat(color, "fix_value", 1.0f);
    });
    baseAttrs = readNumberedTable(JsonUtil::at(document, "attrs", "base"), readRow);
    commonAttrs = readNumberedTable(JsonUtil::at(document, "attrs", "common"), readRow);
    specialAttrs = readNumberedTable(JsonUtil::at(document, "attrs", "special"), readRow);
}

void ItemEquipAttrConfig::reset() {
    *this = ItemEquipAttrConfig();
}

AttrMap ItemEquipAttrConfig::createEquipAttr(const AttrMap& attrs, const AttrMap& extra, int level,
                                             int color) const {
    AttrMap result;
    for (const auto& [id, raw] : attrs) {
        if (const auto value = scale(id, raw, level, color)) result[id] = *value;
    }
    addAttrs(result, extra);
    return result;
}

std::optional<float> ItemEquipAttrConfig::scale(int id, float raw, int level, int color) const {
    const ItemEquipAttr* row = findEntry(baseAttrs, id);
    if (!row) row = findEntry(commonAttrs, id);
    if (row) {
        // Once a base or common row exists, the special rows are not tried: a level outside 1 to
        // 50 drops the attribute.
        if (level < 1 || level > kLastLevel) return std::nullopt;
        // Nine steps of 0.1 on a raw 20 with a colour factor of 1.5 give (0.9 + 1) * 20 * 1.5 =
        // 57. A colour without an entry has factor 0.
        return (stepsAt(*row, level) * row->value_step + 1.0f) * raw * entryOr(colorFix, color);
    }

    // A special attribute has a fixed value for each of the two colours that can carry one.
    const ItemEquipAttr* special = findEntry(specialAttrs, id);
    // Neither the raw amount nor the level matters here.
    if (special && color == kGold) return special->value_gold;
    if (special && color == kPurple) return special->value_purple;
    return std::nullopt;
}

}  // namespace vh
