/*
 * Runs two journeys, a won fight and a gold pickup on the map, once for each kind of network
 * trouble. Each notes the coins beforehand, holds the network so that one request stops on its
 * way, spoils that request and plays on until the game is at rest. It then compares the server's
 * account, the running game and the state after a fresh login with one expected sum, which
 * includes the gain only if arrives() says that the trouble lets the request through.
 */
#include <gmock/gmock.h>

#include "core/net/http_manager.h"
#include "game/fight/map_fights.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_units_data.h"
#include "journeys/bad_network.h"

// The report of a won fight, and the map's own batch of changes, meet a bad network. Whatever
// happens to them, the player ends with the retry box or the login scene, and going on, the gains
// arrive once, on both sides, and are there at the next login.

namespace vh::test {
namespace {

struct Case {
    // Ends up in the test's name, so it must be unique and free of spaces and punctuation.
    const char* name;
    Trouble trouble;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case;
// without it a failure would print the raw bytes.
void PrintTo(const Case& given, std::ostream* out) {
    *out << given.name;
}

class BadNetwork : public testing::TestWithParam<Case> {};

TEST_P(BadNetwork, TheGainsOfAFightArriveOnce) {
    GameDriver game;
    visitMap(game, 10);
    const int playerId = player().getPlayerId();
    const int coins = game.server().account(playerId)["player_info"]["money"].asInt();

    const int creep = entity(MapItemType::creep).getID();
    MapHelper::switch2FightAt(creep, {});
    FightController& fight = awaitPreparation(game);
    startBattle(game, fight);
    // Held before the wall falls, or the report of the victory could be answered before it is
    // spoiled.
    game.network().setHeld(true);
    breakWall(game, fight.getEnemyArmy());
    holdAt(game, "MapBattleResult");

    std::vector<std::string> seen;
    spoil(game, GetParam().trouble);
    goOn(game, seen, [&game] {
        auto* result = game.find<WarResultDialog>();
        return result && result->getState() == MyWidgetLayer::State::Normal;
    });
    settleRequests(game);

    SCOPED_TRACE("the player saw " + testing::PrintToString(seen));
    expectNoticed(GetParam().trouble, seen);
    const bool arrived = arrives(GetParam().trouble);
    // The bonus is the server's to decide, so it is read from its reply: with 500 coins and a
    // bonus of 120, both sides must show 620, or 500 if the report never arrived.
    const int gain =
        arrived ? game.network().last("MapBattleResult").reply["bonus_money"].asInt() : 0;
    // A reply without the field reads as 0, which would let the sums below agree though nothing
    // was gained.
    EXPECT_TRUE(!arrived || gain > 0);
    EXPECT_EQ(game.server().account(playerId)["player_info"]["money"], coins + gain);
    // After "quit" the running game's coins are not compared; the next login checks them instead.
    if (seen.empty() || seen.back() != "quit") {
        EXPECT_EQ(player().getCoin(), coins + gain);
    }

    logInAgain(game);
    EXPECT_EQ(player().getCoin(), coins + gain);
    EXPECT_EQ(MapData::instance().getUnitsData()->isDefeated(creep), arrived);
}

TEST_P(BadNetwork, TheMapsOwnCommitArrivesOnce) {
    GameDriver game;
    visitMap(game, 3);
    const int playerId = player().getPlayerId();
    const int coins = purse().getMoney();

    // Entering the map has sent a commit already.
    const int earlier = game.network().count("CommitMapOps");
    game.network().setHeld(true);
    // The weak pointer turns null once the item is destroyed, which the wait below relies on; the
    // id is copied first because it is needed after that.
    const WeakPtr<MapItemWithType> gold = &entity(MapItemType::pickup_gold);
    const int id = gold->getID();
    approach(game, *gold);
    game.waitUntil([&] { return !gold; }, "the gold to go");
    // Here the game adds the gold before the server hears of it, so the gain is measured locally.
    // With 300 coins and a gain of 50, the purse shows 350 at once and must be back at 300 if the
    // commit is lost.
    const int gain = purse().getMoney() - coins;
    ASSERT_GT(gain, 0);
    MapData::instance().sync();
    holdAt(game, "CommitMapOps", earlier);

    std::vector<std::string> seen;
    spoil(game, GetParam().trouble);
    goOn(game, seen, [] {
        return SceneManager::sharedManager()->getCurrentSceneType() == SceneType::Map &&
               !HttpManager::sharedHttpManager()->isWaitMSG();
    });
    settleRequests(game);

    SCOPED_TRACE("the player saw " + testing::PrintToString(seen));
    expectNoticed(GetParam().trouble, seen);
    const int kept = arrives(GetParam().trouble) ? gain : 0;
    EXPECT_EQ(game.server().account(playerId)["player_info"]["money"], coins + kept);
    if (seen.empty() || seen.back() != "quit") {
        EXPECT_EQ(purse().getMoney(), coins + kept);
    }

    logInAgain(game);
    EXPECT_EQ(purse().getMoney(), coins + kept);
    // Since the gain was asserted to be positive, kept > 0 holds exactly when the commit arrived.
    EXPECT_EQ(MapData::instance().getUnitsData()->isDefeated(id), kept > 0);
}

// Eight cases for two tests make sixteen runs.
INSTANTIATE_TEST_SUITE_P(Journey, BadNetwork,
                         testing::Values(Case{"Late", Trouble::Late}, Case{"Lost", Trouble::Lost},
                                         Case{"BadGateway", Trouble::BadGateway},
                                         Case{"Refused", Trouble::Refused},
                                         Case{"Garbage", Trouble::Garbage},
                                         Case{"Unanswered", Trouble::Unanswered},
                                         Case{"Restart", Trouble::Restart},
                                         Case{"UnansweredThenRestart", Trouble::Both}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vh::test
