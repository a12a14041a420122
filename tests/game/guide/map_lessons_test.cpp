#include <gtest/gtest.h>

#include "core/scene/scene_manager.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/guide/widgets/guid_layer.h"
#include "game/map/model/map_data.h"
#include "game/map_ui/missions/map_task_target_dialog.h"
#include "support/campaign_steps.h"
#include "support/map_screen.h"
#include "support/player_login.h"
#include "support/screen_test.h"

namespace vh::test {
namespace {

using enum GuideSlot;

constexpr engine::Vec2 kAnywhere(480, 600);
constexpr int kFirstEnemy = 508;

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
    EXPECT_TRUE(game.showsKey("guide_17_2"));
    tapBoard(game, at(kFirstEnemy));
    awaitStep(game, "guide_17_3", "first_enemy_flag");
    EXPECT_TRUE(guide().isActive(HitEnemy));
}

SCREEN_TEST(MapLessons, MapTwosFirstPickUpHasItsTipBoard) {
    logIn(game, {.account = "new",
                 .withLessons = true,
                 .patch = R"({"world": {"map_id": 2, "common_map_id": 2, "finished": [1]}})"});
    for (const GuideSlot slot : {FirstEnterMap, HitEnemy, FirstFinishMap, Map2ToCamp}) {
        guide().setDone(slot);
    }
    // As on arrival from the overview: the map's missions show, and the tip after them.
    MapData::instance().showMissionTarget = true;
    showMap(game);
    game.waitForKey("guide_18_1");
    game.wait(0.5f);
    game.screenshot("guide/footprints");

    game.tap(kAnywhere);
    game.waitUntil([] { return !guide().isGuiding(); }, "the tip's end");
    EXPECT_TRUE(guide().isDone(Map2Footprints));
    EXPECT_FALSE(game.find<GuidLayer>());
}

}  // namespace
}  // namespace vh::test
