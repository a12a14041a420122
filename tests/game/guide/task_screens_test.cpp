/*
 * Drives the tasks dialog and its daily, growth and achievement tabs against the local server,
 * from the tap on a card or chest to what the account holds afterwards. The helpers log in, finish
 * tasks on the server and only then open the dialog, whose own list requests bring the new state
 * to the client. Tests then compare three places: the widgets shown, the client's managers and the
 * requests or account on the server. The parameterised test at the end reaches an achievement by
 * play and collects it in the same dialog.
 */
#include <optional>

#include "assets/skeleton/skeleton.h"
#include "core/login_state.h"
#include "engine/scene/director.h"
#include "game/battle_ui/result/war_result_dialog.h"
#include "game/camp/camp_stage.h"
#include "game/fight/map_fights.h"
#include "game/fight/task/task_fight_controller.h"
#include "game/guide/achievements/achievement_info.h"
#include "game/guide/achievements/achievement_notification.h"
#include "game/guide/model/achievement_manager.h"
#include "game/guide/model/tasks/daily_task_manager.h"
#include "game/guide/model/tasks/growth_task_manager.h"
#include "game/guide/model/tasks/task_configs.h"
#include "game/guide/tasks/daily_task_item.h"
#include "game/guide/tasks/daily_task_tab_item.h"
#include "game/guide/tasks/growth_task_tab_item.h"
#include "game/guide/tasks/pumpkin_task_tab_item.h"
#include "game/guide/tasks/tasks_dialog.h"
#include "game/hud/resources_bar.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"
#include "game/social/model/mail/war_report_manager.h"
#include "support/local_server.h"
#include "support/player_login.h"
#include "support/rects.h"
#include "support/screen_test.h"
#include "support/second_player.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/effects/anim_item.h"
#include "ui/lists/item_grid.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_tab_btn.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_text_button.h"

namespace vh::test {
namespace {

using Tab = TasksDialog::Tab;

DailyTaskManager& daily() {
    return *DailyTaskManager::getInstance();
}

GrowthTaskManager& growth() {
    return *GrowthTaskManager::getInstance();
}

// Needs a player who is logged in. It waits for the dialog's text first, then for the list
// requests, and runs two more frames so that the tabs have been laid out from the replies before a
// test looks at them.
TasksDialog& openTasks(GameDriver& game) {
    game.showEmptyScene();
    auto* dialog = openDialog<TasksDialog>();
    game.waitForKey("growth_task");
    settleRequests(game);
    game.runFrames(2);
    return *dialog;
}

/// The veteran with the first `finished` of today's tasks done on the server, at the tasks dialog,
/// on that tab if one is named.
TasksDialog& openWithDailyTasksDone(GameDriver& game, int finished, std::optional<Tab> tab = {}) {
    logIn(game);
    // Done before the dialog opens, so that the lists it asks for already hold the finished tasks.
    finishDailyTasks(game, finished);
    TasksDialog& dialog = openTasks(game);
    if (tab) {
        dialog.showTab(*tab);
        game.runFrames(2);
    }
    return dialog;
}

bool badgeOn(const TasksDialog& dialog, Tab tab) {
    // The tab's value is used as an index into the buttons, so the order of the enum and that of
    // the buttons must agree.
    return dialog.getTabs()->getMyTabBtnsArray()[static_cast<int>(tab)]->isNotifyShown();
}

/// On every card shown, "Earns:" and each reward keep apart, and inside the card.
void expectRewardsApart(GameDriver& game) {
    const auto cards = game.findAll<DailyTaskItem>();
    // Without a card the loop below would check nothing and pass.
    ASSERT_FALSE(cards.empty());
    for (DailyTaskItem* card : cards) {
        // Part 0 is the "Earns:" label and the reward pairs follow it, which is how to read the
        // part numbers in a failure.
        std::vector<engine::Rect> parts = {game.findKey("_reward", card)->getWorldBoundingBox()};
        for (const ImageNumberPair* pair :
             game.findAll<ImageNumberPair>(card->widget("coin_pair"))) {
            parts.push_back(pair->getWorldBoundingBox());
        }
        const engine::Rect inside = card->getWorldBoundingBox();
        for (size_t i = 0; i < parts.size(); ++i) {
            // Only the left and right edges are compared with the card's; height is not looked at.
            EXPECT_TRUE(parts[i].minX() >= inside.minX() && parts[i].maxX() <= inside.maxX())
                << card->getTask().getName() << ", part " << i;
            // Starting at i + 1 takes each pair of parts once: with a label and two rewards these
            // are 0-1, 0-2 and 1-2.
            for (size_t j = i + 1; j < parts.size(); ++j) {
                EXPECT_TRUE(apart(parts[i], parts[j]))
                    << card->getTask().getName() << ", parts " << i << " and " << j;
            }
        }
    }
}

SCREEN_TEST(TasksDialog, TheListsWaitForTheServerAndTheBadgesShowWhatTheOtherTabsHold) {
    logIn(game);
    finishDailyTasks(game, 4);
    // Brings the four finished tasks to the client before the network is held, so the dialog opens
    // with a known state and an outdated list rather than with nothing.
    daily().refreshDailyTaskFromServer();
    settleRequests(game);
    // The refresh just made would otherwise be counted along with the dialog's own requests
    // further down.
    game.network().forgetRequests();
    // Replies stay away until the hold is lifted, which keeps the dialog in its waiting state long
    // enough to look at it.
    game.network().setHeld(true);
    game.showEmptyScene();
    TasksDialog& dialog = *openDialog<TasksDialog>();
    game.waitForKey("growth_task");
    dialog.showTab(Tab::Daily);
    game.runFrames(2);
    EXPECT_TRUE(game.showsKey("daily_task_wait_refresh")) << "until the list comes";
    // Four tasks are finished, so chest 3 would be due; the grey shows that it is not offered on
    // the strength of the old list.
    EXPECT_EQ(dialog.getDailyTab()->getSquare(3)->getColor(), (engine::Color3{160, 160, 160}))
        << "the chest of a finished third task stays shut meanwhile";

    game.network().setHeld(false);
    settleRequests(game);
    game.runFrames(2);
    EXPECT_FALSE(game.showsKey("daily_task_wait_refresh"));
    // Opening the dialog and changing to the daily tab make one request for each list between
    // them, not one per tab shown.
    EXPECT_EQ(game.network().count("GetDailyTasks"), 1);
    EXPECT_EQ(game.network().count("GetCommonTasks"), 1);
    game.screenshot("guide/tasks_daily");
    expectRewardsApart(game);

    // The veteran has a growth task done: its badge shows on the other tabs only.
    ASSERT_TRUE(growth().hasUnFetchedReward());
    EXPECT_TRUE(badgeOn(dialog, Tab::Growth));
    EXPECT_FALSE(badgeOn(dialog, Tab::Daily));
    dialog.showTab(Tab::Growth);
    game.runFrames(2);
    // Changing tabs moves the badge: the tab being looked at loses its own, and the one just left
    // gets its badge if it still holds a reward.
    EXPECT_FALSE(badgeOn(dialog, Tab::Growth));
    EXPECT_TRUE(badgeOn(dialog, Tab::Daily));
    game.screenshot("guide/tasks_growth");
    expectRewardsApart(game);

    dialog.showTab(Tab::Achievement);
    game.runFrames(5);
    game.screenshot("guide/tasks_achievements");
}

TEST(TasksDialog, ChestsLightUpWithTheFinishedTasksAndTheFirstDueOneIsShown) {
    GameDriver game;
    TasksDialog& dialog = openWithDailyTasksDone(game, 4, Tab::Daily);

    // The sample server puts chests at 3, 6 and 10.
    const DailyTaskTabItem& tab = *dialog.getDailyTab();
    // Squares are numbered from 1, as the tasks are counted. With 4 tasks finished, chest 3 is
    // white while chests 6 and 10 are not.
    for (int square = 1; square <= DailyTaskTabItem::kSquareCount; ++square) {
        const bool lit = square <= 4;
        EXPECT_EQ(tab.getSquare(square)->isChest(), square == 3 || square == 6 || square == 10)
            << square;
        if (tab.getSquare(square)->isChest()) {
            EXPECT_EQ(tab.getSquare(square)->getColor() == engine::Color3(255, 255, 255), lit)
                << square;
        }
    }
    ASSERT_TRUE(tab.getArrow()->getSkeleton()->isVisible()) << "the arrow points at chest 3";

    // A chest not yet due does nothing; the due one opens once.
    game.tap(tab.getSquare(6));
    game.tap(tab.getSquare(3));
    // The second tap comes before the reply to the first, so it is the client itself that has to
    // turn it down.
    game.tap(tab.getSquare(3));
    settleRequests(game);
    EXPECT_EQ(game.network().count("RewardDailyTask"), 1);
    // The request names the chest by the number of tasks it asks for, 3, while the client's list
    // of chests below is read by position, 0.
    EXPECT_EQ(game.network().last("RewardDailyTask").body["grade"], 3);
    EXPECT_TRUE(daily().getGradeRewards()[0].getRewarded());
    EXPECT_FALSE(tab.getArrow()->getSkeleton()->isVisible());
}

TEST(TasksDialog, CardsCollectOnceAndTheServerKeepsIt) {
    GameDriver game;
    TasksDialog& dialog = openWithDailyTasksDone(game, 1);

    // Growth: the coins and zeus of the finished line.
    const int coins = player().getCoin();
    GrowthTaskItem* card = dialog.getGrowthTab()->getList()->viewAt(0);
    int waiting = 0;
    // Goes along the list until a card has its reward waiting. It also stops on a null card, which
    // the assertion below turns into a failure.
    while (card && !card->getGrowthTask().isRewardWaiting()) {
        card = dialog.getGrowthTab()->getList()->viewAt(++waiting);
    }
    ASSERT_NE(card, nullptr);
    // Reward and id are read before the tap, because collecting moves the line on and both are
    // needed afterwards.
    const int reward = card->getGrowthTask().getReward();
    const int collected = card->getGrowthTask().getId();
    game.tap(card->getRewardButton());
    game.runFrames(1);
    EXPECT_FALSE(card->getRewardButton()->isVisible()) << "a second tap finds no button";
    settleRequests(game);
    EXPECT_EQ(game.network().count("RewardCommonTask"), 1);
    EXPECT_EQ(player().getCoin(), coins + reward);
    // The dialog's own purse rolls to what was collected.
    ResourcesBarNew* purse = dialog.getResourceBar();
    // Searches inside the purse only, so the same number shown elsewhere on the screen does not
    // count. The wait is needed because the figure rolls up to its new value.
    game.waitUntil([&] { return game.showsText(std::to_string(player().getCoin()), purse); },
                   "the dialog's coins", 8);
    EXPECT_TRUE(game.showsText(std::to_string(player().getZeus()), purse));

    // Daily: a card goes into the bag with the bag's own operation.
    dialog.showTab(Tab::Daily);
    game.runFrames(2);
    DailyTaskItem* first = dialog.getDailyTab()->getList()->viewAt(0);
    ASSERT_TRUE(first->getTask().isRewardWaiting());
    game.tap(first->getRewardButton());
    settleRequests(game);
    // The card goes through CommitBagOps instead of a task request of its own, so the bag
    // operation is where its collection can be seen.
    const Json::Value operation = game.network().last("CommitBagOps").body["operations"][0];
    EXPECT_EQ(operation["op"], 27);
    EXPECT_TRUE(game.showsKey("daily_task_finished"));

    // A new login reads everything from the server again, so the checks after it show what was
    // stored and not what the client remembered.
    logInAgain(game);
    EXPECT_FALSE(daily().getTasks()[0].isRewardWaiting());
    EXPECT_EQ(growth().getGrowthData(collected), nullptr) << "the line has moved on";
    EXPECT_TRUE(growth().isFinished(collected));
}

// What the daily tab showed before midnight is what it takes after it, until it reads the new
// day's.
TEST(TasksDialog, ATabOpenAtMidnightTakesWhatWaitedOnIt) {
    GameDriver game;
    TasksDialog& dialog = openWithDailyTasksDone(game, 3, Tab::Daily);
    constexpr int kDay = 86400;
    // Moves the clock to one minute past the next midnight. At 82800 seconds into the day, the
    // remainder of 3600 plus 60 makes 3660.
    game.clock().advance(kDay - getServerTimeInSec() % kDay + 60);

    DailyTaskItem* first = dialog.getDailyTab()->getList()->viewAt(0);
    ASSERT_TRUE(first->getTask().isRewardWaiting());
    // Neither list is refreshed between midnight and the taps, so both rewards are claimed from
    // the list of the day before.
    game.tap(first->getRewardButton());
    game.tap(dialog.getDailyTab()->getSquare(3));
    settleRequests(game);
    EXPECT_EQ(game.network().last("CommitBagOps").body["operations"][0]["op"], 27);
    EXPECT_EQ(game.network().count("RewardDailyTask"), 1);

    const Json::Value kept = game.server().account(player().getPlayerId())["daily_tasks"];
    // The server has set the old day aside under last_day and books the late claims there, both
    // the card and the chest of 3.
    EXPECT_EQ(kept["last_day"]["tasks"][0]["rewarded"], 1);
    EXPECT_EQ(kept["last_day"]["opened"], JsonUtil::array(3));
    EXPECT_EQ(kept["tasks"][0]["rewarded"], 0) << "the new day's list is dealt afresh";
    // The chest opened late must not count as opened in the new day, or the player would lose that
    // one.
    EXPECT_EQ(kept["opened"], Json::Value(Json::arrayValue));
}

TEST(TasksDialog, AGrowthRewardAtAFullPurseFloatsNoCoins) {
    GameDriver game;
    logIn(game);
    const int full = player().getMaxCoin();
    // The client's purse and the server's account are both filled, so the two agree on the
    // starting amount when the reward is claimed.
    player().getPlayInfoData()->setMoney(full);
    game.server().patchAccount(
        player().getPlayerId(),
        JsonUtil::object({{"player_info", JsonUtil::object({{"money", full}})}}));
    TasksDialog& dialog = openTasks(game);

    GrowthTaskItem* card = nullptr;
    // Stops at the first card with a reward waiting; running off the list gives a null card and
    // fails the test.
    for (int index = 0; !card || !card->getGrowthTask().isRewardWaiting(); ++index) {
        card = dialog.getGrowthTab()->getList()->viewAt(index);
        ASSERT_NE(card, nullptr);
    }
    // A copy, since its amounts are compared after the tap has collected the task.
    const GrowthTaskData task = card->getGrowthTask();
    ASSERT_GT(task.getReward(), 0);
    game.tap(card->getRewardButton());
    game.runFrames(2);

    // The whole list is compared, so an extra amount for the coins would fail even though the zeus
    // is right.
    EXPECT_EQ(game.flyingAmounts(), std::vector{std::to_string(task.getRewardZeus())})
        << "its zeus fly, its coins do not";
    EXPECT_EQ(player().getCoin(), full);
}

SCREEN_TEST(TasksDialog, AnAchievementIsCollectedLevelByLevel) {
    logIn(game);
    TasksDialog& dialog = openTasks(game);
    AchievementManager& achievements = *AchievementManager::getInstance();
    // The veteran's hero has the level of the first step.
    AchievementData& record = *achievements.getAchievement(AchieveType::HeroLevel);
    ASSERT_TRUE(record.isRewardWaiting());
    player().gameCenterSignedIn = true;
    EXPECT_TRUE(badgeOn(dialog, Tab::Achievement));
    dialog.showTab(Tab::Achievement);
    game.runFrames(2);
    const int points = achievements.getAchievePoints();
    const int zeus = player().getZeus();
    AchieveItem* card = nullptr;
    for (int index = 0; !card || card->getType() != AchieveType::HeroLevel; ++index) {
        // A null view does not end this loop, so the limit of 30 is what stops it when the card is
        // nowhere to be found.
        ASSERT_LT(index, 30);
        card = dialog.getAchievementTab()->getList()->viewAt(index);
    }
    game.screenshot("guide/achievement_waiting");
    game.tap(card->getRewardButton());
    // The second tap must not pay again: one request goes out, and the points and zeus rise by a
    // single step.
    game.tap(card->getRewardButton());
    game.waitFor<AchievementNotification>();
    game.wait(0.4f);
    game.screenshot("guide/achievement_toast");

    // The client counts gained levels from 0, so this is the same step that the request below
    // reports as reward_level 1.
    EXPECT_EQ(record.getGainedLevel(), 0);
    EXPECT_EQ(record.getCurLevel(), 1);
    EXPECT_EQ(achievements.getAchievePoints(), points + 10);
    EXPECT_EQ(player().getZeus(), zeus + 5);
    game.wait(0.6f);
    EXPECT_FALSE(card->getRewardButton()->isVisible()) << "level 2 is not reached";
    game.waitUntilGone<AchievementNotification>();

    settleRequests(game);
    const Json::Value body = game.network().last("AchievementReward").body;
    EXPECT_EQ(game.network().count("AchievementReward"), 1);
    EXPECT_EQ(body["achievement_id"], 3);
    EXPECT_EQ(body["reward_level"], 1);
}

// What the game counts itself, it lets the player collect: the server counts it alike, and pays.
struct CountedByTheGame {
    // Also becomes the last part of the test's name, so it has to be unique and made of letters,
    // digits or underscores.
    const char* name;
    // Its numeric value is the key under which the server's account files the achievement.
    AchieveType type;
    int reached;  ///< The first level's target.
    // Called after login and before the dialog opens. It has to leave the achievement's first
    // reward waiting.
    void (*reach)(GameDriver& game);
};

// GoogleTest finds this by its name and argument types; without it a failure would print the row
// as raw bytes.
void PrintTo(const CountedByTheGame& row, std::ostream* out) {
    *out << row.name;
}

// Wins two different tutorial tasks one after the other. Confirming the result leads back to the
// camp, and the next fight is not started before that scene is there.
void winTwoTasks(GameDriver& game) {
    for (const int task : {0, 1}) {
        PumpkinTaskTabItem::startTask(
            SceneType::Camp, *TaskConfigs::Instance()->getTask(TaskCategory::Tutorial, task));
        TaskFightController& fight = awaitPreparation<TaskFightController>(game);
        startBattle(game, fight);
        breakWall(game, fight.getEnemyArmy());
        game.tap(awaitResult(game).getConfirmBtn());
        waitForScene(game, SceneType::Camp);
    }
}

void withstandThreeRaids(GameDriver& game) {
    enterCamp(game);
    SecondPlayer raider(game.server(), "second-veteran");
    for (int raid = 0; raid < 3; ++raid) {
        // Forgets the request of the previous raid, or the wait at the end of this round would be
        // met by it at once.
        game.network().forgetRequests();
        raider.raid(player().getPlayerId(), JsonUtil::object({{"result", 1}, {"star", 0}}));
        // Asks for the war reports straight away; the HandleMailOps request that follows is the
        // sign that this raid has been taken in, so three rounds count three raids.
        WarReportManager::getInstance()->queryNow();
        game.waitForRequest("HandleMailOps", 40);
    }
}

class CountedAchievement : public testing::TestWithParam<CountedByTheGame> {};

TEST_P(CountedAchievement, IsPaidByTheServerOnceTheGameShowsItReached) {
    const CountedByTheGame& row = GetParam();
    GameDriver game;
    logIn(game);
    row.reach(game);
    AchievementData& record = *AchievementManager::getInstance()->getAchievement(row.type);
    ASSERT_TRUE(record.isRewardWaiting());

    TasksDialog& dialog = openTasks(game);
    dialog.showTab(Tab::Achievement);
    game.runFrames(2);
    // Dragged into the middle of the list, which opens at the first card that waits.
    ItemGrid<AchieveItem>& list = *dialog.getAchievementTab()->getList();
    const engine::Vec2 middle = centreOf(dialog.getAchievementTab());
    AchieveItem* card = nullptr;
    // Looks the card up afresh on each pass, because a drag may change which views the list has.
    // It stops once the card's centre lies less than 150 right of the middle, and fails after ten
    // drags.
    for (int drags = 0;; ++drags) {
        card = nullptr;
        for (int index = 0; index < list.getCount() && !card; ++index) {
            AchieveItem* view = list.viewAt(index);
            if (view && view->getType() == row.type) card = view;
        }
        if (card && centreOf(card).x < middle.x + 150) break;
        ASSERT_LT(drags, 10);
        // Pulls 300 to the left around the middle: with the middle at 480, from 630 to 330.
        game.drag(middle + engine::Vec2(150, 0), middle - engine::Vec2(150, 0));
        game.wait(1);
    }
    game.tap(card->getRewardButton());
    game.wait(1);
    settleRequests(game);

    const Json::Value kept = game.server().account(
        player().getPlayerId())["achievement"][std::to_string(static_cast<int>(row.type))];
    EXPECT_EQ(kept["level"], 1);
    // The server's own count has to match the first target, 2 wins or 3 raids, which shows that it
    // counted the same events as the game.
    EXPECT_EQ(kept["var"], row.reached);
}

// The lambda names each case after its row, which gives TasksDialog/CountedAchievement with the
// ending TasksWon or RaidsWithstood instead of a number.
INSTANTIATE_TEST_SUITE_P(TasksDialog, CountedAchievement,
                         testing::Values(CountedByTheGame{"TasksWon", AchieveType::TasksFinished, 2,
                                                          winTwoTasks},
                                         CountedByTheGame{"RaidsWithstood", AchieveType::Defences,
                                                          3, withstandThreeRaids}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vh::test
