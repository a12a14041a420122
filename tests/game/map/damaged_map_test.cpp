/*
 * Feeds the map spoilt data and expects the player back at the login with the network error box.
 * Two tests write a truncated map file before logging in and then run the map scene; the third
 * brings up a working map and spoils a server reply.
 */
#include "core/scene/scene_manager.h"
#include "game/map/model/map_data.h"
#include "support/expected_error.h"
#include "support/local_server.h"
#include "support/map_screen.h"
#include "support/player_login.h"
#include "support/scene_stand_ins.h"
#include "support/screen_test.h"
#include "ui/dialogs/network_err_box.h"

namespace vh::test {
namespace {

void expectLoginAfterDamaging(const std::string& file, const std::string& contents) {
    GameDriver game;
    game.files().write(file, contents);
    logIn(game);

    // Declared before the scene is run, so that it is already in scope when the damaged map is
    // read.
    const ExpectedError expected("maplevle10");
    SceneManager::sharedManager()->runScene(SceneType::Map, TransitionType::Common);
    waitForScene(game, SceneType::Login);
    game.waitFor<NetworkErrBox>();
}

TEST(DamagedMap, ATileMapThatIsCutShortEndsTheLogin) {
    expectLoginAfterDamaging("maps/maplevle10.tmx", R"(<map width="21" height="16"><layer na)");
}

TEST(DamagedMap, ASideFileThatIsCutShortEndsTheLogin) {
    expectLoginAfterDamaging("maps/maplevle10.conf", R"({"map_conf": {"objs": [{"id")");
}

TEST(DamagedMap, ANullAnswerToTheMapEndsTheLogin) {
    GameDriver game;
    logIn(game);
    showMap(game);

    // The fault hits the next reply, so it is set after the map is up and directly before the
    // upload.
    game.server().spoilNextReply(LocalGameServer::Fault::Null);
    MapData::instance().uploadtoServer(false);
    waitForScene(game, SceneType::Login);
    game.waitFor<NetworkErrBox>();
}

}  // namespace
}  // namespace vh::test
