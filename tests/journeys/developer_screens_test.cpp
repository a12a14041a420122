#include <gmock/gmock.h>

#include "app/developer/test_scene.h"
#include "app/native_entries.h"
#include "core/scene/scene_manager.h"
#include "engine/services/user_defaults.h"
#include "engine/widgets/menu_item.h"
#include "game/player/login/login_scene.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "support/expected_error.h"
#include "support/local_server.h"
#include "support/scene_stand_ins.h"
#include "support/screen_test.h"

namespace vh::test {
namespace {

TEST(Journey, DeveloperScreens) {
    GameDriver game;
    game.startServer("veteran");
    native::startOnDeveloperScreen();
    game.launch();
    game.waitFor<TestLayer>();
    EXPECT_TRUE(game.network().requests().empty()) << "the test screen sends nothing";

    // Only the server that keeps the port finds the local one.
    game.tap(game.find<engine::EditBox>());
    game.type("42abc\n");
    game.tapText("Release (port kept)");
    waitForScene(game, SceneType::Camp);
    EXPECT_EQ(engine::UserDefaults::instance().getInt("test_manual_playId"), 42);
    const Json::Value arrived = game.server().takeRequests();
    ASSERT_FALSE(arrived.empty());
    EXPECT_EQ(arrived[0]["body"]["req_code"], "GetUnixTimestamp");
}

TEST(Journey, DeveloperBattleNeedsNoServer) {
    GameDriver game;
    native::startOnDeveloperScreen();
    game.launch();
    game.waitFor<TestLayer>();

    // Until the fights against players are played, the fight scene turns back at once.
    ToleratedError noPlayerFights("nothing runs this type of fight");
    game.tap(game.find<TestLayer>()->getBattleButton());
    waitForScene(game, SceneType::Fight);
    EXPECT_TRUE(player().standaloneMode);
    EXPECT_EQ(player().getArmyData()->armyUnits.at(ClassType::pikeman_none), 5000);
    EXPECT_TRUE(game.network().requests().empty());
}

}  // namespace
}  // namespace vh::test
