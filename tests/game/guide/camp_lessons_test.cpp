#include <gtest/gtest.h>

#include "core/scene/scene_manager.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/scene/camp_scene.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/map/model/map_helper.h"
#include "support/lesson_steps.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "util/hstring.h"

namespace vh::test {
namespace {

using enum GuideSlot;

NewbieGuideMgr& guide() {
    return *NewbieGuideMgr::SharedManager();
}

/// A new player back from map 3, with the coins and gems that the lesson spends.
void enterCampAfterMap3(GameDriver& game, int level = 4) {
    logIn(game, {.account = "new",
                 .withLessons = true,
                 .patch = HString::format(R"({"hero": {"level": %d, "population": 400},
                            "player_info": {"money": 50000, "zeus": 400}})",
                                          level)});
    for (int map = 1; map <= 3; ++map) MapHelper::_mapconf[map].state = MapState::Cleared;
    guide().setDone(LostFight);
    SceneManager::sharedManager()->runScene(SceneType::Camp);
}

SCREEN_TEST(UnlockUnitLesson, TheCampLeadsFromASwipeToTheThirdLineAndOnToTheMap) {
    enterCampAfterMap3(game);
    playUnlockUnitLesson(game, "guide/unlock");
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_TRUE(guide().isDone(UnlockUnitCamp));
    game.waitUntil(
        [] { return SceneManager::sharedManager()->getCurrentSceneType() == SceneType::Map; },
        "the map");
}

TEST(UnlockUnitLesson, AThirdLineThatCannotBeUnlockedYetIsPassedOverUnseen) {
    GameDriver game;
    enterCampAfterMap3(game, 2);
    game.wait(3);
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_TRUE(guide().isDone(UnlockUnitCamp));
    EXPECT_EQ(game.waitForRequest("RecordGuideStep").body["step"], 3);
    EXPECT_TRUE(CampScene::current()->getCampLayer()->isTouchEnabled());
}

}  // namespace
}  // namespace vh::test
