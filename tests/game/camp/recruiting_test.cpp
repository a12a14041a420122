/*
 * Checks the recruiting queues from login data to finished troops: how time is shared out, what
 * recruiting, cancelling, finishing and unlocking cost, and why they are refused. A successful
 * change fills a JSON operation, which commit then hands on. The first tests call the manager on
 * its own, while the later ones run against the local server and log in again to compare its
 * reckoning with the game's. Prices are set in the shared configuration, and queues are loaded
 * through initiate, so a test must prepare both before it reads times or totals.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/login_state.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/camp/model/recruiting_manager.h"
#include "game/heroes/bag_steps.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"
#include "support/json_text.h"
#include "support/local_server.h"
#include "support/model_fixture.h"
#include "support/player_login.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/dialogs/open_dialog.h"
#include "util/hstring.h"

namespace vh::test {
namespace {

/// The queues and the army that they fill.
struct Troops {
    // Replaces the class's entry in the shared table. Each unit takes two places in the
    // population, the figure behind the "room - 2" checks below.
    static void setPrice(const ClassType* type, int seconds, int coins) {
        ItemConfigs::sharedConfigs().recruitConfigs[type].fromJson(JsonUtil::object(
            {{"armsID", type->id()}, {"time", seconds}, {"cost", coins}, {"popu", 2}}));
    }

    static int owned(const ClassType* type) {
        return player().getArmyData()->getAllRecruitedUnits()[type];
    }

    // Commits unit by unit, as each recruitUnit call fills op anew. ASSERT_TRUE requires a
    // function returning void, and a failure leaves only this helper, not the calling test.
    void recruit(int queue, const ClassType* type, int count) {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(queues.recruitUnit(queue, type, op));
            queues.commit(op);
        }
    }

    // The queue must have a unit in training, because the pointer is used unchecked; tests that
    // may have emptied a queue assert first.
    float headTime(int queue) const { return queues.getCurrentCallingUnit(queue)->getTimeLeft(); }

    // Bound once, when the fixture is built, and used across later logins, so the manager must
    // remain the same object when a login reloads it.
    RecruitingManager& queues = *RecruitingManager::getInstance();
    const ClassType* archer = ClassType::shooter_none;
    const ClassType* knight = ClassType::knight_none;
    Json::Value op;
};

class Recruiting : public ModelTest, public Troops {};

/// Through the local server, for what it keeps.
class RecruitingWithServer : public testing::Test, public Troops {
protected:
    // The driver is a member and so is ready before this body logs in.
    RecruitingWithServer() { logIn(game); }

    GameDriver game;
};

TEST_F(Recruiting, TheLoginsHeadCountsOneShortAndUnknownClassesAreSkipped) {
    setPrice(archer, 2, 10);
    // An entry is class id, count and, for the head, seconds left. The ids 7 and 500 are skipped,
    // which leaves two entries. An empty list means an open queue without units, null a closed
    // one, hence two open queues.
    queues.initiate(json(R"({"queue0": [[60, 1, 12.2], [7, 4], [500, 1], [30, 2]], "queue1": [],
                             "queue2": null})"));

    EXPECT_EQ(queues.getOpenQueues(), 2);
    EXPECT_EQ(queues.getCallingUnitCount(0), 2);
    // Two archers at 2 seconds each; behind the head the count is taken as it stands.
    EXPECT_EQ(queues.getCallingUnit(0, archer)->getLeftTotalTime(), 4);
    // The head is reported one short again, and its 12.2 seconds are rounded up to 13. The state
    // has a row for each of the three queues, with zeros for an empty or a closed one.
    EXPECT_EQ(queues.getRecruitState(), json(R"([{"id": 60, "time": 13, "num": 1},
        {"id": 0, "time": 0, "num": 0}, {"id": 0, "time": 0, "num": 0}])"));
}

// A server may send queues of billions, as a store kept them from before ours held the queues to
// the population: their sums stop at the most that an int holds.
TEST_F(Recruiting, QueuesOfBillionsAddUpToTheMostThatAnIntHolds) {
    setPrice(archer, 2, 10);
    // Even the head overflows by itself, as one is added to its count. The sums over queues, the
    // two places per archer and the time in seconds must all stop at the limit too, not wrap to
    // negative values.
    queues.initiate(json(R"({"queue0": [[30, 2147483647, 5], [60, 2147483647]],
                             "queue1": [[30, 2147483647, 5]]})"));

    constexpr int most = std::numeric_limits<int>::max();
    EXPECT_EQ(queues.getCallingUnit(0, archer)->getCount(), most);
    EXPECT_EQ(queues.getCallingUnits().at(archer), most);
    EXPECT_EQ(queues.getTotalCallingPopulation(), most);
    EXPECT_EQ(queues.getTotalRemainTime(), most);
    EXPECT_EQ(player().getPopulation(), most);
}

TEST_F(Recruiting, OneBudgetServesAllQueues) {
    setPrice(archer, 2, 10);
    const int archers = owned(archer);
    queues.initiate(json(R"({"queue0": [[30, 2, 2.5]], "queue1": [[60, 0, 40]]})"));

    // The head stands for 2 + 1 = 3 archers. Two of them use up 2.5 + 2 of the 5 seconds, and the
    // half second left is taken off both heads: the third archer goes from 2 to 1.5, the knight
    // from 40 to 39.5.
    queues.update(5);
    EXPECT_EQ(owned(archer), archers + 2);
    EXPECT_EQ(headTime(0), 1.5f);
    EXPECT_EQ(headTime(1), 39.5f);
    // The pack holds one item for each finished unit, even when both are of the same class.
    EXPECT_EQ(blackboard().getValue<FinishedUnitPack>(MyProtocal::kRecruit_UnitType).size(), 2u);

    // The bonuses add up rather than multiply: the tome's tenfold speed and the league's extra
    // half make 10.5. The step counts as 0.125 * 10.5 = 1.3125 seconds, less than the 1.5 left in
    // queue 0, so nothing finishes there and queue 1 gets the full amount. These fractions are
    // exact in binary, which allows a comparison without tolerance.
    player().recruitBoostRemain = 60;
    player().setLeagueRecuitBoost(1.5f);
    queues.update(0.125f);
    EXPECT_EQ(headTime(1), 39.5f - 0.125f * 10.5f);
}

TEST_F(Recruiting, MissingCoinsAreBoughtAndTheSnapshotComesFirst) {
    setPrice(archer, 2, 250);
    player().getPlayInfoData()->setMoney(100);
    const int zeus = player().getZeus();
    const int room = player().getPopulationLeft();

    // 150 coins are missing; one zeus buys 100, so two are spent and 100 + 200 - 250 = 50 coins
    // remain.
    ASSERT_TRUE(queues.recruitUnit(1, archer, op));
    EXPECT_EQ(op["player_money"], 50);
    EXPECT_EQ(op["player_zeus"], zeus - 2);
    EXPECT_EQ(op["population"], room - 2);
    // The operation describes the queue before the change: still empty here although the archer is
    // already ordered, and still holding him in the cancellation below.
    EXPECT_EQ(op["curr_recruit_state"][1]["id"], 0);
    EXPECT_EQ(player().getPopulationLeft(), room - 2);

    // One coin below the maximum, the refund is reported in full as 250, but the purse takes only
    // what fits.
    player().getPlayInfoData()->setMoney(player().getMaxCoin() - 1);
    ASSERT_TRUE(queues.cancelUnit(1, archer, op));
    EXPECT_EQ(op["add_money"], 250);
    EXPECT_EQ(op["player_money"], player().getMaxCoin());
    EXPECT_EQ(op["population"], room);
    EXPECT_EQ(op["curr_recruit_state"][1]["id"], 30);
}

TEST_F(Recruiting, RefusalsChangeNothing) {
    queues.initiate(json(R"({"queue0": [[60, 200, 40]]})"));
    player().getPlayInfoData()->setZeus(0);
    const int coins = player().getCoin();

    EXPECT_FALSE(queues.recruitUnit(0, archer, op));
    EXPECT_FALSE(queues.cancelUnit(0, archer, op));
    EXPECT_FALSE(queues.finishedByZeus(0, op));
    // A refused call must leave op untouched, so that there is nothing to commit.
    EXPECT_TRUE(op.isNull());
    EXPECT_EQ(player().getCoin(), coins);

    // At this hero level the same queue finishes although the purse still holds no zeus.
    player().getHeroData()->setHeroLevel(10);
    EXPECT_TRUE(queues.finishedByZeus(0, op));
}

TEST_F(Recruiting, TheScreensAskWhyBeforeTheyOffer) {
    setPrice(archer, 2, 250);
    PlayInfoData& purse = *player().getPlayInfoData();
    const auto setWealth = [&](int coins, int zeus) {
        purse.setMoney(coins);
        purse.setZeus(zeus);
    };

    setWealth(300, 0);
    EXPECT_EQ(queues.whyNotRecruit(archer), std::nullopt);
    // The answer tells a screen what to offer. Missing coins that zeus can cover give
    // ShortOfCoins: 150 missing need two zeus, and two are there. With only one, the answer is
    // ShortOfZeus.
    setWealth(100, 2);
    EXPECT_EQ(queues.whyNotRecruit(archer), QueueRefusal::ShortOfCoins);
    setWealth(100, 1);
    EXPECT_EQ(queues.whyNotRecruit(archer), QueueRefusal::ShortOfZeus);
    EXPECT_EQ(queues.whyNotRecruit(nullptr), QueueRefusal::UnknownClass);
    // Asks for one place more than is left, the smallest need that must be refused.
    ItemConfigs::sharedConfigs().recruitConfigs[knight].fromJson(
        JsonUtil::object({{"armsID", knight->id()}, {"popu", player().getPopulationLeft() + 1}}));
    EXPECT_EQ(queues.whyNotRecruit(knight), QueueRefusal::NoRoom);

    queues.initiate(json(R"({"queue0": [[60, 200, 40]], "queue1": []})"));
    setWealth(0, queues.getSpeedupZeus(0) - 1);
    EXPECT_EQ(queues.whyNotFinishNow(0), QueueRefusal::ShortOfZeus);
    // kQueueCount is one past the last index, the nearest number that names no queue.
    EXPECT_EQ(queues.whyNotFinishNow(RecruitingManager::kQueueCount), QueueRefusal::NoSuchQueue);
    purse.setZeus(queues.getSpeedupZeus(0));
    EXPECT_EQ(queues.whyNotFinishNow(0), std::nullopt);

    const int price = queues.getUnlockQueuePrice();
    setWealth(0, price - 1);
    EXPECT_EQ(queues.whyNotUnlockQueue(), QueueRefusal::ShortOfZeus);
    setWealth(0, price);
    EXPECT_EQ(queues.whyNotUnlockQueue(), std::nullopt);
    ASSERT_TRUE(queues.unlockQueue(op));
    // Unlocking took the last zeus, yet the answer is that all queues are open: that reason goes
    // before the price.
    EXPECT_EQ(queues.whyNotUnlockQueue(), QueueRefusal::AllQueuesOpen);
    EXPECT_EQ(purse.getZeus(), 0);
}

TEST_F(RecruitingWithServer, TheServerAgreesAfterEveryKindOfChange) {
    const int knights = owned(knight);
    // Covers recruiting, unlocking, finishing for zeus and cancelling, each committed before the
    // next. Requests are settled before the time away, so the server has seen the orders when the
    // clock moves.
    recruit(0, knight, 4);
    recruit(0, archer, 2);
    ASSERT_TRUE(queues.unlockQueue(op));
    queues.commit(op);
    recruit(2, archer, 2);
    ASSERT_TRUE(queues.finishedByZeus(2, op));
    queues.commit(op);
    settleRequests(game);

    const int knightTime = queues.getCallingUnit(0, knight)->getCost().getTime();
    // One second beyond a knight's time finishes the first and starts the second, so the
    // cancellation meets a queue that has already moved on.
    game.leaveFor(knightTime + 1);
    EXPECT_EQ(owned(knight), knights + 1);
    ASSERT_TRUE(queues.cancelUnit(0, archer, op));
    queues.commit(op);
    settleRequests(game);

    // This one is finished without the server being told.
    game.leaveFor(knightTime + 2);
    EXPECT_EQ(owned(knight), knights + 2);

    // A lambda, since it has to read the current values twice, before and after the login. One
    // vector lets a single comparison show all six numbers.
    const auto summary = [this] {
        return std::vector{owned(knight),          owned(archer),
                           player().getCoin(),     player().getZeus(),
                           queues.getOpenQueues(), queues.getTotalCallingPopulation()};
    };
    const auto before = summary();
    const float left = headTime(0);
    logInAgain(game);
    EXPECT_EQ(summary(), before);
    EXPECT_NEAR(headTime(0), left, 2);
}

// A tome from the bag recruits ten times as fast, and the units that the game finished under it
// while the server was not told stay finished at the next login, which keeps what is left of the
// tome.
TEST(RecruitingUnderATome, KeepsWhatTheGameFinishedAcrossALogin) {
    GameDriver game;
    constexpr int kRecruitingTome = 213;
    logInAndUse(game, kRecruitingTome, 33).toFadeOut();
    const float tome = player().recruitBoostRemain;
    ASSERT_GT(tome, 0);

    RecruitingManager& queues = *RecruitingManager::getInstance();
    const ClassType* knight = ClassType::knight_none;
    const int knights = Troops::owned(knight);
    Json::Value op;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(queues.recruitUnit(0, knight, op));
        queues.commit(op);
    }
    settleRequests(game);

    const int knightTime = queues.getCurrentCallingUnit(0)->getCost().getTime();
    // At ten times the speed three knights take 3/10 of their normal time: with 25 seconds each,
    // that would be 7.5. The extra second gets the fourth under way without finishing him, and
    // dividing by 10.0f keeps the fraction.
    game.leaveFor(3 * knightTime / 10.0f + 1);
    ASSERT_EQ(Troops::owned(knight), knights + 3);

    logInAgain(game);
    EXPECT_EQ(Troops::owned(knight), knights + 3);
    ASSERT_TRUE(queues.getCurrentCallingUnit(0));
    EXPECT_EQ(queues.getCurrentCallingUnit(0)->getCount(), 1);
    // A tome runs down in real seconds, not in the faster training time, so just the time away is
    // subtracted.
    EXPECT_NEAR(player().recruitBoostRemain, tome - (3 * knightTime / 10.0f + 1), 3);
}

// What the league's skill, the event of faster recruiting and a tome add to a time away, on both
// sides of the next login. The game keeps the skill's level of its login until the next, whatever
// the league does meanwhile; the event and the tome count only while they run.
struct SpeedAway {
    // Becomes part of the test's name, so it must be unique and made of characters that GoogleTest
    // accepts there.
    const char* name;
    int levelAtLogin;  ///< Of the league's recruiting skill; -1 outside the league.
    int levelLater;    ///< At the next login.
    bool eventEnds = false;
    int tomeSeconds = 0;

    // GoogleTest finds this by its name and prints the row's name instead of the raw bytes of the
    // struct.
    friend void PrintTo(const SpeedAway& row, std::ostream* out) { *out << row.name; }
};

class RecruitingWhileAway : public testing::TestWithParam<SpeedAway> {};

TEST_P(RecruitingWhileAway, CountsAsTheGameCountedAcrossTheNextLogin) {
    constexpr int kAway = 120;
    // When the sample package's festival of faster recruiting ends.
    constexpr int kEventEnd = 1'130'889'599;
    constexpr const char* kLanternWatch = "1";
    constexpr int kRecruitingSkill = 4;
    const SpeedAway& row = GetParam();

    GameDriver game;
    // Set before the login, so that the event is running at first and ends about halfway through
    // the 120 seconds away.
    if (row.eventEnds) game.clock().set(kEventEnd - 60);
    logIn(game);
    LocalGameServer& server = game.server();
    const std::string me = std::to_string(player().getPlayerId());
    // A copy of the player's own entry, taken while he is still a member, so that a row can put
    // him back after he was removed.
    const Json::Value member = server.world("leagues")[kLanternWatch]["members"][me];
    const auto setLevel = [&](int level) {
        Json::Value skills = server.world("leagues")[kLanternWatch]["skill"];
        // The stored skill cannot be below 0, so -1 is written as 0; being outside the league is
        // the business of setMember.
        skills[kRecruitingSkill] = std::max(level, 0);
        server.world("leagues",
                     JsonUtil::object({{kLanternWatch, JsonUtil::object({{"skill", skills}})}}));
    };
    const auto setMember = [&](bool in) {
        Json::Value members = server.world("leagues")[kLanternWatch]["members"];
        // Nothing to write when the membership is already as wanted.
        if (in == members.isMember(me)) return;
        if (in) {
            members[me] = member;
        } else {
            members.removeMember(me);
            // Members go into the stored object's: an empty list takes its place first.
            server.world("leagues", json(R"({"1": {"members": []}})"));
        }
        server.world("leagues",
                     JsonUtil::object({{kLanternWatch, JsonUtil::object({{"members", members}})}}));
    };

    // The server's data is arranged first and then read by a second login, because the game takes
    // the skill's level at login only.
    setLevel(row.levelAtLogin);
    setMember(row.levelAtLogin >= 0);
    if (row.tomeSeconds > 0) {
        const int now = getServerTimeInSec();
        // The tome starts now and gets two seconds more than the row asks for, to allow for the
        // login that follows.
        server.patchAccount(player().getPlayerId(),
                            json(HString::format(R"({"recruit_boost": {"since": %d, "until": %d}})",
                                                 now, now + row.tomeSeconds + 2)));
    }
    logInAgain(game);

    Troops troops;
    const int knights = Troops::owned(troops.knight);
    troops.recruit(0, troops.knight, 4);
    // The four orders must reach the server before its league data changes. From here on only the
    // server knows the new level, while the game goes on with the old one.
    settleRequests(game);
    setLevel(row.levelLater);
    setMember(row.levelLater >= 0);
    if (row.eventEnds) {
        const int eventLeft = kEventEnd - getServerTimeInSec();
        // Guards the setup: the event has to end well inside the time away, with at least ten
        // seconds on either side, or the row would not test a change of speed.
        ASSERT_GT(eventLeft, 10);
        ASSERT_LT(eventLeft, kAway - 10);
    }
    if (row.tomeSeconds > 0) {
        ASSERT_GT(player().recruitBoostRemain, 2);
        ASSERT_LT(player().recruitBoostRemain, kAway - 10);
    }

    game.leaveFor(kAway);
    const int finished = Troops::owned(troops.knight) - knights;
    // At least one knight must still be in training, as headTime below needs a head.
    ASSERT_LT(finished, 4);
    const float left = troops.headTime(0);

    logInAgain(game);
    // The server works out the absence for itself at login and must arrive at the same finished
    // knights, the same rest and, within two seconds, the same head.
    EXPECT_EQ(Troops::owned(troops.knight) - knights, finished);
    ASSERT_TRUE(troops.queues.getCurrentCallingUnit(0));
    EXPECT_EQ(troops.queues.getCurrentCallingUnit(0)->getCount(), 4 - finished);
    EXPECT_NEAR(troops.headTime(0), left, 2);
}

// Each row changes one influence. The last two keep the skill at 0, so that only the event or the
// tome can account for a difference.
INSTANTIATE_TEST_SUITE_P(Speeds, RecruitingWhileAway,
                         testing::Values(SpeedAway{"TheLeaguesSkill", 5, 5},
                                         SpeedAway{"ASkillRaisedMeanwhile", 2, 5},
                                         SpeedAway{"PutOutOfTheLeagueMeanwhile", 5, -1},
                                         SpeedAway{"JoiningALeagueMeanwhile", -1, 5},
                                         SpeedAway{"AnEventThatEndsMeanwhile", 0, 0, true},
                                         SpeedAway{"ATomeThatRunsOutMeanwhile", 0, 0, false, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vh::test
