/*
 * Follows the guide through the first two maps as a new player meets it: the flight to the goal
 * and the first enemy on map 1, the overview after the win, and the tip at map 2's first pick-up.
 * Unlike tests that skip lessons, these log in with them switched on and mark the earlier slots as
 * done to reach the one under test. Each step is awaited by its text key, and stray taps check
 * that a step gives way only to the right touch. Progress is read from the shared guide manager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/scene/scene_manager.h"
#include "engine/scene/director.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/guide/widgets/guid_layer.h"
#include "game/guide/widgets/speech_board.h"
#include "game/map/board/map_ground.h"
#include "game/map/fog/war_fog.h"
#include "game/map/model/map_data.h"
#include "game/map/pickups/map_pick_up_item.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/minimap/new_clear_map.h"
#include "game/map_ui/missions/map_task_target_dialog.h"
#include "game/map_ui/overview/outline_content.h"
#include "game/map_ui/overview/outline_item.h"
#include "game/map_ui/overview/outline_map.h"
#include "support/campaign_steps.h"
#include "support/map_screen.h"
#include "support/player_login.h"
#include "support/screen_test.h"

namespace vh::test {
namespace {

using enum GuideSlot;

// A spot that is no step's target: it moves plain talk along, but must not do for a step that
// wants a certain control.
constexpr engine::Vec2 kAnywhere(480, 600);
constexpr int kFirstEnemy = 508;
/// What the first lesson of map 1 flies to.
constexpr int kGoal = 500;

NewbieGuideMgr& guide() {
    return *NewbieGuideMgr::SharedManager();
}

/// Waits for the line, and lets the step come to rest before its picture.
void awaitStep(GameDriver& game, const char* key, const std::string& picture) {
    game.waitForKey(key);
    game.wait(1);
    EXPECT_TRUE(game.find<GuidLayer>()) << key << ": the step's mask";
    game.screenshot("guide/" + picture);
}

SCREEN_TEST(MapLessons, MapOneShowsItsTargetAndLeadsToTheFirstEnemy) {
    logIn(game, {.account = "new", .withLessons = true});
    SceneManager::sharedManager()->runScene(SceneType::Map, TransitionType::Common);
    enterMap(game, 1);

    // The view flies to the map's goal and lifts the fog around it, under a mask that lets
    // nothing through.
    MapLayer& layer = *MapLayer::_currentInstance;
    const WarFog& fog = *layer.getMapGround()->getWarFog();
    // The lifting fog marks the flight's arrival, so the goal's place in the window is measured
    // only after this.
    game.waitUntil([&] { return fog.isScopeActive(); }, "the fog lifting at the goal");
    game.wait(1);
    EXPECT_TRUE(game.find<GuidLayer>()) << "the flight's mask";
    // The goal's place on the board depends on the map alone, but where it falls in the window
    // depends on how far the view has travelled.
    const engine::Vec2 goal = layer.mapPos2Win(at(kGoal));
    const engine::Size window = engine::Director::get().getVisibleSize();
    EXPECT_TRUE(engine::Rect(0, 0, window.width, window.height).contains(goal))
        << "the goal is in sight, at " << goal.x << ", " << goal.y;
    game.screenshot("guide/map1_flight");
    game.tap(kAnywhere);

    awaitStep(game, "guide_entermap_2", "map1_target");
    game.tap(kAnywhere);
    game.waitFor<MapTaskTargetDialog>();
    game.wait(1);
    skipMissionTarget(game);

    awaitStep(game, "guide_17_1", "first_enemy_talk");
    game.tap(kAnywhere);
    awaitStep(game, "guide_17_2", "first_enemy");
    // Only the enemy leads on.
    game.tap(kAnywhere);
    game.wait(0.5f);
    // The same tap led from guide_17_1 to guide_17_2, but here the line has to stay.
    EXPECT_TRUE(game.showsKey("guide_17_2"));
    tapBoard(game, at(kFirstEnemy));
    awaitStep(game, "guide_17_3", "first_enemy_flag");
    // Reaching the flag does not finish the lesson: its slot is still the active one.
    EXPECT_TRUE(guide().isActive(HitEnemy));
}

SCREEN_TEST(MapLessons, MapOnesWinPointsTheOverviewAtMapTwo) {
    logIn(game, {.account = "new", .withLessons = true});
    // Both lessons come before the win and would otherwise step in on the way to it.
    for (const GuideSlot slot : {FirstEnterMap, HitEnemy}) guide().setDone(slot);
    NewClearMap& atlas = winMapOne(game);
    awaitStep(game, "enter_finishMap", "map1_overview");
    EXPECT_TRUE(guide().isActive(FirstFinishMap));
    // Once the celebration is over, it can't be the reason why the stray tap below does nothing.
    game.waitUntil([&] { return !atlas.isPlaying(); }, "the end of the celebration");

    // Only map 2's entry leads on, and the lesson travels there.
    game.tap(kAnywhere);
    game.wait(0.5f);
    EXPECT_TRUE(guide().isActive(FirstFinishMap));
    const OutlineItem& next = *atlas.getOutlineMap()->getContent().findItem(2);
    // The touch lands 10 above the entry's own position.
    game.tap(next.getWorldPosition() + engine::Vec2(0, 10));
    // The step is recorded and then the journey is asked for; the lesson is over once both
    // requests are out.
    EXPECT_EQ(game.waitForRequest("RecordGuideStep").body["step"], 4);
    EXPECT_EQ(game.waitForRequest("ChangeMap").body["map_id"], 2);
    EXPECT_TRUE(guide().isDone(FirstFinishMap));
    EXPECT_FALSE(guide().isGuiding());
}

SCREEN_TEST(MapLessons, MapTwosFirstPickUpHasItsTipBoard) {
    logIn(game, {.account = "new",
                 .withLessons = true,
                 .patch = R"({"world": {"map_id": 2, "common_map_id": 2, "finished": [1]}})"});
    // The lessons before the footprints are marked as done, so that the tip is the next one due.
    for (const GuideSlot slot : {FirstEnterMap, HitEnemy, FirstFinishMap, Map2ToCamp}) {
        guide().setDone(slot);
    }
    // As on arrival from the overview: the map's missions show, and the tip after them.
    MapData::instance().showMissionTarget = true;
    showMap(game);
    game.waitForKey("guide_18_1");
    game.wait(0.5f);
    game.screenshot("guide/footprints");

    // The board points at a pick-up in sight: the first of the map's lies in the fog.
    const MapLayer& layer = *MapLayer::_currentInstance;
    const MapGround& ground = *layer.getMapGround();
    const engine::Rect board = game.find<SpeechBoard>()->getWorldBoundingBox();
    // The item must be a pick-up out of the fog, level with the board's middle and less than 100
    // from its nearer side. For a board from x 300 to 500, an item at 540 has a gap of min(240,
    // 40) = 40 and passes. The fog is asked in map coordinates, the distances are taken in the
    // window.
    const auto besideTheBoard = [&](const RefPtr<MapItemWithType>& item) {
        const engine::Vec2 spot = layer.mapPos2Win(item->getPosition());
        const float gap =
            std::min(std::abs(spot.x - board.minX()), std::abs(spot.x - board.maxX()));
        return dynamic_cast<const MapPickUpItem*>(item.get()) &&
               !ground.getWarFog()->isInFog(item->getPosition()) &&
               std::abs(spot.y - (board.minY() + board.maxY()) / 2) < 1 && gap < 100;
    };
    // One match is enough: which pick-up the tip has chosen is left open.
    EXPECT_TRUE(std::ranges::any_of(ground.getItems(), besideTheBoard));

    game.tap(kAnywhere);
    // The tip does not have to end in the very frame of the tap, so its end is awaited before the
    // slot and the mask are checked.
    game.waitUntil([] { return !guide().isGuiding(); }, "the tip's end");
    EXPECT_TRUE(guide().isDone(Map2Footprints));
    EXPECT_FALSE(game.find<GuidLayer>());
}

}  // namespace
}  // namespace vh::test
