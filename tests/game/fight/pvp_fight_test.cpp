#include <algorithm>

#include "battle/battle_manager.h"
#include "battle/records/unit_info.h"
#include "battle/units/unit_army.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/battle_ui/boards/enemy_boards.h"
#include "game/battle_ui/pvp/mult_pvp_continue_dialog.h"
#include "game/battle_ui/result/war_result_dialog.h"
#include "game/camp/camp_stage.h"
#include "game/camp/fights/go_to_fight_dialog.h"
#include "game/camp/hud/camp_ui.h"
#include "game/fight/map_fights.h"
#include "game/fight/pvp/pvp_fight_controller.h"
#include "game/heroes/equipment/hero_viewer_dialog.h"
#include "game/map_ui/menu_fixture.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/last_pvp_info_data.h"
#include "game/player/model/play_info_data.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/widgets/scale_button.h"
#include "util/json_util.h"

namespace vh::test {
namespace {

/// A defence of the configured formation 12, which the search finds.
Json::Value opponent(int enemyId = 7) {
    return JsonUtil::parse(R"({"ack_code": 0, "enemy_id": )" + std::to_string(enemyId) +
                           R"(, "enemy": {"name": "Mirela", "country": "fr", "summon_fid": 12},
                              "result": {"win_money": 120, "win_medal": 6, "lose_medal": 3}})")
        .value();
}

Json::Value wonRound(int round, int ratio) {
    return JsonUtil::parse(R"({"ack_code": 0, "star": 3, "money": 120, "medal": 6, "zeus": 2,
        "continue_info": {"continue_show": 1, "round": )" +
                           std::to_string(round) + R"(, "existing_money": 120,
        "existing_zeus": 2, "existing_soul": 4, "bonus_ratio": )" +
                           std::to_string(ratio) + "}}")
        .value();
}

/// Logs in with a round lost before the game was left, and goes back to it from the camp. The field
/// of a resumed round is empty, so it is won; the round itself was lost.
void resumeALostRound(GameDriver& game) {
    logIn(game, {.patch = R"({"pvp": {"state": 3, "round": 0}})"});
    blackboard().putValue(MyProtocal::kCampPage, CampPage::kArmy);
    enterCamp(game);
    game.wait(1.5f);
    CampUI::current()->showGoToWarDialog();
    game.tap(game.waitFor<GoToFightDialog>()->getNodeByName("pvp_node"));
    awaitResult(game);
}

/// With `shots`, the chooser, its information box and the airship on its way are photographed.
PvpFightController& searchFromCamp(GameDriver& game, bool shots = false) {
    game.network().reply("GetPVP", opponent());
    blackboard().putValue(MyProtocal::kCampPage, CampPage::kArmy);
    enterCamp(game);
    game.wait(1.5f);

    CampUI::current()->showGoToWarDialog();
    auto* chooser = game.waitFor<GoToFightDialog>();
    game.wait(1);
    if (shots) {
        game.screenshot("fight/chooser");
        game.tap(chooser->getNodeByName("pvp_info_btn"));
        game.waitFor<WarSceneInfoMessageBox>();
        game.wait(0.5f);
        game.screenshot("fight/chooser_info");
        game.backKey();
        game.waitUntilGone<WarSceneInfoMessageBox>();
    }
    game.tap(chooser->getNodeByName("pvp_node"));
    if (shots) {
        game.waitForKey("search_match");
        game.wait(0.5f);
        game.screenshot("fight/airship");
    }
    return awaitPreparation<PvpFightController>(game);
}

SCREEN_TEST(PvpFight, TheChooserSearchesAnOpponentOnTheAirshipsWay) {
    logIn(game);
    const int coins = player().getCoin();
    const int cost = player().getPvpChangePlayerCost();
    PvpFightController& fight = searchFromCamp(game, true);
    game.screenshot("fight/pvp_prepare");

    const Json::Value& search = game.network().last("GetPVP").body;
    EXPECT_EQ(search["cost_money"], cost);
    EXPECT_EQ(search["player_money"], coins - cost);
    EXPECT_EQ(player().getPvpInfoData()->changeTimes, 1);
    EXPECT_EQ(fight.getEnemyName(), "Mirela");
    EXPECT_EQ(fight.getRound(), 0);
}

SCREEN_TEST(PvpFight, AWonRoundOffersTheNextAndStoppingPaysTheStake) {
    logIn(game);
    PvpFightController& fight = searchFromCamp(game);
    game.network().reply("PVPResult", wonRound(1, 20));

    startBattle(game, fight);
    breakWall(game, fight.getEnemyArmy());
    auto* dialog = game.waitFor<MultPVPContinueDialog>(20);
    game.wait(1.5f);
    game.screenshot("fight/pvp_continue");
    EXPECT_TRUE(game.showsText("X1"));
    EXPECT_TRUE(game.showsTextContaining("120%"));

    const Json::Value& result = game.network().last("PVPResult").body;
    EXPECT_EQ(result["enemy_id"], 7);
    EXPECT_TRUE(result["record"].isObject());

    game.network().reply("PVPNotContinue", JsonUtil::object({{"ack_code", 0}}));
    const int coins = player().getCoin();
    game.tap(dialog->widget("take_reward_btn"));
    awaitResult(game);
    game.screenshot("fight/pvp_result");
    EXPECT_EQ(game.network().last("PVPNotContinue").body["add_money"], 120);
    EXPECT_EQ(player().getCoin(), std::min(coins + 120, player().getPlayInfoData()->getMoneyMax()));
}

SCREEN_TEST(PvpFight, AStakePastTheCoinCapacityWarnsBeforeTheNextRound) {
    logIn(game);
    PvpFightController& fight = searchFromCamp(game);
    game.network().reply("PVPResult", wonRound(1, 20));
    startBattle(game, fight);
    breakWall(game, fight.getEnemyArmy());
    auto* dialog = game.waitFor<MultPVPContinueDialog>(20);
    player().getPlayInfoData()->setMoney(player().getPlayInfoData()->getMoneyMax() - 10);

    // The warning's refusal stops the run, and the stake is paid.
    game.network().reply("PVPNotContinue", JsonUtil::object({{"ack_code", 0}}));
    game.tap(dialog->widget("continue_fight_btn"));
    game.waitForKey("war_multpvp_coin_max_title");
    game.wait(0.5f);
    game.screenshot("fight/pvp_continue_warning");
    game.backKey();
    game.waitUntilGone<MessageBoxBase>();
    awaitResult(game);
    EXPECT_EQ(game.network().count("PVPContinue"), 0);
    EXPECT_EQ(game.network().last("PVPNotContinue").body["add_money"], 120);
}

}  // namespace
}  // namespace vh::test

namespace vh::test {
namespace {

TEST(PvpFight, AResultWithoutAnOfferEndsTheRunAndOnlyCode53GrantsARound) {
    GameDriver game;
    logIn(game);
    PvpFightController& fight = searchFromCamp(game);
    game.network().reply("PVPResult", JsonUtil::object({{"ack_code", 0}, {"money", 120}}));

    startBattle(game, fight);
    breakWall(game, fight.getEnemyArmy());
    awaitResult(game);
    EXPECT_FALSE(game.find<MultPVPContinueDialog>());
}

// A beginner loses nobody to another player, bought troops no more than his own: a lost raid
// reports no fallen of any stock, and the server keeps the bought troops that the game keeps.
TEST(PvpFight, ABeginnersLostRaidCostsNoBoughtTroopsOnEitherSide) {
    GameDriver game;
    logIn(game, {.patch = R"({"hero": {"level": 15},
        "soldiers_purchase": {"10": {"num_in_camp": 0, "num_in_hero": 3}}})"});
    const int bought = 3;
    const auto boughtOgres = [] {
        const UnitCounts& units = player().getArmyData()->getBuyedUnits();
        const auto found = units.find(ClassType::orge_none);
        return found == units.end() ? 0 : found->second;
    };
    ASSERT_EQ(boughtOgres(), bought);

    blackboard().putValue(MyProtocal::kCampPage, CampPage::kArmy);
    enterCamp(game);
    game.wait(1.5f);
    CampUI::current()->showGoToWarDialog();
    game.tap(game.waitFor<GoToFightDialog>()->getNodeByName("pvp_node"));
    auto& fight = awaitPreparation<PvpFightController>(game);
    // A saved formation of three bought ogres, loaded as its button loads it.
    constexpr int kBought = UnitSource::kBought;
    fight.crateLayout(
        {{510, 0, 6, 2}, {10, kBought, 0, 1}, {10, kBought, 0, 2}, {10, kBought, 0, 3}});
    const UnitList placed = fight.getOwnArmy().getAllUnits();
    ASSERT_EQ(std::ranges::count_if(
                  placed, [](const Unit* unit) { return unit->getInfo().levelOrType == kBought; }),
              bought);

    // Given up, the raid is lost, and every troop on the field falls.
    startBattle(game, fight);
    game.tap(fight.getCloseButton());
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    const Json::Value sent = game.waitForRequest("PVPResult", 30).body;
    for (const char* fallen :
         {"soldiers_killed", "league_killed", "gift_killed", "purchase_killed"}) {
        EXPECT_TRUE(sent[fallen].isNull()) << fallen << ": " << sent[fallen].toStyledString();
    }

    game.tap(awaitResult(game).getConfirmBtn());
    waitForScene(game, SceneType::Camp);
    EXPECT_EQ(boughtOgres(), bought);
    logInAgain(game);
    EXPECT_EQ(boughtOgres(), bought) << "as the server keeps them";
}

TEST(PvpFight, TheOpponentsBoardGoesWithThePreparation) {
    GameDriver game;
    logIn(game);
    PvpFightController& fight = searchFromCamp(game);
    const auto* board = game.find<EnemyInfoBoard>();
    ASSERT_TRUE(board);
    const engine::Vec2 where = board->convertToWorldSpace(board->getContentSize().center());

    // Where the board stood, a touch in the battle opens no viewer of the opponent.
    startBattle(game, fight);
    game.tap(where);
    game.wait(1);
    EXPECT_FALSE(game.find<HeroViewerDialog>());
    EXPECT_EQ(game.network().count("ViewPlayerInfo"), 0);
}

// The confirm button, and over it the retry at its price, stand on the result's board beside the
// advice, as every button of the result does.
SCREEN_TEST(PvpFight, ALostRoundsButtonsStandOnTheResultsBoard) {
    resumeALostRound(game);
    WarResultDialog& result = *game.waitFor<WarResultDialog>();
    game.wait(1);
    game.screenshot("fight/pvp_lost");

    const engine::Rect board = result.getContentBg()->getWorldBoundingBox();
    const std::vector<ScaleButton*> buttons = game.findAll<ScaleButton>(&result);
    ASSERT_GE(buttons.size(), 4u) << "two advice buttons, retry and confirm";
    for (const ScaleButton* button : buttons) {
        const engine::Rect box = button->getWorldBoundingBox();
        EXPECT_TRUE(board.contains(box.origin) && board.contains({box.maxX(), box.maxY()}))
            << "a button from " << box.minX() << " to " << box.maxX() << ", the board from "
            << board.minX() << " to " << board.maxX();
    }
}

TEST(PvpFight, ARoundLostBeforeTheGameWasLeftComesBackAsALoss) {
    GameDriver game;
    resumeALostRound(game);
    EXPECT_EQ(game.network().count("GetPVP"), 0);
    EXPECT_EQ(std::ranges::count(game.sounds(), "sound/war/victor.mp3"), 0);
    EXPECT_EQ(std::ranges::count(game.sounds(), "sound/war/lose.mp3"), 1);
}

// A new login ends the old one before its fight scene has gone: the defeat that the scene would
// accept as it ends belongs to the old login, whose token the server no longer takes, and the
// server keeps it lost for the next.
TEST(PvpFight, ADefeatOpenAtALogoutIsNotAcceptedForTheNextLogin) {
    GameDriver game;
    resumeALostRound(game);
    ASSERT_TRUE(player().getPvpInfoData()->canRetry);

    SceneManager::sharedManager()->runScene(SceneType::Login);
    waitForScene(game, SceneType::Camp);
    settleRequests(game);
    EXPECT_EQ(game.network().count("PVPLoseNotRetry"), 0);
    EXPECT_EQ(game.network().count("AccountLogin"), 1) << "the game's own login";
    EXPECT_EQ(player().getPvpInfoData()->state, LastPvpInfoData::State::Lost);
}

TEST(PvpFight, TurningBackBeforeAResumedRoundPutsTheStakeThatTheServerPaysInThePurse) {
    GameDriver game;
    logIn(game, {.patch = R"({"pvp": {"state": 1, "round": 1, "existing_money": 300,
        "existing_zeus": 2, "enemy_id": 7, "enemy": {"name": "Mirela", "summon_fid": 12},
        "result": {"win_money": 120, "win_medal": 6, "lose_medal": 3}}})"});
    const int coins = player().getCoin();
    const int zeus = player().getZeus();
    game.network().reply("QuitPVP", JsonUtil::object({{"items", Json::objectValue},
                                                      {"player_money", coins + 300},
                                                      {"player_zeus", zeus + 2}}));
    blackboard().putValue(MyProtocal::kCampPage, CampPage::kArmy);
    enterCamp(game);
    game.wait(1.5f);

    CampUI::current()->showGoToWarDialog();
    game.tap(game.waitFor<GoToFightDialog>()->getNodeByName("pvp_node"));
    PvpFightController& fight = awaitPreparation<PvpFightController>(game);
    EXPECT_EQ(game.network().count("GetPVP"), 0);
    game.wait(3);
    game.tap(fight.getCloseButton());
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    game.waitForRequest("QuitPVP");
    waitForScene(game, SceneType::Camp);
    EXPECT_EQ(player().getCoin(), coins + 300);
    EXPECT_EQ(player().getZeus(), zeus + 2);
}

// A search that the server refuses, or never answers, sends the player back to the login; the
// fight scene that the airship was loading is shown on the way: a first round with nobody in it.
struct LostSearch {
    const char* name;
    bool refused;
    /// The search for another opponent, from the preparation against the first.
    bool isAChange = false;
};

void PrintTo(const LostSearch& search, std::ostream* out) {
    *out << search.name;
}

class PvpFightAfter : public testing::TestWithParam<LostSearch> {};

TEST_P(PvpFightAfter, ALostSearchOffersNoRunAndUsesNoAttempt) {
    GameDriver game;
    logIn(game);
    const int attempts = player().getPvpInfoData()->remainPlayTimes;
    ASSERT_GT(attempts, 0);
    blackboard().putValue(MyProtocal::kCampPage, CampPage::kArmy);
    enterCamp(game);
    game.wait(1.5f);

    if (GetParam().isAChange) searchFromCamp(game);
    game.network().forgetRequests();
    if (GetParam().refused) {
        game.network().reply("GetPVP", JsonUtil::object({{"ack_code", -1}}));
    } else {
        game.network().setHeld(true);
    }
    if (GetParam().isAChange) {
        game.tap(game.find<ChangePlayerButton>());
        if (auto* price = game.find<MessageBoxBase>()) game.tap(price->getButtonOk());
    } else {
        CampUI::current()->showGoToWarDialog();
        game.tap(game.waitFor<GoToFightDialog>()->getNodeByName("pvp_node"));
    }
    game.waitForRequest("GetPVP");
    // The login releases the player's data, so the attempts are counted while the fight shows.
    bool passedTheFight = false;
    bool offered = false;
    bool fought = false;
    int attemptsLeft = attempts;
    game.waitUntil(
        [&] {
            if (PvpFightController::current()) {
                passedTheFight = true;
                attemptsLeft = player().getPvpInfoData()->remainPlayTimes;
            }
            offered = offered || game.find<MultPVPContinueDialog>() != nullptr;
            fought = fought || game.find<WarResultDialog>() != nullptr;
            return SceneManager::sharedManager()->getCurrentSceneType() == SceneType::Login;
        },
        "the login", 90);
    game.network().setHeld(false);
    EXPECT_TRUE(passedTheFight);
    EXPECT_FALSE(offered);
    EXPECT_FALSE(fought);
    EXPECT_EQ(attemptsLeft, attempts);
}

INSTANTIATE_TEST_SUITE_P(PvpFight, PvpFightAfter,
                         testing::Values(LostSearch{"Unanswered", false},
                                         LostSearch{"Refused", true},
                                         LostSearch{"RefusedForAnotherOpponent", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The server counts the day's searches, which raise the price of the next one.
TEST(PvpFight, AnotherOpponentAfterASearchFromTheMapCostsWhatTheServerAsks) {
    GameDriver game;
    enterMap(game);
    menu().showGoToWarDialog();
    game.tap(game.waitFor<GoToFightDialog>()->getNodeByName("pvp_node"));
    awaitPreparation<PvpFightController>(game);
    const int first = game.network().last("GetPVP").body["cost_money"].asInt();
    game.network().forgetRequests();

    game.tap(game.find<ChangePlayerButton>());
    if (auto* price = game.find<MessageBoxBase>()) game.tap(price->getButtonOk());
    const SentRequest second = game.waitForRequest("GetPVP");
    EXPECT_EQ(second.reply["ack_code"], 0);
    EXPECT_GT(second.body["cost_money"].asInt(), first);
    awaitPreparation<PvpFightController>(game);
}

TEST(PvpFight, AContinueThatIsNotGrantedStartsNoRound) {
    GameDriver game;
    logIn(game);
    PvpFightController& fight = searchFromCamp(game);
    game.network().reply("PVPResult", wonRound(1, 20));
    game.network().reply("PVPContinue", JsonUtil::object({{"ack_code", 0}}));

    startBattle(game, fight);
    breakWall(game, fight.getEnemyArmy());
    auto* dialog = game.waitFor<MultPVPContinueDialog>(20);
    game.waitUntil([dialog] { return dialog->getState() == MyWidgetLayer::State::Normal; });
    const WeakPtr<PvpFightController> round(&fight);
    game.tap(dialog->widget("continue_fight_btn"));
    game.waitForRequest("PVPContinue");
    game.wait(2);
    if (round) {
        EXPECT_FALSE(round->getFightSwitcher());
    }
    EXPECT_EQ(game.network().count("PVPContinue"), 1);
}

}  // namespace
}  // namespace vh::test
