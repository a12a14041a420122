/*
 * Checks the lookups and classifications of the enumeration objects, which are compared by address
 * and found by id or by name. Several of the expectations pin down exceptions, such as shared ids,
 * a hero name that is not a hero, and a gap in an id range, which a tidier rule would break.
 */
#include <gtest/gtest.h>

#include "config/class_type.h"
#include "config/global_type.h"
#include "config/map_item_type.h"

namespace vh {
namespace {

TEST(Enumerations, TheLaterValueHidesTheEarlierOneOfItsId) {
    // Id 600 finds wall_none, yet hero_self_none remains reachable through its name.
    EXPECT_EQ(ClassType::Get(600), ClassType::wall_none);
    EXPECT_EQ(ClassType::Get("hero_self_none"), ClassType::hero_self_none);
    EXPECT_EQ(GlobalType::Get(60), GlobalType::armywall);
    EXPECT_EQ(MapItemType::Get("creep")->faction(), MapFactionType::creep);
    EXPECT_EQ(MapItemType::Get("enemycamp")->faction(), MapFactionType::enemy);
    EXPECT_EQ(ClassType::Get(16), nullptr);
    EXPECT_EQ(ClassType::Get("dragon"), nullptr);

    // The map must tell its keys apart by more than the id, or one of these two entries would be
    // lost.
    const EnumMap<ClassType, int> both = {{ClassType::wall_none, 1},
                                          {ClassType::hero_self_none, 2}};
    EXPECT_EQ(both.size(), 2u);
}

TEST(Enumerations, AClassKnowsItsKind) {
    struct Case {
        const ClassType* type;
        const GlobalType* kind;
        bool isHero;
        int bossLevel;
    };
    // Bosses count as heroes, while hero_self_none does not and belongs to armywall. A class
    // without a kind gives null, and a boss level of 1 is also the answer for classes that are no
    // boss.
    for (const Case& c : std::vector<Case>{
             {ClassType::viking_none, GlobalType::viking, false, 1},
             {ClassType::anubis_lv1, GlobalType::anubis, false, 1},
             {ClassType::hero_elf_none, GlobalType::hero_elf, true, 1},
             {ClassType::boss_medusa_lv2, GlobalType::boss, true, 2},
             {ClassType::hero_self_none, GlobalType::armywall, false, 1},
             {ClassType::pumpkin_none, nullptr, false, 1},
         }) {
        SCOPED_TRACE(c.type->name());
        EXPECT_EQ(c.type->toUnitType(), c.kind);
        EXPECT_EQ(c.type->isHero(), c.isHero);
        EXPECT_EQ(c.type->getBossLeve(), c.bossLevel);
    }
    EXPECT_TRUE(ClassType::boss_orge_lv2->isBossOrge());
    EXPECT_FALSE(ClassType::orge_steal->isBossOrge());
}

TEST(Enumerations, TheTroopListSwapsTwoMasksAndSplitsByReach) {
    const auto classes = ClassType::getUnitClassTypeArray();
    // Asserted, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(classes.size(), 46u);
    EXPECT_EQ(classes[21], ClassType::mask_master);
    EXPECT_EQ(classes[23], ClassType::mask_timer);

    // 22 + 17 is 39, so at least 7 of the 46 classes count as neither short nor long range.
    EXPECT_EQ(std::ranges::count_if(classes, ClassType::isShortRangeUnitTypeArray), 22);
    EXPECT_EQ(std::ranges::count_if(classes, ClassType::isLongRangeUnitTypeArray), 17);
    EXPECT_TRUE(ClassType::isLongRangeUnitTypeArray(ClassType::knight_storm));
}

TEST(Enumerations, HeroItemIdsHaveAGapAt1499) {
    EXPECT_EQ(GlobalType::getHeroItemOwner(1498), GlobalType::hero_elf);
    // 1499 has no owner although its neighbours on both sides do, so the ranges cannot simply be
    // joined.
    EXPECT_EQ(GlobalType::getHeroItemOwner(1499), nullptr);
    EXPECT_EQ(GlobalType::getHeroItemOwner(1500), GlobalType::hero_undead);
    EXPECT_EQ(GlobalType::getHeroItemOwner(2499), GlobalType::hero_orc);
}

}  // namespace
}  // namespace vh
