#pragma once

#include <vector>

#include "config/better_enum.h"

// `wall_none` shares its id with `hero_self_none` and, being later, is the one found by id.
// clang-format off
#define VH_CLASS_TYPES(X) \
    X(orge_none, 10) X(orge_steal, 11) X(orge_shield, 12) \
    X(orge_claw, 13) X(orge_rogue, 14) X(orge_hammer, 15) \
    X(pikeman_none, 20) X(pikeman_shield, 21) X(pikeman_sting, 22) \
    X(pikeman_royal, 23) X(pikeman_armor, 24) X(pikeman_pike, 25) \
    X(shooter_none, 30) X(shooter_sting, 31) X(shooter_arrow, 32) \
    X(shooter_shit, 33) X(shooter_handgun, 34) X(shooter_poison, 35) \
    X(mask_none, 40) X(mask_heal, 41) X(mask_speed, 42) \
    X(mask_timer, 43) X(mask_saga, 44) X(mask_master, 45) \
    X(goblin_none, 50) X(goblin_multi, 51) X(goblin_crazy, 52) \
    X(goblin_nipple, 53) X(goblin_incisor, 54) X(goblin_missile, 55) \
    X(knight_none, 60) X(knight_dizzy, 61) X(knight_shield, 62) \
    X(knight_storm, 63) X(knight_blade, 64) X(knight_barbarian, 65) \
    X(nightmare_none, 70) X(kirin_none, 80) X(viking_none, 90) \
    X(anubis_none, 400) X(anubis_lv1, 401) X(bear_none, 410) X(spider_none, 420) \
    X(snowman_none, 430) X(skull_none, 440) X(zombie_none, 450) \
    X(conjure1_none, 460) X(conjure2_none, 470) \
    X(hero_undead_none, 500) X(hero_orc_none, 510) X(hero_elf_none, 520) \
    X(hero_self_none, 600) \
    X(boss_blacksmith_lv1, 900) X(boss_blacksmith_lv2, 910) \
    X(boss_orge_lv1, 901) X(boss_orge_lv2, 911) \
    X(boss_oneeye_lv1, 902) X(boss_oneeye_lv2, 912) \
    X(boss_medusa_lv1, 903) X(boss_medusa_lv2, 913) \
    X(boss_deathknight_lv1, 904) \
    X(wall_none, 600) X(pet_none, 610) X(pumpkin_none, 700) X(blacksmith_none, 800)
// clang-format on

namespace vh {

class GlobalType;

/// The classes of battle units: troops (families of ten ids), monsters, heroes, bosses (kind in the
/// last digit, level in the tens), the wall and pets. Written `ClassType::orge_none`, a pointer.
class ClassType : public BetterEnum<ClassType> {
    using Enum = ClassType;

public:
    using BetterEnum::BetterEnum;

    VH_CLASS_TYPES(VH_ENUM_DECLARE)
    static std::span<const ClassType> values();

    bool isCommonUnit() const { return idWithin(10, 99); }
    bool isMonster() const { return idWithin(400, 499); }
    bool isBoss() const { return idWithin(900, 999); }
    bool isWall() const { return this == wall_none; }
    bool isPet() const { return this == pet_none; }
    /// True for bosses too.
    bool isHero() const;
    bool isBufferUnit() const;

    /// 1 or 2 for a boss, 1 for every other class.
    int getBossLeve() const { return isBoss() ? id() / 10 % 10 + 1 : 1; }
    bool isBossBlacksmith() const { return isBossOfKind(0); }
    bool isBossOrge() const { return isBossOfKind(1); }
    bool isBossOneeye() const { return isBossOfKind(2); }
    bool isBossMedusa() const { return isBossOfKind(3); }
    bool isBossDeathknight() const { return isBossOfKind(4); }

    /// The family, monster kind or hero kind; null for the camp's pumpkin and blacksmith.
    const GlobalType* toUnitType() const;

    // Families, sizes and reach. All are false for null.
    static bool isOrcTypeArray(const ClassType* type) { return isOfFamilies(type, 1, 1); }
    static bool isSoldierTypeArray(const ClassType* type) { return isOfFamilies(type, 2, 2); }
    static bool isShootTypeArray(const ClassType* type) { return isOfFamilies(type, 3, 3); }
    static bool isMaskTypeArray(const ClassType* type) { return isOfFamilies(type, 4, 4); }
    static bool isGoblinTypeArray(const ClassType* type) { return isOfFamilies(type, 5, 5); }
    static bool isKnightTypeArray(const ClassType* type) { return isOfFamilies(type, 6, 6); }
    static bool isNightMareTypeArray(const ClassType* type) { return isOfFamilies(type, 7, 7); }
    static bool isKirinTypeArray(const ClassType* type) { return isOfFamilies(type, 8, 8); }
    static bool isVikingTypeArray(const ClassType* type) { return isOfFamilies(type, 9, 9); }
    static bool isSmallUnitTypeArray(const ClassType* type) { return isOfFamilies(type, 1, 4); }
    static bool isMidUnitTypeArray(const ClassType* type) { return isOfFamilies(type, 5, 6); }
    static bool isBigUnitTypeArray(const ClassType* type) { return isOfFamilies(type, 7, 9); }
    static bool isShortRangeUnitTypeArray(const ClassType* type);
    static bool isLongRangeUnitTypeArray(const ClassType* type);

    /// Troops and monsters in display order, without the conjured classes.
    static std::vector<const ClassType*> getUnitClassTypeArray();
    static std::vector<const ClassType*> getHeroClassTypeArray();

private:
    bool idWithin(int first, int last) const { return id() >= first && id() <= last; }
    bool isBossOfKind(int kind) const { return isBoss() && id() % 10 == kind; }

    static bool isOfFamilies(const ClassType* type, int first, int last) {
        return type && type->idWithin(first * 10, last * 10 + 9);
    }
};

}  // namespace vh
