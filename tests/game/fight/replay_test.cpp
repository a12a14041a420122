#include "battle/battle_manager.h"
#include "battle/headless/headless_battle.h"
#include "battle/units/unit_army.h"
#include "config/configs_manager.h"
#include "core/my_protocal.h"
#include "core/net_params.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/battle_ui/result/war_result_dialog.h"
#include "game/battle_view/render_army.h"
#include "game/fight/model/player_battle_host.h"
#include "game/fight/model/war_info_data.h"
#include "game/fight/replay/replay_controller.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/war_result_data.h"
#include "game/social/mail/replay_viewer_helper.h"
#include "support/expected_error.h"
#include "support/player_login.h"
#include "support/scene_stand_ins.h"
#include "support/screen_test.h"
#include "ui/widgets/rect_button.h"
#include "util/hstring.h"

namespace vh::test {
namespace {

struct Recording {
    Json::Value document;
    bool leftWon;
    std::size_t leftDead;
};

Recording record(int leftFormation, int rightFormation) {
    const auto army = [](int id) {
        return ConfigsManager::sharedInstance().getBattleLayoutByformationId(id)->getArmyInfo();
    };

    HeadlessBattle fight;
    fight.startFight(*army(leftFormation), *army(rightFormation));
    while (!fight.getManager().isOver()) fight.runSteps(1);

    const BattleManager& battle = fight.getManager();
    return {battle.getReplayJson(), battle.isLeftWin(), battle.getLeftArmy().getDeadUnits().size()};
}

void open(GameDriver& game, const Recording& recording) {
    blackboard().putValue(MyProtocal::kAttach, recording.document);
    blackboard().putValue(MyProtocal::kFightWinOrLost, recording.leftWon);
    blackboard().putValue(MyProtocal::kScene, SceneType::Camp);
    SceneManager::sharedManager()->runScene(SceneType::Replay);
    game.runFrames(2);
}

enum Button { kSpeed, kRestart, kPlay };

void press(GameDriver& game, Button button) {
    std::vector<RectButton*> buttons = game.findAll<RectButton>();
    game.tap(buttons.at(buttons.size() - 3 + button));
}

BattleManager& battleOf(GameDriver& game) {
    return *game.find<ReplayController>()->getBattleManager();
}

TEST(Replay, HasTheRecordedOutcomeAtEverySpeedAndSendsNothing) {
    GameDriver game;
    logIn(game);
    const Recording recording = record(5, 3);

    for (const int presses : {0, 1, 2}) {
        open(game, recording);
        for (int done = 0; done < presses; ++done) press(game, kSpeed);
        press(game, kPlay);

        const int before = battleOf(game).getFrameCount();
        game.wait(1);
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
    ReplayController::clearBonus();
    ReplayController::s_coin = 321;
    open(game, record(5, 3));

    press(game, kPlay);
    game.wait(4);
    press(game, kPlay);
    const int paused = battleOf(game).getFrameCount();
    game.wait(1);
    EXPECT_EQ(battleOf(game).getFrameCount(), paused);
    game.screenshot("fight/replay");

    press(game, kRestart);
    game.runFrames(2);
    EXPECT_EQ(battleOf(game).getState(), BattleState::NotStarted);

    press(game, kSpeed);
    press(game, kSpeed);
    press(game, kPlay);
    WarResultDialog* dialog = game.waitFor<WarResultDialog>(60);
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
        game.runFrames(1);
        waitForScene(game, SceneType::Camp, 5);
    };

    blackboard().putValue(MyProtocal::kAttach, "a map entity's text");
    expectReturnFrom(SceneType::Replay);

    blackboard().putValue(MyProtocal::kFightType, FightingType::Replay);
    expectReturnFrom(SceneType::Fight);

    blackboard().putValue(MyProtocal::kFightType, FightingType::Guide);
    blackboard().putValue(MyProtocal::kFightLayout, BattleLayouts{nullptr});
    expectReturnFrom(SceneType::Fight);
}

TEST(HandOver, AFetchedBattleIsWonOrLostAsTheServerSaysAndADefenceIsSeenByTheDefender) {
    GameDriver game;
    logIn(game);
    const Json::Value document = record(5, 3).document;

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
        const auto info = std::dynamic_pointer_cast<ReplayInfoData>(replay->getWarInfoData());
        ASSERT_TRUE(info) << what;
        EXPECT_EQ(info->win, each.won) << what;
        EXPECT_EQ(info->rate, each.stars) << what;
        EXPECT_EQ(replay->getMode().isReplayReverted, each.defence) << what;
        // A battle of the league war has no report, and keeps nothing of the replay before.
        EXPECT_EQ(ReplayController::s_coin, shared ? 20 : ReplayController::kNoBonus) << what;
        EXPECT_EQ(ReplayController::s_medal, shared ? 3 : ReplayController::kNoBonus) << what;
        game.network().forgetRequests();
    }
}

}  // namespace
}  // namespace vh::test
