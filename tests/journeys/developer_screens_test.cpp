#include <gmock/gmock.h>

#include "app/developer/test_scene.h"
#include "app/native_entries.h"
#include "battle/battle_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/services/user_defaults.h"
#include "engine/widgets/menu_item.h"
#include "game/fight/map_fights.h"
#include "game/fight/pvp/pvp_fight_controller.h"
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

    game.tap(game.find<TestLayer>()->getBattleButton());
    PvpFightController& fight = awaitPreparation<PvpFightController>(game);
    EXPECT_TRUE(player().standaloneMode);
    EXPECT_EQ(player().getArmyData()->armyUnits.at(ClassType::pikeman_none), 5000);

    // Won or lost, the fight shows the stakes that no server has set, and its finish starts the
    // next one.
    startBattle(game, fight);
    game.waitUntil([&fight] { return fight.getBattleManager()->isOver(); }, "the end", 120);
    WarResultDialog& result = awaitResult(game);
    EXPECT_EQ(result.getResult().rewards.size(), 4u);
    for (const auto& reward : result.getResult().rewards) {
        if (reward->itemTypeId != Reward::kSoldierSoul) {
            EXPECT_EQ(std::abs(reward->getCount()), 10);
        }
    }
    game.tap(result.getConfirmBtn());
    game.waitUntil([&fight] { return PvpFightController::current() != &fight; }, "a new fight");
    awaitPreparation<PvpFightController>(game);
    EXPECT_TRUE(game.network().requests().empty());
}

}  // namespace
}  // namespace vh::test
