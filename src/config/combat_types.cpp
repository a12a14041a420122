/*
 * Holds the ability, attack and defence types as constant tables of names and ids, with a named
 * pointer to each row. Code can therefore pass a type around as a pointer into its table.
 */
#include "config/combat_types.h"

namespace vh {
namespace {

constexpr AbilityType kAbilityTypes[] = {{"hp", 0}, {"attack", 1}, {"defence", 2}};
constexpr AttackType kAttackTypes[] = {{"at_sword", 0}, {"at_explode", 1}, {"at_energy", 2}};
constexpr DefenceType kDefenceTypes[] = {{"dt_fur", 0}, {"dt_metal", 1}, {"dt_element", 2}};

}  // namespace

// The indexes here must follow the row order of the table. Both are constant-initialised, so the
// pointers are ready before dynamic initialisers run.
const AbilityType* const AbilityType::hp = &kAbilityTypes[0];
const AbilityType* const AbilityType::attack = &kAbilityTypes[1];
const AbilityType* const AbilityType::defence = &kAbilityTypes[2];

std::span<const AbilityType> AbilityType::values() {
    return kAbilityTypes;
}

const AttackType* const AttackType::at_sword = &kAttackTypes[0];
const AttackType* const AttackType::at_explode = &kAttackTypes[1];
const AttackType* const AttackType::at_energy = &kAttackTypes[2];

// The span refers to static storage and stays valid throughout the program.
std::span<const AttackType> AttackType::values() {
    return kAttackTypes;
}

const DefenceType* const DefenceType::dt_fur = &kDefenceTypes[0];
const DefenceType* const DefenceType::dt_metal = &kDefenceTypes[1];
const DefenceType* const DefenceType::dt_element = &kDefenceTypes[2];

std::span<const DefenceType> DefenceType::values() {
    return kDefenceTypes;
}

}  // namespace vh
