/*
 * Plays one tutorial task from its start in the camp to the result dialog, and checks the report
 * sent to the server, what the player's data takes over from the reply, and the offer to try
 * again. The tests log in, start the task through startTollBridge(), begin the battle and end it
 * by a broken wall or a retreat. The outcome is read only after the result dialog is up.
 */
#include "battle/units/unit_army.h"
#include "config/configs_manager.h"
#include "game/battle_ui/result/war_result_dialog.h"
#include "game/fight/map_fights.h"
#include "game/fight/task/task_fight_controller.h"
#include "game/guide/model/tasks/task_configs.h"
#include "game/guide/tasks/pumpkin_task_tab_item.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/hero_data.h"
#include "game/player/model/play_info_data.h"
#include "support/screen_test.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/widgets/rect_button.h"

namespace vh::test {
namespace {

/// "The Toll Bridge": one battle against formation 5.
constexpr int kTollBridge = 1;

// Returns the controller that is current once the preparation has come up. A restarted task runs
// under another controller, so the reference must be fetched anew after a restart.
TaskFightController& startTollBridge(GameDriver& game) {
    const TaskConfig* task = TaskConfigs::Instance()->getTask(TaskCategory::Tutorial, kTollBridge);
    PumpkinTaskTabItem::startTask(SceneType::Camp, *task);
    return awaitPreparation<TaskFightController>(game);
}

SCREEN_TEST(TaskFight, AWonTaskIsReportedWithoutItsRecordAndFinished) {
    logIn(game);
    TaskFightController& fight = startTollBridge(game);
    game.screenshot("fight/task_prepare");

    startBattle(game, fight);
    breakWall(game, fight.getEnemyArmy());
    WarResultDialog& result = awaitResult(game);
    game.screenshot("fight/task_result");

    const SentRequest sent = game.network().last("TaskBattleResult");
    EXPECT_EQ(sent.body["round"], 1);
    EXPECT_EQ(sent.body["task_index"], kTollBridge);
    // The key itself must be absent, so even a null record would fail. The check on item_ops is
    // looser: reading an absent member of a constant value gives null, so it passes with the key
    // left out or set to null.
    EXPECT_FALSE(sent.body.isMember("record"));
    EXPECT_TRUE(sent.body["item_ops"].isNull());
    // Compared with the reply that was really given, not with a fixed number, so the test holds
    // whatever experience the server grants.
    EXPECT_EQ(player().getHeroData()->getHeroExp(), sent.reply["hero_exp"].asInt());
    EXPECT_TRUE(player().getPlayInfoData()->isTaskFinished(0, kTollBridge));
    EXPECT_FALSE(result.getRestartBtn()->isVisible());
}

TEST(TaskFight, ARetreatLosesTheTroopsOnTheFieldAndOffersTheTaskAgain) {
    GameDriver game;
    logIn(game);
    // An ordinary task puts the last formation on the field: the defence will do.
    ConfigsManager::sharedInstance().setLastFormation(player().getHeroData()->getFormationRows());
    TaskFightController& fight = startTollBridge(game);
    startBattle(game, fight);
    // Counted before the retreat, while the troops still stand. With none on the field the
    // comparison below would hold as 0 against 0, which the assertion rules out.
    const auto troops = std::ranges::count_if(fight.getOwnArmy().getAliveUnits(), &Unit::isUnit);
    ASSERT_GT(troops, 0);
    // The close button does not end the battle by itself: it brings up a question, and OK there is
    // the retreat.
    game.tap(fight.getCloseButton());
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    WarResultDialog& result = awaitResult(game);

    int reported = 0;
    // The losses come as an object with one number for each id, so they are summed: {"10": 3,
    // "20": 2} would give 5. An absent object has no member names and gives 0, which cannot equal
    // the troops counted above.
    const Json::Value fallen = game.network().last("TaskBattleResult").body["soldiers_killed"];
    for (const std::string& id : fallen.getMemberNames()) reported += fallen[id].asInt();
    EXPECT_EQ(reported, troops);
    EXPECT_FALSE(player().getPlayInfoData()->isTaskFinished(0, kTollBridge));
    ASSERT_TRUE(result.getRestartBtn()->isVisible());

    game.tap(result.getRestartBtn());
    // Only addresses are compared; nothing of the old fight is read. Without this wait the next
    // line could meet the controller of the fight that has just ended.
    game.waitUntil([&fight] { return WarController::getCurrentWarController() != &fight; },
                   "the task to start again");
    awaitPreparation<TaskFightController>(game);
}

/// Without the reply's hero members, the hero keeps his level and experience.
TEST(TaskFight, AReplyWithoutTheHeroKeepsHim) {
    GameDriver game;
    logIn(game);
    const int level = player().getLevel();
    const int experience = player().getHeroData()->getHeroExp();
    // Set before the task starts, so it is in place when the battle is reported. Reading an absent
    // JSON member as a number gives 0, so a reply applied without a check would wipe out both
    // values compared below.
    game.network().reply("TaskBattleResult",
                         JsonUtil::object({{"ack_code", 0}, {"bonus_money", 5}}));

    TaskFightController& fight = startTollBridge(game);
    startBattle(game, fight);
    breakWall(game, fight.getEnemyArmy());
    awaitResult(game);
    EXPECT_EQ(player().getLevel(), level);
    EXPECT_EQ(player().getHeroData()->getHeroExp(), experience);
}

}  // namespace
}  // namespace vh::test
