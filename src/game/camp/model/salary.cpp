/*
 * Takes a snapshot of the unpaid salary, works out its coins and zeus on request, and pays them
 * into the account.
 */
#include "game/camp/model/salary.h"

#include <algorithm>

#include "core/net/request.h"
#include "game/guide/model/achievement_manager.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/play_info_data.h"

namespace vh {

Salary Salary::due() {
    Salary salary;
    salary.seconds_ = player().getTimeFromLastSalary();
    salary.delta_ = player().getPlayInfoData()->getSalaryDelta();
    return salary;
}

int Salary::getCoin(SalaryType type) const {
    return SalaryManager::getSalaryCoin(type, seconds_, delta_);
}

int Salary::getZeus(SalaryType type) const {
    return SalaryManager::getSalaryZeus(type, seconds_, delta_);
}

int Salary::getCoinTaken() const {
    // A total below zero counts as 0 coins taken.
    return std::clamp(getCoin(), 0, player().getCoinRoom());
}

void Salary::collect() const {
    PlayInfoData& account = *player().getPlayInfoData();
    const int coinsBefore = account.getMoney();

    Purse().gainCoin(getCoin()).gainZeus(getZeus()).store();
    // The sums come from the snapshot's own seconds_ and delta_, so getZeus() still gives the same
    // amount for the report after these resets.
    account.setSalaryDelta(0);
    account.setTimeFromLastGain(0);

    // The coins are reported as the measured rise: with room for 30 of 50 coins, add_money is 30.
    Request(NetParams::kGetSalary)
        .set("add_money", account.getMoney() - coinsBefore)
        .set("add_zeus", getZeus())
        .with(addTotals)
        .set("lose_money", std::max(-getCoin(SalaryType::Loss), 0))
        .commit();
    AchievementManager::getInstance()->addValue(AchieveType::SalaryHits, 1);
}

}  // namespace vh
