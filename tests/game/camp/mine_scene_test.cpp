#include "game/camp/mine/mine_scene.h"
#include "core/scene/scene_manager.h"
#include "game/camp/mine/mine_resource.h"
#include "game/camp/model/mine_data_manage.h"
#include "support/player_login.h"
#include "support/screen_test.h"

namespace vh::test {
namespace {

MineLayer& enterMines(GameDriver& game) {
    SceneManager::sharedManager()->runScene(SceneType::Mine);
    game.runFrames(2);
    return *game.waitFor<MineLayer>();
}

SCREEN_TEST(MineScene, OpensOnTheSecondSite) {
    logIn(game);
    MineLayer& layer = enterMines(game);
    game.wait(1);
    game.screenshot("mines/scene");
    EXPECT_EQ(layer.getMineResources().size(), 4u);
}

}  // namespace
}  // namespace vh::test
