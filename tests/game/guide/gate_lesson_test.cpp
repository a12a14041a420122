/*
 * Plays the lesson of map 4 for a new player who has finished maps 1 to 3. One test walks the hero
 * through both gates and follows the talk behind each. The other asks the lesson directly which
 * staged battle belongs to an object. Both go through the same shared lesson manager, whose
 * answers depend on the calls made before, so the order of the checks matters.
 */
#include "config/configs_manager.h"
#include "game/guide/model/lessons/guide_buy_high_level_unit.h"
#include "game/map/board/map_ground.h"
#include "game/map/entities/map_item_for_hero_action.h"
#include "game/map/hero/map_hero_base.h"
#include "game/map/model/map_helper.h"
#include "game/map/scene/map_layer.h"
#include "game/player/model/battle_layout.h"
#include "support/map_screen.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "ui/dialogs/my_message_box.h"

namespace vh::test {
namespace {

constexpr int kFirstGate = 521;
constexpr int kSecondGate = 522;
constexpr engine::Vec2 kFirstGateExit(1190, 576);

GuideBuyHighLevelUnit& lesson() {
    return *GuideBuyHighLevelUnit::SharedManager();
}

MapItemForHeroAction& thing(MapLayer& layer, int id) {
    MapItemForHeroAction* item = layer.getMapGround()->findItemByID(id);
    // A missing object ends the test with its id in the message, so callers can use the reference
    // without a null check.
    if (!item) throw std::runtime_error("map 4 has no object " + std::to_string(id));
    return *item;
}

/// Says yes to the gate, and waits for what is said on the other side.
void goThrough(GameDriver& game, const char* firstLine) {
    game.tap(game.waitFor<MyMessageBox>()->getButtonOk());
    game.waitForKey(firstLine, 20);
    game.wait(1);
}

SCREEN_TEST(GateLesson, MapFoursGatesLeadToTheStrongerTroopsAndTellOfThem) {
    logIn(game, {.account = "new", .patch = R"({"world": {"finished": [1, 2, 3]}})"});
    MapLayer& layer = showMap(game, 4);
    ASSERT_TRUE(lesson().canGuide());
    clearFog();

    walkTo(game, thing(layer, kFirstGate).getPosition());
    goThrough(game, "guide_highUnit_1_0");
    game.screenshot("guide/gate_story");
    skipStory(game);
    // Read only after the story is skipped, when the hero stands on the far side of the gate.
    const engine::Vec2 arrival = MapHeroBase::_currentHero->getPosition();
    EXPECT_LT(arrival.distanceTo(kFirstGateExit), 64) << "the first gate leads to its troops";
    EXPECT_FALSE(lesson().isGuideOver());

    // The map calls the gate when the hero stops on it.
    thing(layer, kSecondGate).onHeroStop();
    goThrough(game, "guide_highUnit_2_0");
    // This holds only while the second talk is open: it must be checked before the story is
    // skipped, as the flag is down again a few frames later.
    EXPECT_TRUE(lesson().isGuideOver());
    skipStory(game);
    game.runFrames(5);
    EXPECT_FALSE(lesson().isGuideOver()) << "the map takes note once the talk is over";
    EXPECT_FALSE(game.find<MyMessageBox>());
}

TEST(GateLesson, ThreeCreepsFightWithALentArmyUntilTheMapIsWon) {
    GameDriver game;
    // The own army's levels in the cases below are those expected for hero 1.
    logIn(game, {.account = "new", .heroId = 1, .patch = R"({"world": {"finished": [1, 2, 3]}})"});
    showMap(game, 4);

    struct Case {
        int object;
        int enemyLevel;
        int ownLevel;
    };
    for (const auto& [object, enemyLevel, ownLevel] :
         {Case{512, 55003, 51003}, Case{514, 55002, 51002}, Case{519, 55001, 51001}}) {
        // Filled by isFixBattle. It starts at 0 in each round, so the layout of the case before
        // can't pass for this one's.
        int layoutId = 0;
        ASSERT_TRUE(lesson().isFixBattle(object, layoutId, 1)) << object;
        // The lesson answers with a formation id, not a level: for object 512 it must be the id of
        // the layout that the config lists under level 55003.
        EXPECT_EQ(layoutId, ConfigsManager::sharedInstance()
                                .getBattleLayoutByformationLevel(enemyLevel)
                                ->formationId);
        EXPECT_TRUE(lesson().isGuideFight());
        EXPECT_EQ(lesson().getSelfFormationLevel(), ownLevel) << "an orc's";
    }
    int layoutId = 0;
    // The gate is none of the three creeps, and asking about it also drops the fight that object
    // 519 staged in the last round.
    EXPECT_FALSE(lesson().isFixBattle(kFirstGate, layoutId, 1));
    EXPECT_FALSE(lesson().isGuideFight()) << "any other encounter clears the staged battle";

    // Once the map is won, the gates are random and the creeps fight for themselves again.
    MapHelper::_mapconf[4].state = MapState::Cleared;
    EXPECT_FALSE(lesson().canGuide());
    // Object 512 had its staged battle above, so only the map's new state can explain the refusal.
    EXPECT_FALSE(lesson().isFixBattle(512, layoutId, 1));
    lesson().setGateIndex(1);
    EXPECT_FALSE(lesson().enterRandomTele());
}

}  // namespace
}  // namespace vh::test
