/*
 * Runs the monsters' attacks, mostly as a sweep over several rows. The sweep strikes each enemy it
 * finds and hands the started blow to a hook, where subclasses add burning, life stealing, poison
 * or a stun. The remaining monsters throw something through the thrown manager instead.
 */
#include "battle/classes/monster_actions.h"

#include "battle/actions/ailments.h"
#include "battle/actions/damage_actions.h"
#include "battle/actions/skill_action_manager.h"
#include "battle/battle_manager.h"
#include "battle/seam/battle_effects.h"
#include "battle/seam/battle_host.h"
#include "battle/thrown/thrown_manager.h"
#include "battle/units/unit_army.h"
#include "battle/units/unit_helper.h"
#include "util/json_util.h"

namespace vh {

// The row count is in addition to one row, so a value of 1 sweeps two rows. The hook runs right
// after its blow is started, before the next target is struck.
void RowBlowAction::onUnitDoAttack(Unit& unit) const {
    const UnitRows& enemies = unit.getEnemyArmy().getRows();
    for (Unit* target : UnitHelper::getNightmareTargets(unit, enemies, extraRows_)) {
        afterBlow(unit, *target, unit.getSkillManager().startDamageSingleAction(unit, *target));
    }
}

void NightmareNoneAction::init(const Json::Value& entry) {
    burnSeconds_ = JsonUtil::getFloat(entry, "delay", 3);
}

// Conjured units neither block nor are blocked, so with them being stopped is no guide.
Unit* NightmareNoneAction::getTarget(Unit& unit) const {
    Unit* enemy = UnitHelper::getNearestTarget(unit, unit.getEnemyArmy().getRows());
    // A conjured enemy is returned at once, without waiting for the unit to be stopped.
    if (!enemy || enemy->isShadowUnit()) return enemy;

    const bool isClose = UnitHelper::GetDistanceX(unit, *enemy) <= unit.getHalfWidth();
    // Otherwise the unit must stand still, or be conjured itself and within half its own width of
    // the enemy. Until then null keeps it without a target.
    return (unit.isShadowUnit() && isClose) || unit.getMoveSpeed() == 0 ? enemy : nullptr;
}

void NightmareNoneAction::onUnitDoAttack(Unit& unit) const {
    RowBlowAction::onUnitDoAttack(unit);

    const BattleHost& host = unit.getBattleManager().host();
    const bool isSwapped =
        host.getControllerType() == ControllerType::Replay && host.isReplayReverted();
    // In a reverted replay the sides are swapped, so a unit on the left gets the effect of the
    // right side, and the other way round.
    unit.effects().startNightmareHitEffect(unit.getPosition(), unit.isLeft() != isSwapped);
}

// The burn does not depend on the blow, so it starts even where that is null.
void NightmareNoneAction::afterBlow(Unit& unit, Unit& target, DamageOnceAction* /*blow*/) const {
    unit.getSkillManager().startDamageRepeatAction(&unit, target, 0, burnSeconds_,
                                                   FrontEffect::Burn);
}

void AnubisLv1Action::afterBlow(Unit& /*unit*/, Unit& /*target*/, DamageOnceAction* blow) const {
    // The share must be set on the blow itself: a hit for 100 gives back 20.
    if (blow) blow->setSuckHP(0.2f);
}

void SpiderNoneAction::init(const Json::Value& entry) {
    buildUp_ = JsonUtil::getFloat(entry, "hurt");
    duration_ = JsonUtil::getFloat(entry, "dura");
}

void SpiderNoneAction::afterBlow(Unit& unit, Unit& target, DamageOnceAction* /*blow*/) const {
    constexpr float kMostPerTick = 2000;
    // The target's own triggers keep the build-up, so this shared action holds no state per
    // fighter. Most blows may just add to it and end here.
    if (!target.getTriggers().isTriger(TriggerKind::Poison, buildUp_)) return;

    ailments::poison(unit, target, kMostPerTick);
}

void SnowmanNoneAction::init(const Json::Value& entry) {
    buildUp_ = JsonUtil::getFloat(entry, "odd");
    duration_ = JsonUtil::getFloat(entry, "dura");
}

void SnowmanNoneAction::afterBlow(Unit& unit, Unit& target, DamageOnceAction* /*blow*/) const {
    // Uses the same build-up as the poison, but under the stun kind.
    if (!target.getTriggers().isTriger(TriggerKind::Stun, buildUp_)) return;

    unit.getSkillManager().startSuspendAction(unit, target, SuspendKind::Stun, duration_);
}

void ZombieNoneAction::onUnitDoAttack(Unit& unit) const {
    constexpr int kMostTargets = 4;

    UnitList targets;
    Unit* next = unit.getAttackTarget();
    // Counts fighters looked at, not fighters hit. If the second of four is out of range, it is
    // skipped but still uses up a step, and the boomerang gets the other three.
    for (int count = 0; next && count < kMostTargets; ++count) {
        if (UnitHelper::isInAttackRange(unit, *next)) targets.push_back(next);
        next = UnitHelper::getNearestBackFriend(*next, nullptr);
    }
    unit.getThrownManager().startBoomerang(unit, targets);
}

void BossOrgeAction::onUnitDoAttack(Unit& unit) const {
    Unit* target = unit.getLivingTarget();
    if (target) unit.getThrownManager().startBossOrge(unit, *target);
}

}  // namespace vh
