/*
 * Defines the look slots and the broad sorts of equipment as two constant tables, each with named
 * pointers to its rows. A type is passed around as the address of its row, and values() exposes a
 * whole table for iteration.
 */
#include "config/equip_types.h"

namespace vh {
namespace {

constexpr EquipLookType kEquipLookTypes[] = {{"el_helmet", 0}, {"el_weapon", 1},
                                             {"el_cloth", 2},  {"el_pants", 3},
                                             {"el_shoe", 4},   {"el_decorate", 5}};
constexpr EquipFeatureType kEquipFeatureTypes[] = {
    {"et_weapon", 0}, {"et_armor", 1}, {"et_decoration", 2}};

}  // namespace

// Each index must match the row with the same name; reordering the table without these lines would
// give a constant another type's name and id.
const EquipLookType* const EquipLookType::el_helmet = &kEquipLookTypes[0];
const EquipLookType* const EquipLookType::el_weapon = &kEquipLookTypes[1];
const EquipLookType* const EquipLookType::el_cloth = &kEquipLookTypes[2];
const EquipLookType* const EquipLookType::el_pants = &kEquipLookTypes[3];
const EquipLookType* const EquipLookType::el_shoe = &kEquipLookTypes[4];
const EquipLookType* const EquipLookType::el_decorate = &kEquipLookTypes[5];

std::span<const EquipLookType> EquipLookType::values() {
    return kEquipLookTypes;
}

const EquipFeatureType* const EquipFeatureType::et_weapon = &kEquipFeatureTypes[0];
const EquipFeatureType* const EquipFeatureType::et_armor = &kEquipFeatureTypes[1];
const EquipFeatureType* const EquipFeatureType::et_decoration = &kEquipFeatureTypes[2];

// The array's length goes into the span, so an added row is included without a change here.
std::span<const EquipFeatureType> EquipFeatureType::values() {
    return kEquipFeatureTypes;
}

}  // namespace vh
