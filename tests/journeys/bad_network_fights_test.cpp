#include <gmock/gmock.h>

#include "battle/units/unit_army.h"
#include "core/my_protocal.h"
#include "core/net/http_manager.h"
#include "core/shared_map_manager.h"
#include "game/battle_ui/pvp/mult_pvp_continue_dialog.h"
#include "game/camp/camp_stage.h"
#include "game/camp/fights/go_to_fight_dialog.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/mine/mine_scene.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/fight/map_fights.h"
#include "game/fight/mine/mine_fight_controller.h"
#include "game/fight/pvp/pvp_fight_controller.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/last_pvp_info_data.h"
#include "journeys/bad_network.h"
#include "support/scene_stand_ins.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/rect_notify_button.h"

// A run of raids on other players' camps, and the attack on a mine, meet a bad network where the
// game tells the server of the player's choice or of the fight's end. The player hears of it; the
// next round is matched, or the mine is taken, once, on both sides and at the next login; or, when
// the server never took the request, the run still waits for the choice and the mine is not taken.

namespace vh::test {
namespace {

bool isQuiet() {
    return !HttpManager::sharedHttpManager()->isWaitMSG();
}

/// All three stars: the enemy hero and all of the population fall, and the own hero stands.
void winOutright(GameDriver& game, FightController& fight) {
    startBattle(game, fight);
    const UnitList enemies = fight.getEnemyArmy().getAliveUnits();
    for (Unit* unit : enemies) unit->toDead();
    breakWall(game, fight.getEnemyArmy());
}

void openChooser(GameDriver& game) {
    CampUI::current()->showGoToWarDialog();
    game.tap(game.waitFor<GoToFightDialog>()->getNodeByName("pvp_node"));
}

MultPVPContinueDialog& awaitDecision(GameDriver& game) {
    auto* dialog = game.waitFor<MultPVPContinueDialog>(30);
    game.waitUntil([dialog] { return dialog->getState() == MyWidgetLayer::State::Normal; });
    return *dialog;
}

class BadNetworkForARaid : public testing::TestWithParam<TroubleCase> {};

TEST_P(BadNetworkForARaid, TheNextRoundIsMatchedOnce) {
    const TroubleCase& given = GetParam();
    GameDriver game;
    logIn(game, {.patch = R"({"hero": {"level": 16}})"});
    const int playerId = player().getPlayerId();
    const auto storedRun = [&] { return game.server().account(playerId)["pvp"]; };
    blackboard().putValue(MyProtocal::kCampPage, CampPage::kArmy);
    enterCamp(game);
    game.wait(1.5f);

    openChooser(game);
    winOutright(game, awaitPreparation<PvpFightController>(game));
    MultPVPContinueDialog* decision = &awaitDecision(game);
    const Json::Value won = storedRun();
    ASSERT_EQ(won["round"], 1);
    ASSERT_GT(won["existing_money"].asInt(), 0);

    game.network().setHeld(true);
    game.tap(decision->widget("continue_fight_btn"));
    const auto isNextRound = [] {
        auto* fight = dynamic_cast<PvpFightController*>(WarController::getCurrentWarController());
        return fight && fight->getRound() == 1 && isQuiet() &&
               SceneManager::sharedManager()->getCurrentSceneType() == SceneType::Fight;
    };
    const std::vector<std::string> seen =
        meet(game, "PVPContinue", given.trouble, isNextRound, given.givesUp);

    SCOPED_TRACE("the player saw " + testing::PrintToString(seen));
    expectNoticed(given, seen);
    // The run's stake stays what the won round made it, whether the next round is matched or not.
    const bool matched = isKept(given);
    const Json::Value run = storedRun();
    EXPECT_EQ(run["state"], matched ? 1 : 2);
    EXPECT_EQ(run["round"], 1);
    EXPECT_EQ(run["existing_money"], won["existing_money"]);
    EXPECT_EQ(run["existing_zeus"], won["existing_zeus"]);
    if (playsOn(seen) && !std::ranges::count(seen, "login")) {
        EXPECT_TRUE(isNextRound());
        EXPECT_EQ(blackboard().getValue<int>(MyProtocal::kFightPVPExistCoin),
                  won["existing_money"].asInt());
    }

    logInAgain(game);
    const LastPvpInfoData& resumed = *player().getPvpInfoData();
    EXPECT_EQ(resumed.state,
              matched ? LastPvpInfoData::State::Matched : LastPvpInfoData::State::Won);
    EXPECT_EQ(resumed.round, 1);

    // The player comes back to the run and ends it: before the matched round begins, or at the
    // choice. The stake is paid once, and stays paid.
    const int coins = player().getCoin();
    const int zeus = player().getZeus();
    enterCamp(game);
    game.wait(1.5f);
    openChooser(game);
    if (matched) {
        PvpFightController& next = awaitPreparation<PvpFightController>(game);
        EXPECT_EQ(next.getRound(), 1);
        game.wait(3);
        game.tap(next.getCloseButton());
        game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
        game.waitForRequest("QuitPVP");
    } else {
        game.tap(awaitDecision(game).widget("take_reward_btn"));
        game.waitForRequest("PVPNotContinue");
        game.tap(awaitResult(game).getConfirmBtn());
    }
    waitForScene(game, SceneType::Camp);
    settleRequests(game);
    const int stakeCoins = won["existing_money"].asInt();
    const int stakeZeus = won["existing_zeus"].asInt();
    EXPECT_EQ(player().getCoin(), coins + stakeCoins);
    EXPECT_EQ(player().getZeus(), zeus + stakeZeus);
    EXPECT_EQ(storedRun()["state"], 0);

    logInAgain(game);
    EXPECT_EQ(player().getCoin(), coins + stakeCoins);
    EXPECT_EQ(player().getZeus(), zeus + stakeZeus);
}

INSTANTIATE_TEST_SUITE_P(Journey, BadNetworkForARaid, kEveryTrouble, caseName);

/// The veteran's hound goes with him; the fox stays at home, free to take a mine.
constexpr const char* kSecondPet = R"({"pets": [
    {"id": 1, "pet_type": 1, "level": 12, "exp": 0, "equipped": true, "products": null,
     "skills": [{"type": 1, "level": 1}, {"type": 16, "level": 1}]},
    {"id": 2, "pet_type": 2, "level": 8, "exp": 0, "equipped": false, "products": null,
     "skills": [{"type": 2, "level": 1}, {"type": 17, "level": 1}]}]})";

/// The monsters' mine of the second site, which the mines' scene opens on.
constexpr int kSite = 1;

MineDataManage& mines() {
    return *MineDataManage::sharedManager();
}

class BadNetworkForAMine : public testing::TestWithParam<TroubleCase> {};

TEST_P(BadNetworkForAMine, TheMineIsTakenOnce) {
    const TroubleCase& given = GetParam();
    GameDriver game;
    logIn(game, {.patch = kSecondPet});
    const int playerId = player().getPlayerId();
    const auto storedMine = [&] {
        return game.server().account(playerId)["mine_data"]["mines"][kSite];
    };
    const Json::Value before = storedMine();
    ASSERT_TRUE(before["player"].isNull());
    const auto isOwnMine = [&](const Json::Value& mine) {
        return mine["player"].isObject() && mine["player"]["player_id"] == playerId;
    };

    SceneManager::sharedManager()->runScene(SceneType::Mine);
    waitForScene(game, SceneType::Mine);
    game.waitFor<MineLayer>();
    game.wait(1.5f);
    game.waitUntil([] { return !loading_layer::sharedManager()->getIsShow(); }, "the overlay");
    game.tap(CampUI::current()->getActionButton());
    auto& fight = awaitPreparation<MineFightController>(game);
    startBattle(game, fight);
    game.waitForRequest("LockMine");
    for (Unit* unit : fight.getEnemyArmy().getAliveUnits()) unit->toDead();
    game.network().setHeld(true);
    breakWall(game, fight.getEnemyArmy());

    const auto isResult = [&game] {
        auto* result = game.find<WarResultDialog>();
        return result && result->getState() == MyWidgetLayer::State::Normal && isQuiet();
    };
    const std::vector<std::string> seen =
        meet(game, "RobMineBattle", given.trouble, isResult, given.givesUp);

    SCOPED_TRACE("the player saw " + testing::PrintToString(seen));
    expectNoticed(given, seen);
    const bool taken = isKept(given);
    const Json::Value after = storedMine();
    EXPECT_EQ(isOwnMine(after), taken);
    EXPECT_EQ(after["robbed_times"].asInt(), before["robbed_times"].asInt() + (taken ? 1 : 0));
    if (playsOn(seen) && !std::ranges::count(seen, "login")) {
        EXPECT_TRUE(isResult());
        EXPECT_TRUE(mines().getMineDataByPage(kSite)->isMySelfOwnMine());
    }

    logInAgain(game);
    EXPECT_EQ(mines().isMySelfOwnMine(kSite), taken);
}

INSTANTIATE_TEST_SUITE_P(Journey, BadNetworkForAMine, kEveryTrouble, caseName);

}  // namespace
}  // namespace vh::test
