/*
 * Plays recorded battles back and checks that each replay ends as its battle did. The recordings
 * come from headless fights between configured formations, handed over directly or inside a
 * prepared network reply, and from raids fought in the game itself. The replay scene takes its
 * input from the blackboard, which open() fills before running the scene; the raid tests get there
 * through the result dialog or the mailbox instead. Replays start paused, so a test presses play
 * before it waits for the result dialog.
 */
#include "battle/battle_manager.h"
#include "battle/headless/headless_battle.h"
#include "battle/units/unit_army.h"
#include "config/configs_manager.h"
#include "core/my_protocal.h"
#include "core/net_params.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/battle_ui/pvp/mult_pvp_continue_dialog.h"
#include "game/battle_ui/result/war_result_dialog.h"
#include "game/battle_view/render_army.h"
#include "game/camp/camp_stage.h"
#include "game/camp/fights/go_to_fight_dialog.h"
#include "game/camp/hud/camp_ui.h"
#include "game/fight/map_fights.h"
#include "game/fight/model/player_battle_host.h"
#include "game/fight/model/war_info_data.h"
#include "game/fight/pvp/pvp_fight_controller.h"
#include "game/fight/replay/replay_controller.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/war_report_data.h"
#include "game/player/model/war_result_data.h"
#include "game/social/mail/replay_viewer_helper.h"
#include "game/social/mail/report_item.h"
#include "game/social/mail/war_report_dialog.h"
#include "game/social/model/mail/war_report_manager.h"
#include "support/expected_error.h"
#include "support/player_login.h"
#include "support/scene_stand_ins.h"
#include "support/screen_test.h"
#include "ui/widgets/rect_button.h"
#include "ui/widgets/rect_notify_button.h"
#include "util/hstring.h"

namespace vh::test {
namespace {

// The outcome is kept beside the document so that a replay is measured against the original battle
// and not against itself.
struct Recording {
    Json::Value document;
    bool leftWon;
    std::size_t leftDead;
};

// Fights without a scene, step by step, until one side has won. Both formation ids must be
// configured, as the layouts are dereferenced unchecked.
Recording record(int leftFormation, int rightFormation) {
    const auto army = [](int id) {
        return ConfigsManager::sharedInstance().getBattleLayoutByformationId(id)->getArmyInfo();
    };

    HeadlessBattle fight;
    fight.startFight(*army(leftFormation), *army(rightFormation));
    while (!fight.getManager().isOver()) fight.runSteps(1);

    // This refers into the local fight, so the document, the winner and the count of the dead are
    // taken out by value before the function returns.
    const BattleManager& battle = fight.getManager();
    return {battle.getReplayJson(), battle.isLeftWin(), battle.getLeftArmy().getDeadUnits().size()};
}

void open(GameDriver& game, const Recording& recording) {
    blackboard().putValue(MyProtocal::kAttach, recording.document);
    blackboard().putValue(MyProtocal::kFightWinOrLost, recording.leftWon);
    // The scene to go back to once the replay's result is confirmed.
    blackboard().putValue(MyProtocal::kScene, SceneType::Camp);
    SceneManager::sharedManager()->runScene(SceneType::Replay);
    game.runFrames(2);
}

// The values are offsets into the last three RectButtons of the scene, so their order must follow
// the order in which the buttons are found.
enum Button { kSpeed, kRestart, kPlay };

void press(GameDriver& game, Button button) {
    std::vector<RectButton*> buttons = game.findAll<RectButton>();
    // Counting from the end skips whatever other buttons come first: of five found, kRestart,
    // which is 1, is at 5 - 3 + 1 = 3. The scene must show at least the three controls.
    game.tap(buttons.at(buttons.size() - 3 + button));
}

// Looks the controller up at each call, because opening another replay brings a new one. A replay
// must be on the screen.
BattleManager& battleOf(GameDriver& game) {
    return *game.find<ReplayController>()->getBattleManager();
}

TEST(Replay, HasTheRecordedOutcomeAtEverySpeedAndSendsNothing) {
    GameDriver game;
    logIn(game);
    const Recording recording = record(5, 3);

    for (const int presses : {0, 1, 2}) {
        // Each pass opens the recording afresh, so the speed presses count from the normal speed
        // again.
        open(game, recording);
        for (int done = 0; done < presses; ++done) press(game, kSpeed);
        press(game, kPlay);

        const int before = battleOf(game).getFrameCount();
        game.wait(1);
        // Each press doubles the speed: 50 frames in a second without one, 100 after one, 200
        // after two. The margin of 6 allows for a second that does not fall on whole frames.
        EXPECT_NEAR(battleOf(game).getFrameCount() - before, 50 << presses, 6);

        game.waitFor<WarResultDialog>(120);
        EXPECT_EQ(battleOf(game).isLeftWin(), recording.leftWon);
        EXPECT_EQ(battleOf(game).getLeftArmy().getDeadUnits().size(), recording.leftDead);
    }

    // The mailbox is polled whatever is on the screen.
    for (const std::string& name : game.network().names()) EXPECT_EQ(name, NetParams::kGetNewMail);
}

SCREEN_TEST(Replay, PausesRestartsAndReturnsWithItsRewards) {
    logIn(game);
    // The bonus is static and outlives a replay, so it is cleared before the coin is set. 321 is
    // then looked for as text in the result dialog.
    ReplayController::clearBonus();
    ReplayController::s_coin = 321;
    open(game, record(5, 3));

    press(game, kPlay);
    game.wait(4);
    // The same button starts and pauses, so this second press stops the battle, and the frame
    // count must then stand still for a second.
    press(game, kPlay);
    const int paused = battleOf(game).getFrameCount();
    game.wait(1);
    EXPECT_EQ(battleOf(game).getFrameCount(), paused);
    game.screenshot("fight/replay");

    press(game, kRestart);
    game.runFrames(2);
    // A restart goes back to before the first step and does not run on by itself, which is why
    // play is pressed again below.
    EXPECT_EQ(battleOf(game).getState(), BattleState::NotStarted);

    // Two presses give four times the speed and bring the end well within the wait.
    press(game, kSpeed);
    press(game, kSpeed);
    press(game, kPlay);
    WarResultDialog* dialog = game.waitFor<WarResultDialog>(60);
    // The dialog exists before it is ready, so its contents are read and its button tapped only in
    // the normal state.
    game.waitUntil([dialog] { return dialog->getState() == MyWidgetLayer::State::Normal; });
    game.waitForText("321");
    EXPECT_TRUE(dialog->getResult().noStar);
    game.screenshot("fight/replay_result");

    game.tap(dialog->getConfirmBtn());
    waitForScene(game, SceneType::Camp);
}

TEST(HandOver, OneThatCannotBeShownLeadsBackToTheCamp) {
    GameDriver game;
    logIn(game);
    const ExpectedError expected("Cannot show the battle");

    const auto expectReturnFrom = [&game](SceneType scene) {
        SceneManager::sharedManager()->runScene(scene);
        // After the first case the camp is already the current scene. Without a frame in between,
        // the wait could be met by the camp that is being left.
        game.runFrames(1);
        waitForScene(game, SceneType::Camp, 5);
    };

    // The attachment is a plain string where the replay needs a recorded document.
    blackboard().putValue(MyProtocal::kAttach, "a map entity's text");
    expectReturnFrom(SceneType::Replay);

    blackboard().putValue(MyProtocal::kFightType, FightingType::Replay);
    expectReturnFrom(SceneType::Fight);

    blackboard().putValue(MyProtocal::kFightType, FightingType::Guide);
    // The list has one entry and that entry is null, so a check for an empty list would not catch
    // it.
    blackboard().putValue(MyProtocal::kFightLayout, BattleLayouts{nullptr});
    expectReturnFrom(SceneType::Fight);
}

TEST(HandOver, AFetchedBattleIsWonOrLostAsTheServerSaysAndADefenceIsSeenByTheDefender) {
    GameDriver game;
    logIn(game);
    // All cases replay this one battle, so a win in one and a loss in another can only come from
    // the reply around it.
    const Json::Value document = record(5, 3).document;

    // The stars belong to the attacker. For record type 1 the player attacked: 2 stars are a win
    // and 0 a loss. For type 2 the player defended, so it turns round: 0 stars are a win, 3 a
    // loss, and the replay is shown reverted.
    const struct {
        const char* request;
        int recordType;
        int stars;
        bool won;
        bool defence;
    } cases[] = {
        {"GetPVPRecordInfo", 1, 2, true, false}, {"GetPVPRecordInfo", 1, 0, false, false},
        {"GetPVPRecordInfo", 2, 0, true, true},  {"GetPVPRecordInfo", 2, 3, false, true},
        {"LBRecord", 1, 0, false, false},        {"LBRecord", 1, 2, true, false},
    };
    for (const auto& each : cases) {
        const std::string what = HString::format("%s of type %d with %d stars", each.request,
                                                 each.recordType, each.stars);
        // The string_view makes this a comparison of the text; two plain char pointers would
        // compare their addresses.
        const bool shared = std::string_view(each.request) == "GetPVPRecordInfo";
        Json::Value battle = JsonUtil::object({{"star", each.stars}, {"record", document}});
        if (shared) {
            battle["money"] = 20;
            battle["medal"] = 3;
        }
        Json::Value reply = JsonUtil::object({{"ack_code", 0}});
        reply["data"] = JsonUtil::object({{"code", 0}, {"record_type", each.recordType}});
        reply["data"]["record_data"] = battle;
        game.network().reply(each.request, reply);

        if (shared) {
            ReplayViewerHelper::getInstance()->viewReplay(5, 3);
        } else {
            ReplayViewerHelper::getInstance()->viewLeagueReplay(5);
        }
        game.waitForRequest(each.request);
        waitForScene(game, SceneType::Replay);
        auto* replay = game.find<ReplayController>();
        ASSERT_TRUE(replay) << what;
        // The cast fails for the data of any other kind of fight, and the checks below dereference
        // it, hence the assertion.
        const auto info = std::dynamic_pointer_cast<ReplayInfoData>(replay->getWarInfoData());
        ASSERT_TRUE(info) << what;
        EXPECT_EQ(info->win, each.won) << what;
        EXPECT_EQ(info->rate, each.stars) << what;
        EXPECT_EQ(replay->getMode().isReplayReverted, each.defence) << what;
        // A battle of the league war has no report, and keeps nothing of the replay before.
        EXPECT_EQ(ReplayController::s_coin, shared ? 20 : ReplayController::kNoBonus) << what;
        EXPECT_EQ(ReplayController::s_medal, shared ? 3 : ReplayController::kNoBonus) << what;
        // The next case may send a request of the same name, and its wait must not be met by this
        // one.
        game.network().forgetRequests();
    }
}

}  // namespace
}  // namespace vh::test

namespace vh::test {
namespace {

/// Who fell and what came, as a result dialog tells it: class id to count, and reward kind to
/// amount, leaving out what is 0.
std::pair<std::map<int, int>, std::map<int, int>> toldBy(const WarResultData& result) {
    std::map<int, int> losses, rewards;
    // Entries of one class are added up, so 2 and 1 of the same class are told as 3, and two
    // results compare equal however their entries are split.
    for (const auto& loss : result.losses) losses[loss.getType()] += loss.getCount();
    for (const auto& reward : result.rewards) {
        // The test comes before the index, because operator[] alone would create an entry of 0 and
        // make two equal results differ.
        if (reward->getCount() != 0) rewards[reward->itemTypeId] += reward->getCount();
    }
    return {losses, rewards};
}

/// A raid whose preparation is open, fought to its end with the automatic layout, its stake taken:
/// its result dialog.
WarResultDialog& fightAndTakeTheStake(GameDriver& game) {
    auto& fight = awaitPreparation<PvpFightController>(game);
    // The layout button fills the field, so the raid starts with an army whatever troops the level
    // gives.
    game.tap(fight.getPrepareUI()->getAiLayoutButton());
    startBattle(game, fight);
    game.waitUntil([&] { return fight.getBattleManager()->isOver(); }, "the raid's end", 400);
    // The offer to continue follows a won round, so this helper is only for raids that the
    // automatic layout wins.
    auto* decision = game.waitFor<MultPVPContinueDialog>(30);
    game.waitUntil([decision] { return decision->getState() == MyWidgetLayer::State::Normal; });
    game.tap(decision->widget("take_reward_btn"));
    return awaitResult(game);
}

/// A raid on the real server, fought to its end with the automatic layout, and taken home.
WarResultData raid(GameDriver& game) {
    blackboard().putValue(MyProtocal::kCampPage, CampPage::kArmy);
    enterCamp(game);
    game.wait(1.5f);
    game.tap(static_cast<engine::Node*>(CampUI::current()->getFightButton()));
    game.tap(game.waitFor<GoToFightDialog>()->getNodeByName("pvp_node"));
    WarResultDialog& result = fightAndTakeTheStake(game);
    // A copy, since confirming leaves the fight scene and its dialog.
    WarResultData told = result.getResult();
    game.tap(result.getConfirmBtn());
    waitForScene(game, SceneType::Camp);
    return told;
}

/// The replay that its result dialog offers, played to its own result. `againstPlayer` tells
/// whether it was played as a fight against a player, where nobody leaves a drop.
const WarResultData& replayFrom(GameDriver& game, WarResultDialog& result, bool& againstPlayer) {
    game.tap(result.getReplayBtn());
    waitForScene(game, SceneType::Replay);
    game.wait(1);
    // Read before play is pressed, while the controller is sure to be there.
    againstPlayer = game.find<ReplayController>()->isPlayer();
    press(game, kPlay);
    WarResultDialog* replayed = game.waitFor<WarResultDialog>(400);
    game.waitUntil([replayed] { return replayed->getState() == MyWidgetLayer::State::Normal; });
    // The result still belongs to the dialog, so the caller must use it before leaving the replay.
    return replayed->getResult();
}

/// The replay of the latest attack, from its report in the mailbox, played to its result.
const WarResultData& replayLatestAttack(GameDriver& game) {
    const auto& reports = WarReportManager::getInstance()->getAttackReports();
    // An exception, because the fatal assertions of the test library can only be used in functions
    // that return void.
    if (reports.empty()) throw std::runtime_error("no attack report");
    CampUI::current()->startMailDialog(true);
    game.waitFor<WarReportDialog>()->showTab(WarReportDialog::MainTabType::Attack);
    game.wait(1);
    for (ReportItem* row : game.findAll<ReportItem>()) {
        // The row is matched by record id and not by its place in the list; a row without data is
        // passed over.
        if (row->getData() && row->getData()->recordId == reports.front()->recordId) {
            // Called directly, so the row need not be scrolled into view to be tapped.
            row->replayBtnCallback();
        }
    }
    waitForScene(game, SceneType::Replay);
    game.wait(1);
    press(game, kPlay);
    WarResultDialog* result = game.waitFor<WarResultDialog>(400);
    game.waitUntil([result] { return result->getState() == MyWidgetLayer::State::Normal; });
    return result->getResult();
}

// The parameter is the level of the player's hero, which decides whether the raid costs troops.
class RaidReplay : public testing::TestWithParam<int> {};

// A beginner's raid loses no troops, whoever fell on the field; a raid past the beginners' levels
// loses the fallen. Its replay from the attack report tells the same, the zeus won among its
// rewards.
TEST_P(RaidReplay, TellsTheLossesAndRewardsThatTheRaidsResultTold) {
    const int level = GetParam();
    GameDriver game;
    logIn(game, {.patch = HString::format(R"({"hero": {"level": %d}})", level)});
    const WarResultData fought = raid(game);
    ASSERT_TRUE(fought.win);
    // At level 15 the told losses must be empty, and at 16 there must be at least one, so both
    // sides of the rule are held.
    EXPECT_EQ(toldBy(fought).first.empty(), level == 15);
    // Makes sure that zeus was won at all, or the comparison of the rewards would say nothing
    // about it.
    EXPECT_TRUE(toldBy(fought).second.contains(Reward::kZeus));

    const WarResultData& replayed = replayLatestAttack(game);
    EXPECT_EQ(replayed.win, fought.win);
    EXPECT_EQ(replayed.rate, fought.rate);
    EXPECT_EQ(toldBy(replayed), toldBy(fought));
}

// The last level of the beginners and the first one past them.
INSTANTIATE_TEST_SUITE_P(Raiders, RaidReplay, testing::Values(15, 16));

// Takes the same two levels as RaidReplay, but reaches the replay from the result dialog instead
// of the mailbox.
class RevengeReplay : public testing::TestWithParam<int> {};

// A revenge is a raid: watched from its result dialog, its replay tells the losses of the raids'
// rules and the rewards that the result told, and leaves no drops on the field.
TEST_P(RevengeReplay, FromItsResultTellsTheLossesAndRewardsThatTheResultTold) {
    const int level = GetParam();
    GameDriver game;
    // The patch also puts a defence into the mailbox, with its revenge not yet taken, which gives
    // the defence tab a row to start from.
    logIn(game, {.patch = HString::format(
                     R"({"hero": {"level": %d}, "mail": {"pvp_defend": [{"record_id": 5,
                         "enemy_id": 1, "name": "Mira", "star": 2, "revenge": 0, "sent_at": 0}]}})",
                     level)});
    enterCamp(game);
    game.wait(1.5f);
    CampUI::current()->startMailDialog(true);
    game.waitFor<WarReportDialog>()->showTab(WarReportDialog::MainTabType::Defence);
    game.waitForKey("war_revenge");
    game.find<ReportItem>()->revengeBtnCallback();
    WarResultDialog& result = fightAndTakeTheStake(game);
    // Copied before the replay is opened, as the fight scene that owns the dialog is left for it.
    const WarResultData fought = result.getResult();
    ASSERT_TRUE(fought.win);
    EXPECT_EQ(toldBy(fought).first.empty(), level == 15);

    bool againstPlayer = false;
    const WarResultData& replayed = replayFrom(game, result, againstPlayer);
    EXPECT_TRUE(againstPlayer) << "the replay rolls drops that the revenge never rolled";
    EXPECT_EQ(replayed.win, fought.win);
    EXPECT_EQ(replayed.rate, fought.rate);
    // Compares both maps at once, so a class or reward that only one side tells fails as well as a
    // different amount.
    EXPECT_EQ(toldBy(replayed), toldBy(fought));
}

INSTANTIATE_TEST_SUITE_P(Raiders, RevengeReplay, testing::Values(15, 16));

}  // namespace
}  // namespace vh::test
