/*
 * Launches bolts and arrows, and applies what happens when a bolt arrives. An attack merely starts
 * the missile, and the effects wait for the hit callback, which rolls the shooter's odds. Arrow
 * attacks may pick several targets by row, while bolts start from the one living target.
 */
#include "battle/classes/shooter_actions.h"

#include "battle/actions/ailments.h"
#include "battle/actions/skill_action_manager.h"
#include "battle/seam/battle_effects.h"
#include "battle/spells/spell_helper.h"
#include "battle/thrown/thrown_manager.h"
#include "battle/units/unit_army.h"
#include "battle/units/unit_helper.h"
#include "util/json_util.h"

namespace vh {
namespace {

UnitList findArrowTargets(const Unit& unit, int rowCount) {
    return UnitHelper::getArrowTargets(unit, unit.getEnemyArmy().getRows(), rowCount);
}

void shootArrows(Unit& unit, const UnitList& targets) {
    for (Unit* target : targets) unit.getThrownManager().startShootArrow(unit, *target);
}

}  // namespace

void ShooterNoneAction::onUnitDoAttack(Unit& unit) const {
    Unit* target = unit.getLivingTarget();
    if (target) unit.getThrownManager().startShootSting(unit, *target, {});
}

void ShooterStingAction::init(const Json::Value& entry) {
    pierced_ = JsonUtil::getInt(entry, "pos");
    ratio_ = JsonUtil::getFloat(entry, "v");
    delayStep_ = JsonUtil::getFloat(entry, "delay");
}

void ShooterStingAction::onUnitDoAttack(Unit& unit) const {
    Unit* target = unit.getLivingTarget();
    // The three loaded values travel with the bolt, which needs them for the fighters behind the
    // target.
    if (target)
        unit.getThrownManager().startShootSting(unit, *target, {pierced_, ratio_, delayStep_});
}

void ShooterArrowAction::onUnitDoAttack(Unit& unit) const {
    constexpr int kRowCount = 3;

    UnitList targets = findArrowTargets(unit, kRowCount);
    Unit* priority = unit.getPriorityTarget();
    // With no target in the rows, the current attack target gets the single arrow, if there is
    // one.
    if (targets.empty()) {
        if (unit.getAttackTarget()) targets.push_back(unit.getAttackTarget());
    } else if (priority && std::ranges::find(targets, priority) == targets.end()) {
        // The priority target takes the place of the first one instead of being added, so the
        // number of arrows stays the same: A, B, C with priority D becomes D, B, C. If it is
        // already in the list, nothing changes.
        targets.front() = priority;
    }
    shootArrows(unit, targets);
}

void ShooterShitAction::init(const Json::Value& entry) {
    odd_.load(entry);
    duration_ = JsonUtil::getFloat(entry, "dura", 3);
    attackSpeedCut_ = JsonUtil::getFloat(entry, "attack_speed", 0.1f);
    moveSpeedCut_ = JsonUtil::getFloat(entry, "move_speed", 0.1f);
}

void ShooterShitAction::onBoltHit(Unit& shooter, Unit& target) const {
    // The first-blow test comes before the roll, so later bolts at the same fighter neither roll
    // nor slow it again.
    if (!isFirstBlowOfClass(shooter, target) || !odd_.roll(shooter)) return;

    // Both cuts are stored as positive values and negated here, because these actions add to the
    // speed.
    shooter.getSkillManager().startAttackSpeedAction(target, -attackSpeedCut_, duration_);
    shooter.getSkillManager().startMoveSpeedAction(target, -moveSpeedCut_, duration_);
}

void ShooterHandgunAction::onBoltHit(Unit& shooter, Unit& target) const {
    constexpr float kBlastRange = 0.6f;
    constexpr float kBlastDamage = 1000;
    // There is no first-blow test here, so every bolt that hits has its own chance to explode.
    if (!odd_.roll(shooter)) return;

    showExplosion(target);
    shooter.effects().shakeHard();
    for (Unit* bystander : SpellHelper::getRoundTargets(target, kBlastRange)) {
        dealExplosion(shooter, *bystander, kBlastDamage);
    }
}

void ShooterPoisonAction::onBoltHit(Unit& shooter, Unit& target) const {
    if (!isFirstBlowOfClass(shooter, target) || !odd_.roll(shooter)) return;

    // The poison time is set on the target before the poison itself is started.
    target.setPoisonTime(ailments::kPoisonSeconds);
    ailments::poison(shooter, target);
}

void Conjure2NoneAction::onUnitDoAttack(Unit& unit) const {
    Unit* target = unit.getLivingTarget();
    if (target) unit.getThrownManager().startShootArrow(unit, *target);
}

void BossMedusaAction::onUnitDoAttack(Unit& unit) const {
    // Outside the spell state this is the plain single arrow.
    if (!unit.getMedusaState()) return Conjure2NoneAction::onUnitDoAttack(unit);

    // The living target only decides whether she shoots at all. The arrows go to the targets found
    // by row, with the row count taken from the unit.
    if (unit.getLivingTarget()) shootArrows(unit, findArrowTargets(unit, unit.getMedusaValue()));
}

}  // namespace vh
