/*
 * Gives each kind of shot its own entry point, which builds the matching projectile through the
 * inherited `spawn` with the fighters and values that the caller hands over; since none of these
 * methods returns anything, a caller does not learn that a shot was lost.
 */
#include "battle/thrown/thrown_manager.h"

#include "battle/thrown/thrown_boomerang.h"
#include "battle/thrown/thrown_goblin.h"
#include "battle/thrown/thrown_parabola.h"
#include "battle/thrown/thrown_wall_stone.h"

namespace vh {

void ThrownManager::startShootArrow(Unit& thrower, Unit& target) {
    spawn<ThrownShooterArrow>(thrower, target);
}

void ThrownManager::startShootSting(Unit& thrower, Unit& target, const Piercing& piercing) {
    spawn<ThrownShooterSting>(thrower, target, piercing);
}

void ThrownManager::startMask(Unit& thrower, Unit& target, float delay) {
    spawn<ThrownMask>(thrower, target, delay);
}

// Passes no delay, as `startBossOrge` does too, so the constructor's default of 0 applies and the
// shot flies from its first update.
void ThrownManager::startElf(Unit& thrower, Unit& target) {
    spawn<ThrownElf>(thrower, target);
}

void ThrownManager::startBossOrge(Unit& thrower, Unit& target) {
    spawn<ThrownBossOrge>(thrower, target);
}

void ThrownManager::startGoblin(Unit& thrower, Unit& target, bool isSpecial) {
    spawn<ThrownGoblin>(thrower, target, isSpecial);
}

void ThrownManager::startGoblinMulti(Unit& thrower, const std::vector<Unit*>& targets) {
    spawn<ThrownGoblinMulti>(thrower, targets);
}

void ThrownManager::startGoblinCrazySp(Unit& thrower, Unit& target, float ratio) {
    spawn<ThrownGoblinCrazySp>(thrower, target, ratio);
}

void ThrownManager::startBoomerang(Unit& thrower, const std::vector<Unit*>& targets) {
    spawn<ThrownBoomerang>(thrower, targets);
}

// The damage comes from the caller, because the stone passes this very amount on when it lands.
void ThrownManager::startWallStone(Unit& wall, Unit& target, float damage) {
    spawn<ThrownWallStone>(wall, target, damage);
}

}  // namespace vh
