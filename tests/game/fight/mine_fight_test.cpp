/*
 * Plays attacks on a mine from preparation to result, and checks the requests sent, the result
 * dialog, the player's purse and the flags left on the blackboard. Most tests log in with a spare
 * pet, script the network's replies, start the battle, and then break the enemy's wall or give up.
 * The replies have to be in place before the battle starts, because LockMine goes out at its start
 * and RobMineBattle at its end. The blackboard carries the fight's settings into the scene and its
 * flags out again, so what a test finds there depends on which dialog has been confirmed by then.
 */
#include <map>

#include "battle/battle_manager.h"
#include "battle/heroes/hero.h"
#include "battle/units/unit_army.h"
#include "core/my_protocal.h"
#include "core/scene/my_transition_scene.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/battle_ui/formations/layout_save_dialog.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/fight/map_fights.h"
#include "game/fight/mine/mine_fight_controller.h"
#include "game/fight/model/war_info_data.h"
#include "game/fight/scenes/war_scene.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/data_manager.h"
#include "support/campaign_steps.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/widgets/rect_button.h"

namespace vh::test {
namespace {

// Pet 1 is equipped and so stays with the player; pet 2 is the one free to be sent to a mine.
// Logging in without this patch leaves no free pet, and the attack is refused.
constexpr const char* kSecondPet = R"({"pets": [
    {"id": 1, "pet_type": 1, "level": 12, "exp": 0, "equipped": true, "products": null,
     "skills": [{"type": 1, "level": 1}, {"type": 16, "level": 1}]},
    {"id": 2, "pet_type": 2, "level": 8, "exp": 0, "equipped": false, "products": null,
     "skills": [{"type": 2, "level": 1}, {"type": 17, "level": 1}]}]})";

// The mine's id 9 comes back as mine_id in LockMine, and player_id 4 as the fight's owner and as
// enemy_id in RobMineBattle. A mine without the player object is held by monsters alone.
constexpr const char* kTownsmansMine = R"({"id": 9, "mine_type": 21, "left_time": 9000,
    "taken_time": 4000, "product_count": 100, "defender_formation_base_id": 10,
    "player": {"player_id": 4, "hero_id": 0, "hero_name": "Osric", "level": 21, "country": "",
               "hero_formation": [[10, 0, 5, 1], [10, 0, 5, 2], [20, 0, 3, 1], [500, 0, 6, 0]]}})";

/// The attack on a townsman's mine, as the mines hand it over.
MineFightController& attack(GameDriver& game) {
    return attackTheMine(game, kTownsmansMine);
}

SCREEN_TEST(MineFight, AWonFightMakesTheMineThePlayersAndListsItsProducts) {
    logIn(game, {.patch = kSecondPet});
    game.network().reply("LockMine", JsonUtil::object({{"code", 0}}));
    // The reply is built from the request, so the mine handed back carries the id the fight really
    // sent. With the player's own id as its holder, isMySelfOwnMine(1) can become true.
    game.network().replyWith("RobMineBattle", [](const Json::Value& body) {
        Json::Value reply = JsonUtil::parse(R"({"code": 0, "player_money": 777,
            "products": {"main": [{"type": 3, "money_type": 0, "num": 30}], "sub": []},
            "mine": {"mine_type": 21, "left_time": 9000}})")
                                .value();
        reply["mine"]["id"] = body["mine_id"];
        reply["mine"]["player"]["player_id"] = player().getPlayerId();
        return reply;
    });

    MineFightController& fight = attack(game);
    ASSERT_TRUE(fight.getOwnerBoard());
    EXPECT_EQ(fight.getOwnerId(), 4);
    game.screenshot("mines/fight_prepare");

    startBattle(game, fight);
    EXPECT_EQ(game.waitForRequest("LockMine").body["mine_id"], 9);
    for (Unit* unit : fight.getEnemyArmy().getAliveUnits()) unit->toDead();
    breakWall(game, fight.getEnemyArmy());

    const Json::Value rob = game.waitForRequest("RobMineBattle").body;
    // The equipped pet 1 must not be sent; the free pet 2 goes instead.
    EXPECT_EQ(rob["pet_id"], 2);
    EXPECT_EQ(rob["enemy_id"], 4);
    // Zero reports a win; the attack given up further down must report something else.
    EXPECT_EQ(rob["result"], 0);
    WarResultDialog& result = awaitResult(game);
    EXPECT_FALSE(result.getResult().rewards.empty());
    // player_money is the new total and not a gain: the purse reads 777 whatever it held before.
    EXPECT_EQ(player().getCoin(), 777);
    EXPECT_TRUE(MineDataManage::sharedManager()->isMySelfOwnMine(1));
    EXPECT_TRUE(blackboard().getValue<bool>(MyProtocal::kFightMineSetLayoutFromVictor));
    game.screenshot("mines/fight_result");

    // After a win, confirming leads on to arranging the defence of the mine just taken, where a
    // lost attack goes back to the mines.
    game.tap(result.getConfirmBtn());
    waitForScene(game, SceneType::SetLayout);
}

/// A mine that only monsters held has nothing to carry off, but it is won all the same; and a
/// mine's fight is not rated, so no row of unearned pumpkins stands over the figure.
SCREEN_TEST(MineFight, AMineOfMonstersWonIsThePlayersWithoutPumpkins) {
    logIn(game, {.patch = kSecondPet});
    game.network().reply("LockMine", JsonUtil::object({{"code", 0}}));
    game.network().reply("RobMineBattle", JsonUtil::parse(R"({"code": 0,
        "products": {"main": [], "sub": []}})")
                                              .value());

    // With no player in the mine's data, only the base formation defends it. The empty product
    // lists in the reply then have to give the message of a win without spoils, not the one of a
    // defeat.
    MineFightController& fight = attackTheMine(
        game, R"({"id": 7, "mine_type": 21, "robbed_times": 1, "defender_formation_base_id": 10})");
    startBattle(game, fight);
    for (Unit* unit : fight.getEnemyArmy().getAliveUnits()) unit->toDead();
    breakWall(game, fight.getEnemyArmy());

    WarResultDialog& result = awaitResult(game);
    ASSERT_TRUE(result.getResult().win);
    EXPECT_TRUE(game.showsKey("mine_won_no_spoils"));
    EXPECT_FALSE(game.showsKey("no_war_lose"));
    // The star widgets themselves still exist; what must be missing is any child drawn into them.
    for (const char* star : {"score1", "score2", "score3"}) {
        EXPECT_TRUE(result.widget(star)->getChildren().empty()) << star;
    }
    game.screenshot("mines/fight_won_monsters");
}

TEST(MineFight, FormationsOpenedDuringTheChangeOfSceneGiveTheCloseButtonBack) {
    GameDriver game;
    logIn(game, {.patch = kSecondPet});

    // The dialog is forced open over the change of scene, where a tap can no longer open it, and
    // dies with it.
    startMineAttack(kTownsmansMine, TransitionType::Common);
    const MyTransitionScene* transition = game.waitFor<MyTransitionScene>();
    // Until the change of scene ends, the fight is reached through the transition's incoming
    // scene, which is why awaitPreparation, waiting for the fight scene itself, would come too
    // late. It is asked anew in each round, since the controller may not exist yet.
    const auto incoming = [transition] {
        return dynamic_cast<WarScene*>(transition->getNewScene())->getWarContrller();
    };
    game.waitUntil([&] { return incoming() && incoming()->getPrepareUI(); },
                   "the preparation behind the change of scene");
    auto& fight = dynamic_cast<MineFightController&>(*incoming());
    fight.getPrepareUI()->getSaveButton()->activate();
    game.waitFor<LayoutSaveDialog>();
    waitForScene(game, SceneType::Fight);
    game.wait(1);
    ASSERT_FALSE(game.find<LayoutSaveDialog>());

    // The dialog went without being closed by hand, so the preparation must be visible again and
    // the close button back at full scale; at another scale it would not have been given back.
    EXPECT_FALSE(fight.getPrepareUI()->isHidden());
    EXPECT_EQ(fight.getCloseButton()->getScaleX(), 1);
    // Before the battle has started, closing and confirming leaves straight for the mines, with no
    // result dialog in between.
    game.tap(fight.getCloseButton());
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    waitForScene(game, SceneType::Mine);
}

TEST(MineFight, AResultReplyWithoutTotalsKeepsThePurse) {
    GameDriver game;
    logIn(game, {.patch = kSecondPet});
    game.network().reply("LockMine", JsonUtil::object({{"code", 0}}));
    // The reply holds a code and no totals. A missing total must not be read as zero, which would
    // empty the purse.
    game.network().reply("RobMineBattle", JsonUtil::object({{"code", 0}}));
    const int coins = player().getCoin();
    const int zeus = player().getZeus();

    MineFightController& fight = attack(game);
    startBattle(game, fight);
    for (Unit* unit : fight.getEnemyArmy().getAliveUnits()) unit->toDead();
    breakWall(game, fight.getEnemyArmy());
    game.waitForRequest("RobMineBattle");
    awaitResult(game);
    EXPECT_EQ(player().getCoin(), coins);
    EXPECT_EQ(player().getZeus(), zeus);
}

/// An attack that is not won (here given up) takes every troop still standing with it, but never
/// the hero: the server hears of the troops alone, the result lists them alone and offers no
/// revival by source, and nothing of the mine is won.
SCREEN_TEST(MineFight, AnAttackNotWonLosesTheTroopsStillStandingButNotTheHero) {
    logIn(game, {.patch = kSecondPet});
    game.network().reply("LockMine", JsonUtil::object({{"code", 0}}));
    game.network().reply("RobMineBattle", JsonUtil::parse(R"({"code": 0,
        "products": {"main": [{"type": 3, "money_type": 0, "num": 30}], "sub": []}})")
                                              .value());

    MineFightController& fight = attack(game);
    deploy(game, fight);
    startBattle(game, fight);
    // startBattle returns as soon as the preparation is gone, but the battle itself begins later,
    // after the lock is answered. Giving up before that would not be a lost battle.
    game.waitUntil(
        [&fight] { return fight.getBattleManager()->getState() != BattleState::NotStarted; },
        "the lock and the drum");
    // Counts the troops by class id before the attack is given up; isUnit() keeps the hero out of
    // the count.
    std::map<int, int> standing;
    for (const Unit* unit : fight.getOwnArmy().getAliveUnits()) {
        if (unit->isUnit()) ++standing[unit->getClassType()->id()];
    }
    ASSERT_FALSE(standing.empty());
    ASSERT_TRUE(fight.getOwnArmy().getHero());
    const int heroClass = fight.getOwnArmy().getHero()->getClassType()->id();

    // Once the battle runs, the same button and confirmation give the attack up and lead to the
    // result.
    game.tap(fight.getCloseButton());
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    WarResultDialog& result = awaitResult(game);

    const Json::Value rob = game.network().last("RobMineBattle").body;
    EXPECT_NE(rob["result"], 0);
    std::map<int, int> told;
    // The request splits the losses by source, so they are summed by class before comparing: 3 of
    // class 10 under one source and 1 under another make told[10] = 4. The maps must match
    // exactly, so even a class listed with a count of 0 would fail.
    for (const char* source :
         {"soldiers_killed", "league_killed", "gift_killed", "purchase_killed"}) {
        for (const std::string& id : rob[source].getMemberNames()) {
            told[std::stoi(id)] += rob[source][id].asInt();
        }
    }
    EXPECT_EQ(told, standing);

    std::map<int, int> shown;
    for (const ClassType_CountData& loss : result.getResult().losses) {
        shown[loss.getType()] = loss.getCount();
    }
    EXPECT_EQ(shown, standing);
    EXPECT_FALSE(shown.contains(heroClass)) << "the hero is not among the fallen";
    for (const auto& bySource : result.getResult().killTables) EXPECT_TRUE(bySource.empty());
    game.screenshot("mines/fight_not_won");

    // The reply offers 30 of a product all the same; a lost attack must not show it as won.
    for (const auto& reward : result.getResult().rewards) EXPECT_EQ(reward->getCount(), 0);
    EXPECT_FALSE(blackboard().hasValue(MyProtocal::kFightMineSetLayoutFromGetProduct));
    // The flag is set after a defeat as well as after a win, so it does not by itself tell who
    // won. Confirming the lost result has to remove it.
    EXPECT_TRUE(blackboard().getValue<bool>(MyProtocal::kFightMineSetLayoutFromVictor));
    game.tap(result.getConfirmBtn());
    waitForScene(game, SceneType::Mine);
    // Else the defence of a mine of his own would greet him with "The mine is yours!".
    EXPECT_FALSE(blackboard().hasValue(MyProtocal::kFightMineSetLayoutFromVictor));
}

TEST(MineFight, NeedsAPetThatIsFreeToGo) {
    GameDriver game;
    logIn(game);  // The veteran's only pet goes with him.
    MineFightController& fight = attack(game);
    startBattle(game, fight);
    // The preparation still closes, and the refusal comes after it. Waiting for the message first
    // makes the two checks below meaningful: by then a lock would have been requested.
    game.waitForKey("no_pet_to_war");
    EXPECT_EQ(game.network().count("LockMine"), 0);
    EXPECT_EQ(fight.getBattleManager()->getState(), BattleState::NotStarted);
}

}  // namespace
}  // namespace vh::test
