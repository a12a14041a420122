/*
 * Fills the player model from files alone, in a fixed order: the network is held before anything
 * can send, and the configuration is loaded before the login document reaches the model.
 */
#include "support/model_fixture.h"

#include "app/wiring.h"
#include "assets/loading/configs_loader.h"
#include "game/player/model/data_manager.h"
#include "support/paths.h"
#include "support/sample_package.h"
#include "util/files.h"
#include "util/json_util.h"

namespace vh::test {

ModelTest::ModelTest() {
    network.setHeld(true);
    useSamplePackage();
    app::installHooks();
    ConfigsLoader::load();

    const std::string path = buildDir() + "/logins/veteran.json";
    login_ = JsonUtil::parse(readWholeFile(path).value()).value();
    // Nobody listens there now.
    login_.removeMember("pvp_server");
    player().initiate(login_);
}

}  // namespace vh::test
