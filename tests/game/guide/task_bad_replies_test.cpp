/*
 * Plants broken server replies for the task lists and for fight results, and checks that level,
 * experience, bag use and list sizes stay as they were. A Kept value is taken first, the matching
 * request is then made through the managers or by playing a fight, and expectSame compares once
 * settleRequests has run. The last test needs no bad reply: it loads a campaign of two tasks and
 * follows startTask through the blackboard, where the layout of the fight and the scene it began
 * in are found.
 */
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/camp/camp_stage.h"
#include "game/fight/map_fights.h"
#include "game/fight/task/task_fight_controller.h"
#include "game/guide/model/tasks/daily_task_manager.h"
#include "game/guide/model/tasks/growth_task_manager.h"
#include "game/guide/model/tasks/task_configs.h"
#include "game/guide/tasks/pumpkin_task_tab_item.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/hero_data.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "support/json_text.h"
#include "support/player_login.h"

namespace vh::test {
namespace {

/// What a reply must not touch when it is not what the server sends.
struct Kept {
    // The initialisers read the live game at the moment a Kept is built, so it has to be built
    // after login and before the reply under test arrives.
    int level = player().getLevel();
    int experience = player().getHeroData()->getHeroExp();
    int bagUsed = player().getBackpackData()->getUsedBagCount();
    std::size_t dailyTasks = DailyTaskManager::getInstance()->getTasks().size();
    std::size_t chests = DailyTaskManager::getInstance()->getGradeRewards().size();
    std::size_t growthTasks = GrowthTaskManager::getInstance()->getTasks().size();

    // Reads each value again through the same getters. The reply is added to a failure, so a loop
    // over several replies shows which one did the damage. Lists are compared by size, not by
    // content.
    void expectSame(std::string_view reply) const {
        EXPECT_EQ(player().getLevel(), level) << reply;
        EXPECT_EQ(player().getHeroData()->getHeroExp(), experience) << reply;
        EXPECT_EQ(player().getBackpackData()->getUsedBagCount(), bagUsed) << reply;
        EXPECT_EQ(DailyTaskManager::getInstance()->getTasks().size(), dailyTasks) << reply;
        EXPECT_EQ(DailyTaskManager::getInstance()->getGradeRewards().size(), chests) << reply;
        EXPECT_EQ(GrowthTaskManager::getInstance()->getTasks().size(), growthTasks) << reply;
    }
};

TEST(TaskBadReplies, TaskListsThatAreMissingOrMistypedKeepTheLastOnes) {
    GameDriver game;
    logIn(game);
    const Kept kept;
    // With no tasks to begin with, a list wiped by a bad reply would still compare equal at 0 and
    // prove nothing.
    ASSERT_GT(kept.dailyTasks, 0u);
    ASSERT_GT(kept.growthTasks, 0u);

    // The cases run from no data at all, through wrong types for data, tasks and finished, to a
    // list whose entries are not objects. The last one is well formed but carries ack_code 4, so
    // its empty lists must not replace those held.
    for (const char* reply : {
             R"({"ack_code": 0})",
             R"({"ack_code": 0, "data": 3})",
             R"({"ack_code": 0, "data": {"tasks": {"type": 1}, "grade_reward": []}})",
             R"({"ack_code": 0, "data": {"tasks": "none", "grade_reward": [{"num": 3}]}})",
             R"({"ack_code": 0, "data": {"tasks": [], "finished": 5}})",
             R"({"ack_code": 0, "data": {"tasks": [3, "x"], "grade_reward": [], "finished": []}})",
             R"({"ack_code": 4, "data": {"tasks": [], "grade_reward": [], "finished": []}})",
         }) {
        game.network().reply("GetDailyTasks", json(reply));
        game.network().reply("GetCommonTasks", json(reply));
        DailyTaskManager::getInstance()->refreshDailyTaskFromServer();
        GrowthTaskManager::getInstance()->refreshDailyTaskFromServer();
        settleRequests(game);
        kept.expectSame(reply);
        // A flag left set after a failed reply would hold back the next refresh, and the remaining
        // cases would then not be requested at all.
        EXPECT_FALSE(DailyTaskManager::getInstance()->isRefreshing()) << reply;
        EXPECT_FALSE(GrowthTaskManager::getInstance()->isRefreshing()) << reply;
    }
}

TEST(TaskBadReplies, AFightResultThatIsMalformedKeepsTheHeroAndTheBag) {
    GameDriver game;
    logIn(game);
    const TaskConfig* task = TaskConfigs::Instance()->getTask(TaskCategory::Tutorial, 1);

    for (const char* reply : {
             R"({"ack_code": 0, "hero_exp": "900", "hero_level": "30"})",
             R"({"ack_code": 0, "hero_exp": [900], "hero_level": {"level": 30}})",
             R"({"ack_code": 0, "hero_level": 2.5, "item_ops": "sword"})",
             R"({"ack_code": 0, "item_ops": [{"op": "x"}], "bonus_items": "sword"})",
             R"({"ack_code": 0, "remain_items": 7, "bonus_soldier": "lots"})",
         }) {
        // Taken anew for each fight, so a change is blamed on the reply that caused it and not
        // carried into the next case.
        const Kept kept;
        game.network().reply("TaskBattleResult", json(reply));
        PumpkinTaskTabItem::startTask(SceneType::Camp, *task);
        TaskFightController& fight = awaitPreparation<TaskFightController>(game);
        startBattle(game, fight);
        breakWall(game, fight.getEnemyArmy());
        awaitResult(game);
        settleRequests(game);
        kept.expectSame(reply);
    }
}

TEST(TaskLaunch, ATaskWithoutEnemiesIsNoFightAndOneWithThemReturnsWhereItBegan) {
    GameDriver game;
    logIn(game);
    enterCamp(game);
    TaskConfigs& campaign = *TaskConfigs::Instance();
    // Task 0 has one formation and task 1 is an empty object, which gives the two cases below.
    campaign.LoadConfig(
        json(R"({"task_conf": {"exercise_task": [{"formations": [{"id": 5}]}, {}]}})"));

    // Cleared first, or a layout left there earlier would make the hasValue check below fail for
    // the wrong reason.
    blackboard().getAndRemoveValue(MyProtocal::kFightLayout);
    PumpkinTaskTabItem::startTask(SceneType::Camp, *campaign.getTask(TaskCategory::Exercise, 1));
    game.runFrames(3);
    EXPECT_FALSE(blackboard().hasValue(MyProtocal::kFightLayout));
    EXPECT_EQ(WarController::getCurrentWarController(), nullptr);

    PumpkinTaskTabItem::startTask(SceneType::Map, *campaign.getTask(TaskCategory::Exercise, 0));
    const auto layouts = blackboard().getValue<BattleLayouts>(MyProtocal::kFightLayout);
    // One formation in the config makes one layout, and startTask has put it on the blackboard
    // before any frame runs.
    ASSERT_EQ(layouts.size(), 1u);
    EXPECT_NE(layouts[0], nullptr);
    EXPECT_EQ(blackboard().getValue<SceneType>(MyProtocal::kScene), SceneType::Map);
    awaitPreparation<TaskFightController>(game);
}

}  // namespace
}  // namespace vh::test
