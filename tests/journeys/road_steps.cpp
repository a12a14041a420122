/*
 * Puts a player on the local server in a known state and brings the game to him, so that each road
 * can start where another ended. An account text is checked, a new hero logged in, his account
 * patched on the server, and a second login has the game read the result. The order matters: the
 * patches need the id that the first login gives, and the game takes them up with the second.
 */
#include "journeys/road_steps.h"

#include <gtest/gtest.h>

#include <set>

#include "core/scene/scene_manager.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/guide/widgets/guid_layer.h"
#include "game/player/model/data_manager.h"
#include "support/local_server.h"
#include "support/player_login.h"
#include "support/scene_stand_ins.h"
#include "util/hstring.h"

namespace vh::test {

NewbieGuideMgr& guide() {
    return *NewbieGuideMgr::SharedManager();
}

void logInAfresh(GameDriver& game) {
    logInAgain(game);
    SceneManager::sharedManager()->runScene(SceneType::Camp);
    arriveInCamp(game);
    // Three seconds leave a lesson time to begin, so that the two checks below would catch one
    // that came back.
    game.wait(3);
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_FALSE(game.find<GuidLayer>());
}

Json::Value won(int mapId) {
    Json::Value missions(Json::arrayValue);
    for (int index = 0; index < 4; ++index) {
        missions.append(JsonUtil::object({{"name", HString::format("mission_%d_%d", mapId, index)},
                                          {"completed", index > 0},
                                          {"rewarded", index > 0},
                                          {"progress", 0}}));
    }
    return JsonUtil::object({{"missions", missions}, {"star", 3}});
}

namespace {

/// The server names every item it hands out anew, so that an account written down from a real one
/// never holds two pieces under one name, worn or not.
void expectItemsNamedOnce(const Json::Value& account) {
    std::set<std::string> names;
    for (const char* pack : {"bag", "equip"}) {
        for (const std::string& name :
             JsonUtil::memberNames(JsonUtil::at(account, "items", pack))) {
            EXPECT_TRUE(names.insert(name).second) << "two items are named " << name;
        }
    }
}

}  // namespace

void logInAs(GameDriver& game, const std::string& account, std::initializer_list<int> wonMaps) {
    const Json::Value belongings = JsonUtil::parse(account).value();
    expectItemsNamedOnce(belongings);
    logIn(game, {.account = "new", .heroId = 2, .withLessons = true});
    const int id = player().getPlayerId();
    LocalGameServer& server = game.server();
    // The zeros push out the new hero's own items and gifts, so that the account's land on an
    // empty place and not among them.
    server.patchAccount(
        id, JsonUtil::object(
                {{"items", JsonUtil::object({{"bag", 0}, {"equip", 0}})}, {"level_bonuses", 0}}));
    server.patchAccount(id, belongings);
    // Null until the first key makes it an object: {1, 14} gives the keys "1" and "14".
    Json::Value missions;
    for (const int mapId : wonMaps) missions[std::to_string(mapId)] = won(mapId);
    server.patchAccount(id, JsonUtil::object({{"missions", missions}}));
    logInAgain(game);
}

}  // namespace vh::test
