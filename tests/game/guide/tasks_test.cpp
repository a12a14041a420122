/*
 * Tests the task managers and the campaign without a dialog, by calling them directly and
 * comparing the player's purse, the requests sent and the state after a second login. The fixture
 * logs a player in and keeps references to the shared managers, which stay valid through
 * logInAgain. Changes made on the server reach the client only through a refresh followed by
 * settleRequests, so tests do both before they look.
 */
#include <gtest/gtest.h>

#include "game/guide/model/tasks/daily_task_manager.h"
#include "game/guide/model/tasks/growth_task_manager.h"
#include "game/guide/model/tasks/task_configs.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "game/player/model/reward.h"
#include "support/local_server.h"
#include "support/player_login.h"

namespace vh::test {
namespace {

class Tasks : public testing::Test {
protected:
    // The body runs after all members are set up, so the game exists before the login that fills
    // the managers.
    Tasks() { logIn(game); }

    void finishDailyTasks(int count) {
        // The member hides the free function of the same name, so the namespace has to be spelled
        // out to reach it.
        test::finishDailyTasks(game, count);
        daily.refreshDailyTaskFromServer();
        settleRequests(game);
    }

    GameDriver game;
    DailyTaskManager& daily = *DailyTaskManager::getInstance();
    GrowthTaskManager& growth = *GrowthTaskManager::getInstance();
    TaskConfigs& campaign = *TaskConfigs::Instance();
};

TEST_F(Tasks, DailyRewardsArePaidOnceAndStored) {
    EXPECT_FALSE(daily.hasUnFetchedReward());
    finishDailyTasks(4);

    int coins = player().getCoin();
    const int zeus = player().getZeus();
    for (int i = 0; i < 4; ++i) coins += daily.getTasks()[i].getRewards()[0]["num"].asInt();
    // The second pass claims everything again and must pay nothing. Both passes also try the tasks
    // that are not finished, and those may not add coins either.
    for (int pass = 0; pass < 2; ++pass) {
        for (const DailyTaskData& task : daily.getTasks()) daily.gainDailyTask(task.getType());
    }

    EXPECT_TRUE(daily.hasUnFetchedReward());
    // With four tasks finished the second chest is not due yet, while the first can be opened,
    // once.
    EXPECT_FALSE(daily.gainAccReward(1));
    EXPECT_TRUE(daily.gainAccReward(0));
    EXPECT_FALSE(daily.gainAccReward(0));

    logInAgain(game);
    EXPECT_FALSE(daily.hasUnFetchedReward());
    EXPECT_EQ(player().getCoin(), coins);
    EXPECT_EQ(player().getZeus(), zeus + 5);
}

TEST_F(Tasks, ADailyTaskCanBeSwapped) {
    const DailyTaskType old = daily.getTasks()[2].getType();
    const int zeus = player().getZeus();

    daily.postRefreshDailyTask(old);
    settleRequests(game);
    EXPECT_EQ(daily.getDailyTaskData(old), nullptr);

    logInAgain(game);
    EXPECT_EQ(daily.getDailyTaskData(old), nullptr);
    // The swap costs 5 zeus, and the new login shows that the server charged it too.
    EXPECT_EQ(player().getZeus(), zeus - 5);
}

TEST_F(Tasks, OneListRequestIsOutAtATimeUntilTheNextLogin) {
    // Holding the network keeps the first request open, so the second call meets one under way and
    // sends nothing.
    game.network().setHeld(true);
    daily.refreshDailyTaskFromServer();
    daily.refreshDailyTaskFromServer();
    game.network().setHeld(false);
    settleRequests(game);
    EXPECT_EQ(game.network().count("GetDailyTasks"), 1);

    daily.refreshDailyTaskFromServer();
    // Loading fresh data drops the request still out; otherwise the flag would block refreshing
    // after a login.
    daily.fromJson({});
    EXPECT_FALSE(daily.isRefreshing());
}

TEST_F(Tasks, AGrowthRewardIsCappedButReportedWhole) {
    const int capacity = player().getMaxCoin();
    // Leaves room for 50 coins. Of the 800 that task 501 pays, the purse takes 50 and the call
    // returns that, while the request still reports the full 800 along with the capped purse.
    player().getPlayInfoData()->setMoney(capacity - 50);

    EXPECT_EQ(growth.getGrowthData(501)->getDescribe(), "Train 2 kinds of troops to level 3");
    EXPECT_EQ(growth.gainGrowthTask(501), 50) << "the coins that the purse took";
    EXPECT_EQ(growth.gainGrowthTask(501), std::nullopt);
    settleRequests(game);

    const Json::Value body = game.network().last("RewardCommonTask").body;
    EXPECT_EQ(body["add_money"], 800);
    EXPECT_EQ(body["player_money"], capacity);

    growth.refreshDailyTaskFromServer();
    settleRequests(game);
    EXPECT_EQ(growth.getGrowthData(501), nullptr);
    EXPECT_TRUE(growth.isFinished(501));
    EXPECT_FALSE(growth.isFinished(502));
}

TEST_F(Tasks, GrowthDescriptionsNameTheirColour) {
    GrowthTaskData task;
    task.fromJson(JsonUtil::object({{"task_type", 2}, {"total", 3}, {"require_y", 4}}));
    EXPECT_EQ(task.getDescribe(), "Own 3 pieces of purple equipment");

    task.fromJson(JsonUtil::object({{"task_type", 2}, {"total", 3}, {"require_y", 6}}));
    // The value 6 has no colour name, so an empty one is put in and two spaces remain.
    EXPECT_EQ(task.getDescribe(), "Own 3 pieces of  equipment");
}

TEST_F(Tasks, TheCampaignWaitsForGrowthTasks) {
    constexpr auto kExercise = TaskCategory::Exercise;
    // Task 0 lists exp 0 and zeus 50, and only the zeus becomes a reward. Task 1 waits for growth
    // task 77; of its units, id 30 with 0 is dropped, and id 20 is given twice, where the later 5
    // wins over 2.
    campaign.LoadConfig(JsonUtil::parse(R"({"task_conf": {"exercise_task": [
        {"global": {"exp": 0, "zeus": 50}},
        {"pre_id": 77, "item": {"itemType": 101},
         "self": {"t": [{"id": 20, "num": 2}, {"id": 30, "num": 0}, {"id": 20, "num": 5}]}}]}})")
                            .value());
    const TaskConfig* first = campaign.getTask(kExercise, 0);
    const TaskConfig* second = campaign.getTask(kExercise, 1);

    ASSERT_EQ(first->getRewards().size(), 1u);
    EXPECT_EQ(first->getRewards()[0]->itemTypeId, Reward::kZeus);
    EXPECT_EQ(second->getRestrictData().units, (std::map<int, int>{{20, 5}}));
    EXPECT_EQ(campaign.getNextUnlockedTask(first), first);

    player().getPlayInfoData()->finishOneTask(1, 0);
    EXPECT_FALSE(campaign.hasUnlockedTask());
    // The second task is next in line but still held back by growth task 77, so hasUnlockedTask is
    // false although this call returns it.
    EXPECT_EQ(campaign.getNextUnlockedTask(first), second);

    growth.gainReward(77);
    EXPECT_EQ(campaign.getFirstUnlockedTaskId(kExercise), 1);
}

}  // namespace
}  // namespace vh::test
