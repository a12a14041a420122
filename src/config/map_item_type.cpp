/*
 * Builds the faction and map entity tables at compile time; each entity row turns its faction's
 * name into a pointer into the faction table.
 */
#include "config/map_item_type.h"

namespace vh {
namespace {

using Enum = MapItemType;

// The named pointers below pick their faction by index, so a row may not move without them. The
// table must also stand before `kValues`, which points into it.
constexpr MapFactionType kFactions[] = {{"unkown", 0}, {"self", 1},    {"friends", 2},
                                        {"enemy", 3},  {"neutral", 4}, {"creep", 5}};

#define VH_ROW(name, id, kind, faction) \
    {#name, id, Enum::Kind::kind, enumValueNamed(kFactions, #faction)},
constexpr MapItemType kValues[] = {VH_MAP_ITEM_TYPES(VH_ROW)};
#undef VH_ROW

}  // namespace

const MapFactionType* const MapFactionType::unkown = &kFactions[0];
const MapFactionType* const MapFactionType::self = &kFactions[1];
const MapFactionType* const MapFactionType::friends = &kFactions[2];
const MapFactionType* const MapFactionType::enemy = &kFactions[3];
const MapFactionType* const MapFactionType::neutral = &kFactions[4];
const MapFactionType* const MapFactionType::creep = &kFactions[5];

std::span<const MapFactionType> MapFactionType::values() {
    return kFactions;
}

VH_MAP_ITEM_TYPES(VH_ENUM_DEFINE)

std::span<const MapItemType> MapItemType::values() {
    return kValues;
}

}  // namespace vh
