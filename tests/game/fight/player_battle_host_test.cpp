/*
 * Checks PlayerBattleHost, which answers a battle's questions about levels, hero rows, spells and
 * pets, against the configuration and the logged-in player. The fixture logs a player in for each
 * of its tests; a test then builds a host from a FightMode and compares its answers with the
 * player's packs or with fixed values. MapHelper::fightingID is shared static state, so the tests
 * that turn on a map set it before they ask. The last test needs no login.
 */
#include "game/fight/model/player_battle_host.h"

#include <gmock/gmock.h>

#include "battle/records/hero_info.h"
#include "config/battle_configs.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "support/player_login.h"

namespace vh::test {
namespace {

using enum ControllerType;

class PlayerBattleHostTest : public testing::Test {
protected:
    PlayerBattleHostTest() { logIn(game); }

    GameDriver game;
};

TEST_F(PlayerBattleHostTest, TheModeDecidesATroopsLevel) {
    const ClassType* ogre = ClassType::orge_none;
    const int own = UnitLevelManager::getInstance()->getUnitLevel(ogre->id());
    const int highest = BattleConfigs::sharedConfigs().getClassMaxLevel(ogre);
    MapHelper::fightingID = 6;
    // Every row carries this level, so an expected 77 means that the host passes the row's own
    // level through, and another number that it replaces it.
    constexpr int kRowLevel = 77;

    // A case without type and source is an own ogre. The mine cases show the range: a
    // mineUnitLevel of 2 is used as it is, while 999 comes back as the ogre's highest configured
    // level.
    const struct {
        const char* what;
        FightMode mode;
        bool isLeft;
        int level;
        const ClassType* type = ClassType::orge_none;
        int source = UnitSource::kOwn;
    } cases[] = {
        {"own", {.controller = Pvp}, true, own},
        {"monster", {.controller = Pvp}, true, 1, ClassType::bear_none},
        {"lent in map 6", {.controller = Map}, true, 5, ClassType::bear_none, UnitSource::kLent},
        {"special task", {.controller = Task, .taskMode = TaskMode::NoDeath}, true, 5},
        {"ordinary task", {.controller = Task}, true, own},
        {"creep", {.controller = Map}, false, MapHelper::getUnitLevel(ogre->id())},
        {"player on a map", {.controller = Map, .isAgainstPlayer = true}, false, kRowLevel},
        {"mine", {.controller = Mine, .mineUnitLevel = 2}, false, 2},
        {"deep mine", {.controller = Mine, .mineUnitLevel = 999}, false, highest},
    };
    for (const auto& each : cases) {
        const auto row = UnitInfo::create(each.type, 0, 0, each.source);
        row->level = kRowLevel;
        EXPECT_EQ(PlayerBattleHost(each.mode).getFightingLevel(*row, each.isLeft), each.level)
            << each.what;
    }
}

TEST_F(PlayerBattleHostTest, APlacedHeroBringsWhatThePlayerHas) {
    PlayerBattleHost host({.controller = Pvp});
    const auto hero = host.createPlacedHero(*player().getHeroType(), true);

    EXPECT_EQ(hero->levelOrType, player().getLevel());
    EXPECT_EQ(hero->lookIds, player().getEquippackData()->summaryEquipLook());
    EXPECT_FALSE(hero->equipAttrs.empty());
    EXPECT_EQ(hero->redItemCount, player().getBackpackData()->querryCountByType(201));

    const SpellInfo& first = *player().getSpellData()->getSpellSlots().front();
    // The list is flat, an id followed by its level, with one scroll flag for each pair: three
    // spells make six numbers and three flags.
    ASSERT_EQ(hero->spells.size(), 2 * hero->isScrollSpells.size());
    EXPECT_EQ(hero->spells.at(0), first.id);
    EXPECT_EQ(hero->spells.at(1), first.level);

    // The guide's hero comes back as the very same object, although another hero type is asked
    // for.
    host.mode = {.controller = Guide, .guideHeroInfo = hero};
    EXPECT_EQ(host.createPlacedHero(*ClassType::hero_elf_none, true), hero);
}

TEST_F(PlayerBattleHostTest, OnlyThePlayersLiveHeroIsDressedAnew) {
    const auto dress = [](const FightMode& mode) {
        const auto row = HeroInfo::create(player().getHeroType(), 1, 1);
        PlayerBattleHost(mode).refreshLeftHeroRow(*row);
        return row->equipAttrs;
    };
    const AttrMap worn = player().getEquippackData()->summaryEquipAttr();

    EXPECT_EQ(dress({.controller = Map}), worn);
    EXPECT_EQ(dress({.controller = SimuLayout}), worn);
    EXPECT_EQ(dress({.controller = Purchase, .purchaseGuideIndex = 1}), worn);
    // The second guide step dresses the hero in equipment that is neither the player's nor empty.
    EXPECT_THAT(dress({.controller = Purchase, .purchaseGuideIndex = 2}),
                testing::AllOf(testing::Ne(worn), testing::Not(testing::IsEmpty())));
    EXPECT_TRUE(dress({.controller = SimuLayout, .isLook = true}).empty());
    EXPECT_TRUE(dress({.controller = Replay}).empty());

    const auto boss = HeroInfo::create(ClassType::boss_orge_lv1, 3, 1);
    EXPECT_FALSE(PlayerBattleHost({.controller = Map}).getHeroCombatTypes(*boss, false));
}

TEST_F(PlayerBattleHostTest, BossesHaveAGradeOnlyInTheirOwnFights) {
    const PlayerBattleHost host({.controller = Map, .groupBossLevel = 102});

    MapHelper::fightingID = MapHelper::kMapGroupBossTag;
    EXPECT_EQ(host.getBossLevel(*ClassType::boss_orge_lv1), 102);
    // The mode still carries 102, but off the group boss map it does not count and the answer is
    // -1.
    MapHelper::fightingID = 8;
    EXPECT_EQ(host.getBossLevel(*ClassType::boss_orge_lv1), -1);
}

TEST_F(PlayerBattleHostTest, PetSkillsExistOnlyAtTheirLevels) {
    const PlayerBattleHost host;

    ASSERT_TRUE(host.getPetSkill(1, 1));
    EXPECT_GT(host.getPetSkill(1, 1)->coolDown, 0);
    // An unknown level or pet gives an empty result, not the nearest skill, so callers must test
    // it before use.
    EXPECT_FALSE(host.getPetSkill(1, 0));
    EXPECT_FALSE(host.getPetSkill(1, 999));
    EXPECT_FALSE(host.getPetSkill(999, 1));
}

TEST(PlayerBattleHost, TheSpellWaitOutlivesTheFight) {
    // Each line makes a new host, so the wait has to live outside the object. This first check
    // holds only while nothing in the process has set the wait.
    EXPECT_EQ(PlayerBattleHost().getSpellWaitTime(), BattleHost::kFirstSpellWaitTime);
    PlayerBattleHost().setSpellWaitTime(2.5f);
    EXPECT_EQ(PlayerBattleHost().getSpellWaitTime(), 2.5f);
}

}  // namespace
}  // namespace vh::test
