/*
 * Checks how achievements are restored by a login, how their values rise, and when a rise is
 * reported through the Java side. The fixture logs in with progress saved for two achievements,
 * and the tests then drive the manager directly or through the player's coins.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/guide/model/achievement_manager.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"
#include "support/player_login.h"

namespace vh::test {
namespace {

using enum AchieveType;

class Achievements : public testing::Test {
protected:
    // Runs after the member initialisers below, so the game and the manager exist before the login
    // fills them.
    Achievements() {
        logIn(game, {.patch = R"({"achievement": {"1": {"level": 1, "var": 500},
                                                  "2": {"level": 3, "var": 7}}})"});
    }

    GameDriver game;
    AchievementManager& all = *AchievementManager::getInstance();
};

TEST_F(Achievements, TheLoginRestoresLevelsAndPoints) {
    ASSERT_EQ(all.getAchievements().size(), 21u);

    const AchievementData& units = *all.getAchievement(UnitsKilled);
    EXPECT_EQ(units.getName(), "Line Breaker");
    EXPECT_EQ(units.getDescribe(), "Defeat 2000 enemy units");
    EXPECT_EQ(units.getID(), "01_4_cn");
    // The saved value of 500 against a goal of 2000.
    EXPECT_EQ(units.getPercent(), 0.25f);

    const AchievementData& heroes = *all.getAchievement(HeroesKilled);
    // The saved value is 7, yet at level 3 the bar reads full and no reward waits.
    EXPECT_EQ(heroes.getProgressString(), "1000/1000");
    EXPECT_FALSE(heroes.isRewardWaiting());
    // The first achievement's single level brings 10 points and the second's three levels bring
    // 80, so 90 in all.
    EXPECT_EQ(all.getAchievePoints(), 10 + (10 + 20 + 50));
}

TEST_F(Achievements, ValuesOnlyRise) {
    const AchievementData& units = *all.getAchievement(UnitsKilled);
    // Calls made during the login are dropped, so the counts below start from 0.
    game.java().forgetCalls();

    // None of these three may report: 500 is the value already held, -3 would lower it, and the
    // last goes to a type made from a bare number.
    all.setValue(UnitsKilled, 500);
    all.addValue(UnitsKilled, -3);
    all.addValue(static_cast<AchieveType>(40), 1);
    EXPECT_EQ(game.java().count("reportAchievement"), 0);

    // 500 plus the largest int does not fit into an int, so this also guards against a wrapped,
    // negative sum. The progress stops at the goal, with a single report.
    all.addValue(UnitsKilled, std::numeric_limits<int>::max());
    EXPECT_EQ(units.getProgressString(), "2000/2000");
    EXPECT_TRUE(units.isRewardWaiting());
    EXPECT_EQ(game.java().count("reportAchievement"), 1);
}

TEST_F(Achievements, TheLeaguesFollowsThePlayersStandingAndNotTheValueGiven) {
    all.setValue(League, 0);
    EXPECT_EQ(all.getAchievement(League)->getProgressString(), "1/1");
}

TEST_F(Achievements, CoinsCountWhenGainedButNotWhenLoaded) {
    const AchievementData& coins = *all.getAchievement(CoinsGained);
    EXPECT_EQ(coins.getMaxValue(), 0);

    // The balance is read again for the second call, so the gain counts from the lowered amount:
    // 1000 falls to 700, then rises to 820, and 120 is counted. The loss of 300 is not set against
    // it.
    player().getPlayInfoData()->setMoney(player().getCoin() - 300);
    player().getPlayInfoData()->setMoney(player().getCoin() + 120);
    EXPECT_EQ(coins.getMaxValue(), 120);
}

}  // namespace
}  // namespace vh::test
