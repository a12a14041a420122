/*
 * Plays map and boss fights from the attack to the result, and compares what the game shows and
 * holds with what MapBattleResult reported and what the test server stored. A test enters a map,
 * attacks an enemy, waits for the preparation screen, starts the battle and usually ends it by
 * breaking one side's wall. A further battle gets its own preparation screen, so the controller is
 * fetched anew for it. Reports and stored accounts are read once pending requests have settled.
 * Where a test changes the purse, it does so in the game and on the server alike.
 */
#include <gmock/gmock.h>

#include "battle/units/unit_helper.h"
#include "config/configs_manager.h"
#include "core/login_state.h"
#include "core/my_protocal.h"
#include "core/net/asynch_manager.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "game/battle_ui/prepare/prepare_ui.h"
#include "game/battle_view/render_army.h"
#include "game/fight/map/boss_talk.h"
#include "game/fight/map/boss_tip.h"
#include "game/fight/map/map_boss_fight_controller.h"
#include "game/fight/map/map_fight_controller.h"
#include "game/fight/map_fights.h"
#include "game/guide/widgets/new_bie_guide_soldier_gem.h"
#include "game/heroes/bag_steps.h"
#include "game/items/tables/item_configs.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_units_data.h"
#include "game/player/model/army_data.h"
#include "game/player/model/local_server.h"
#include "game/player/model/map_entries.h"
#include "game/shop/model/operations/operation_config.h"
#include "game/social/mail/treasure_message_box.h"
#include "journeys/bad_network.h"
#include "support/local_server.h"
#include "ui/dialogs/my_message_box.h"
#include "util/hstring.h"

namespace vh::test {
namespace {

using testing::StartsWith;

constexpr int kBlacksmithMap = 14;
// Class id of the boss on this map, which also begins his text keys, as in "900_prologue" and
// "900_80_".
constexpr int kBlacksmith = 900;

// Switches to the fight directly, without walking the hero there. The id is returned because a
// beaten enemy can only be asked about by its id, through isDefeated.
int attack(const MapItemType* kind) {
    const int id = entity(kind).getID();
    MapHelper::switch2FightAt(id, {});
    return id;
}

bool isDefeated(int objectId) {
    return MapData::instance().getUnitsData()->isDefeated(objectId);
}

// Results wait in a queue before they are sent. Without settling first, this could return the
// report of an earlier round or none.
Json::Value lastReport(GameDriver& game) {
    settleRequests(game);
    return game.network().last("MapBattleResult").body;
}

// Reads the server's own copy of the account, after whatever the game still had to send, so that
// it can be compared with the player's values in memory.
Json::Value storedAccount(GameDriver& game) {
    settleRequests(game);
    return game.server().account(player().getPlayerId());
}

// Needs a lost battle that can be continued: the offer's text has to appear before the box is
// looked up, and its OK button spends the zeus.
void payToFightOn(GameDriver& game) {
    game.waitForKey("keepfight_content");
    game.tap(game.find<MessageBoxBase>()->getButtonOk());
}

// Leaving a battle takes two taps, the close button and the confirmation that it opens.
void retreat(GameDriver& game, FightController& fight) {
    game.tap(fight.getCloseButton());
    game.tap(game.waitFor<MyMessageBox>()->getButtonOk());
}

// The share is taken from the unit's original health, not from what is left: 0.5 takes 100 from a
// unit made with 200, even if it is down to 120. A share of 1 kills.
void wound(Unit& unit, float share) {
    unit.deltaHp(-share * unit.getHp_Orginal());
}

SCREEN_TEST(MapFight, ALostFightGoesOnAgainstTheSurvivorsAtADoublingPrice) {
    visitMap(game, 10);
    // Zeus and action points are noted before the attack, since the fight spends both.
    const int zeus = player().getZeus();
    const int power = MapData::instance().getHeroData()->getPower();
    const int creep = attack(MapItemType::creep);

    auto* fight = &awaitPreparation<MapFightController>(game);
    // The price of the first continuation. It is the only one bought here, so the account ends
    // exactly this much lower, although the next offer already costs twice as much.
    const int price = fight->getKeepFightZeus();
    startBattle(game, *fight);
    // Kept as a list of its own, because the second preparation brings a new controller. From then
    // on only its size is read, not the units of the finished fight.
    const UnitList enemies = fight->getEnemyArmy().getAliveUnits();
    // One enemy dies and another loses half its health, so the next battle should open with one
    // unit fewer and exactly one wounded. This needs at least two enemies; with a single one both
    // wounds would fall on the same unit.
    wound(*enemies.front(), 1);
    wound(*enemies.back(), 0.5f);
    breakWall(game, fight->getOwnArmy());
    game.wait(1);
    game.screenshot("fight/keep_fight");
    payToFightOn(game);

    fight = &awaitPreparation<MapFightController>(game);
    const UnitList left = fight->getEnemyArmy().getAllUnits();
    EXPECT_EQ(left.size(), enemies.size() - 1);
    EXPECT_EQ(std::ranges::count_if(left, [](Unit* unit) { return unit->isLostHp(); }), 1);
    EXPECT_EQ(fight->getKeepFightZeus(), 2 * price);
    // A lost battle that is paid to go on is not reported; the one report comes when the whole
    // fight is over.
    EXPECT_EQ(game.network().count("MapBattleResult"), 0);

    startBattle(game, *fight);
    breakWall(game, fight->getEnemyArmy());
    awaitResult(game);

    const Json::Value report = lastReport(game);
    EXPECT_EQ(report["obj_id"], std::to_string(creep));
    // A win is reported as 0; the retreat in a later test is reported as 2.
    EXPECT_EQ(report["result"], 0);
    // Two battles were fought, but the action points are taken once for the whole fight.
    EXPECT_NEAR(report["action_point"].asInt(), power - MapHelper::kNormalActionPointCost, 2);
    EXPECT_TRUE(isDefeated(creep));
    EXPECT_EQ(player().getZeus(), zeus - price);
    EXPECT_EQ(storedAccount(game)["player_info"]["zeus"], zeus - price);
}

// A map fight is not rated: a won one shows no row of dark pumpkins, and a tap where the row would
// stand tells nothing of harm done to the enemy.
SCREEN_TEST(MapFight, AWonFightShowsNoPumpkinsItCouldNotEarn) {
    visitMap(game, 10);
    attack(MapItemType::creep);

    WarResultDialog& result = winByTheWall(game);
    ASSERT_TRUE(result.getResult().win);
    for (const char* star : {"score1", "score2", "score3"}) {
        EXPECT_TRUE(result.widget(star)->getChildren().empty()) << star;
    }
    game.screenshot("fight/map_fight_won");

    game.tap(result.widget("pumpkin_bindingbox"));
    // The absence of a tip proves something only after it has had time to open.
    game.wait(0.5f);
    EXPECT_FALSE(game.showsKey("battle_performance_desc"));
}

// Coins that a full purse cannot take are lost: the result lists none, and the map floats none.
SCREEN_TEST(MapFight, AWonFightAtAFullPurseTellsOfNoCoins) {
    visitMap(game, 10);
    const int full = player().getPlayInfoData()->getMoneyMax();
    // The purse is filled both in the game and on the server. Each keeps its own sum, and the two
    // are compared at the end.
    player().getPlayInfoData()->setMoney(full);
    game.server().patchAccount(
        player().getPlayerId(),
        JsonUtil::object({{"player_info", JsonUtil::object({{"money", full}})}}));
    const int creep = attack(MapItemType::creep);
    // An enemy that pays no coins would let the checks below pass without testing the full purse.
    ASSERT_GT(MapData::instance().tables().getEnemyReward(creep).money, 0);

    WarResultDialog& result = winByTheWall(game);
    game.screenshot("fight/map_fight_won_full_purse");
    // The result may still carry an entry for coins, as long as it counts 0; the rewards that
    // float over the map must have no such entry at all.
    for (const auto& reward : result.getResult().rewards) {
        if (reward->itemTypeId == Reward::kCoin) {
            EXPECT_EQ(reward->getCount(), 0);
        }
    }
    for (const auto& [kind, amount] : MapData::instance().fightRewards) {
        EXPECT_NE(kind, Reward::kCoin) << amount;
    }
    EXPECT_EQ(player().getCoin(), full);
    EXPECT_EQ(storedAccount(game)["player_info"]["money"], full);
}

TEST(MapFight, ARetreatCostsTheTroopsOnTheFieldAndWithoutZeusNothingIsOffered) {
    GameDriver game;
    visitMap(game, 10, {.patch = R"({"player_info": {"zeus": 0}})"});
    // Two troops of class 10 stand on the field, which is why the number of them falls by exactly
    // two below. The formation is set before the attack so that the preparation screen can place
    // it.
    ConfigsManager::sharedInstance().setLastFormation(
        {{510, 0, 6, 2}, {10, 0, 0, 0}, {10, 0, 0, 1}});
    const int ogres = player().getArmyData()->armyUnits[ClassType::orge_none];
    const int creep = attack(MapItemType::creep);

    auto& fight = awaitPreparation(game);
    startBattle(game, fight);
    retreat(game, fight);
    game.tap(awaitResult(game).getConfirmBtn());
    waitForScene(game, SceneType::Camp);

    EXPECT_EQ(lastReport(game)["result"], 2);
    EXPECT_FALSE(isDefeated(creep));
    EXPECT_EQ(player().getArmyData()->armyUnits[ClassType::orge_none], ogres - 2);
    // The server files the same troops under the class id as text, and must have taken off the
    // same two.
    EXPECT_EQ(storedAccount(game)["soldiers"]["10"]["num_in_hero"], ogres - 2);
}

TEST(MapFight, ABeginnerFightsAgainForFreeAndRisesALevel) {
    GameDriver game;
    visitMap(game, 1, {.account = "new"});
    // One point short of the next level, so that any experience from the creep is enough: if level
    // 1 ended at 100, the hero would start from 99.
    const int almost = ItemConfigs::sharedConfigs().getMaxHeroXp(1) - 1;
    game.server().patchAccount(player().getPlayerId(),
                               JsonUtil::object({{"hero", JsonUtil::object({{"exp", almost}})}}));
    const int creep = attack(MapItemType::creep);

    auto* fight = &awaitPreparation(game);
    startBattle(game, *fight);
    breakWall(game, fight->getOwnArmy());
    game.tap(awaitResult(game).getConfirmBtn());
    // The result is static, so it outlives the lost fight's controller and can still be read when
    // the next one is made.
    EXPECT_EQ(MapFightController::s_preFightResult, BattleResult::Lost);

    // No new attack is made: after the lost result is confirmed, the fight against the same creep
    // opens again by itself.
    fight = &awaitPreparation(game);
    startBattle(game, *fight);
    breakWall(game, fight->getEnemyArmy());
    awaitResult(game);

    EXPECT_EQ(lastReport(game)["obj_id"], std::to_string(creep));
    EXPECT_TRUE(isDefeated(creep));
    EXPECT_EQ(player().getLevel(), 2);
    EXPECT_TRUE(MapHelper::isLevelup());
    EXPECT_EQ(storedAccount(game)["hero"]["level"], player().getLevel());
}

/// A hero up to level 8 is paid a map fight's coins twice, which the result shows as half the
/// sum with a sign for two; from level 9 on, counted after the fight, the enemy's own sum.
/// How many of the result's rewards read as half their sum with the sign for two.
long signsForTwo(GameDriver& game, WarResultDialog& result) {
    // Sprites are matched by the frame object they share with the cache, not by name, so this
    // counts what is drawn below the given result and nothing elsewhere on the screen.
    const engine::SpriteFrame* sign = engine::SpriteFrameCache::instance().find("icon_doubletimes");
    return std::ranges::count_if(
        game.findAll<engine::Sprite>(&result),
        [sign](engine::Sprite* each) { return each->getSpriteFrame() == sign; });
}

struct CoinsOfAFight {
    const char* name;
    int heroLevel;
    bool risesALevel;
    // How many times the enemy's money is paid. A hero who rises from 8 to 9 in the fight has 1,
    // because the level counts as it stands afterwards.
    int factor;
    /// Room left in the purse, counted from what the fight pays: one coin short leaves it an odd
    /// part of a doubled sum, which cannot show as half of itself.
    bool oneCoinShort = false;
};

// GoogleTest finds this by argument lookup and prints the case's name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const CoinsOfAFight& fight, std::ostream* out) {
    *out << fight.name;
}

class CoinsOfAFightAt : public testing::TestWithParam<CoinsOfAFight> {};

TEST_P(CoinsOfAFightAt, AYoungHerosCoinsAreDoubledAsTheResultSays) {
    const CoinsOfAFight& fight = GetParam();
    GameDriver game;
    visitMap(game, 1,
             {.account = "new",
              .patch = HString::format(R"({"hero": {"level": %d}})", fight.heroLevel)});
    // The hero is left one point below the next level, so that this very fight raises him.
    if (fight.risesALevel) {
        const int almost = ItemConfigs::sharedConfigs().getMaxHeroXp(fight.heroLevel) - 1;
        game.server().patchAccount(
            player().getPlayerId(),
            JsonUtil::object({{"hero", JsonUtil::object({{"exp", almost}})}}));
    }
    const int creep = attack(MapItemType::creep);
    const int money = MapData::instance().tables().getEnemyReward(creep).money;
    ASSERT_GT(money, 0);
    // What should reach the purse. With 50 coins from the enemy and a factor of 2 this is 100, or
    // 99 when the purse is one coin short.
    const int paid = fight.factor * money - (fight.oneCoinShort ? 1 : 0);
    if (fight.oneCoinShort) {
        // Leaves room for exactly what is to be paid: a purse of 1000 and a payment of 99 give 901
        // coins, so the hundredth coin is lost.
        const int coins = player().getMaxCoin() - paid;
        player().getPlayInfoData()->setMoney(coins);
        game.server().patchAccount(
            player().getPlayerId(),
            JsonUtil::object({{"player_info", JsonUtil::object({{"money", coins}})}}));
    }
    // Taken after the purse may have been changed above, since the gain is measured from here.
    const int coins = player().getCoin();

    WarResultDialog& result = winByTheWall(game);

    EXPECT_EQ(player().getLevel(), fight.heroLevel + (fight.risesALevel ? 1 : 0));
    EXPECT_EQ(player().getCoin(), coins + paid);
    EXPECT_EQ(storedAccount(game)["player_info"]["money"], player().getCoin());
    // A payment of 100 shows as 50 with the sign for two. An odd 99 cannot be halved, so it shows
    // as 99 without the sign, as does a payment with factor 1.
    const bool halved = fight.factor == 2 && paid % 2 == 0;
    EXPECT_TRUE(game.showsText(std::to_string(halved ? paid / 2 : paid), &result));
    EXPECT_EQ(signsForTwo(game, result), halved ? 1 : 0);
}

// The last argument names each case after its own name field, so these names have to be unique and
// made of characters that a test name allows.
INSTANTIATE_TEST_SUITE_P(MapFight, CoinsOfAFightAt,
                         testing::Values(CoinsOfAFight{"LevelOne", 1, false, 2},
                                         CoinsOfAFight{"LevelEight", 8, false, 2},
                                         CoinsOfAFight{"LevelEightRisingToNine", 8, true, 1},
                                         CoinsOfAFight{"LevelOneOneCoinShort", 1, false, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

/// A tome of double experience is read in the bag; the server keeps its hour, which the next login
/// counts down from, and pays each fight in it twice the enemy's experience, as the result shows.
/// The hero is past the young's doubled coins, so that only the experience reads "x2".
struct TomeFight {
    const char* name;
    bool timeIsUp;
};

void PrintTo(const TomeFight& fight, std::ostream* out) {
    *out << fight.name;
}

class ExperienceOfAFight : public testing::TestWithParam<TomeFight> {};

TEST_P(ExperienceOfAFight, IsDoubledAsTheResultSaysWhileATomesTimeRuns) {
    constexpr int kSmallTome = 207;
    const TomeFight& fight = GetParam();
    GameDriver game;
    logInAndUse(game, kSmallTome, 0, {.account = "new", .patch = R"({"hero": {"level": 9}})"});
    // The reading of the tome must have reached the server before its clock is moved, or the hour
    // would begin at the later time.
    settleRequests(game);

    const int hour = ItemConfigs::sharedConfigs().itemCdPrices.at(kSmallTome).cd;
    // The case with time left moves the clock by 60 seconds, which must not use up the tome.
    ASSERT_GT(hour, 60);
    // The server pays a result as the game may have fought it, a batch's hold and the clock's
    // slack before its arrival: a tome whose time is up ran out longer ago than that.
    const int later =
        fight.timeIsUp ? hour + static_cast<int>(AsynchManager::kQueueDelaySeconds) + 1 : 60;
    game.server().advanceClock(later);
    logInAgain(game);
    // With a tome of 3600 seconds, one minute later leaves 3540. Past the end the difference is
    // negative and is held at 0.
    EXPECT_NEAR(player().expDoubleRemain, static_cast<float>(std::max(hour - later, 0)), 1);

    travelTo(game, 1);
    const int before = player().getXp();
    const int creep = attack(MapItemType::creep);
    const int exp = MapData::instance().tables().getEnemyReward(creep).exp;
    ASSERT_GT(exp, 0);

    WarResultDialog& result = winByTheWall(game);

    EXPECT_EQ(player().getLevel(), 9);
    EXPECT_EQ(player().getXp(), before + (fight.timeIsUp ? 1 : 2) * exp);
    EXPECT_EQ(storedAccount(game)["hero"]["exp"], player().getXp());
    // The result shows the enemy's plain experience in both cases; only the sign beside it tells
    // that it was paid twice.
    EXPECT_TRUE(game.showsText(std::to_string(exp), &result));
    EXPECT_EQ(signsForTwo(game, result), fight.timeIsUp ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(MapFight, ExperienceOfAFight,
                         testing::Values(TomeFight{"AMinuteAfterReadingATome", false},
                                         TomeFight{"WhenItsTimeIsUp", true}),
                         [](const auto& info) { return std::string(info.param.name); });

/// What doubles a map fight's rewards, and ends while the fight's result is on its way.
struct DoublingEnd {
    const char* name;
    /// A tome read in the bag, rather than the events of double experience and double coins.
    bool tome;
};

void PrintTo(const DoublingEnd& doubling, std::ostream* out) {
    *out << doubling.name;
}

class AFightWonInTheDoublingsLastSeconds : public testing::TestWithParam<DoublingEnd> {};

// A fight won in the last seconds of what doubles its rewards, whose result a failed transfer held
// past the end while the retry box stood half a minute, is paid as it was fought: twice over, as
// the game showed.
TEST_P(AFightWonInTheDoublingsLastSeconds, IsPaidTwiceWhenAFailedTransferHeldItPastTheEnd) {
    // When the sample package's events of double experience and double coins end.
    constexpr int kEventsEnd = 1'130'889'599;
    constexpr int kSmallTome = 207;
    const bool tome = GetParam().tome;
    GameDriver game;
    int end = kEventsEnd;
    if (tome) {
        logInAndUse(game, kSmallTome, 0, {.account = "new", .patch = R"({"hero": {"level": 9}})"});
        settleRequests(game);
        // Moves the clock to four minutes before the tome runs out, which leaves time to log in,
        // travel and prepare the fight.
        game.server().advanceClock(ItemConfigs::sharedConfigs().itemCdPrices.at(kSmallTome).cd -
                                   240);
        logInAgain(game);
        // The end is worked out from the seconds left after the new login, so both cases go on
        // with one absolute time.
        end = getServerTimeInSec() + static_cast<int>(std::lround(player().expDoubleRemain));
        travelTo(game, 1);
    } else {
        // The clock is set before the login, so that the whole session takes place in the last
        // five minutes of the events.
        game.clock().set(kEventsEnd - 300);
        visitMap(game, 1, {.account = "new", .patch = R"({"hero": {"level": 9}})"});
        ASSERT_TRUE(OperationConfig::isRunning(OperateType::DoubleExp) &&
                    OperationConfig::isRunning(OperateType::DoubleCoins));
    }
    const int creep = attack(MapItemType::creep);
    const EnemyReward reward = MapData::instance().tables().getEnemyReward(creep);
    ASSERT_TRUE(reward.exp > 0 && reward.money > 0);
    const int exp = player().getXp();
    const int coins = player().getCoin();

    FightController& battle = awaitPreparation(game);
    // Waits on the preparation screen until five seconds before the end, so that the battle is won
    // just inside the doubled time.
    game.wait(static_cast<float>(end - 5 - getServerTimeInSec()));
    startBattle(game, battle);
    // The network is held before the wall falls, so that the result cannot slip through before the
    // failure is set up.
    game.network().setHeld(true);
    breakWall(game, battle.getEnemyArmy());
    holdAt(game, "MapBattleResult");
    ASSERT_LT(getServerTimeInSec(), end) << "the fight was won while its rewards were doubled";
    // The failure is armed while the result is still held; once released, the result is the
    // transfer that fails.
    game.network().failNext();
    game.network().setHeld(false);
    game.waitForKey("network_retry");
    // At most five seconds of doubling were left, so half a minute at the retry box puts the
    // second attempt well past the end.
    game.wait(30);
    game.tap(game.find<MyMessageBox>()->getButtonOk());
    awaitResult(game);

    EXPECT_EQ(game.network().last("MapBattleResult").reply["ack_code"], 7);
    EXPECT_EQ(player().getLevel(), 9);
    EXPECT_EQ(player().getXp(), exp + 2 * reward.exp);
    // The tome doubles experience only, and a hero of level 9 no longer gets doubled coins, so
    // with it the coins are paid once. The events double both.
    EXPECT_EQ(player().getCoin(), coins + (tome ? 1 : 2) * reward.money);
    const Json::Value stored = storedAccount(game);
    EXPECT_EQ(stored["hero"]["exp"], player().getXp());
    EXPECT_EQ(stored["player_info"]["money"], player().getCoin());
}

INSTANTIATE_TEST_SUITE_P(MapFight, AFightWonInTheDoublingsLastSeconds,
                         testing::Values(DoublingEnd{"TheEvents", false},
                                         DoublingEnd{"ATome", true}),
                         [](const auto& info) { return std::string(info.param.name); });

/// What a map lends for its first fight until it is won.
struct LentArmy {
    int map;
    int classId;
    // Cells name the left bottom corner of a unit as column and row, which is how the units are
    // looked up.
    GridCell hero;
    std::vector<GridCell> troops;
};

FightController& expectLentArmy(GameDriver& game, const LentArmy& lent) {
    visitMap(game, lent.map);
    // Troops are lent only until the map is won, and the veteran has already won it, so the map is
    // set back to open before the attack.
    MapHelper::_mapconf[lent.map].state = MapState::Open;
    attack(MapItemType::creep);

    FightController& fight = awaitPreparation(game);
    const UnitArmy& own = fight.getOwnArmy();
    const Unit* hero = UnitHelper::getUnitByLeftBottom(own, lent.hero.column, lent.hero.row);
    EXPECT_TRUE(hero && hero->getClassType()->isHero());
    for (const GridCell cell : lent.troops) {
        const Unit* troop = UnitHelper::getUnitByLeftBottom(own, cell.column, cell.row);
        // A missing troop, one of another class and one that can be dragged all fail here, with
        // the cell in the message.
        EXPECT_TRUE(troop && troop->getClassType()->id() == lent.classId && !troop->getCanDrag())
            << cell.column << ", " << cell.row;
    }

    // Lent troops stay as they were put.
    EXPECT_FALSE(fight.getPrepareUI()->getSaveButton()->isVisible());
    EXPECT_FALSE(fight.getPrepareUI()->getAiLayoutButton()->isVisible());
    return fight;
}

SCREEN_TEST(MapFight, MapFiveLendsItsTroopsUntilItIsWon) {
    // Three troops of class 80 stand in column 1 at rows 0, 2 and 4, and the hero stands at column
    // 4, row 0.
    expectLentArmy(game, {5, 80, {4, 0}, {{1, 0}, {1, 2}, {1, 4}}});
    game.screenshot("fight/lent_troops");
}

TEST(MapFight, MapSixLendsItsTroopsAndTeachesTheirGem) {
    GameDriver game;
    expectLentArmy(game, {6, 10, {6, 2}, {{0, 0}, {3, 5}}});
    EXPECT_TRUE(game.waitFor<NewBieGuideSoldierGem>());
}

TEST(MapFight, OnlyTheLastOfSeveralRoundsIsRewardedAndRemovesTheEnemy) {
    GameDriver game;
    visitMap(game, 9);
    const int camp = attack(MapItemType::enemycamp);
    const int coins = player().getCoin();

    // Reading the number of rounds starts nothing: the first pass of the loop finds this same
    // preparation screen still open.
    const int rounds = awaitPreparation(game).getFightData()->getEnemyLayoutCout();
    ASSERT_GT(rounds, 1);
    for (int round = 1; round <= rounds; ++round) {
        auto& fight = awaitPreparation(game);
        // Checked before each battle, so with three rounds it proves that neither the first nor
        // the second removed the camp or paid coins.
        EXPECT_FALSE(isDefeated(camp));
        EXPECT_EQ(player().getCoin(), coins);

        startBattle(game, fight);
        breakWall(game, fight.getEnemyArmy());
        EXPECT_EQ(lastReport(game)["round"], round);
    }

    EXPECT_THAT(awaitResult(game).getResult().spoils, testing::SizeIs(1));
    EXPECT_TRUE(isDefeated(camp));
    EXPECT_GT(player().getCoin(), coins);
}

TEST(MapFight, ABeatenHeroDropsABoxOntoTheMap) {
    GameDriver game;
    visitMap(game, 10);
    attack(MapItemType::npc_hero);

    auto& fight = awaitPreparation(game);
    // A hero on the map is fought as a player, although the game itself controls him.
    EXPECT_TRUE(fight.isPlayer());
    startBattle(game, fight);
    breakWall(game, fight.getEnemyArmy());
    game.tap(awaitResult(game).getConfirmBtn());
    awaitMap(game);
    // The box drops only after the map is back, and it has to be there before it can be looked up
    // and approached.
    game.wait(8);

    const int coins = player().getCoin();
    approach(game, entity(MapItemType::pickup_luckbox));
    game.tap(game.waitFor<TreasureMessageBox>()->getButtonOk());
    // The coins do not come with the tap itself, so the test waits for the sum to rise before it
    // compares it with the server's.
    game.waitUntil([coins] { return player().getCoin() > coins; }, "the box to open");
    EXPECT_EQ(storedAccount(game)["player_info"]["money"], player().getCoin());
}

/// The enemy that decides one of the later maps, and a player who has won the maps before it.
struct DecidingFight {
    int mapId;
    /// The veteran has won the maps up to 9, and has the army for them.
    std::string veteranGrownTo = "{}";
};

void PrintTo(const DecidingFight& fight, std::ostream* out) {
    *out << "map " << fight.mapId;
}

class LaterMaps : public testing::TestWithParam<DecidingFight> {};

/// Played as it comes: the preparation screen places the army, nobody casts a spell, and a boss
/// who holds out at the last stage is fought on for zeus.
TEST_P(LaterMaps, AreWonWithTheArmyOfTheirLevel) {
    // Three stages and seven paid continuations, for 127 zeus in all.
    constexpr int kMostBattles = 10;
    GameDriver game;
    visitMap(game, GetParam().mapId, {.patch = GetParam().veteranGrownTo});
    const int camp = attack(MapItemType::enemycamp);

    int battles = 0;
    // The camp is checked first, so a win leaves battles at the number fought: 3 after a win in
    // the third. Ten battles without a win end the loop with 11, and the checks below then fail.
    while (!isDefeated(camp) && battles++ < kMostBattles) {
        FightController& fight = awaitPreparation(game);
        game.tap(fight.getPrepareUI()->getAiLayoutButton());
        startBattle(game, fight);
        game.waitUntil([&] { return fight.getBattleManager()->isOver(); }, "the end", 600);

        // An offer to fight on takes a moment to open. If there is none, the fight has been won or
        // its next stage prepares itself, and the loop simply goes on.
        game.wait(3);
        if (game.find<MessageBoxBase>()) payToFightOn(game);
    }
    // Goes into the test report, where it shows how close a map comes to the limit of battles.
    RecordProperty("battles", battles);
    EXPECT_TRUE(awaitResult(game).getResult().win);
    EXPECT_TRUE(isDefeated(camp));
}

// Troops of classes that are open at 21 and at 26.
const std::map<int, int> kLevel21Troops = {{12, 6}, {22, 6}, {32, 6}, {41, 3},
                                           {42, 3}, {51, 2}, {61, 2}};
const std::map<int, int> kLevel26Troops = {{12, 6}, {23, 6}, {33, 6}, {42, 3},
                                           {52, 2}, {62, 2}, {70, 2}};

/// The veteran, grown to the level at which a map begins, with more troops of what he has opened.
std::string grownVeteran(int level, int lastWonMap, const std::map<int, int>& troops) {
    Json::Value patch;
    // Map 14 is won between 5 and 6, so the list is not in the order of the numbers. With 11 as
    // the last map it gives 1 to 5, 14, then 6 to 11; the last map itself is included.
    const std::vector<int> order = {1, 2, 3, 4, 5, 14, 6, 7, 8, 9, 10, 11, 12, 13};
    for (const int map : order) {
        patch["world"]["finished"].append(map);
        if (map == lastWonMap) break;
    }
    patch["hero"]["level"] = level;
    for (const auto& [classId, count] : troops) {
        // All troops go with the hero and none stay in camp, so the automatic layout can draw on
        // the full number.
        patch["soldiers"][std::to_string(classId)] =
            JsonUtil::object({{"num_in_hero", count}, {"num_in_camp", 0}});
    }
    return JsonUtil::toFastString(patch);
}

// The first three maps are played by the veteran as he is. Maps 12 and 13 need him at level 21 and
// 26, with the map before them as the last one won.
INSTANTIATE_TEST_SUITE_P(MapFight, LaterMaps,
                         testing::Values(DecidingFight{8}, DecidingFight{9}, DecidingFight{10},
                                         DecidingFight{12, grownVeteran(21, 11, kLevel21Troops)},
                                         DecidingFight{13, grownVeteran(26, 12, kLevel26Troops)}),
                         [](const auto& info) { return "Map" + std::to_string(info.param.mapId); });

SCREEN_TEST(BossFight, RunsThroughItsStagesAndCanBeContinued) {
    visitMap(game, kBlacksmithMap);
    const int camp = attack(MapItemType::enemycamp);

    for (const char* line : {"900_prologue", "boss_guide_1", "boss_guide_2", "boss_guide_3"}) {
        game.waitForKey(line);
        game.wait(0.6f);
        game.screenshot(std::string("fight/") + line);
    }

    // Carries the boss's health from the end of one stage to the start of the next, where it must
    // be unchanged to within a point.
    float health = 0;
    for (int stage = 0; stage < MapBossFightController::kStageCount; ++stage) {
        auto& fight = awaitPreparation<MapBossFightController>(game);
        ASSERT_EQ(fight.getStage(), stage);
        if (stage > 0) {
            EXPECT_NEAR(fight.getBoss()->getHp_Real(), health, 1);
        }

        startBattle(game, fight);
        game.wait(0.5f);
        // A retreat is offered in the first stage only; later stages hide the close button.
        EXPECT_EQ(fight.getCloseButton()->isVisible(), stage == 0);
        wound(*fight.getBoss(), 0.2f);
        breakWall(game, fight.getOwnArmy());
        // Read after the wall has fallen, since the boss can still be hit until the battle ends.
        health = fight.getBoss()->getHp_Real();
        // A loss in the first two stages is reported at once with the boss alive. The loss in the
        // last one is not, because it first brings the offer to fight on.
        if (stage < 2) {
            EXPECT_EQ(lastReport(game)["boss"], 1);
        }
    }
    payToFightOn(game);

    auto& fight = awaitPreparation<MapBossFightController>(game);
    // Paying repeats the last stage instead of adding another, and the boss keeps his wounds.
    EXPECT_EQ(fight.getStage(), 2);
    EXPECT_NEAR(fight.getBoss()->getHp_Real(), health, 1);
    game.screenshot("fight/boss_stage");

    // His wall shares his health.
    startBattle(game, fight);
    breakWall(game, fight.getEnemyArmy());
    game.waitForKey("900_dead");
    awaitResult(game);

    EXPECT_EQ(lastReport(game)["boss"], 0);
    // Three reports for four battles: stages 0 and 1, then the final win. The lost battle that was
    // paid for sent none.
    EXPECT_EQ(game.network().count("MapBattleResult"), 3);
    EXPECT_TRUE(isDefeated(camp));
    EXPECT_TRUE(LocalServer::Instance()->getBoss1());
}

TEST(BossFight, ABossKeepsHisWoundsAfterARetreat) {
    GameDriver game;
    visitMap(game, kBlacksmithMap, {.patch = R"({"player_info": {"zeus": 0}})"});
    attack(MapItemType::enemycamp);

    auto& first = awaitPreparation<MapBossFightController>(game);
    // Kept as a number, since this controller is gone by the time the boss is met again.
    const float full = first.getBoss()->getHp_Orginal();
    startBattle(game, first);
    wound(*first.getBoss(), 0.5f);
    retreat(game, first);
    game.tap(awaitResult(game).getConfirmBtn());
    waitForScene(game, SceneType::Camp);

    game.showEmptyScene();
    // After a new login the wounds can only come from the saved account, not from what the first
    // session held in memory.
    logInAgain(game);
    showMap(game);
    attack(MapItemType::enemycamp);
    const Unit& boss = *awaitPreparation<MapBossFightController>(game).getBoss();
    // The boss may also be hit by troops before the retreat is confirmed, so a twentieth of his
    // health is allowed either way: 450 to 550 for a boss of 1000.
    EXPECT_NEAR(boss.getHp_Real(), full / 2, full / 20);
}

TEST(BossFight, ABossOfTheRushStaysAndGrows) {
    GameDriver game;
    visitMap(game, MapHelper::kMapWorldBossTag);
    constexpr int kBlacksmithsCamp = 503;
    // The rush has five camps of the same kind, so the one wanted is named by its id instead of
    // being looked up by kind.
    MapHelper::switch2FightAt(kBlacksmithsCamp, {});

    auto& fight = awaitPreparation<MapBossFightController>(game);
    startBattle(game, fight);
    breakWall(game, fight.getEnemyArmy());
    WarResultDialog& result = awaitResult(game);
    game.screenshot("fight/boss_rush_result");
    EXPECT_EQ(blackboard().getValue<int>(MyProtocal::kMsgBossLevelUp), kBlacksmithsCamp);
    game.tap(result.getConfirmBtn());
    awaitMap(game);
    // Unlike the camp of an ordinary boss, this one stays on the map after a win.
    EXPECT_FALSE(isDefeated(kBlacksmithsCamp));

    // The new login makes sure that the higher level was saved, and the data is fetched only
    // afterwards so that it belongs to the new session.
    saveAndLogInAgain(game);
    const WorldBossData& rush = *player().getWorldBossData();
    EXPECT_EQ(rush.getBossLevelByType(ClassType::Get(kBlacksmith)), 2);
    EXPECT_EQ(rush.getFightBossTypeID(), kBlacksmith);
}

TEST(BossFight, TheGroupBossLosesSharedHealth) {
    GameDriver game;
    visitMap(game, MapHelper::kMapGroupBossTag);
    const int camp = attack(MapItemType::enemycamp);
    // Looks the health up anew on each call, because the fight and the later login both change it.
    const auto shared = [camp] {
        return MapTables::entry(MapData::instance().tables().bossStates, camp).asFloat();
    };
    const float before = shared();

    auto& fight = awaitPreparation<MapBossFightController>(game);
    EXPECT_EQ(fight.getBoss()->getHp_Real(), before);
    startBattle(game, fight);
    fight.getBoss()->deltaHp(-5000);
    breakWall(game, fight.getOwnArmy());
    // The report carries the damage done, not the health left, because the boss's health is shared
    // by the group.
    EXPECT_NEAR(lastReport(game)["hgvg_boss_hp_reduced"].asInt(), 5000, 1);

    // The next fight opens by itself after the loss and must already start from the lowered
    // health.
    EXPECT_NEAR(awaitPreparation<MapBossFightController>(game).getBoss()->getHp_Real(),
                before - 5000, 1);
    saveAndLogInAgain(game);
    EXPECT_NEAR(shared(), before - 5000, 1);
}

TEST(BossFight, EveryBossOfTheRushFightsAndTalks) {
    GameDriver game;
    visitMap(game, MapHelper::kMapWorldBossTag);

    for (int camp = 501; camp <= 505; ++camp) {
        MapHelper::switch2FightAt(camp, {});
        auto& fight = awaitPreparation<MapBossFightController>(game);
        startBattle(game, fight);

        // The bubble exists from the start of the battle but stays hidden until the boss speaks,
        // so its visibility is awaited and not its creation.
        const BossTip& bubble = *game.find<BossTip>();
        game.waitUntil([&] { return !bubble.isHidden(); }, "a taunt", 6);
        game.wait(0.4f);
        game.screenshot("fight/boss_taunt_" + std::to_string(camp));

        // Speeds the battle up once the taunt has been caught, so that each boss is done within
        // the limit of 90.
        fight.getRenderArmy()->setUpdateSpeed(4);
        game.waitUntil([&] { return fight.getBattleManager()->isOver(); }, "the end", 90);
        // The report is let through before the map replaces the fight; the next camp is then
        // attacked from a fresh map, whoever won.
        settleRequests(game);
        showMap(game);
    }
}

TEST(BossTalk, FollowsTheBossesHealth) {
    // A band holds only above its lower bound: 0.85 still draws from the 80 lines, but exactly 0.8
    // already falls to the 50 lines, and exactly 0.5 to the 10 lines.
    const std::pair<float, const char*> cases[] = {
        {0.85f, "900_80_"}, {0.8f, "900_50_"}, {0.6f, "900_50_"}, {0.5f, "900_10_"}};
    for (const auto& [health, band] : cases) {
        // Only the start of the key is compared, since several lines may share a band and the rest
        // of the key tells them apart.
        EXPECT_THAT(BossTalk::drawLineKey(kBlacksmith, health), StartsWith(band));
    }
}

}  // namespace
}  // namespace vh::test
