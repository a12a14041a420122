#pragma once

#include "battle/battle_codes.h"
#include "util/weak_ptr.h"

namespace vh {

class Entity;
class PickItem;
class Thrown;
class Unit;

/// Hears what enters and leaves a fight. Fighters live as long as the fight; hold a projectile or
/// a pick-up by an `EntityHandle`.
class BattleListener {
public:
    virtual ~BattleListener() = default;

    /// Once, by defeat or retreat.
    virtual void onBattle_End(bool /*leftWon*/) {}
    /// The moment to give the fighter its `UnitListener`.
    virtual void onBattle_AddUnit(Unit&) {}
    virtual void onBattle_RemoveUnit(Unit&) {}
    virtual void onBattle_AddThrown(Thrown&) {}
    virtual void onBattle_AddPickItem(PickItem&) {}
    /// After each step, for a listener that counts steps where a view counts frames.
    virtual void onBattle_Step() {}
};

/// Hears what happens to one fighter.
class UnitListener : public Trackable {
public:
    ~UnitListener() override = default;

    virtual void onStartFight() {}

    /// Also when a state is entered again. Three states wait for the listener:
    /// - `Bugle`: call `Unit::toForward` when its animation ends;
    /// - `DashPrepare`: call `Unit::toKnightDash` when its animation ends;
    /// - `ThreeAttack`: call `Hero::setThreeAttacking(false)` at once.
    virtual void onStateChange(UnitState /*newState*/, UnitState /*oldState*/) {}

    virtual void onDoAttack() {}
    /// The attacker is null for the flames of a wall.
    virtual void onDamage(Unit* /*attacker*/, bool /*critical*/) {}
    virtual void onWeakenSuspend() {}
    /// `source` is the action behind the effect; an aura lasts as long as a handle on it does.
    virtual void onAddEffect(FrontEffect, Entity& /*source*/) {}
};

}  // namespace vh
