#pragma once

#include <optional>
#include <string>

#include "config/attr_map.h"

namespace vh {

/// The attribute ids that the item code itself names.
namespace attr_id {
inline constexpr int kAttack = 31;
inline constexpr int kDefence = 32;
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
