/*
 * Plays the lesson that lends a legend suit to a hero who has just reached level 10. Its path is a
 * story, a guided fight, a second story with a tour of the bag, a third story with another fight,
 * and a farewell. Each helper covers one leg and waits for the screen that the leg before it leads
 * to, so they work only in this order. The lesson manager and the blackboard are shared, and the
 * tests read the lesson's progress from them.
 */
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/fight/map_fights.h"
#include "game/fight/purchase/purchase_fight_controller.h"
#include "game/guide/lessons/purchase_guide_mgr.h"
#include "game/guide/widgets/guid_layer.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/heroes/backpack/bp_lengend_grid.h"
#include "game/heroes/backpack/lengend_item_grid.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/items/tables/item_configs.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_units_data.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/level/level_dialog.h"
#include "game/map_ui/level/level_reward.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/map_ui/missions/map_task_result.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/hero_data.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "support/map_screen.h"
#include "support/model_fixture.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "ui/dialogs/esc_helper.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/widgets/my_tab_btn.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_notify_button.h"

namespace vh::test {
namespace {

PurchaseGuideMgr& lesson() {
    return *PurchaseGuideMgr::SharedManager();
}

class PurchaseLessonStart : public ModelTest {};

TEST_F(PurchaseLessonStart, OnlyTheLevelUpToTenStartsIt) {
    // The levels on both sides of 10 show that neither an earlier nor a later level-up starts the
    // lesson.
    for (const auto& [level, starts] : {std::pair{9, false}, {10, true}, {11, false}}) {
        // Without the reset, the lesson started at level 10 would still be active when level 11 is
        // tried.
        lesson().reset();
        // levelUp() takes no argument, so the level has to be set first.
        player().getHeroData()->setHeroLevel(level);
        lesson().levelUp();
        EXPECT_EQ(lesson().isActive(), starts) << "at level " << level;
    }
}

/// A new player's hero who has just won his tenth level in a fight on the map.
MapLayer& reachLevelTen(GameDriver& game) {
    logIn(game, {.account = "new", .patch = R"({"hero": {"level": 10}})"});
    // The account is created at level 10 already; this flag makes the map treat the level as just
    // won, and must be set before the map opens.
    blackboard().putValue(MyProtocal::kFightUpLevel, true);
    MapLayer& layer = openMap(game);
    game.waitUntil(
        [&] {
            // Any story in the way is skipped on each poll, or the level dialog might not come up
            // in time.
            skipStory(game);
            return game.find<LevelDialog>() != nullptr;
        },
        "the level dialog", 30);
    EXPECT_TRUE(lesson().isActive());
    // The back key is the lesson's from now on: the level and what it brings are tapped away.
    while (game.find<LevelDialog>() || game.find<LevelReward>()) {
        // Gives each dialog time to appear before the tap meant to close it.
        game.wait(1.5f);
        game.tap(engine::Vec2(480, 320));
    }
    return layer;
}

/// The lesson's story that begins with that line, told to its end.
void hearStory(GameDriver& game, const char* firstLine, const std::string& picture = {}) {
    game.waitForKey(firstLine, 30);
    game.wait(1);
    // An empty name means that no picture is taken.
    if (!picture.empty()) game.screenshot(picture);
    skipStory(game);
}

/// Through the raiders' talk, and a won fight, back onto the map.
void winGuidedFight(GameDriver& game, const std::string& picture = {}) {
    waitForScene(game, SceneType::Fight);
    game.waitUntil(
        [&] {
            // The talk is over once the fight has its preparation screen. Until then each poll
            // taps the talk onward and runs ten frames for it to react.
            const WarController* fight = WarController::getCurrentWarController();
            if (fight && fight->getPrepareUI()) return true;
            game.tap(engine::Vec2(480, 320));
            game.runFrames(10);
            return false;
        },
        "the end of the raiders' talk", 60);
    auto& fight = awaitPreparation<PurchaseFightController>(game);
    if (!picture.empty()) game.screenshot(picture);
    startBattle(game, fight);
    // Breaking the enemy's wall decides the battle without playing it out.
    breakWall(game, fight.getEnemyArmy());
    WarResultDialog& result = awaitResult(game);
    game.tap(result.getConfirmBtn());
    waitForScene(game, SceneType::Map);
}

GuidLayer& awaitMask(GameDriver& game) {
    game.waitUntil([&] { return game.find<GuidLayer>() != nullptr; }, "the lesson's mask", 30);
    return *game.find<GuidLayer>();
}

// Leads from the mask on the map to the revealed pieces and leaves the bag open, so the caller has
// to close it. The lesson's step goes from 0 to 1 when the bag opens and stands at 3 after the
// reveal.
BackpackDialog& tourTheBag(GameDriver& game, bool pictures = true) {
    awaitMask(game);
    game.wait(1);
    if (pictures) game.screenshot("guide/purchase_bag_button");
    EXPECT_EQ(lesson().getBagStep(), 0);

    // The back key is the lesson's too: the map does not ask whether to leave the game.
    game.backKey();
    // A question box would need some frames to show up, so its absence is checked only after ten.
    game.runFrames(10);
    EXPECT_FALSE(game.find<MyMessageBox>());
    EXPECT_EQ(lesson().getBagStep(), 0);

    game.tap(PvEMapMenu::current()->getBackpackBtn());
    BackpackDialog& bag = *game.waitFor<BackpackDialog>();
    // A dialog that is still opening is not in its normal state; the tab is tapped only after
    // that.
    game.waitUntil([&] { return bag.getState() == MyWidgetLayer::State::Normal; }, "the bag");
    game.wait(0.5f);
    if (pictures) game.screenshot("guide/purchase_legend_tab");
    EXPECT_EQ(lesson().getBagStep(), 1);

    game.tap(bag.getMyTab()->getMyTabBtnsArray()[BackpackDialog::kLegendTab].get());
    // Waits for step 3 directly, since the reveal runs on its own after the tap on the tab.
    game.waitUntil([] { return lesson().getBagStep() == 3; }, "the pieces' reveal", 30);
    game.wait(0.5f);
    if (pictures) game.screenshot("guide/purchase_legend_pieces");
    return bag;
}

SCREEN_TEST(PurchaseLesson, TheHeroTriesALegendSuitInTwoFightsAndGivesItBack) {
    reachLevelTen(game);
    hearStory(game, "purchase_map_1_0", "guide/purchase_story");
    winGuidedFight(game, "guide/purchase_first_fight");
    // Counts the guided fights won: 1 after the first, 2 after the second.
    EXPECT_EQ(blackboard().getValue<int>(MyProtocal::kPurchaseGuideIndex), 1);

    hearStory(game, "purchase_map_2_0");
    BackpackDialog& bag = tourTheBag(game);

    // While the lesson runs, the legend tab's fifth suit is the one it lends, piece by piece.
    BpLengendGrid* grid = bag.getLengendGrid();
    ASSERT_TRUE(grid);
    // This list counts from 0 while part ids count from 1, so piece 3 is compared with entry 2.
    const auto& lent = player().getLengendpackData()->getGuideLengendItems();
    // Without this flag the loop would pass even if no piece of the fifth suit were shown.
    bool found = false;
    for (const LengendItemGrid* cell : game.findAll<LengendItemGrid>(&bag)) {
        // Looks only at parts 1 to 5 of the fifth suit.
        if (cell->getSuitId() != 5 || cell->getPartId() > 5) continue;
        found = true;
        EXPECT_EQ(cell->getData(), lent.at(cell->getPartId() - 1)) << "piece " << cell->getPartId();
        // The pieces are only lent, and must not be marked as worn.
        EXPECT_FALSE(cell->isWornMarkShown());
    }
    EXPECT_TRUE(found) << "the fifth suit is in sight";

    game.tap(bag.getCloseBtn());
    game.waitUntilGone<BackpackDialog>();
    hearStory(game, "purchase_map_3_0");
    winGuidedFight(game);
    EXPECT_EQ(blackboard().getValue<int>(MyProtocal::kPurchaseGuideIndex), 2);

    // The smoke takes the suit back, under a mask that lets nothing through.
    awaitMask(game);
    game.wait(0.3f);
    game.screenshot("guide/purchase_smoke");
    hearStory(game, "purchase_map_4_0", "guide/purchase_farewell");

    game.waitUntil([&] { return !lesson().isActive(); }, "the lesson's end");
    // Leaves two frames for the mask to be taken off the scene once the lesson has ended.
    game.runFrames(2);
    EXPECT_FALSE(game.find<GuidLayer>()) << "no mask is left";
    EXPECT_FALSE(EscHelper::shareHelper()->isGuide());
    EXPECT_EQ(game.network().count("MapBattleResult"), 0) << "the guided fights report nothing";

    // The map's own steps go on where the lesson took over: the new troops' fight of level 10.
    waitForScene(game, SceneType::Fight);
    // The cast gives null for any other kind of fight, so this checks which fight was opened.
    EXPECT_NE(dynamic_cast<TaskFightController*>(WarController::getCurrentWarController()),
              nullptr);
}

TEST(PurchaseLesson, AMapWonMeanwhileShowsItsVictoryWhenTheLessonEnds) {
    GameDriver game;
    logIn(game, {.account = "new", .patch = R"({"hero": {"level": 9}})"});
    showMap(game);
    HeroData& hero = *player().getHeroData();
    // One point short of the next level, so whatever experience the map's reward brings lifts the
    // hero from 9 to 10.
    hero.setHeroExp(ItemConfigs::sharedConfigs().getMaxHeroXp(hero.getHeroLevel()) - 1);
    // Back from the fight that took the map's last camp: its reward brings level 10.
    for (const auto& condition : MapHelper::_mapInfo.winConditions) {
        // Conditions without the flag give an empty list and are passed over. The loop keeps the
        // temporary vector alive until it ends.
        for (const int id : condition.flag ? condition.troopIds : std::vector<int>{}) {
            MapData::instance().getUnitsData()->setUnitState(id, MapUnitState::Defeated);
        }
    }
    // The map is opened only now, so that it finds its win conditions already met.
    openMap(game);
    game.waitUntil(
        [&] {
            skipStory(game);
            // The reward shows cards as well as a story, and both stand between the map and the
            // level dialog.
            skipCards(game);
            return game.find<LevelDialog>() != nullptr;
        },
        "the level of the map's reward", 60);
    ASSERT_TRUE(lesson().isActive());
    while (game.find<LevelDialog>() || game.find<LevelReward>()) {
        game.wait(1.5f);
        game.tap(engine::Vec2(480, 320));
    }

    hearStory(game, "purchase_map_1_0");
    winGuidedFight(game);
    hearStory(game, "purchase_map_2_0");
    // The bag must be closed before the next story can be heard; the pictures were already taken
    // in the test above.
    game.tap(tourTheBag(game, false).getCloseBtn());
    hearStory(game, "purchase_map_3_0");
    winGuidedFight(game);
    hearStory(game, "purchase_map_4_0");

    // The victory had to wait for the whole lesson: it appears only now, with the lesson over and
    // its mask gone.
    game.waitFor<MapTaskResult>(20);
    EXPECT_FALSE(lesson().isActive());
    EXPECT_FALSE(game.find<GuidLayer>());
}

}  // namespace
}  // namespace vh::test
