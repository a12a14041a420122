#include <gmock/gmock.h>

#include "core/net/http_manager.h"
#include "core/net_params.h"
#include "game/camp/model/recruiting_manager.h"
#include "game/camp/tents/camp_army.h"
#include "game/camp/troop_steps.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"
#include "journeys/bad_network.h"

// The camp's batch of changes meets a bad network on its way to the server. Whatever happens to
// it, the player ends with the retry box or the login scene, and going on, the recruits are there
// once, on both sides, and at the next login; or, when the server never took them, nowhere.

namespace vh::test {
namespace {

struct Case {
    const char* name;
    Trouble trouble;
    /// The server restarts while the player looks at the camp, and the batch goes out afterwards
    /// to meet the trouble.
    bool restartFirst = false;
    /// The player says no to trying again, and logs in anew.
    bool givesUp = false;
    /// The player picks up coins first. That report of its own leads the batch and meets the
    /// trouble, and the recruits wait behind it.
    bool picksUpFirst = false;
};

void PrintTo(const Case& given, std::ostream* out) {
    *out << given.name;
}

/// Those in the queues and those trained: time moves the one into the other.
int knights() {
    const ClassType* knight = ClassType::knight_none;
    return player().getArmyData()->getAllRecruitedUnits()[knight] +
           RecruitingManager::getInstance()->getCallingUnits()[knight];
}

/// The hero carries coins about the camp, and gives them up at a tap.
int pickUpCoins(GameDriver& game) {
    constexpr int kCoins = 50;
    swipeToPage(game, CampPage::kArmy);
    CampUnit& carrier = *campLayer().getCampArmy()->getHeroUnit();
    carrier.setPickMoney(kCoins);
    tapFigure(game, carrier);
    EXPECT_EQ(carrier.getPickMoney(), 0);
    return kCoins;
}

bool isQuiet(GameDriver& game) {
    return SceneManager::sharedManager()->getCurrentSceneType() == SceneType::Camp &&
           !HttpManager::sharedHttpManager()->isWaitMSG() && !game.find<MessageBoxBase>();
}

class BadNetworkInCamp : public testing::TestWithParam<Case> {};

TEST_P(BadNetworkInCamp, RecruitsArriveOnce) {
    constexpr int kRecruits = 3;
    GameDriver game;
    logIn(game);
    enterCamp(game);
    game.wait(2);
    if (GetParam().restartFirst) {
        game.server().restart();
        game.wait(5);
    }

    const int knightsBefore = knights();
    const int coins = player().getCoin();
    const int budget = player().getPlayInfoData()->getMaxPickUp();
    game.network().setHeld(true);
    const int picked = GetParam().picksUpFirst ? pickUpCoins(game) : 0;
    openFromBarracks<RecruitDialog>(game, BarracksButton::Recruit);
    for (int times = 0; times < kRecruits; ++times) game.tap(cardOf(game, ClassType::knight_none));
    const int cost = coins + picked - player().getCoin();
    ASSERT_GT(cost, 0);
    ASSERT_EQ(knights(), knightsBefore + kRecruits);
    closeDialog<RecruitDialog>(game);

    // The camp gathers its changes for ten seconds, unless another request takes them along.
    holdAt(game, GetParam().picksUpFirst ? NetParams::kPickUpMoney : NetParams::kCommitRecruitOps,
           0, 20);
    std::vector<std::string> seen;
    spoil(game, GetParam().trouble);
    goOn(
        game, seen, [&game] { return isQuiet(game); }, GetParam().givesUp);
    settleRequests(game);

    SCOPED_TRACE("the player saw " + testing::PrintToString(seen));
    expectNoticed(GetParam().trouble, seen, GetParam().givesUp);
    // The server applies an unanswered request; a lost one that the player gives up reaches it
    // ahead of the next login, with what waits behind it.
    const bool arrived = arrives(GetParam().trouble);
    const bool recruited = arrived;
    const int expectedKnights = knightsBefore + (recruited ? kRecruits : 0);
    const int expectedCoins = coins + (arrived ? picked : 0) - (recruited ? cost : 0);
    if (seen.empty() || seen.back() != "quit") {
        EXPECT_EQ(knights(), expectedKnights);
        EXPECT_EQ(player().getCoin(), expectedCoins);
    }

    logInAgain(game);
    EXPECT_EQ(knights(), expectedKnights);
    EXPECT_EQ(player().getCoin(), expectedCoins);
    // The server counts the coins picked up today, once.
    EXPECT_EQ(player().getPlayInfoData()->getMaxPickUp(), budget - (arrived ? picked : 0));
}

INSTANTIATE_TEST_SUITE_P(
    Journey, BadNetworkInCamp,
    testing::Values(Case{"Late", Trouble::Late}, Case{"Lost", Trouble::Lost},
                    Case{"BadGateway", Trouble::BadGateway}, Case{"Refused", Trouble::Refused},
                    Case{"Garbage", Trouble::Garbage}, Case{"Unanswered", Trouble::Unanswered},
                    Case{"Restart", Trouble::Restart}, Case{"UnansweredThenRestart", Trouble::Both},
                    Case{"RestartedBefore", Trouble::None, true},
                    Case{"RestartedBeforeLost", Trouble::Lost, true},
                    Case{"LostAndGivenUp", Trouble::Lost, false, true},
                    Case{"UnansweredAndGivenUp", Trouble::Unanswered, false, true},
                    Case{"UnansweredWithRecruitsBehind", Trouble::Unanswered, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vh::test
