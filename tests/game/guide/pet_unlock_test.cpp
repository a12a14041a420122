#include <gtest/gtest.h>

#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_ids.h"
#include "game/player/model/data_manager.h"
#include "support/local_server.h"
#include "support/player_login.h"
#include "util/json_util.h"

namespace vh::test {
namespace {

NewbieGuideMgr& guide() {
    return *NewbieGuideMgr::SharedManager();
}

/// Once map 7 is won, leaving it waits until the server has handed over the pet that the player
/// has earned, and is then made; a second change meanwhile is not held.
TEST(PetUnlock, AMapChangeWaitsForTheEarnedPet) {
    GameDriver game;
    logIn(game, {.account = "new", .withLessons = true});
    EXPECT_FALSE(guide().isCheckPetUnlock(8, {}, false)) << "map 7 is not won yet";

    PetsManager::getInstance()->loadConfig(
        JsonUtil::GetJsonFromString(R"({"pet_conf": {"pets": [{"type": 1}, {"type": 2}]}})"));
    // The held change is one that the atlas makes, which needs no further question.
    blackboard().putValue(MyProtocal::kFromClearMiniMap, true);
    // Won here as the server keeps them won.
    Json::Value won(Json::arrayValue);
    for (int map = 1; map <= map_id::kMine; ++map) {
        MapHelper::_mapconf[map].state = MapState::Cleared;
        won.append(map);
    }
    game.server().patchAccount(
        player().getPlayerId(),
        JsonUtil::object({{"world", JsonUtil::object({{"finished", won}})}}));
    ASSERT_TRUE(guide().isCheckPetUnlock(8, {}, false));
    EXPECT_FALSE(guide().isCheckPetUnlock(8, {}, false));
    EXPECT_EQ(game.waitForRequest("UnlockPet").body["pet_type"], 1);
    EXPECT_EQ(game.waitForRequest("ChangeMap").body["map_id"], 8);
}

}  // namespace
}  // namespace vh::test
