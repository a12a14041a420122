/*
 * Plays the start of the campaign by touch through a GameDriver and checks the game's state and
 * its requests along the way. walkTheFirstThreeMaps chains the steps: a hero is made, then a map
 * is entered, walked and won, and travelOn leads from its atlas to the next. After a fight,
 * returnFromFight and finishMap look at what the game shows and hand it to the matching helper
 * until the map or the atlas is reached. The steps share no state of their own but read the game's
 * current player, board and map layer, so they must run in the campaign's order. A failed ASSERT
 * leaves just the function it stands in, which is why callers wrap such steps in
 * ASSERT_NO_FATAL_FAILURE.
 */
#include "support/campaign_steps.h"

#include <gtest/gtest.h>

#include "core/scene/scene_manager.h"
#include "engine/scene/director.h"
#include "engine/widgets/edit_box.h"
#include "game/battle_ui/cards/drag_ui_creator.h"
#include "game/battle_view/war_helper.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/scene/camp_scene.h"
#include "game/fight/map_fights.h"
#include "game/fight/task/task_fight_controller.h"
#include "game/guide/lessons/finger_lessons.h"
#include "game/guide/lessons/leave_protect_guide_mgr.h"
#include "game/guide/model/missions/map_task_manager.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/guide/widgets/guid_layer.h"
#include "game/guide/widgets/guide_pumkin_spine.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/hud/pop_item.h"
#include "game/map/cards/card_dialog.h"
#include "game/map/cards/card_item.h"
#include "game/map/cards/pickup_card_dialog.h"
#include "game/map/fog/war_fog.h"
#include "game/map/map_walks.h"
#include "game/map/model/barrack_offer.h"
#include "game/map/model/map_helper.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/barrack/barrack_dialog.h"
#include "game/map_ui/boards/enemy_board.h"
#include "game/map_ui/level/level_dialog.h"
#include "game/map_ui/level/level_reward.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/map_ui/minimap/new_clear_map.h"
#include "game/map_ui/missions/map_task_result.h"
#include "game/map_ui/missions/map_task_target_dialog.h"
#include "game/map_ui/objects/pickup_dialog.h"
#include "game/map_ui/overview/outline_content.h"
#include "game/map_ui/overview/outline_item.h"
#include "game/map_ui/overview/outline_map.h"
#include "game/map_ui/story/dialog_layer.h"
#include "game/player/create_hero/race_hero.h"
#include "game/player/model/army_data.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/shop/activities/all_activities_dialog.h"
#include "support/local_server.h"
#include "support/map_screen.h"
#include "support/new_player.h"
#include "support/scene_stand_ins.h"
#include "ui/dialogs/esc_helper.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/widgets/rect_notify_button.h"

namespace vh::test {
namespace {

using engine::Vec2;

// The limit for the end of a round and for the result in winPreparedFight, where the default limit
// of the waits is not relied on.
constexpr float kLongestBattle = 120;

// For taps where the place does not matter, such as those that move a lesson on or close the level
// dialogs.
constexpr Vec2 kAnywhere(480, 600);

/// Turns the free card, takes what it gives, and leaves the rest.
void playCards(GameDriver& game) {
    using Phase = CardDialog::Phase;
    // The dialog stays open through all the phases below, so this pointer holds until the close
    // button is tapped at the end.
    CardDialog* dialog = game.waitFor<CardDialog>();
    const auto waitFor = [&](Phase phase) {
        game.waitUntil([&] { return dialog->getPhase() == phase; }, "the next phase of the cards");
    };
    waitFor(Phase::Showing);
    game.wait(1);
    game.screenshot("journey/cards");
    // This tap takes the cards from Showing to Picking. The same tap on the same card then picks
    // it, so the phase must have changed in between.
    game.tap(dialog->getCards()[0]->convertToWorldSpace({}));
    waitFor(Phase::Picking);
    game.tap(dialog->getCards()[0]->convertToWorldSpace({}));
    game.waitFor<PickupCardDialog>();
    game.tapKey("card_get_ok");
    // Taking the card's gift brings the phase back to Picking. The dialog is closed from there,
    // with the other cards left unturned.
    waitFor(Phase::Picking);
    game.tap(dialog->getCloseBtn());
    game.waitUntilGone<CardDialog>();
}

/// The mascot's words at levels 3 and 6, before their gift.
bool isGivingAGift() {
    return LeaveProtectGuideMgr::SharedManager()->isTalking();
}

/// The mascot's two lines of the level, each taken by a tap, and then its gift, which goes into
/// the bag.
void hearTheLevelsGift(GameDriver& game) {
    // The level picks the texts: at level 3 the two lines are "levelup_3_1" and "levelup_3_2".
    const std::string level = std::to_string(player().getLevel());
    const BackPackData& bag = *player().getBackpackData();
    // Counted before the talk starts, so that the check below sees a rise of exactly one slot.
    const int used = bag.getUsedBagCount();
    for (const char* line : {"1", "2"}) {
        game.waitForKey("levelup_" + level + "_" + line);
        game.wait(0.5f);
        // Compares the first character of the line's number, so one picture is taken, of the first
        // line.
        if (*line == '1') game.screenshot("journey/level_" + level + "_gift_talk");
        game.tap(Vec2(480, 320));
    }
    PickupDialog& gift = *game.waitFor<PickupDialog>(10);
    game.wait(1);
    game.screenshot("journey/level_" + level + "_gift");
    EXPECT_EQ(bag.getUsedBagCount(), used + 1) << "level " << level << "'s gift is in the bag";
    game.tap(gift.getCloseBtn());
    game.waitUntilGone<PickupDialog>();
}

// Goes by the current scene's type, so it stays true after a battle has ended until the scene has
// changed.
bool isFighting() {
    return SceneManager::sharedManager()->getCurrentSceneType() == SceneType::Fight;
}

}  // namespace

// Deals with one interruption per turn and then looks again, because one may bring the next: a new
// level can be followed by its gift, and that by a trial fight. The loop ends when the map is
// running with its entry sequence over.
void returnFromFight(GameDriver& game, Vec2 enemy) {
    const auto onTheMap = [] {
        // Read afresh at each call and checked for null, as a trial fight in between leaves the
        // map scene and comes back to it.
        const MapLayer* layer = MapLayer::_currentInstance.get();
        return !isFighting() && layer && layer->isRunning() && layer->isEntrySequenceOver();
    };
    while (!onTheMap()) {
        game.waitUntil(
            [&] {
                return onTheMap() || game.find<LevelDialog>() || isFighting() || isGivingAGift() ||
                       game.find<DialogLayer>() || game.find<MapTaskTargetDialog>();
            },
            "the map after the fight");
        if (isFighting()) {
            tryTheUnlockedClass(game);
        } else if (isGivingAGift()) {
            hearTheLevelsGift(game);
        } else if (game.find<LevelDialog>()) {
            celebrateLevel(game);
        } else {
            // Reached for a story or a target dialog, and also when the wait ended because the map
            // is ready. Both skips are called in each case, so they have to cope with finding
            // nothing open.
            game.wait(1);
            skipStory(game);
            skipMissionTarget(game);
        }
    }
    game.wait(2);
    // A won fight must have taken the enemy off the board, so a hit test at its old position finds
    // nothing.
    EXPECT_EQ(board().hitTestEnemy(enemy), nullptr);
}

namespace {

/// What follows a won map, up to the atlas.
NewClearMap& finishMap(GameDriver& game) {
    // The dialogs after a win come in varying number and order, so no fixed sequence is assumed.
    // Each turn handles one of them, until the atlas is there.
    while (!game.find<NewClearMap>()) {
        game.waitUntil(
            [&] {
                // A new kind of dialog needs an entry here and a branch below. Without the entry
                // the wait does not end for it, and without the branch the loop turns without
                // getting any further.
                return game.find<LevelDialog>() || game.find<DialogLayer>() ||
                       game.find<CardDialog>() || game.find<MapTaskResult>() ||
                       game.find<NewClearMap>() || isFighting() || isGivingAGift() ||
                       game.find<PickupDialog>() || game.find<AllActivitiesDialog>();
            },
            "the next step after the win");
        if (isFighting()) {
            tryTheUnlockedClass(game);
        } else if (isGivingAGift()) {
            hearTheLevelsGift(game);
        } else if (AllActivitiesDialog* offer = game.find<AllActivitiesDialog>()) {
            // Map 5's victory offers the stronger troops for money, which the walk declines.
            game.wait(1);
            game.screenshot("journey/offer");
            game.tap(offer->member("closeBtn"));
            game.waitUntilGone<AllActivitiesDialog>();
        } else if (PickupDialog* gift = game.find<PickupDialog>()) {
            // A pickup dialog that belongs to the mascot's gift is closed inside
            // hearTheLevelsGift, whose branch is tested earlier. This one takes those that come
            // without the talk.
            game.wait(1);
            game.tap(gift->getCloseBtn());
            game.waitUntilGone<PickupDialog>();
        } else if (game.find<LevelDialog>()) {
            celebrateLevel(game);
        } else if (game.find<DialogLayer>()) {
            game.wait(1);
            skipStory(game);
        } else if (game.find<CardDialog>()) {
            playCards(game);
        } else if (MapTaskResult* result = game.find<MapTaskResult>()) {
            // The result is open before it can be closed, so a tap on its button has to wait for
            // isClosable.
            game.waitUntil([&] { return result->isClosable(); }, "the rewards");
            game.wait(1);
            game.screenshot("journey/result");
            game.tap(result->getCloseBtn());
            game.waitUntilGone<MapTaskResult>();
        }
    }

    return *game.waitFor<NewClearMap>();
}

}  // namespace

// Called when the fight scene is already current. The mascot's talk is tapped away first, then the
// battle starts and the enemy's wall, if there is one, loses exactly the hit points it still has,
// which brings it to zero and the fight to its end.
void tryTheUnlockedClass(GameDriver& game) {
    TaskFightController& fight = awaitPreparation<TaskFightController>(game);
    // The number of lines is not fixed here: taps go on until the mask is gone, with a pause for
    // the next line to appear.
    while (game.find<GuidLayer>()) {
        game.tap(Vec2(480, 320));
        game.wait(0.3f);
    }
    startBattle(game, fight);
    // The lent troops may well win it alone before the wall is broken.
    if (Unit* wall = fight.getEnemyArmy().getWall()) wall->deltaHp(-wall->getHp_Real());
    game.tap(awaitResult(game, 120).getConfirmBtn());
    waitForScene(game, SceneType::Map);
}

// A fight may take several rounds, each with a preparation of its own, so the controller is
// fetched and the troops are deployed again at the start of every round.
void winPreparedFight(GameDriver& game, const std::string& picture) {
    for (int round = 1;; ++round) {
        FightController& controller = awaitPreparation(game);
        deploy(game, controller);
        if (!picture.empty() && round == 1) game.screenshot("journey/" + picture + "_prepare");
        startBattle(game, controller);
        game.waitUntil(
            [&] {
                // A round ends with the result or with the next preparation. The controller may be
                // null between rounds, hence the check. The wait also relies on the prepare UI
                // being gone once startBattle returns, or it would end at once.
                const WarController* next = WarController::getCurrentWarController();
                return game.find<WarResultDialog>() || (next && next->getPrepareUI());
            },
            "the end of the round", kLongestBattle);
        if (game.find<WarResultDialog>()) break;
    }
    WarResultDialog& result = awaitResult(game, kLongestBattle);
    if (!picture.empty()) game.screenshot("journey/" + picture + "_won");
    // On a loss this returns with the result still open, so callers must not go on as if the map
    // were back.
    ASSERT_TRUE(result.getResult().win);
    game.tap(result.getConfirmBtn());
    waitForScene(game, SceneType::Map);
}

void celebrateLevel(GameDriver& game) {
    game.waitFor<LevelDialog>();
    game.wait(1.5f);
    game.screenshot("journey/level_up");
    // The reward may follow the dialog with a short gap. The pause after each tap covers it, since
    // the loop would otherwise end between the two. A message box on top is closed first, by its
    // own button.
    while (game.find<LevelDialog>() || game.find<LevelReward>()) {
        if (auto* box = game.find<MyMessageBox>()) {
            game.tap(box->getCloseBtn());
        } else {
            game.tap(kAnywhere);
        }
        game.wait(1.5f);
    }
}

// Goes through 18 cells, column 3.5 first, and takes the four card slots in turn. The first cell
// draws from slot 0, the fifth from slot 0 again, and the seventh, at column 2.5 and row 0.5, from
// slot 2, as 6 % 4 is 2.
void deploy(GameDriver& game, FightController& fight) {
    int card = 0;
    for (float column : {3.5f, 2.5f, 1.5f}) {
        for (float row : {0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f}) {
            const auto* slot =
                fight.getPrepareUI()->getDragUICreator()->getDragUILayoutByIndex(card++ % 4);
            // The card index has already moved on, so an empty or hidden slot leaves this cell
            // free and the next cell tries the next slot.
            if (!slot || !slot->isVisible()) continue;
            game.drag(centreOf(slot), WarHelper::toScreen({column, row}), 0.3f);
            game.wait(0.3f);
        }
    }
}

/// Where the thing with that id stands.
Vec2 at(int id) {
    for (const auto& item : board().getItems()) {
        if (item->getID() == id) return item->getPosition();
    }
    // There is no position to return, so a wrong id throws, and GoogleTest reports the exception
    // as a failure that names the id.
    throw std::runtime_error("the map has no object " + std::to_string(id));
}

/// Skips the tutorial's fights, and names an elf.
void createHero(GameDriver& game) {
    launchAsNewPlayer(game);
    skipTutorial(game);
    game.tap(Vec2(5, 5));
    game.waitUntilGone<GuidePumkinSpine>();
    game.tap(RaceHero::pointOf(Race::Elf) + Vec2(0, 50));
    game.waitForKey("elf_login_des");
    game.tapKey("ensure_hero");
    // Typing has to wait until the box is being edited, or the name would have nowhere to go.
    game.waitUntil([&game] { return game.waitFor<engine::EditBox>()->isEditing(); },
                   "the keyboard");
    // Nothing else is pressed between the name and the map, so the newline has to finish the
    // entry.
    game.type("Mira\n");
    waitForScene(game, SceneType::Map);
    EXPECT_EQ(game.waitForRequest("RecordGuideStep").body["step"], 1);
}

/// Hears the story out and reads the map's target, until the map takes touches.
Entry enterMap(GameDriver& game, int mapId) {
    // The base of the picture names: map 2 gives "journey/map2_story" and "journey/map2_target".
    const std::string name = "journey/map" + std::to_string(mapId);
    waitForScene(game, SceneType::Map);
    game.waitUntil(
        [] { return MapLayer::_currentInstance && MapLayer::_currentInstance->isRunning(); },
        "the map");
    // Taken after the layer is known to exist and to run. The loop below stays on this map, so the
    // reference holds.
    MapLayer& layer = *MapLayer::_currentInstance;
    Entry entry;
    while (!layer.isEntrySequenceOver()) {
        game.waitUntil(
            [&] {
                return layer.isEntrySequenceOver() || game.find<DialogLayer>() ||
                       game.find<MapTaskTargetDialog>();
            },
            "the end of the entry sequence");
        if (game.find<DialogLayer>()) {
            game.wait(1);
            // std::exchange sets the flag and returns its old value, so the picture is taken for
            // the first story dialog and not for later ones. The flag also tells the caller that a
            // story was told.
            if (!std::exchange(entry.toldStory, true)) {
                game.screenshot(name + "_story");
            }
            skipStory(game);
        }
        // A second test rather than an else, so that a target which opens as soon as the story is
        // skipped is dealt with in the same turn.
        if (game.find<MapTaskTargetDialog>()) {
            game.wait(1);
            if (!std::exchange(entry.showedTarget, true)) {
                game.screenshot(name + "_target");
            }
            skipMissionTarget(game);
        }
    }
    game.wait(1.5f);
    EXPECT_EQ(MapHelper::fightingID, mapId);
    return entry;
}

/// Walks there, and closes what the walk found.
void walk(GameDriver& game, Vec2 point) {
    walkTo(game, point);
    game.wait(1);
    // The walk may find nothing. With no dialog open after the pause, the step is simply over.
    if (auto* found = game.find<CloseButtonDialog>()) {
        game.tap(found->getCloseBtn());
        game.waitUntilGone<CloseButtonDialog>();
    }
}

/// Takes all that the barrack offers.
void hire(GameDriver& game, int barrackId) {
    // A copy, so that the cost and the count are still those of the offer after it has been taken.
    // The coins and soldiers are noted here too, for the checks at the end.
    const BarrackOffer offer = *BarrackOffer::of(barrackId);
    const int coins = purse().getMoney();
    const int soldiers = player().getArmyData()->giftUnits[offer.unitClass];

    walkTo(game, at(barrackId));
    auto* dialog = game.waitFor<BarrackDialog>();
    game.wait(1);
    game.tap(dialog->getConfirmButton());
    game.waitUntilGone<BarrackDialog>();
    EXPECT_EQ(purse().getMoney(), coins - offer.cost);
    EXPECT_EQ(player().getArmyData()->giftUnits[offer.unitClass], soldiers + offer.count);
}

/// Attacks the enemy there with every troop, wins, and leaves the result.
void battle(GameDriver& game, Vec2 enemy, const std::string& picture) {
    // The first tap on an enemy opens its board, and the second on the same spot starts the fight.
    // The pause lets the board settle in between.
    tapBoard(game, enemy);
    game.waitFor<EnemyBoard>();
    game.wait(0.5f);
    tapBoard(game, enemy);
    winPreparedFight(game, picture);
}

void fight(GameDriver& game, int enemyId) {
    const Vec2 enemy = at(enemyId);
    // If the battle is lost, the result stays open and the map does not come back, so
    // returnFromFight must not be started.
    ASSERT_NO_FATAL_FAILURE(battle(game, enemy));
    returnFromFight(game, enemy);
}

/// Map 1's lessons: the flight to the target and back, the targets, and the first enemy, whose
/// fight they start. Every other tap meanwhile does nothing.
void followFirstLessons(GameDriver& game) {
    game.waitForKey("guide_entermap_2");
    // The view has flown to the meadow's camp, lifted the fog around it, and flown back.
    const Vec2 camp = at(500);
    EXPECT_FALSE(board().getWarFog()->isInFog(camp));
    // Turns the camp's map position into window coordinates. A point outside the visible area
    // shows that the view is no longer at the camp.
    const Vec2 seen = MapLayer::_currentInstance->mapPos2Win(camp);
    EXPECT_FALSE(engine::Rect({}, engine::Director::get().getVisibleSize()).contains(seen))
        << "the view is back at the hero";
    game.wait(1);
    game.screenshot("journey/lesson_map1_target");
    game.tap(kAnywhere);
    game.waitFor<MapTaskTargetDialog>();
    game.wait(1);
    skipMissionTarget(game);

    game.waitForKey("guide_17_1");
    game.wait(1);
    game.screenshot("journey/lesson_first_enemy");
    game.tap(kAnywhere);
    game.waitForKey("guide_17_2");
    // Neither the back key nor a tap elsewhere may move this line on, which is checked by its text
    // still showing. A tap on the enemy then does.
    game.backKey();
    game.tap(kAnywhere);
    game.wait(0.5f);
    EXPECT_TRUE(game.showsKey("guide_17_2"));
    tapBoard(game, at(508));
    game.waitForKey("guide_17_3");
    game.wait(0.5f);
    game.screenshot("journey/lesson_first_enemy_flag");
    tapBoard(game, at(508));

    // The first fight's own lesson: the field, the troops and the cell where one goes.
    awaitPreparation(game);
    // The lesson covers the prepared field, so its three lines are tapped away before
    // winPreparedFight drags any troops.
    for (const char* line : {"guide_22_1", "guide_22_2", "guide_22_3"}) {
        game.waitForKey(line);
        game.wait(0.5f);
        game.tap(kAnywhere);
    }
    game.waitUntil([] { return !NewbieGuideMgr::SharedManager()->isGuiding(); }, "the lesson");
    EXPECT_FALSE(game.find<GuidLayer>());
    ASSERT_NO_FATAL_FAILURE(winPreparedFight(game));
    returnFromFight(game, at(508));
    expectTheLessonGone(game, "the first enemy's lessons");
}

/// The finger in the map's tool bag: the map eye that the meadow left on the road.
void useTheMapEye(GameDriver& game) {
    const GuideMap2UseMapEyeMgr& lesson = *GuideMap2UseMapEyeMgr::SharedManager();
    // The steps below follow the finger, so they make no sense unless the lesson has already
    // started and points at the bag.
    ASSERT_EQ(lesson.getState(), MapToolLesson::State::OnBagButton) << "the meadow's map eye";
    game.tap(lesson.getFinger()->getPosition());
    game.wait(0.5f);
    game.screenshot("journey/lesson_map_eye");
    // The position is read again, because the finger has moved on from the bag's button to its
    // next target.
    game.tap(lesson.getFinger()->getPosition());
    game.waitForKey("map_eye_guide_text");
    EXPECT_EQ(lesson.getState(), MapToolLesson::State::Finished);
    game.wait(2);
}

/// The finger in the backpack: the chest of level 2 put on, where the finger points.
void wearTheFirstPiece(GameDriver& game) {
    const GuideMap2WearEquip& lesson = *GuideMap2WearEquip::SharedManager();
    ASSERT_EQ(lesson.getState(), GuideMap2WearEquip::State::OnBackpackButton);
    // Folded away, the backpack lies under the button that spreads the row, where the finger
    // points first.
    for (int tap = 0; tap < 3 && !game.find<BackpackDialog>(); ++tap) {
        // Up to three taps follow the finger, and they stop as soon as the backpack is open. An
        // unfolded row needs fewer of them than a folded one.
        game.tap(lesson.getFinger()->getPosition());
        game.wait(0.8f);
    }
    BackpackDialog& dialog = *game.waitFor<BackpackDialog>();
    game.wait(1);
    game.tap(lesson.getFinger()->getPosition());
    game.waitFor<PopItemBtns>();
    game.wait(0.5f);
    // The finger has moved from the piece to the buttons that popped up for it, and this tap puts
    // the piece on.
    game.tap(lesson.getFinger()->getPosition());
    game.waitUntil([&] { return lesson.getState() == GuideMap2WearEquip::State::Finished; },
                   "the piece worn");
    // Wearing one piece must reach the server as a single operation, not as several or none.
    EXPECT_EQ(game.waitForRequest("CommitEquipOps").body["operations"].size(), 1u);
    game.tap(dialog.getCloseBtn());
    game.waitUntilGone<BackpackDialog>();
    game.wait(1);
}

// Leaves the game as it found it, except that a camp ends up on a neighbouring page.
void expectTheLessonGone(GameDriver& game, const char* lesson) {
    // Adds the lesson's name to each failure below, as the same checks run after several lessons.
    SCOPED_TRACE(lesson);
    game.wait(1);
    EXPECT_FALSE(NewbieGuideMgr::SharedManager()->isGuiding());
    EXPECT_FALSE(EscHelper::shareHelper()->isGuide());
    EXPECT_FALSE(game.find<GuidLayer>());

    if (SceneManager::sharedManager()->getCurrentSceneType() == SceneType::Camp) {
        EXPECT_TRUE(CampScene::current()->getCampLayer()->isTouchEnabled());
        const CampGround& ground = *CampScene::current()->getCampGround();
        const int page = ground.getCurPage();
        // Picks a direction in which there is a page to go to. On page 0 the drag runs from x 800
        // to x 200, towards page 1; on any later page it runs from 200 to 800, back to the one
        // before.
        const bool toTheLeft = page > 0;
        game.drag(toTheLeft ? Vec2(200, 320) : Vec2(800, 320),
                  toTheLeft ? Vec2(800, 320) : Vec2(200, 320));
        game.wait(1);
        EXPECT_NE(ground.getCurPage(), page) << "the camp swipes";
    }

    // The back key reaching the exit question shows that no lesson holds it any more. The second
    // press has to take the question away again, or it would cover what the caller does next.
    game.backKey();
    game.waitForKey("are_you_want_to_exit");
    game.backKey();
    game.waitUntil([&] { return !game.showsKey("are_you_want_to_exit"); }, "the question gone");
}

MapTaskResult& showMapOnesResult(GameDriver& game) {
    showMap(game).finishCurrentMap();
    game.waitUntil([&] { return game.find<MapTaskResult>() || game.find<LevelDialog>(); },
                   "the map's result");
    // The new level may come before the result or not at all, so it is celebrated if present, and
    // the result is awaited either way.
    if (game.find<LevelDialog>()) celebrateLevel(game);
    return *game.waitFor<MapTaskResult>();
}

NewClearMap& winMapOne(GameDriver& game) {
    MapTaskResult& result = showMapOnesResult(game);
    game.waitUntil([&] { return result.isClosable(); }, "the rewards");
    game.tap(result.getCloseBtn());
    return *game.waitFor<NewClearMap>();
}

/// From the atlas of a won map to the next.
void travelOn(GameDriver& game, int nextMap) {
    NewClearMap& atlas = finishMap(game);
    OutlineItem& next = *atlas.getOutlineMap()->getContent().findItem(nextMap);
    // The atlas first plays its animation and then unlocks the next map. Taps before both are done
    // could be lost.
    game.waitUntil([&] { return !atlas.isPlaying() && next.getState() != MapState::Locked; },
                   "the next map to open");
    game.wait(2);
    game.screenshot(nextMap == 2 ? "journey/lesson_overview" : "journey/overview");
    for (int tap = 0; tap < 2; ++tap) {
        game.tap(next.getWorldPosition() + Vec2(0, 10));
        game.wait(0.3f);
    }
    // The request shows that the taps chose the intended map and that the game asked the server to
    // change to it.
    EXPECT_EQ(game.waitForRequest("ChangeMap").body["map_id"], nextMap);
}

void walkTheFirstThreeMaps(GameDriver& game) {
    createHero(game);
    // The first map's target is shown by its lesson.
    EXPECT_TRUE(enterMap(game, 1).toldStory);

    // Millbrook Meadow: two packs guard the road, with a barrack behind each.
    ASSERT_NO_FATAL_FAILURE(followFirstLessons(game));
    hire(game, 510);
    // Tiles are given as column and row, so this one is the point (10 * 128 + 64, 7 * 128 + 64),
    // which is (1344, 960).
    walk(game, tile(10, 7));
    walk(game, tile(10, 6));
    fight(game, 507);
    walk(game, tile(10, 4));
    hire(game, 511);
    walk(game, tile(8, 3));
    walk(game, tile(7, 3));
    // The map's last enemy is met with battle rather than fight, because the win leads to the
    // map's end and not back to the walk. travelOn takes over from there.
    ASSERT_NO_FATAL_FAILURE(battle(game, at(500), "map1"));
    // The dialog is awaited so that the level can be checked, and is left open for finishMap to
    // celebrate.
    game.waitFor<LevelDialog>();
    EXPECT_EQ(player().getLevel(), 2);
    travelOn(game, 2);
    // The overview's finger to map 2 closed the first map's lessons.
    EXPECT_EQ(game.network().last("RecordGuideStep").body["step"], 4);
    EXPECT_EQ(game.network().count("GeneratePlayingCards"), 1);

    // Thistle Wood: past the stall, and the southern way round to the camp.
    const Entry second = enterMap(game, 2);
    EXPECT_TRUE(second.toldStory);
    EXPECT_TRUE(second.showedTarget);
    game.waitForKey("guide_18_1");
    game.screenshot("journey/lesson_footprints");
    game.tap(kAnywhere);
    game.waitUntil([] { return !NewbieGuideMgr::SharedManager()->isGuiding(); }, "the tip");
    // These two lessons start one after the other, and each step asserts the state that the one
    // before has led to, so they cannot be swapped.
    ASSERT_NO_FATAL_FAILURE(useTheMapEye(game));
    ASSERT_NO_FATAL_FAILURE(wearTheFirstPiece(game));
    expectTheLessonGone(game, "the footprints', map eye's and wear lessons");
    walk(game, at(520));
    for (const Vec2 point : {tile(6, 4), tile(7, 4), tile(7, 3), tile(7, 2), tile(8, 2)}) {
        walk(game, point);
    }
    hire(game, 712);
    for (const Vec2 point : {tile(10, 2), tile(11, 2), tile(11, 3)}) walk(game, point);
    fight(game, 709);
    walk(game, tile(11, 5));
    walk(game, tile(11, 6));
    ASSERT_NO_FATAL_FAILURE(battle(game, at(704)));
    travelOn(game, 3);

    // Heron Ford: up to the gate, and along the top past the enemy hero.
    enterMap(game, 3);
    walk(game, tile(3, 2));
    walk(game, tile(4, 2));
    // Ids belong to the current map: 712 was a barrack on map 2 and is an enemy here.
    fight(game, 712);
    walk(game, tile(4, 4));
    hire(game, 708);
    walk(game, tile(5, 5));
    walk(game, tile(6, 5));
    fight(game, 706);
    walk(game, tile(6, 7));
    walk(game, tile(6, 8));

    // The only gate that the hero knows is the one he stands on.
    walkTo(game, at(702));
    MiniMap& atlas = *game.waitFor<MiniMap>();
    game.waitUntil([&] { return atlas.getCloseButton()->isVisible(); }, "the open book");
    game.wait(1);
    game.screenshot("journey/teleport");
    game.tap(atlas.getCloseButton());
    game.waitUntilGone<MiniMap>();

    walk(game, tile(7, 9));
    walk(game, tile(8, 9));
    // Stepping on the tile before starts a story, which must be heard out before the hero can walk
    // on.
    game.waitFor<DialogLayer>();
    skipStory(game);
    walk(game, tile(9, 9));
    fight(game, 703);
    walk(game, tile(11, 9));
    walk(game, tile(12, 9));
    ASSERT_NO_FATAL_FAILURE(battle(game, at(704), "map3"));
    travelOn(game, 4);
}

}  // namespace vh::test
