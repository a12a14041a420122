#pragma once

#include "config/better_enum.h"

namespace vh {

/// The slot of a hero's figure that an equipment look dresses.
class EquipLookType : public BetterEnum<EquipLookType> {
public:
    using BetterEnum::BetterEnum;

    static const EquipLookType* const el_helmet;
    static const EquipLookType* const el_weapon;
    static const EquipLookType* const el_cloth;
    static const EquipLookType* const el_pants;
    static const EquipLookType* const el_shoe;
    static const EquipLookType* const el_decorate;
    static std::span<const EquipLookType> values();
};

/// The broad sorts of equipment.
class EquipFeatureType : public BetterEnum<EquipFeatureType> {
public:
    using BetterEnum::BetterEnum;

    static const EquipFeatureType* const et_weapon;
    static const EquipFeatureType* const et_armor;
    static const EquipFeatureType* const et_decoration;
    static std::span<const EquipFeatureType> values();
};

}  // namespace vh
