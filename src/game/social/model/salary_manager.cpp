/*
 * Works out salary coins from elapsed time and picks the reward band for a weekly rank, using the
 * configuration tables and the current player. Income goes through `getSalaryByTime`, then through
 * the raise of a running `OperateSalary` event, and only then is a raid's loss set against it. The
 * three rank functions share `findBand` and differ in the table they read and in what they return
 * when no band fits.
 */
#include "game/social/model/salary_manager.h"

#include <algorithm>
#include <cmath>

#include "game/items/tables/item_configs.h"
#include "game/player/model/data_manager.h"
#include "game/shop/model/operations/operate_bonuses.h"
#include "game/shop/model/operations/operation_config.h"

namespace vh {
namespace {

using Bands = std::vector<MedalSalaryConfig>;

/// The ratios are shares of the daily amount for each such period. Less than one pays nothing.
constexpr int kPeriodSeconds = 1800;
/// Keeps a sum that should be whole from being rounded down.
constexpr double kRoundingMargin = 0.0019;

// A level without a camp configuration earns nothing.
int getTimedIncome(int seconds) {
    const CampLeveConfig* camp = player().getCampConfigByLevel(player().getLevel());
    const int coins = getSalaryByTime(seconds, camp ? camp->getMoneyPerDay() : 0);

    const auto* event = OperationConfig::current<OperateSalary>();
    if (!event) return coins;

    // The event's base is a percentage on top: 1000 coins with a base of 20 give 1200.
    const float raised = static_cast<float>(coins) * (static_cast<float>(event->base) / 100 + 1);
    return static_cast<int>(raised + kRoundingMargin);
}

const Bands& getPlayerBands() {
    return ItemConfigs::sharedConfigs().getMedalSalaryConfigs(player().getRankStage());
}

// The first fitting band wins, so bands must run from the best ranks down, and a maximum of 0 has
// no lower limit. With maxima 1, 3 and 0, rank 2 gets the second band and rank 50 the third.
Bands::const_iterator findBand(const Bands& bands, int rank) {
    if (rank < 1) return bands.end();

    return std::ranges::find_if(bands, [rank](const MedalSalaryConfig& band) {
        return band.getMaxRank() == 0 || band.getMaxRank() >= rank;
    });
}

}  // namespace

int getSalaryByTime(int seconds, int dailyAmount) {
    if (seconds < kPeriodSeconds) return 0;

    const std::vector<salary_ratio>& rows = ItemConfigs::sharedConfigs().salaryRatios;
    float sum = 0;
    // Rows must run from the longest time to the shortest, since each pays for the stretch above
    // its own start and then cuts `seconds` down to it. With starts 36000, 7200 and 0, ratios 0.01
    // and 0.02 for the last two, and 1000 a day, 10800 seconds pay 20 + 80 = 100.
    for (const salary_ratio& row : rows) {
        if (seconds <= row.seconds) continue;

        // The first row only caps the time.
        if (&row != &rows.front()) {
            // Part periods count here: 2700 seconds are 1.5 periods.
            const float periods = static_cast<float>(seconds - row.seconds) / kPeriodSeconds;
            sum += static_cast<float>(dailyAmount) * row.ratio * periods;
        }
        seconds = row.seconds;
    }
    return static_cast<int>(std::floor(sum + kRoundingMargin));
}

// A positive `delta` is ignored. With an income of 500 and a `delta` of -800, the loss is -500 and
// the total 0.
int SalaryManager::getSalaryCoin(SalaryType type, int seconds, int delta) {
    const int income = getTimedIncome(seconds);
    // A raid takes no more than there is to collect.
    const int loss = delta < 0 ? std::max(delta, -income) : 0;

    switch (type) {
        case SalaryType::Timed: return income;
        case SalaryType::League: return 0;
        case SalaryType::Loss: return loss;
        case SalaryType::Total: return income + loss;
    }
    return 0;
}

// The first row's time is where `getSalaryByTime` stops counting.
bool SalaryManager::isWalletFull() {
    const std::vector<salary_ratio>& rows = ItemConfigs::sharedConfigs().salaryRatios;
    return !rows.empty() && player().canGainSalary() &&
           player().getTimeFromLastSalary() >= rows.front().seconds;
}

SalaryManager::RankBonus SalaryManager::getRankBonus(int rank) {
    const Bands& bands = getPlayerBands();
    const auto band = findBand(bands, rank);
    if (band == bands.end()) return {};

    return {.items = band->getBonus(), .gems = band->getRandomGemNum()};
}

SalaryManager::LeagueRankBonus SalaryManager::getLeagueRankBonus(int rank) {
    const Bands& bands = ItemConfigs::sharedConfigs().leagueSalaries;
    const auto band = findBand(bands, rank);
    if (band == bands.end()) return {};

    return {.coin = band->getCoin(), .zeus = band->getZeus(), .boxType = band->getBoxType()};
}

// With maxima 1, 3 and 10, rank 2 gives 2, while ranks 0 and 11 both give 4.
int SalaryManager::getSalaryRank(int rank) {
    const Bands& bands = getPlayerBands();
    return static_cast<int>(findBand(bands, rank) - bands.begin()) + 1;
}

}  // namespace vh
