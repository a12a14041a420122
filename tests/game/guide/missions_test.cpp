/*
 * Drives the shared mission manager with small JSON configurations and checks how each kind of
 * mission is judged, stored and reported. Most tests put missions on map 99, feed them through
 * addValue() and read the newest entry of MapData's operation list. syncAfterFinish() then gives
 * the verdict that can only fall when the map is over. The last tests log in first and follow the
 * reports to the server and back. The manager and the map data are singletons, so a test has to
 * configure or measure its own starting point.
 */
#include <gtest/gtest.h>

#include "core/login_state.h"
#include "core/scene/my_scene.h"
#include "game/guide/model/missions/map_task_manager.h"
#include "game/items/item_base.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_geo.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "support/json_text.h"
#include "support/player_login.h"

namespace vh::test {
namespace {

constexpr int kMap = 99;

MapTaskManager& missions() {
    return *MapTaskManager::getInstance();
}

// The entries are the inside of the map_missions array, so several missions are passed as JSON
// objects with commas between them.
void configure(const std::string& entries) {
    missions().loadConfig(
        json(R"({"mission_conf": [{"map_id": 99, "map_missions": [)" + entries + "]}]}"));
}

/// Makes one mission the map's only one, and enters the map.
MapTaskData& start(const std::string& members, const std::string& progress = "0") {
    // The members follow a comma after the name, so they must hold at least one JSON member.
    configure(R"({"name": "m", )" + members + "}");
    missions().enterMap(kMap, json(R"([{"name": "m", "progress": )" + progress + "}]"));
    return *missions().getMapTaskByName(kMap, "m");
}

// Takes the back of the list, so something must have been reported before it is called.
const Json::Value& lastReport() {
    return MapData::instance().getOpList().back();
}

// kAtOnce is complete as soon as the events are in, kAtMapEnd only after syncAfterFinish(), and
// kFails not even then.
enum Outcome { kAtOnce, kAtMapEnd, kFails };

struct Case {
    const char* members;
    // Each pair becomes the last two arguments of one addValue() call; what they mean depends on
    // the mission's type.
    std::vector<std::pair<int, int>> events;
    Outcome outcome;
    // JSON text of the progress expected in the final report: a number, a list or null.
    const char* progress;
};

// Neighbouring rows mark the edges of a rule. With a count of 2, type 3 fails at 2 while type 27
// still passes at 2 and fails at 3. Type 10 adds up, so 20 + 10 = 30 passes and 31 does not. Type
// 1 lists an object once however often it comes: 8 twice gives [8], one short of two. Type 25
// counts repeats, so the same 8 twice gives 2. A negative value, as in the -5 row, leaves the
// progress at 1.
const Case kCases[] = {
    {R"("type": 0, "object_id": 42)", {{3, 41}, {3, 42}}, kAtOnce, "[42]"},
    {R"("type": 1, "object_type": 3, "count": 2)", {{3, 8}, {3, 8}, {4, 9}}, kFails, "[8]"},
    {R"("type": 12, "object_type": 3, "count": 2)", {{3, 8}, {3, 7}}, kAtOnce, "[7, 8]"},
    {R"("type": 25, "object_type": 3, "count": 2)", {{3, 8}, {4, 8}, {3, 8}}, kAtOnce, "2"},
    {R"("type": 3, "count": 2)", {{1, 0}, {-5, 0}}, kAtMapEnd, "1"},
    {R"("type": 3, "count": 2)", {{2, 0}}, kFails, "2"},
    {R"("type": 27, "count": 2)", {{2, 0}}, kAtMapEnd, "2"},
    {R"("type": 27, "count": 2)", {{3, 0}}, kFails, "3"},
    {R"("type": 4, "item_type": 202, "count": 3)", {{202, 2}, {201, 5}}, kAtMapEnd, "2"},
    {R"("type": 4, "item_type": 202, "count": 3)", {{202, 3}}, kFails, "3"},
    {R"("type": 5, "limit": [7, 9])", {{8, 1}}, kAtMapEnd, "[]"},
    {R"("type": 24, "limit": [7, 9])", {{9, 1}}, kFails, "[9]"},
    {R"("type": 26, "item_type": 202, "count": 3)", {{202, 2}}, kFails, "2"},
    {R"("type": 26, "item_type": 202, "count": 3)", {{202, 2}, {202, 1}}, kAtMapEnd, "3"},
    {R"("type": 8, "count": 2)", {{1, 0}, {1, 0}, {1, 0}}, kAtOnce, "2"},
    {R"("type": 29, "count": 9)", {{1, 0}}, kAtOnce, "1"},
    {R"("type": 9, "count": 2)", {}, kFails, "0"},
    {R"("type": 9, "count": 2)", {{0, 1}, {0, 1}}, kAtMapEnd, "2"},
    {R"("type": 9, "count": 2)", {{0, 1}, {0, 1}, {0, 1}}, kFails, "3"},
    {R"("type": 10, "count": 30)", {{20, 0}, {10, 0}}, kAtMapEnd, "30"},
    {R"("type": 10, "count": 30)", {{31, 0}}, kFails, "31"},
    {R"("type": 13, "color": 2, "count": 1)", {{101, 1}, {104, 2}}, kAtOnce, "1"},
    {R"("type": 22, "equip_type": 106, "count": 1)", {{101, 4}}, kFails, "0"},
    {R"("type": 23, "count": 100)", {{60, 0}, {40, 0}}, kAtOnce, "100"},
    {R"("type": 18, "count": 1)", {{1, 0}}, kFails, "1"},
    {R"("type": 21)", {{1, 1}}, kFails, "null"},
    {R"("type": 77)", {{1, 1}}, kFails, "null"},
};

TEST(Missions, EachKindIsJudgedByItsOwnRule) {
    for (const Case& each : kCases) {
        // Names the row in a failure message, since all rows share the same expectations.
        SCOPED_TRACE(each.members);
        MapTaskData& mission = start(each.members);

        for (const auto& [a, b] : each.events) missions().addValue(kMap, mission.getType(), a, b);
        // Upper limits must not count as kept yet, because later events could still break them.
        EXPECT_EQ(mission.getCompleted(), each.outcome == kAtOnce);

        // A report is added for failed missions too, which is why the checks below hold for every
        // row.
        missions().syncAfterFinish(kMap);
        EXPECT_EQ(mission.getCompleted(), each.outcome != kFails);
        EXPECT_EQ(lastReport()["completed"], each.outcome != kFails);
        // Lists are compared with their order: objects 8 and then 7 are reported as [7, 8].
        EXPECT_EQ(lastReport()["progress"], json(each.progress));
    }
}

TEST(Missions, UnknownLossesStayUnknownAndFail) {
    MapTaskData& mission = start(R"("type": 3, "count": 5)");
    // Entering again without any stored progress makes the number of losses unknown, in place of
    // the 0 that start() gave.
    missions().enterMap(kMap, {});

    missions().addValue(kMap, MapTaskType::UnitLosses, 2);

    // The largest 32-bit int stands for unknown. Adding the 2 losses must leave it alone, as a
    // plain sum would overflow.
    EXPECT_EQ(lastReport()["progress"], 2147483647);
    EXPECT_FALSE(mission.isFinished(true));
}

TEST(Missions, TheTimeLimitRunsFromTheServersStart) {
    for (const int seconds : {600, 601}) {
        // For this type the stored progress is the starting time, here 5000, and the count is the
        // number of seconds allowed.
        MapTaskData& mission = start(R"("type": 19, "count": 600)", "5000");
        EXPECT_FALSE(mission.isFinished(true));

        LoginState::instance().setServerTime(5000 + seconds);
        // The value passed is 0, so the elapsed time comes from the server clock: 5600 - 5000 =
        // 600 is just in time, 601 is late.
        missions().addValue(kMap, MapTaskType::FinishInTime, 0);
        EXPECT_EQ(mission.isFinished(true), seconds == 600);
    }
}

TEST(Missions, ExploringIsReportedOnlyWhenAsked) {
    MapData::instance().initGeo({4, 4}, {128, 128}, {512, 512});
    // With four tiles to a row, tile (0, 1) is number 1 * 4 + 0 = 4 and tile (1, 1) is number 5.
    // Tile 4 is already in the progress given to start().
    MapData::instance().getGeo()->setPathFlag(0, 1, TilePathFlag("R"));
    MapData::instance().getGeo()->setPathFlag(1, 1, TilePathFlag("L"));
    MapTaskData& mission = start(R"("type": 20)", "[4]");

    missions().addValue(kMap, MapTaskType::ExploreAll, 0, 1);
    // Tile 4 was known before, so there is no change and asking for a report yields none.
    missions().syncChangedMapTaskData(kMap, MapTaskType::ExploreAll);
    missions().addValue(kMap, MapTaskType::ExploreAll, 1, 1);
    EXPECT_TRUE(MapData::instance().getOpList().empty());

    // Tile 5 is new, but addValue() only noted it; the report and the completion come with this
    // call.
    missions().syncChangedMapTaskData(kMap, MapTaskType::ExploreAll);
    EXPECT_TRUE(mission.getCompleted());
    EXPECT_EQ(lastReport()["progress"], json("[4, 5]"));
}

TEST(Missions, StarsStayButAnUncollectedCompletionDoesNot) {
    MapTaskData& mission = start(R"("type": 28, "count": 1)");
    missions().addValue(kMap, MapTaskType::FinishMap, 1);
    missions().syncAfterFinish(kMap);

    // Entering another map drops the completion because its reward was not collected. The star is
    // kept apart from it and is still counted after the return.
    missions().enterMap(1, {});
    EXPECT_FALSE(mission.getCompleted());
    missions().enterMap(kMap, {});
    missions().syncAfterFinish(kMap);
    EXPECT_EQ(missions().getCurrentStars(), 1);

    // Another account, which has never seen the map.
    mission.setRewarded(true);
    // Empty server data must clear both the star and the rewarded mark, or they would pass to the
    // next account.
    missions().refreshServerData({});
    EXPECT_EQ(missions().getCurrentStars(), 0);
    EXPECT_FALSE(mission.getRewarded());
}

TEST(Missions, RewardsAreSummedAndGivenOnce) {
    GameDriver game;
    logIn(game);
    configure(R"({"name": "a", "type": 8, "count": 1, "reward": {"money": 100, "exp": 7}},
                 {"name": "b", "type": 8, "count": 1,
                  "reward": {"money": 100, "items": {"201": 3}, "soldiers": {"20": 4}}},
                 {"name": "c", "type": 8, "count": 2, "reward": {"zeus": 9, "exp": 50}})");
    // One kill completes "a" and "b", which need 1, but not "c", which needs 2; its 50 exp and its
    // zeus stay out of the sums.
    missions().addValue(kMap, MapTaskType::KillCreeps, 1);
    EXPECT_EQ(missions().getUnRewaredExp(kMap), 7);

    std::vector<std::pair<int, int>> given;
    // The first call hands the rewards over, so a second one finds nothing. The two sums of 100
    // money arrive as a single entry of 200.
    for (const ItemPtr& item : missions().getRewardedItems(kMap)) {
        given.emplace_back(item->typeId, item->count);
    }

    EXPECT_EQ(given, (decltype(given){{item_id::kCoin, 200}, {201, 3}, {item_id::kSoldier, 4}}));
    EXPECT_TRUE(missions().getRewardedItems(kMap).empty());
}

// Has the scene type of the map but skips what MyScene does on entering and leaving, by calling
// engine::Scene directly.
class BareMapScene : public MyScene {
public:
    BareMapScene() : MyScene(SceneType::Map) {}
    void onEnter() override { engine::Scene::onEnter(); }
    void onExit() override { engine::Scene::onExit(); }
};

TEST(Missions, ReportsLeaveEveryThreeMinutesAndOnlyFromThePlayingScenes) {
    GameDriver game;
    logIn(game);
    // Returns the total number of uploads so far, not those of the last step.
    const auto uploadsAfter = [&game](float seconds) {
        missions().update(seconds);
        settleRequests(game);
        return game.network().count("CommitMapOps");
    };

    missions().addValue(MapHelper::fightingID, MapTaskType::UnitLosses, 1);
    // More than 180 seconds have passed, but the scene shown after the login is not one that
    // uploads.
    EXPECT_EQ(uploadsAfter(200), 0);
    game.show(engine::create<BareMapScene>());
    // The waiting time was not lost: on the map scene the report leaves without a further second.
    EXPECT_EQ(uploadsAfter(0), 1);

    missions().addValue(MapHelper::fightingID, MapTaskType::UnitLosses, 1);
    EXPECT_EQ(uploadsAfter(170), 1);
    // 170 + 10 reaches the 180 seconds.
    EXPECT_EQ(uploadsAfter(10), 2);
    // Nothing new was reported, so even 200 seconds bring no empty upload.
    EXPECT_EQ(uploadsAfter(200), 2);
}

TEST(Missions, TheServerKeepsProgressStarsAndRewards) {
    GameDriver game;
    logIn(game);
    const int map = MapHelper::fightingID;
    // Stars, zeus and potions are compared with their starting values, as the account may already
    // own some.
    const int stars = missions().getCurrentStars();
    const int zeus = player().getZeus();
    const auto potions = [] { return player().getBackpackData()->querryCountByType(202); };
    const int potionsBefore = potions();

    missions().addValue(map, MapTaskType::UnitLosses, 4);
    // Uploads at once instead of waiting for the three minutes, so that the new login can read the
    // losses back.
    MapData::instance().sync();
    logInAgain(game);
    EXPECT_EQ(missions().getMapTaskByName(map, "mission_10_2")->toJson()["progress"], 4);

    // Few losses and no return to the camp; the roads are not explored.
    missions().syncAfterFinish(map);
    // Comes after syncAfterFinish(), which settles the missions whose rewards are given here.
    missions().onMapFinished(map);
    MapData::instance().sync();
    logInAgain(game);

    EXPECT_EQ(missions().getCurrentStars(), stars + 2);
    EXPECT_EQ(player().getZeus(), zeus + 15);
    EXPECT_EQ(potions(), potionsBefore + 1);
    EXPECT_TRUE(missions().getRewardedItems(map).empty());
}

}  // namespace
}  // namespace vh::test
