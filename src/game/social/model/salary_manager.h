#pragma once

#include <vector>

#include "config/accum_item_data.h"

namespace vh {

enum class SalaryType { Timed = 0, League = 1, Loss = 2, Total = 3 };

/// The coins that build up over `seconds` out of a daily amount. Early hours pay best.
int getSalaryByTime(int seconds, int dailyAmount);

/// The arithmetic of the salary and of the weekly rankings' rewards. It keeps no state.
class SalaryManager {
public:
    struct RankBonus {
        std::vector<AccumItemData> items;
        int gems = -1;
    };

    struct LeagueRankBonus {
        int coin = 0;
        int zeus = 0;
        int boxType = -1;
    };

    /// `seconds` have passed since the last collection; `delta` is negative after a raid.
    static int getSalaryCoin(SalaryType type, int seconds, int delta);
    /// The salary is paid in coins only.
    static int getSalaryZeus(SalaryType, int /*seconds*/, int /*delta*/) { return 0; }
    /// Whether waiting any longer earns nothing.
    static bool isWalletFull();

    static RankBonus getRankBonus(int rank);
    static LeagueRankBonus getLeagueRankBonus(int rank);
    /// The crown of a place in the player's stage: 1 is the best, one past the last band is none.
    static int getSalaryRank(int rank);
};

}  // namespace vh
