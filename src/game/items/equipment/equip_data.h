#pragma once

#include <optional>
#include <string>

#include "battle/heroes/equip_attr.h"
#include "config/attr_map.h"

namespace vh {

/// The attribute ids that the item code itself names, beside those of a fight.
namespace attr_id {
inline constexpr int kAttack = equip_attr::kAttack;
inline constexpr int kDefence = equip_attr::kDefence;
inline constexpr int kLeadPower = 33;
inline constexpr int kLast = 92;
}  // namespace attr_id

/// The attributes of one piece of equipment, raw and scaled.
struct EquipData {
    /// The key of an attribute's line in the string tables; empty for an unknown id.
    static std::string getEffectName(int id);
    /// The attribute's line followed by `lineEnd`; empty when it is absent or as good as 0.
    static std::string describe(const AttrMap& attrs, int id, const std::string& lineEnd);

    void pushEffect(AttrMap& total) const { addAttrs(total, effects); }
    std::optional<float> getEffect(int id) const;

    /// Scaled, with the gem: what the battle uses.
    AttrMap effects;
    /// Scaled, without the gem: what the description lists.
    AttrMap equipEffects;
    /// As the server gave them.
    AttrMap equipAttrs;
    AttrMap gemAttrs;
};

}  // namespace vh
