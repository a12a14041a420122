/*
 * Plays a new player's way through the first three maps, the lesson in the camp and the entry to
 * map 4, then checks the wins in the game and on the server.
 */
#include <gtest/gtest.h>

#include "core/scene/scene_manager.h"
#include "game/map/model/map_helper.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/player/model/data_manager.h"
#include "support/campaign_steps.h"
#include "support/lesson_steps.h"
#include "support/local_server.h"
#include "support/player_login.h"
#include "support/scene_stand_ins.h"
#include "ui/widgets/rect_notify_button.h"

namespace vh::test {
namespace {

TEST(Journey, FirstMaps) {
    GameDriver game;
    // A fatal failure inside the helper ends only the helper, so this wrapper stops the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(walkTheFirstThreeMaps(game));

    // The camp calls first: the third line of troops is there to be unlocked.
    waitForScene(game, SceneType::Camp);
    ASSERT_NO_FATAL_FAILURE(playUnlockUnitLesson(game));
    enterMap(game, 4);

    game.tap(PvEMapMenu::current()->getBackTown());
    waitForScene(game, SceneType::Camp);
    game.wait(3);
    game.screenshot("journey/camp");
    for (const int map : {1, 2, 3}) EXPECT_TRUE(MapHelper::isWinforID(map)) << map;
    // The account is read directly, so pending requests must arrive first.
    settleRequests(game);
    const Json::Value world = game.server().account(player().getPlayerId())["world"];
    EXPECT_TRUE(world["in_camp"].asBool());
    // Map 4 was entered and left without a win, so it does not count.
    EXPECT_EQ(world["finished"].size(), 3u);
}

}  // namespace
}  // namespace vh::test
