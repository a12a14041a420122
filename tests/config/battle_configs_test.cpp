/*
 * Loads small tables from JSON into a `BattleConfigs` and checks what its lookups give back, above
 * all where the table has a gap. For each kind of record the tests pin which level, class or
 * default steps in, and where the answer is null instead. Callers depend on that difference,
 * because they may only dereference what is sure to fall back.
 */
#include "config/battle_configs.h"

#include <gmock/gmock.h>

#include "util/json_util.h"

namespace vh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Uses an instance of its own instead of `sharedConfigs`, so no test sees the tables of another.
// The war tables stay empty unless a test loads them itself.
BattleConfigs withUnits(std::string_view json) {
    BattleConfigs configs;
    configs.loadUnitTables(JsonUtil::parse(json).value());
    return configs;
}

TEST(BattleConfigs, AMissingLevelOrClassFallsBack) {
    BattleConfigs configs = withUnits(R"({
        "wrd_l": {"10": {"grade": {"1": {"hp": 10}}},
                  "13": {"grade": {"1": {"hp": 131, "ak_type_id": 7}, "2": {"hp": 132}, "9": {}}},
                  "20": {"grade": {"3": {}}}, "16": {"grade": {"1": {}}}},
        "hero_l": {"510": {"v": {"5": {"hp": 500, "mpr": 1.5, "leaderPower": 90}}}, "7": {}}})");

    EXPECT_EQ(configs.getClassConfig(ClassType::orge_claw, 2)->hp, 132);
    // An absent level falls back to the first one, not to the nearest: level 7 gives 131, although
    // level 2 is there.
    EXPECT_EQ(configs.getClassConfig(ClassType::orge_claw, 7)->hp, 131);
    EXPECT_EQ(configs.getClassConfig(ClassType::orge_claw, 1)->attackType, nullptr);
    // The kirin has no record with hit points of its own here and gets those of class 10.
    EXPECT_EQ(configs.getClassConfig(ClassType::kirin_none, 3)->hp, 10);
    // With no first level to fall back on, the answer is null, and below the highest level counts
    // as 1.
    EXPECT_EQ(configs.getClassConfig(ClassType::pikeman_none, 2), nullptr);
    EXPECT_EQ(configs.getClassConfig(ClassType::hero_orc_none, 0)->classType, ClassType::orge_none);
    EXPECT_EQ(configs.getClassConfig(ClassType::hero_elf_none, 1), nullptr);
    // The highest key counts, even though level 9 is empty and 3 to 8 are absent.
    EXPECT_EQ(configs.getClassMaxLevel(ClassType::orge_claw), 9);
    EXPECT_EQ(configs.getClassMaxLevel(ClassType::pikeman_none), 1);

    const HeroClassConfig& orc = *configs.getHeroClassConfig(ClassType::hero_orc_none);
    EXPECT_EQ(orc.atLevel(5).hp, 500);
    EXPECT_EQ(orc.atLevel(5).mpRecover, 1.5f);
    // Unlike troops, a hero has no level to fall back on: an absent one reads as zero.
    EXPECT_EQ(orc.atLevel(6).hp, 0);
    EXPECT_EQ(orc.hp, 0) << "the shared record is left alone";

    // Comes last, as it throws away the loaded levels. The wall has values that do not come from a
    // table and survive.
    configs.reset();
    EXPECT_EQ(configs.getClassConfig(ClassType::orge_claw, 1), nullptr);
    EXPECT_EQ(configs.getClassConfig(ClassType::wall_none, 1)->height, 6);
}

TEST(BattleConfigs, TheGradesOfABossMergeAndOnlyTheMainListDrops) {
    const BattleConfigs configs = withUnits(R"({
        "boss_l": [{"id": 903, "grade": 2, "hp": 200, "box": 1702, "suit_fragments": [{"suit_id": 4}]},
                   {"id": 903, "grade": 1, "hp": 100, "box": 1701, "gem": 301},
                   {"id": 912, "grade": 1, "box": 1}, {"id": 999}, {"id": 600}],
        "gvg_boss_l": [{"id": 901, "grade": 1, "box": 1703}]})");

    const BossClassConfig& medusa = *configs.getBossClassConfig(ClassType::boss_medusa_lv1);
    EXPECT_EQ(medusa.atLevel(1).hp, 100);
    // Beyond the table the highest grade counts, not the last one listed, which is grade 1 here.
    EXPECT_EQ(medusa.atLevel(9).hp, 200);
    // An object without any grades has to take the call too.
    EXPECT_NO_FATAL_FAILURE(BossClassConfig().initLevelConfig(1));

    const BossDropsConfig& drops = *configs.getBossDropsConfig(ClassType::boss_medusa_lv1);
    // The drops of both grades are gathered in the order of the rows, so 1702 comes before 1701.
    EXPECT_THAT(drops.boxes, ElementsAre(1702, 1701));
    EXPECT_THAT(drops.gems, ElementsAre(301));
    EXPECT_EQ(drops.suitId, 4);
    EXPECT_EQ(configs.getBossDropsConfig(ClassType::boss_oneeye_lv2), nullptr);
    EXPECT_EQ(configs.getBossDropsConfig(ClassType::boss_orge_lv1), nullptr);
    // The ids 999 and 600 in the boss list do no harm to the wall's record.
    EXPECT_EQ(configs.getClassConfig(ClassType::wall_none, 1)->hp, 100);
}

TEST(BattleConfigs, FactorsProjectilesAndLooksHaveTheirDefaults) {
    BattleConfigs configs = withUnits(R"({"attr_x_y": {"7": {"x": 5, "y": 0.5}}})");
    configs.loadWarTables(JsonUtil::parse(R"({
        "aa_l": [[1, 2, 3, 4], [5]],
        "weapon_l": [{"t": "shooter_none", "x": 0.5}, {"t": "nobody"}],
        "equipSkin_l": [[{"t": 1200, "v": [{"b": 3}]}, {"t": 2500, "g_id": 2}]]})")
                              .value());

    EXPECT_EQ(configs.getAttackTrigerMax(7, 10), 10);
    // Without an entry in "attr_x_y" the limit is so high that it hardly matters.
    EXPECT_EQ(configs.getAttackTrigerMax(8, 10), 999999);
    // The attack type picks the row and the defence type the column, here the third value of the
    // first row. Outside the table, or without an attack type, the factor is 0.
    EXPECT_EQ(configs.getAttackToDefenceData(AttackType::at_sword, DefenceType::dt_element), 3);
    EXPECT_EQ(configs.getAttackToDefenceData(AttackType::at_explode, DefenceType::dt_metal), 0);
    EXPECT_EQ(configs.getAttackToDefenceData(nullptr, DefenceType::dt_fur), 0);
    // The goblin has no entry and uses the shooter's.
    EXPECT_EQ(configs.getThrownConfig(ClassType::goblin_none)->x, 0.5f);

    EXPECT_EQ(configs.getHeroSuitEquips(GlobalType::hero_elf, 2).at(0).typeId, 2500);
    // Group 4 is not in the table, so the entry without a "g_id" steps in. Its skin names no
    // attach index, which reads as -1. A hero without a list gets nothing, as the last check
    // shows.
    EXPECT_EQ(
        configs.getHeroSuitEquips(GlobalType::hero_elf, 4).at(0).skin.entries.at(0).attachIndex,
        -1);
    EXPECT_THAT(configs.getHeroSuitEquips(GlobalType::hero_orc, 0), IsEmpty());
}

TEST(BattleConfigs, OnlyLockedTroopsWithinTheirLevelsAreOnSale) {
    const BattleConfigs configs = withUnits(R"({"wrd_l": {
        "13": {"grade": {"1": {"purchase": {"cost": 5, "level_lower": 3, "level_upper": 9}}}},
        "23": {"grade": {"1": {"purchase": {"cost": 5, "level_lower": 1, "level_upper": 3}}}},
        "33": {"grade": {"1": {"purchase": {"cost": 5, "level_lower": 4, "level_upper": 9}}}},
        "43": {"grade": {"1": {"purchase": {"cost": 5, "level_lower": 1, "level_upper": 9}}}},
        "53": {"grade": {"1": {"purchase": {"level_lower": 1, "level_upper": 9}}}}}})");

    // At level 3 both bounds count as inside, so 13 (3 to 9) and 23 (1 to 3) are on sale. 33
    // starts at 4, 43 is already unlocked, and 53 has no cost. The order is checked too, with 23
    // first.
    EXPECT_THAT(configs.getBuyableSeniorUnits(3, [](int id) { return id == 43; }),
                ElementsAre(ClassType::pikeman_royal, ClassType::orge_claw));
}

TEST(SpellConfig, ReadsFramesAsSecondsAndClampsLevels) {
    const BattleConfigs configs = withUnits(R"({"spell_l": [
        {"t": 1102, "cd": 12, "dura": 45, "ak_timing": 15, "lt": 1, "is_positive": true,
         "scroll_unlock_lv": 4, "v": [{"mp": 10, "rg_r": 1}, {"mp": 20, "rg_r": 2}]},
        {"t": 1400, "v": [{"cost_mp": 5, "mp": 40}]},
        {"t": 1549, "is_positive": true}, {"t": 1109}]})");

    const SpellConfig& roar = *configs.getSpellConfig(1102);
    // At 30 frames a second, 45 frames are 1.5 seconds and 15 are 0.5.
    EXPECT_FLOAT_EQ(roar.duration, 1.5f);
    EXPECT_FLOAT_EQ(roar.attackTiming, 0.5f);
    EXPECT_EQ(roar.heroKind, GlobalType::hero_orc);
    EXPECT_TRUE(roar.isDrag());
    EXPECT_EQ(roar.scrollUnlockLevel, 0) << "it has no scroll price";
    EXPECT_EQ(roar.getMp(1), 10);
    // Levels count from 1. Both 0 and 99 are outside the table and read the last level.
    EXPECT_EQ(roar.getMp(0), 20);
    EXPECT_EQ(roar.getRange(99), 2);

    const SpellConfig& purge = *configs.getSpellConfig(1400);
    // Where "cost_mp" is given it is the price, and "mp" becomes the amount restored.
    EXPECT_EQ(purge.getMp(1), 5);
    EXPECT_EQ(purge.getLevelConfig(1).mpRestored, 40);
    EXPECT_TRUE(purge.usableWhenSuspended);
    EXPECT_FALSE(purge.isAttack());

    // The flag in the table does not decide this alone: 1549 is marked positive and still is not.
    EXPECT_FALSE(configs.getSpellConfig(1549)->isPositive());
    // The table does not decide which spells exist. 1109 is listed and yet unknown, while 1000 is
    // not listed and still has a record.
    EXPECT_EQ(configs.getSpellConfig(1109), nullptr);
    EXPECT_EQ(configs.getSpellConfig(1000)->getRange(1), 0) << "no levels, and no crash";
}

}  // namespace
}  // namespace vh
