#pragma once

#include "game/social/model/salary_manager.h"

namespace vh {

/// The salary as it stood at one moment.
class Salary {
public:
    static Salary due();

    int getCoin(SalaryType type = SalaryType::Total) const;
    int getZeus(SalaryType type = SalaryType::Total) const;
    /// The coins of the whole salary that the purse has room for now; the rest would be lost.
    int getCoinTaken() const;

    /// Credits what the purse has room for, restarts the salary's clock and tells the server.
    void collect() const;

private:
    int seconds_ = 0;
    /// What raiders have taken, as a negative number.
    int delta_ = 0;
};

}  // namespace vh
