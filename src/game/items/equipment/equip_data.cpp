/*
 * Turns attribute ids into string table keys, and attribute values into lines of text. `describe`
 * looks up the value, gets the key from `getEffectName` and fills in the translated pattern, so
 * the translation decides how the number is shown. `getEffect` keeps an absent attribute apart
 * from one that is 0.
 */
#include "game/items/equipment/equip_data.h"

#include <cmath>

#include "assets/strings/localized_string.h"
#include "config/price.h"
#include "config/table_util.h"
#include "util/hstring.h"

namespace vh {
namespace {

// clang-format off
constexpr const char* kHeroAttrNames[] = {
    /*  0 */ "hp_plus", "mp_plus", "attack_speed_plus", "move_speed_plus",
    /*  4 */ "energy_resistance_plus", "explosion_resistance_plus", "sword_resistance_plus",
    /*  7 */ "critical_srike_plus", "attack_range_plus",
    /*  9 */ "frozen_plus", "dizziness_plus", "poisoning_plus", "burning_plus",
    /* 13 */ "seize_hp_plus", "seize_mp_plus", "corrosion_plus", "regenerate_hp_plus",
    /* 17 */ "splash_damage_plus", "gain_money_plus",
    /* 19 */ "defence_nearby_plus", "attack_nearby_plus", "regenerate_hp_nearby_plus",
    /* 22 */ "seize_hp_nearby_plus", "attack_speed_nearby_plus", "move_speed_nearby_plus",
    /* 25 */ "reduce_attack_nearby_plus", "reduce_defence_nearby_plus",
    /* 27 */ "reduce_attack_speed_nearby_plus",
    /* 28 */ "fur_damage_plus", "metal_damage_plus", "element_damage_plus",
    /* 31 */ "attack_plus", "defence_plus", "leader_plus", "thorns_plus", "addHPLimit_plus",
};
// clang-format on

constexpr int kFirstPointAttr = 88;
// The position gives the id: these five are 88 to 92, and `attr_id::kLast` must name the last of
// them, as it is the only upper bound on the index.
constexpr const char* kPointAttrNames[] = {
    "seize_hp_point_plus",       "burning_point_plus",   "poisoning_point_plus",
    "critical_srike_point_plus", "reduce_cd_point_plus",
};

}  // namespace

std::string EquipData::getEffectName(int id) {
    if (id < 0 || id > attr_id::kLast) return {};
    if (id < std::ssize(kHeroAttrNames)) return kHeroAttrNames[id];
    if (id >= kFirstPointAttr) return kPointAttrNames[id - kFirstPointAttr];

    // Ids 36 to 87 have no name of their own; 40 gives "extra_attr40_plus".
    return HString::format("extra_attr%d_plus", id);
}

std::string EquipData::describe(const AttrMap& attrs, int id, const std::string& lineEnd) {
    const float value = entryOr(attrs, id);
    const std::string key = getEffectName(id);
    if (std::abs(value) < kRoundingSlack || key.empty()) return {};

    const std::string pattern = tr(key) + lineEnd;
    // The argument's type has to match the pattern: "%d" gets an int, cut towards zero, so 12.9
    // reads 12; other patterns get the float.
    const bool isWhole = pattern.find("%d") != std::string::npos;
    return isWhole ? HString::format(pattern, static_cast<int>(value))
                   : HString::format(pattern, value);
}

std::optional<float> EquipData::getEffect(int id) const {
    const float* value = findEntry(effects, id);
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace vh
