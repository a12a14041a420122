#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/hud/camp_top_row.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/scene/camp_scene.h"
#include "game/fight/map_fights.h"
#include "game/fight/model/war_info_data.h"
#include "game/fight/task/task_fight_controller.h"
#include "game/guide/achievements/achievement_info.h"
#include "game/guide/achievements/achievement_notification.h"
#include "game/guide/model/achievement_manager.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/guide/model/tasks/daily_task_manager.h"
#include "game/guide/model/tasks/growth_task_manager.h"
#include "game/guide/model/tasks/task_configs.h"
#include "game/guide/tasks/daily_task_item.h"
#include "game/guide/tasks/daily_task_tab_item.h"
#include "game/guide/tasks/growth_task_tab_item.h"
#include "game/guide/tasks/tasks_dialog.h"
#include "game/guide/widgets/guid_layer.h"
#include "game/map/entities/map_dialogs.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/map_ui/objects/pumpkin_task_dialog.h"
#include "game/player/model/data_manager.h"
#include "support/campaign_steps.h"
#include "support/lesson_steps.h"
#include "support/local_server.h"
#include "support/map_screen.h"
#include "support/player_login.h"
#include "support/scene_stand_ins.h"
#include "support/screen_test.h"
#include "ui/lists/item_grid.h"
#include "ui/widgets/rect_notify_button.h"
#include "ui/widgets/rect_text_button.h"

namespace vh::test {
namespace {

void arriveInCamp(GameDriver& game) {
    game.waitFor<CampLayer>(90);
    waitForScene(game, SceneType::Camp);
    game.wait(2);
}

/// Today's tasks as the server counts them: the first `count` finished.
void finishDailyTasks(GameDriver& game, int count) {
    Json::Value day = game.server().account(player().getPlayerId())["daily_tasks"];
    for (int i = 0; i < count; ++i) day["tasks"][i]["progress"] = day["tasks"][i]["total"];
    game.server().patchAccount(player().getPlayerId(), JsonUtil::object({{"daily_tasks", day}}));
}

template <class Card, class Tab>
Card& firstWaiting(Tab& tab) {
    for (int index = 0; index < tab.getList()->getCount(); ++index) {
        Card* card = tab.getList()->viewAt(index);
        if (card && card->getRewardButton()->isVisible()) return *card;
    }
    throw std::runtime_error("no card waits to be collected");
}

/// The tasks dialog from the camp's button: fresh lists, and each kind of reward collected.
void collectTheTasks(GameDriver& game, DailyTaskType& collectedDaily) {
    finishDailyTasks(game, 3);
    game.network().setHeld(true);
    game.tap(CampUI::current()->getTopRow().getTasksButton());
    auto& dialog = *game.waitFor<TasksDialog>();
    dialog.showTab(TasksDialog::Tab::Daily);
    game.waitForKey("daily_task_wait_refresh");
    game.network().setHeld(false);
    game.waitForRequest("GetCommonTasks");
    game.waitForRequest("GetDailyTasks");
    game.waitUntil([] { return !DailyTaskManager::getInstance()->isRefreshing(); }, "the list");
    game.runFrames(2);
    EXPECT_FALSE(game.showsKey("daily_task_wait_refresh"));

    dialog.showTab(TasksDialog::Tab::Growth);
    game.runFrames(2);
    game.tap(firstWaiting<GrowthTaskItem>(*dialog.getGrowthTab()).getRewardButton());
    game.waitForRequest("RewardCommonTask");

    dialog.showTab(TasksDialog::Tab::Daily);
    game.runFrames(2);
    DailyTaskItem& daily = firstWaiting<DailyTaskItem>(*dialog.getDailyTab());
    collectedDaily = daily.getTask().getType();
    game.tap(daily.getRewardButton());
    EXPECT_EQ(game.waitForRequest("CommitBagOps", 15).body["operations"][0]["op"], 27);
    game.tap(dialog.getDailyTab()->getSquare(3));
    EXPECT_EQ(game.waitForRequest("RewardDailyTask").body["grade"], 3);

    dialog.showTab(TasksDialog::Tab::Achievement);
    game.runFrames(2);
    AchieveItem* card = nullptr;
    for (int index = 0; !card; ++index) {
        ASSERT_LT(index, dialog.getAchievementTab()->getList()->getCount());
        AchieveItem* shown = dialog.getAchievementTab()->getList()->viewAt(index);
        if (shown && shown->getRewardButton()->isVisible()) card = shown;
    }
    const AchievementData& record =
        *AchievementManager::getInstance()->getAchievement(card->getType());
    game.tap(card->getRewardButton());
    game.wait(0.6f);
    EXPECT_EQ(record.getCurLevel(), 1) << "the second level shows";
    const Json::Value reward = game.waitForRequest("AchievementReward", 15).body;
    EXPECT_EQ(reward["reward_level"], 1);
    settleRequests(game);

    game.tap(dialog.getCloseBtn());
    game.waitUntilGone<TasksDialog>();
}

/// A task of the campaign from the map: the fight, its result, and back to the map.
void fightACampaignTask(GameDriver& game) {
    showMap(game);
    openOverMap(PumpkinTaskDialog::create(TaskCategory::Tutorial, 1), MenuMeanwhile::Leaves);
    // A task fight, which comes back to the map.
    TaskFightController& fight = startTheTask(game);
    game.tap(winTheTask(game, fight).getConfirmBtn());
    waitForScene(game, SceneType::Map);
}

NewbieGuideMgr& guide() {
    return *NewbieGuideMgr::SharedManager();
}

/// What a closed lesson leaves behind in the camp: no mask, a ground that follows the finger, and
/// a back key that asks whether to leave the game.
void expectTheCampFree(GameDriver& game, const char* lesson) {
    SCOPED_TRACE(lesson);
    game.wait(1);
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_FALSE(game.find<GuidLayer>());
    EXPECT_TRUE(CampScene::current()->getCampLayer()->isTouchEnabled());

    const CampGround& ground = *CampScene::current()->getCampGround();
    const int page = ground.getCurPage();
    const bool toTheLeft = page > 0;
    game.drag(toTheLeft ? engine::Vec2(200, 320) : engine::Vec2(800, 320),
              toTheLeft ? engine::Vec2(800, 320) : engine::Vec2(200, 320));
    game.wait(1);
    EXPECT_NE(ground.getCurPage(), page) << "the camp swipes";

    game.backKey();
    game.waitForKey("are_you_want_to_exit");
    game.backKey();
    game.waitUntil([&] { return !game.showsKey("are_you_want_to_exit"); }, "the question gone");
}

/// The camp after a new login, from what the server has kept: nothing finished is taught again.
void logInAfresh(GameDriver& game) {
    logInAgain(game);
    SceneManager::sharedManager()->runScene(SceneType::Camp);
    arriveInCamp(game);
    game.wait(3);
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_FALSE(game.find<GuidLayer>());
}

TEST(Journey, RoadToLevelTen) {
    GameDriver game;
    ASSERT_NO_FATAL_FAILURE(walkTheFirstThreeMaps(game));

    // After map 3 the camp calls: the third line of troops is unlocked and recruited.
    waitForScene(game, SceneType::Camp);
    ASSERT_NO_FATAL_FAILURE(playUnlockUnitLesson(game, "journey/road_unlock"));
    EXPECT_TRUE(guide().isDone(GuideSlot::UnlockUnitCamp));
    enterMap(game, 4);
    game.tap(PvEMapMenu::current()->getBackTown());
    arriveInCamp(game);
    expectTheCampFree(game, "the unlock lesson");

    // Next to add: the blacksmith's lesson, map 4's gates and staged battles, the PvP lessons,
    // the spells, the action points, the small army, maps 5, 14 and 6 and level 10's lessons.

    logInAfresh(game);
    EXPECT_TRUE(guide().isDone(GuideSlot::UnlockUnitCamp));

    DailyTaskType collected = -1;
    collectTheTasks(game, collected);
    fightACampaignTask(game);

    // What was collected stays collected after a new login.
    SceneManager::sharedManager()->runScene(SceneType::Login);
    waitForScene(game, SceneType::Login);
    game.waitFor<CampLayer>(90);
    DailyTaskManager& daily = *DailyTaskManager::getInstance();
    ASSERT_NE(daily.getDailyTaskData(collected), nullptr);
    EXPECT_TRUE(daily.getDailyTaskData(collected)->getRewarded());
    EXPECT_TRUE(daily.getGradeRewards()[0].getRewarded());
}

}  // namespace
}  // namespace vh::test
