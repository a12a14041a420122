#pragma once

#include <memory>

// Paying to go on with a lost fight, against those who are left of the enemy.

namespace vh {

class UnitArmy;
struct FightInfoData;

/// `keepFightCount` is 1 in a fresh fight, and one more for each time that the player has paid.
int getKeepFightZeus(int keepFightCount);

/// The same round again. The enemy's survivors keep their wounds, and the player places a new army.
std::shared_ptr<FightInfoData> createKeepFight(const FightInfoData& lost, const UnitArmy& enemy);

}  // namespace vh
