/*
 * Checks the sums behind a player's salary: the coins earned over time, what raids and events
 * change in them, when the wallet is full and which band a rank falls into. The tests write their
 * own tables into the shared ItemConfigs and OperationConfig, which the salary functions read, so
 * each expected number follows from values set here or from the player's camp level.
 */
#include "game/social/model/salary_manager.h"

#include "game/items/tables/item_configs.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/model/operations/operation_config.h"
#include "game/social/social_fixture.h"
#include "util/hstring.h"

namespace vh::test {
namespace {

class Salary : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // An event still loaded could raise the sums that the tests expect.
        OperationConfig::sharedConfigs().release();
        // Each entry gives the second from which it holds and the share of the base paid per half
        // hour. The one at 86400 ends the paying: 100000 seconds earn the same 970 as a day.
        configs.salaryRatios = {{86400, 9},    {43200, 0.01f}, {21600, 0.02f}, {10800, 0.03f},
                                {3600, 0.04f}, {1800, 0.05f},  {0, 0.1f}};
    }

    ItemConfigs& configs = ItemConfigs::sharedConfigs();
};

TEST_F(Salary, EachSegmentPaysItsShareForEveryHalfHour) {
    // Nothing is paid before the first full half hour; after it, parts count. 2700 seconds give
    // 100 for the first half hour and half of the next one's 50.
    const std::pair<int, int> cases[] = {
        {1799, 0},
        {1800, 100},
        {2700, 100 + 25},
        {10800, 100 + 50 + 4 * 40},
        {86400, 100 + 50 + 4 * 40 + 6 * 30 + 12 * 20 + 24 * 10},
        {100000, 970},
    };
    for (const auto& [seconds, coins] : cases)
        EXPECT_EQ(getSalaryByTime(seconds, 1000), coins) << seconds;
}

TEST_F(Salary, ARaidTakesNoMoreThanTheIncome) {
    // 1800 seconds pay the first share, 0.1, hence a tenth of the day's money.
    const int income = player().getCampConfigByLevel(player().getLevel())->getMoneyPerDay() / 10;

    // A gain from raids adds nothing to the total, a loss lowers it, and the loss counted is never
    // larger than the income.
    EXPECT_EQ(SalaryManager::getSalaryCoin(SalaryType::Total, 1800, 50), income);
    EXPECT_EQ(SalaryManager::getSalaryCoin(SalaryType::Total, 1800, -50), income - 50);
    EXPECT_EQ(SalaryManager::getSalaryCoin(SalaryType::Loss, 1800, -999999), -income);

    configs.campLevels.clear();
    EXPECT_EQ(SalaryManager::getSalaryCoin(SalaryType::Timed, 1800, 0), 0);
}

TEST_F(Salary, ARunningSalaryEventRaisesTheIncome) {
    configs.campLevels.clear();
    configs.campLevels[player().getLevel()].fromJson(json(R"({"dailyPay": 1000})"));
    ASSERT_EQ(SalaryManager::getSalaryCoin(SalaryType::Timed, 1800, 0), 100);

    // The base is a percentage on top: 20 turns 100 into 120. An event whose end has passed
    // changes nothing.
    const auto withEvent = [&](int base, const char* ends) {
        OperationConfig::sharedConfigs().load(json(HString::format(
            R"({"ops": [{"type_id": 6, "attr": {"base": %d},
                         "times": [{"begin_time": "2000-01-01 00:00:00", "end_time": "%s"}]}]})",
            base, ends)));
        return SalaryManager::getSalaryCoin(SalaryType::Timed, 1800, 0);
    };
    EXPECT_EQ(withEvent(20, "2999-01-01 00:00:00"), 120);
    EXPECT_EQ(withEvent(0, "2999-01-01 00:00:00"), 100);
    EXPECT_EQ(withEvent(20, "2000-01-02 00:00:00"), 100);
    EXPECT_EQ(SalaryManager::getSalaryCoin(SalaryType::Total, 1800, -50), 50);
    // The config is shared, so the event is taken out again.
    OperationConfig::sharedConfigs().release();
}

TEST_F(Salary, TheWalletIsFullAfterADay) {
    player().getPlayInfoData()->setTimeFromLastGain(86399);
    EXPECT_FALSE(SalaryManager::isWalletFull());
    player().getPlayInfoData()->setTimeFromLastGain(86400);
    EXPECT_TRUE(SalaryManager::isWalletFull());

    // With no ratios there is no last segment to reach, so the wallet never counts as full.
    configs.salaryRatios.clear();
    EXPECT_FALSE(SalaryManager::isWalletFull());
}

TEST_F(Salary, ARankFallsIntoTheFirstBandThatReachesIt) {
    std::vector<MedalSalaryConfig> bands;
    for (const int last : {1, 3, 10}) {
        bands.emplace_back().fromJson(
            JsonUtil::object({{"rankUp", last}, {"silver", 1000 / last}}));
    }
    configs.leagueSalaries = configs.medalSalaries[player().getRankStage()] = bands;

    // The bands end at 1, 3 and 10, so rank 2 falls into the second. Rank 11, past the last, and
    // rank 0 both get 4, one more than there are bands.
    const std::pair<int, int> tiers[] = {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {11, 4}, {0, 4}};
    for (const auto& [rank, tier] : tiers)
        EXPECT_EQ(SalaryManager::getSalaryRank(rank), tier) << rank;
    EXPECT_EQ(SalaryManager::getLeagueRankBonus(4).coin, 100);
    EXPECT_EQ(SalaryManager::getLeagueRankBonus(11).coin, 0);

    // A band with rankUp 0 has no end and takes the ranks that the others leave.
    configs.leagueSalaries.emplace_back().fromJson(json(R"({"rankUp": 0, "silver": 7})"));
    EXPECT_EQ(SalaryManager::getLeagueRankBonus(5000).coin, 7);
}

}  // namespace
}  // namespace vh::test
