#pragma once

#include <vector>

#include "battle/entity/battle_entity.h"
#include "battle/thrown/thrown_gravity.h"

namespace vh {

/// Runs the projectiles of a fight. While 128 are in the air, a further one is lost.
class ThrownManager : public BattleEntityManager {
public:
    explicit ThrownManager(BattleManager& battle) : BattleEntityManager(battle, 128, 64) {}

    void startShootArrow(Unit& thrower, Unit& target);
    void startShootSting(Unit& thrower, Unit& target, const Piercing& piercing);
    void startMask(Unit& thrower, Unit& target, float delay);
    void startElf(Unit& thrower, Unit& target);
    void startBossOrge(Unit& thrower, Unit& target);
    void startGoblin(Unit& thrower, Unit& target, bool isSpecial);
    /// One to three targets, the main one first.
    void startGoblinMulti(Unit& thrower, const std::vector<Unit*>& targets);
    void startGoblinCrazySp(Unit& thrower, Unit& target, float ratio);
    void startBoomerang(Unit& thrower, const std::vector<Unit*>& targets);
    void startWallStone(Unit& wall, Unit& target, float damage);
};

}  // namespace vh
