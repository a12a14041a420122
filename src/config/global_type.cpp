/*
 * Expands one list twice, into a compile-time table of values and into the named constants, and
 * assigns equipment type ids to hero races.
 */
#include "config/global_type.h"

namespace vh {
namespace {

using Enum = GlobalType;

#define VH_ROW(name, id, category) {#name, id, Enum::Category::category},
constexpr GlobalType kValues[] = {VH_GLOBAL_TYPES(VH_ROW)};
#undef VH_ROW

}  // namespace

VH_GLOBAL_TYPES(VH_ENUM_DEFINE)

std::span<const GlobalType> GlobalType::values() {
    return kValues;
}

// Both bounds of a range count, and each race owns two separate blocks: 1150 and 2300 are both
// orc.
const GlobalType* GlobalType::getHeroItemOwner(int typeId) {
    const auto within = [typeId](int first, int last) { return typeId >= first && typeId <= last; };

    if (within(1000, 1099) || within(1500, 1999)) return hero_undead;
    if (within(1100, 1199) || within(2000, 2499)) return hero_orc;
    if (within(1200, 1498) || within(2500, 2999)) return hero_elf;
    return nullptr;
}

}  // namespace vh
