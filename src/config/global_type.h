#pragma once

#include "config/better_enum.h"

// Name, id, category. `p` is population. `armywall` hides `hero_self` from the lookup by id.
// clang-format off
#define VH_GLOBAL_TYPES(X) \
    X(orge, 1, unit) \
    X(pikeman, 2, unit) \
    X(shooter, 3, unit) \
    X(mask, 4, unit) \
    X(goblin, 5, unit) \
    X(knight, 6, unit) \
    X(nightmare, 7, unit) \
    X(kirin, 8, unit) \
    X(viking, 9, unit) \
    X(anubis, 40, unit) \
    X(bear, 41, unit) \
    X(spider, 42, unit) \
    X(snowman, 43, unit) \
    X(skull, 44, unit) \
    X(zombie, 45, unit) \
    X(conjure1, 46, unit) \
    X(conjure2, 47, unit) \
    X(hero_undead, 50, hero) \
    X(hero_orc, 51, hero) \
    X(hero_elf, 52, hero) \
    X(hero_self, 60, hero) \
    X(boss, 90, hero) \
    X(armywall, 60, unknown) \
    X(armyPet, 61, unknown) \
    X(zeus, 100, resource) \
    X(coin, 101, resource) \
    X(time, 102, unknown) \
    X(p, 103, resource) \
    X(medal, 104, resource) \
    X(heroitem_red, 300, resource) \
    X(heroitem_blue, 301, resource)
// clang-format on

namespace vh {

/// The kinds of things that the game counts: troop families, monsters, hero races and resources.
class GlobalType : public BetterEnum<GlobalType> {
    using Enum = GlobalType;

public:
    enum class Category { unknown, building, resource, unit, hero, equip, decoration, skill, prop };

    constexpr GlobalType(std::string_view name, int id, Category category)
        : BetterEnum(name, id), category_(category) {}

    VH_GLOBAL_TYPES(VH_ENUM_DECLARE)
    static std::span<const GlobalType> values();

    Category category() const { return category_; }
    bool isHero() const { return category_ == Category::hero; }

    /// The race that wears the equipment look with this type id, or null.
    static const GlobalType* getHeroItemOwner(int typeId);

private:
    Category category_;
};

}  // namespace vh
