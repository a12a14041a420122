/*
 * Plays the last stretch of the road on the local server: from a written-down account in the camp,
 * by way of the boss rush's hall and the atlas, across map 6 with its four lent-gem fights and one
 * task fight, to the victory's gem and the shop's lesson. The helpers run in one fixed order, each
 * picking up in the scene where the one before has stopped. What they share is the running game
 * itself, reached through the driver and the current scene's singletons, so that none of them can
 * be moved or left out alone.
 */
#include "core/scene/scene_manager.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/hud/page_toggle_button.h"
#include "game/camp/hud/page_toggle_buttons.h"
#include "game/fight/map_fights.h"
#include "game/fight/task/task_fight_controller.h"
#include "game/guide/gem_inlay_steps.h"
#include "game/guide/model/lessons/guide_arms_in_map56.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/guide/widgets/new_bie_guide_soldier_gem.h"
#include "game/map/cards/card_dialog.h"
#include "game/map/model/map_helper.h"
#include "game/map_ui/boards/enemy_board.h"
#include "game/map_ui/level/level_dialog.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/map_ui/minimap/mini_map.h"
#include "game/map_ui/objects/pickup_dialog.h"
#include "game/map_ui/objects/pumpkin_task_dialog.h"
#include "game/map_ui/overview/outline_content.h"
#include "game/map_ui/overview/outline_item.h"
#include "game/map_ui/overview/outline_map.h"
#include "game/map_ui/story/dialog_layer.h"
#include "game/player/model/data_manager.h"
#include "game/shop/dialog/shop_dialog.h"
#include "journeys/road_steps.h"
#include "support/campaign_steps.h"
#include "support/local_server.h"
#include "support/map_screen.h"
#include "support/player_login.h"
#include "support/scene_stand_ins.h"
#include "support/screen_test.h"
#include "ui/widgets/rect_notify_button.h"
#include "ui/widgets/rect_text_button.h"

namespace vh::test {
namespace {

using engine::Vec2;

/// The player as the blacksmith's lesson leaves him at level 10: home from the boss rush, the
/// helmet of level 6 identified and worn, Amber Dunes still to walk, and level 2's gift still kept.
constexpr const char* kAtAmberDunes = R"({
    "hero": {"level": 10, "exp": 72, "name": "Mira", "population": 524},
    "player_info": {"money": 22150, "money_max": 56000, "zeus": 148, "medal": 6, "task0": [1]},
    "world": {"map_id": 4000, "common_map_id": 6, "finished": [1, 2, 3, 4, 5, 14],
              "action_points": 145},
    "soldiers": {"10": {"num_in_camp": 0, "num_in_hero": 20},
                 "20": {"num_in_camp": 0, "num_in_hero": 1},
                 "30": {"num_in_camp": 0, "num_in_hero": 1}},
    "soldiers_gift": {"10": {"num_in_camp": 0, "num_in_hero": 13},
                      "20": {"num_in_camp": 0, "num_in_hero": 1},
                      "21": {"num_in_camp": 0, "num_in_hero": 0},
                      "30": {"num_in_camp": 0, "num_in_hero": 0},
                      "31": {"num_in_camp": 0, "num_in_hero": 3},
                      "40": {"num_in_camp": 0, "num_in_hero": 0}},
    "soldier_levels": {"10": {"level": 1}, "20": {"level": 1}, "30": {"level": 1}},
    "spells": {"1200": {"defence_state": 0, "level": 1, "state": 0},
               "1201": {"defence_state": -1, "level": 1, "state": 1},
               "1204": {"defence_state": -1, "level": 1, "state": 3}},
    "wboss": {"boss_info": {"900": {"level": 2}}, "is_map_valid": true, "map_data": {"boss_id": 900,
              "buy_cost_base": 50, "buy_times": 0, "enter_times": 1, "limit_times": 2}},
    "pets": [{"equipped": true, "exp": 323, "id": 1, "level": 4, "pet_type": 1, "products": null,
              "skills": [{"level": 1, "type": 1}, {"level": 1, "type": 16}]}],
    "items": {
        "equip": {
            "worn_sword": {"item_type": 101, "level": 1, "init_level": 1, "color": 0, "look_id": 10,
                "gem": 0, "operate_state": 3, "pos_index": 0,
                "attrs": {"base": [{"id": 31, "value": 24}], "common": [], "special": []}},
            "helmet6": {"item_type": 102, "level": 6, "init_level": 6, "color": 3, "look_id": 10,
                "gem": 0, "operate_state": 3, "pos_index": 1,
                "attrs": {"base": [{"id": 32, "value": 4}], "common": [{"id": 0, "value": 120}],
                          "special": [{"id": 35, "value": 5}]}}
        },
        "bag": {
            "health": {"item_type": 201, "count": 6, "pos_index": 0},
            "mana": {"item_type": 202, "count": 12, "pos_index": 1},
            "chest3": {"item_type": 103, "level": 3, "init_level": 3, "color": 0, "look_id": 10,
                "gem": 0, "operate_state": 3, "pos_index": 2,
                "attrs": {"base": [{"id": 32, "value": 4}], "common": [], "special": []}},
            "sword1": {"item_type": 101, "level": 1, "init_level": 1, "color": 0, "look_id": 2,
                "gem": 0, "operate_state": 3, "pos_index": 3,
                "attrs": {"base": [{"id": 31, "value": 24}], "common": [], "special": []}},
            "sword1_2": {"item_type": 101, "level": 1, "init_level": 1, "color": 0, "look_id": 10,
                "gem": 0, "operate_state": 3, "pos_index": 4,
                "attrs": {"base": [{"id": 31, "value": 24}], "common": [], "special": []}},
            "spyglass": {"item_type": 203, "count": 1, "pos_index": 5},
            "slot_coins": {"item_type": 1905, "count": 10, "pos_index": 6},
            "sword3": {"item_type": 101, "level": 3, "init_level": 3, "color": 1, "look_id": 10,
                "gem": 0, "operate_state": 3, "pos_index": 7,
                "attrs": {"base": [{"id": 31, "value": 24}], "common": [{"id": 0, "value": 120}],
                          "special": []}},
            "souls": {"item_type": 1901, "count": 11, "pos_index": 8},
            "helmet3": {"item_type": 102, "level": 3, "init_level": 3, "color": 0, "look_id": 10,
                "gem": 0, "operate_state": 3, "pos_index": 9,
                "attrs": {"base": [{"id": 32, "value": 4}], "common": [], "special": []}},
            "materials": {"item_type": 1902, "count": 13, "pos_index": 10},
            "legs4": {"item_type": 105, "level": 4, "init_level": 4, "color": 0, "look_id": 10,
                "gem": 0, "operate_state": 3, "pos_index": 11,
                "attrs": {"base": [{"id": 32, "value": 4}], "common": [], "special": []}},
            "hammer": {"item_type": 216, "count": 1, "pos_index": 13},
            "helmet8": {"item_type": 102, "level": 8, "init_level": 8, "color": 0, "look_id": 10,
                "gem": 0, "operate_state": 3, "pos_index": 14,
                "attrs": {"base": [{"id": 32, "value": 4}], "common": [], "special": []}},
            "ring7": {"item_type": 106, "level": 7, "init_level": 7, "color": 1, "look_id": 10,
                "gem": 0, "operate_state": 3, "pos_index": 15,
                "attrs": {"base": [{"id": 31, "value": 24}], "common": [{"id": 0, "value": 120}],
                          "special": []}},
            "helmet7": {"item_type": 102, "level": 7, "init_level": 7, "color": 2, "look_id": 10,
                "gem": 0, "operate_state": 3, "pos_index": 16,
                "attrs": {"base": [{"id": 32, "value": 4}], "common": [{"id": 0, "value": 120}],
                          "special": []}},
            "sword9": {"item_type": 101, "level": 9, "init_level": 9, "color": 2, "look_id": 10,
                "gem": 0, "operate_state": 3, "pos_index": 17,
                "attrs": {"base": [{"id": 31, "value": 24}], "common": [{"id": 0, "value": 120}],
                          "special": []}},
            "box": {"item_type": 1631, "pos_index": 18, "content": [{"money_type": 0, "num": 1400,
                "type": 3}]},
            "gem": {"item_type": 401, "count": 1, "pos_index": 19}
        }},
    "level_bonuses": {"2": {"chest2": {"item_type": 103, "level": 2, "init_level": 2, "color": 1,
        "look_id": 2, "gem": 0, "operate_state": 3,
        "attrs": {"base": [{"id": 32, "value": 4}], "common": [{"id": 0, "value": 120}],
                  "special": []}}}},
    "guide_step": 7,
    "save": {"guideTrigger": [3, 5, 7, 8, 12, 13, 14, 15, 16, 18, 19, 22, 23, 25, 29, 31, 32],
             "SmithState": 1, "PumpkinState": 5, "guideIsIdentify": true,
             "guideIsUnlockSkill": true, "v18boss1": true, "recruit_notify": {"10": 1},
             "map_enters": {"2": true, "3": true, "4": true, "5": true, "6": true, "14": true,
             "4000": true}}})";

// The list of won maps repeats the account's `finished`, so that a finished map also has its
// stars: change both together. The account's hero stands on map 4000, with 6 as his common map,
// yet the camp is where the test starts him, and leaving it brings him back to where he stood.
void arriveAtAmberDunes(GameDriver& game) {
    logInAs(game, kAtAmberDunes, {1, 2, 3, 4, 5, 14});
    SceneManager::sharedManager()->runScene(SceneType::Camp);
    arriveInCamp(game);
    // A lesson still running could take the taps that follow for its own.
    EXPECT_FALSE(guide().isGuiding()) << "every lesson of the camp so far is behind him";
}

/// Level 10's lesson took the place of the boss rush's last page, which shows the atlas: the way
/// out of the camp leads back to the boss rush's hall, and the atlas on to Amber Dunes.
void returnToAmberDunes(GameDriver& game) {
    game.tap(CampUI::current()->getLeaveButton());
    enterMap(game, MapHelper::kMapWorldBossTag);
    game.tap(PvEMapMenu::current()->getMiniMapBtn());
    MiniMap& atlas = *game.waitFor<MiniMap>();
    // The positions below are worth reading only once the book lies open.
    game.waitUntil([&] { return atlas.getCloseButton()->isVisible(); }, "the open book");
    // The item is looked up once, while its position is asked anew for each drag and for the tap,
    // as the book moves beneath it.
    OutlineItem& dunes = *atlas.getOutlineMap()->getContent().findItem(6);
    // The special maps lie above the campaign's: the book is dragged down to the desert.
    for (int drag = 0; drag < 8 && std::abs(dunes.getWorldPosition().y - 320) > 150; ++drag) {
        // One drag covers 300 at most and is centred on 320, so that both of its ends stay on the
        // screen. With the item at y = -200, `by` is 520 cut to 300, and the finger goes from 170
        // to 470. If the book follows fully, the item is then at 100, still 220 away, and a second
        // drag goes from 210 to 430. Within 150 of the middle the loop stops.
        const float by = std::clamp(320 - dunes.getWorldPosition().y, -300.0f, 300.0f);
        game.drag({770, 320 - by / 2}, {770, 320 + by / 2}, 1);
        // The book has to come to rest: the loop's condition reads the item's position next, and a
        // page still sliding would spoil the next drag or the tap.
        game.wait(1.5f);
    }
    game.tap(dunes.getWorldPosition() + Vec2(0, 10));
    game.wait(0.5f);
    game.screenshot("journey/atlas_to_dunes");
    // Away from the campaign, the book takes the hero back without asking.
    game.tapKey("_attack");
    // The request shows that the atlas has chosen map 6, before the map itself is awaited.
    EXPECT_EQ(game.waitForRequest("ChangeMap").body["map_id"], 6);
    enterMap(game, 6);
}

using GemKind = GuideArmsInMap56::GemKind;

/// Until Amber Dunes is won, its fights are fought by lent troops that carry gems, and the first
/// round of each opens with a page on what their gem does: the gems take turns, heart first.
void readTheGemPage(GameDriver& game, Vec2 enemy, GemKind gem) {
    // The first tap only brings up the enemy's board; the second, on the same spot, goes on to the
    // fight.
    tapBoard(game, enemy);
    game.waitFor<EnemyBoard>();
    game.wait(0.5f);
    tapBoard(game, enemy);
    // The page comes with the fight's first round, after the change of scene, hence the long wait.
    auto& page = *game.waitFor<NewBieGuideSoldierGem>(60);
    EXPECT_EQ(GuideArmsInMap56::SharedManager()->getArmsGemKind(), gem);
    game.wait(1);
    // The gem's number is the index here, so the names must keep the order of GemKind's values,
    // and a new kind needs a name of its own.
    constexpr const char* kNames[] = {"bomb", "shield", "heart"};
    game.screenshot(std::string("journey/lesson_gem_page_") + kNames[static_cast<int>(gem)]);
    game.tap(page.getCloseBtn());
    game.waitUntilGone<NewBieGuideSoldierGem>();
}

// The spot is looked up before the fight and kept for the way back, when the enemy of that id has
// been beaten.
void fightWithLentGems(GameDriver& game, int enemyId, GemKind gem) {
    const Vec2 enemy = at(enemyId);
    readTheGemPage(game, enemy, gem);
    // A fatal failure in a helper only leaves that helper. This wrapper leaves the present
    // function too, which would otherwise wait for the return from a fight that was not won.
    ASSERT_NO_FATAL_FAILURE(winPreparedFight(game));
    returnFromFight(game, enemy);
}

/// The task post by the road gives a fight of the task campaign, which comes back to the map.
void takeTheTask(GameDriver& game) {
    // Arriving at the post is what opens the dialog: nothing else is tapped.
    walkTo(game, at(706));
    game.waitFor<PumpkinTaskDialog>();
    game.wait(1);
    game.screenshot("journey/task_post");
    // The fight scene takes the task's fighting type, and with it the task's controller.
    TaskFightController& fight = startTheTask(game);
    game.tap(winTheTask(game, fight).getConfirmBtn());
    waitForScene(game, SceneType::Map);
    game.wait(2);
}

// The order of the fights decides which gem each one must show: 702 heart, 710 bomb, 714 shield,
// and 715 heart again. The task's fight between the first two takes no turn, so it can't shift the
// row, but another creep fought on the way would.
void walkAmberDunes(GameDriver& game) {
    walk(game, tile(3, 10));
    walk(game, tile(5, 10));
    walk(game, tile(6, 10));
    fightWithLentGems(game, 702, GemKind::Heart);
    for (const Vec2 point : {tile(8, 10), tile(9, 10), tile(10, 10), tile(10, 9), tile(10, 8)}) {
        walk(game, point);
    }
    ASSERT_NO_FATAL_FAILURE(takeTheTask(game));
    walk(game, tile(10, 7));
    fightWithLentGems(game, 710, GemKind::Bomb);
    for (const Vec2 point : {tile(10, 5), tile(10, 4), tile(12, 4)}) walk(game, point);
    fightWithLentGems(game, 714, GemKind::Shield);
    walk(game, tile(14, 4));
    // The last camp is not left to fightWithLentGems: its victory is followed by a story and
    // rewards, which awaitTheGem deals with, and not by the plain return to the map.
    const Vec2 camp = at(715);
    readTheGemPage(game, camp, GemKind::Heart);
    ASSERT_NO_FATAL_FAILURE(winPreparedFight(game, "map6"));
}

/// The victory's story, told by the smith, and what the victory brings up to the gem.
PickupDialog& awaitTheGem(GameDriver& game) {
    // More than one story layer may turn up before the gem; the line's check and its picture
    // belong to the first alone.
    bool toldStory = false;
    // Story, cards and a new level are taken in whatever order they come: each pass waits for one
    // of them, clears it away and looks again, until the gem's dialog is there.
    while (!game.find<PickupDialog>()) {
        game.waitUntil(
            [&] {
                return game.find<PickupDialog>() || game.find<DialogLayer>() ||
                       game.find<LevelDialog>() || game.find<CardDialog>();
            },
            "the gem of the victory", 60);
        // Cards are cleared first, and on each pass, so that none is left over the level's dialog
        // or the story.
        skipCards(game);
        if (game.find<LevelDialog>()) {
            celebrateLevel(game);
        } else if (game.find<DialogLayer>()) {
            game.wait(1);
            // The exchange gives the old value: false on the first pass, which goes in, and true
            // on later ones, which only skip the story.
            if (!std::exchange(toldStory, true)) {
                // The smith's own ending speaks of the gems.
                game.waitForKey("guide_gem_soldier_6");
                game.screenshot("journey/lesson_gem_story");
            }
            skipStory(game);
        }
    }
    // A gem that came without the smith's story would end the loop just as well, and is caught
    // here.
    EXPECT_TRUE(toldStory);
    // The loop ends only with this dialog found, so there is one to refer to.
    return *game.find<PickupDialog>();
}

/// Back in the camp after Amber Dunes, the mascot shows the shop on the salary page.
void meetTheShop(GameDriver& game) {
    arriveInCamp(game);
    game.waitForKey("guide_enter_pumpkin_1");
    game.wait(1);
    game.screenshot("journey/lesson_shop_talk");
    // This tap ends the talk; the lesson then points at the button, as the next picture shows.
    game.tap(kAside);
    game.wait(1);
    game.screenshot("journey/lesson_shop_button");
    // Beside the button nothing answers.
    game.tap(kAside);
    // A tap that wrongly got through needs a moment to open the shop, and a check made at once
    // would miss it.
    game.wait(0.5f);
    EXPECT_FALSE(game.find<ShopDialog>());
    // Buttons are taken by their place, and what a place opens depends on the camp's page: here
    // the second one is the shop's, while on the blacksmith's page it is his.
    game.tap(CampUI::current()->getToggleButtons()->getButton(1));

    game.waitForKey("guide_enter_pumpkin_2");
    game.wait(1);
    game.screenshot("journey/lesson_shop_page");
    // The tap beside the page reads its last line away and ends the lesson; the shop stays open
    // behind it.
    game.tap(kAside);
    game.wait(0.5f);
    // Checked before the shop is closed, since closing it has no part in ending the lesson.
    EXPECT_TRUE(guide().isDone(GuideSlot::EnterPumpkin));
    auto& shop = *game.waitFor<ShopDialog>();
    game.tap(shop.getCloseBtn());
    game.waitUntilGone<ShopDialog>();
}

// The road's order is the game's own: the gem can be set only after the victory, and the shop's
// lesson waits in the camp on the way to map 7.
TEST(Journey, RoadToLevelTenThroughAmberDunes) {
    GameDriver game;
    arriveAtAmberDunes(game);
    returnToAmberDunes(game);
    ASSERT_NO_FATAL_FAILURE(walkAmberDunes(game));
    // awaitTheGem runs inside the assertion, so that a fatal failure there stops the test as well.
    // It hands on the open dialog by reference, which has to be used before anything closes it.
    ASSERT_NO_FATAL_FAILURE(setTheVictorysGem(game, awaitTheGem(game), "journey/lesson_gem"));
    // Amber Dunes' victory opens the shop, which the camp shows on the way on.
    travelOn(game, 7);
    ASSERT_NO_FATAL_FAILURE(meetTheShop(game));
    expectTheLessonGone(game, "the shop's lesson");

    // Up to here the running game itself knows that the lesson is done. The new login takes it
    // from what the server has kept, and so shows that it was recorded.
    logInAfresh(game);
    EXPECT_TRUE(guide().isDone(GuideSlot::EnterPumpkin));
}

}  // namespace
}  // namespace vh::test
