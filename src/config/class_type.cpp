/*
 * Expands the class list into one constant table and answers questions about a class from its id
 * or its address. Ranges of ids give the family, while single classes are compared by pointer.
 */
#include "config/class_type.h"

#include <algorithm>

#include "config/global_type.h"

namespace vh {
namespace {

using Enum = ClassType;

#define VH_ROW(name, id) {#name, id},
// X(orge_none, 10) becomes the row {"orge_none", 10}.
constexpr ClassType kValues[] = {VH_CLASS_TYPES(VH_ROW)};
#undef VH_ROW

/// Every troop class that is not listed here fights at short range.
constexpr int kLongRangeIds[] = {30, 31, 32, 33, 34, 35, 40, 42, 45,
                                 50, 51, 52, 53, 54, 55, 63, 90};

}  // namespace

VH_CLASS_TYPES(VH_ENUM_DEFINE)

std::span<const ClassType> ClassType::values() {
    return kValues;
}

bool ClassType::isHero() const {
    const GlobalType* kind = toUnitType();
    return kind && kind->isHero();
}

bool ClassType::isBufferUnit() const {
    return this == mask_heal || this == mask_saga || this == mask_timer;
}

const GlobalType* ClassType::toUnitType() const {
    // Boss ids such as 903 and 913 would divide to 90 and 91, so they are caught first; 42 gives
    // 4.
    return isBoss() ? GlobalType::boss : GlobalType::Get(id() / 10);
}

bool ClassType::isShortRangeUnitTypeArray(const ClassType* type) {
    // Monsters, heroes and bosses count as neither short nor long range.
    return type && type->isCommonUnit() && !isLongRangeUnitTypeArray(type);
}

bool ClassType::isLongRangeUnitTypeArray(const ClassType* type) {
    // Binary search needs kLongRangeIds to stay in ascending order.
    return type && std::ranges::binary_search(kLongRangeIds, type->id());
}

// Both classes swapped at the end must be in the list, since the results of the searches are
// dereferenced unchecked.
std::vector<const ClassType*> ClassType::getUnitClassTypeArray() {
    std::vector<const ClassType*> classes;
    for (const ClassType& type : kValues) {
        const bool conjured = &type == conjure1_none || &type == conjure2_none;
        if (type.isCommonUnit() || (type.isMonster() && !conjured)) classes.push_back(&type);
    }

    // These two are listed in each other's place.
    std::iter_swap(std::ranges::find(classes, mask_timer), std::ranges::find(classes, mask_master));
    return classes;
}

std::vector<const ClassType*> ClassType::getHeroClassTypeArray() {
    return {hero_undead_none, hero_orc_none, hero_elf_none};
}

}  // namespace vh
