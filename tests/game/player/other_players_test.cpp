/*
 * Feeds JSON about other players, map entities, a viewed hero and a defence report into the models
 * and checks the army rows, unit counts, looks and rewards that come out; the last test draws
 * heroes and checks their effects. The fixture shows an empty scene and loads the configs before
 * each of its tests, while the test of formation levels needs neither. Unknown types and misplaced
 * entries are mixed in with good ones, so the exact rows and counts also show what was dropped.
 */
#include <gmock/gmock.h>

#include "assets/loading/configs_loader.h"
#include "assets/loading/resource_loader.h"
#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "battle/records/army_info.h"
#include "battle/records/hero_info.h"
#include "config/configs_manager.h"
#include "game/player/looks/equipment_effects.h"
#include "game/player/looks/unit_skeleton_factory.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/hero_info_data.h"
#include "game/player/model/war_report_data.h"
#include "support/game_driver.h"
#include "support/json_text.h"

namespace vh::test {
namespace {

using testing::ElementsAre;

// GoogleTest builds the fixture anew for each test, so no driver, scene or figure carries over
// from one test to the next.
class OtherPlayers : public testing::Test {
protected:
    void SetUp() override {
        stage = game.showEmptyScene();
        ConfigsLoader::load();
    }

    GameDriver game;
    engine::Node* stage = nullptr;
};

// Six formation entries become four rows: type 7777 and two of the three entries for 21 leave
// nothing, and the wall is added though the JSON does not list it. The hero takes level 12 from
// the top of the JSON, and 21 takes level 3 and gem 2101 from soldier_info. The row of 610 is
// filled from enemy_pet: type 2, level 4, then skill 7 at 3.
TEST_F(OtherPlayers, APvpOpponentFieldsWhatMakesSense) {
    const auto layout = BattleLayout::getBattleLayoutFromPVPJson(json(R"({"id": 2, "level": 12,
        "soldier_info": {"levels": {"21": 3}, "gems": {"21": 2101}},
        "formation": [[520, 0, 6, 2], [21, 2, 0, 1], [21, 0], [21, 0, 1], [7777, 0, 0, 0], [610, 0, 0, 0]],
        "enemy_equips": [{"item_type": 102, "look_id": 10, "attack": 5, "color": 1,
                          "transmogrification": {"t": 2, "template": {"look_id": 20}}}],
        "enemy_suit": [[99, 1, 1, 0, 0, null]],
        "enemy_spells": [{"type": 0, "id": 1201, "lv": 2}, {"id": 5}, {"type": 1, "id": 1401, "num": 3}],
        "enemy_pet": {"equippedPet": {"pet_type": 2, "level": 4}, "skills": {"7": 3}}})"));

    const ArmyInfo::Rows rows = layout->getArmyInfo()->getData();
    ASSERT_EQ(rows.size(), 4u);
    // The spells stand in the row as pairs: 1201 with its level 2, and 1401 with 1000 rather than
    // its num of 3. The entry that has only an id is left out.
    EXPECT_THAT(rows[0],
                ElementsAre(520, 12, 6, 2, 1, 0, -1, 1201, 2, 1401, 1000, -1, 20, 20, 0, 1));
    EXPECT_THAT(rows[1], ElementsAre(21, 0, 0, 1, 3, 2101));
    EXPECT_GT(rows[2][1], 0) << "the wall";
    EXPECT_THAT(rows[3], ElementsAre(610, 2, 4, 7, 3));
    // The piece's own look 10 gives way to look 20 from its transmogrification template.
    EXPECT_THAT(layout->getArmyInfo()->getHeroInfos()[0]->lookIds, ElementsAre(0, 20, 0, 0, 0));
}

TEST_F(OtherPlayers, AMapEntityBringsItsOwnFormationOrBorrowsOne) {
    const auto npc = BattleLayout::getBattleLayoutFromMapJsonPlayerData(json(R"({"player_id": -1,
        "hero_formation": [[510, 9, 6, 0, {"ap": 40, "dp": 3, "hp": 900, "eFixLookID": 12}],
                           [30, 0, 1, 1], [30, 0, 1, 2]]})"));
    const HeroInfo& hero = *npc->getArmyInfo()->getHeroInfos().at(0);
    // The object inside the hero's entry sets up the hero: ap 40 arrives as attribute 31, and
    // eFixLookID 12 fills every look slot.
    EXPECT_EQ(hero.equipAttrs.at(31), 40);
    EXPECT_THAT(hero.lookIds, testing::Each(12));
    // Units are counted by their entries, so the two for 30 give 2, while the hero's key holds 9,
    // the second number of its entry.
    EXPECT_EQ(npc->unitCounts, json(R"({"30": 2, "510": 9})"));

    // The layout is picked at random, so the expected size is worked out from it: the borrower
    // gets its rows and one more for the hero, which must come last.
    const auto configured = ConfigsManager::sharedInstance().getRandomBattleLayout();
    const auto borrowed = BattleLayout::getBattleLayoutFromMapJsonPlayerData(
        json(R"({"hero_id": 2, "level": 7})"), configured->formationId);
    const ArmyInfo::Rows rows = borrowed->getArmyInfo()->getDataNowall();
    EXPECT_EQ(rows.size(), configured->getArmyInfo()->getDataNowall().size() + 1);
    EXPECT_EQ(rows.back()[0], 520);
    EXPECT_EQ(borrowed->heroLevel, 7);
}

TEST(BossFormations, AreToldByTheirLevel) {
    EXPECT_EQ(BattleLayout::getBossTypeFromFormationLevel(10005), ClassType::boss_deathknight_lv1);
    EXPECT_EQ(BattleLayout::getBossTypeFromFormationLevel(12013), ClassType::boss_oneeye_lv2);
    // A single lower bound would not do: 10005 is a boss level but its neighbour 10006 is not, and
    // 11001 is refused although it lies between the two accepted levels.
    for (const int level : {10000, 10006, 10010, 10015, 11001}) {
        EXPECT_FALSE(BattleLayout::isBossFormation(level)) << level;
    }
}

TEST_F(OtherPlayers, TheViewerSkipsWhatHasNoPlace) {
    HeroInfoData hero;
    hero.fromJson(json(R"({"hero_id": 9, "level": 5, "formation": [[500, 0, 6, 2], [11, 0, 1]],
        "equip": [{"item_type": 101, "pos_index": 40}],
        "spell": [{"type": 0, "id": 1001, "lv": 2}, {"type": 1, "id": 1401, "pos": 7, "num": 2}],
        "soldier": {"self": {"11": 5, "7777": 1}}, "soldier_info": {"levels": {"11": 3}}})"));

    // Hero id 9 ends up as this type although the formation names 500.
    EXPECT_EQ(hero.getHeroType(), ClassType::hero_undead_none);
    // Position 40 is no equipment slot, so the piece is dropped instead of being stored.
    EXPECT_THAT(hero.equips, testing::Each(nullptr));
    EXPECT_EQ(hero.spells[7].value().count, 2);
    // Only 11 is left of the two soldier types, as 7777 is unknown; its level 3 comes from
    // soldier_info, not from the count of 5.
    ASSERT_EQ(hero.allUnits.size(), 1u);
    EXPECT_EQ(hero.allUnits[0].level, 3);
    EXPECT_THAT(hero.layout->getArmyInfo()->getHeroInfos().at(0)->spells,
                ElementsAre(1401, 1000, 1001, 2));
}

TEST_F(OtherPlayers, ADefenceReportIsTurnedToThePlayersSide) {
    WarReportData report;
    // The final false reads the report from the defender's side: the "la" rows become the enemy
    // and the two stars a loss. The two full entries for 30 are summed to 2, and the short entry
    // [600, 500] is not counted.
    report.fromJson(json(R"({"star": 2, "money": -90, "salary": -50, "record": {"v": 5,
        "la": [[30, 0, 1, 1], [900, 1, 4, 0], [30, 0, 1, 2], [600, 500]], "ra": [[20, 0, 1, 1]]}})"),
                    false);

    EXPECT_FALSE(report.isWin);
    EXPECT_THAT(TypeCountData::getIntArrayFromArray(report.enemyUnits), ElementsAre(30, 2, 900, 1));
    ASSERT_EQ(report.rewards.size(), 3u);
    EXPECT_EQ(report.rewards[2]->itemTypeId, Reward::kSalary);
}

TEST_F(OtherPlayers, HeroesShowWhatTheyWear) {
    for (const char* group : {"common", "war"}) ResourceLoader::sharedLoader()->loadGroup(group);
    const int looks[] = {1, 2, 10, 20, 30, 40, 50};

    // Both outlive the loop, so the checks after it work on the last figure: place 20, the third
    // race in suit 7 with look 50.
    Skeleton* figure = nullptr;
    const ClassType* race = nullptr;
    // Three rows of seven: place 9, for example, is the second race in suit 3, at x 420 and y 230.
    for (int place = 0; place < 21; ++place) {
        const int suit = place % 7 + 1;
        race = ClassType::getHeroClassTypeArray()[place / 7];
        figure = UnitSkeletonFactory::createHeroSkeleton(race, true);
        figure->setPosition({suit * 140, 30 + place / 7 * 200});
        figure->createAnimationPlayer("stand")->restart();
        stage->addChild(figure);

        UnitSkeletonFactory::changeHeroLook(
            race->toUnitType(), figure, std::vector(5, looks[suit - 1]), {{9, 1}, {12, 1}}, suit);
    }
    game.wait(0.4f);
    game.screenshot("player/hero_looks");

    const engine::Node* weapon = figure->getChildByTag(WeaponEffect::kTag);
    ASSERT_EQ(weapon->getChildren().size(), 2u);
    // The two weapon effects take turns, so the test waits for the second to show before it
    // expects the first to be hidden.
    game.waitUntil([&] { return weapon->getChildren()[1]->isVisible(); }, "the fire's turn");
    EXPECT_FALSE(weapon->getChildren()[0]->isVisible());

    // Without equipment the weapon's node is removed, but the suit's node stays as a hidden child.
    // Hence one check is for null and the other for visibility.
    UnitSkeletonFactory::updateHeroLook(figure, race->toUnitType(), {});
    EXPECT_FALSE(figure->getChildByTag(WeaponEffect::kTag));
    EXPECT_FALSE(figure->getChildByTag(LengendSuitEffect::kTag)->isVisible());

    UnitSkeletonFactory::changeHeroLook(race->toUnitType(), figure, {}, {}, 4);
    game.wait(2);
    EXPECT_TRUE(figure->getChildByTag(LengendSuitEffect::kTag)->isVisible());
}

}  // namespace
}  // namespace vh::test
