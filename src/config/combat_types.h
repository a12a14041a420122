#pragma once

#include "config/better_enum.h"

namespace vh {

/// The three basic statistics of a fighter.
class AbilityType : public BetterEnum<AbilityType> {
public:
    using BetterEnum::BetterEnum;

    static const AbilityType* const hp;
    static const AbilityType* const attack;
    static const AbilityType* const defence;
    static std::span<const AbilityType> values();
};

/// What a blow is made of. With the target's `DefenceType` it picks a damage factor.
class AttackType : public BetterEnum<AttackType> {
public:
    using BetterEnum::BetterEnum;

    static const AttackType* const at_sword;
    static const AttackType* const at_explode;
    static const AttackType* const at_energy;
    static std::span<const AttackType> values();
};

/// What a fighter's protection is made of.
class DefenceType : public BetterEnum<DefenceType> {
public:
    using BetterEnum::BetterEnum;

    static const DefenceType* const dt_fur;
    static const DefenceType* const dt_metal;
    static const DefenceType* const dt_element;
    static std::span<const DefenceType> values();
};

}  // namespace vh
