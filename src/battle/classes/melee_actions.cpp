/*
 * Builds the melee classes on one plain blow at the living target. Subclasses add a theft, a heal
 * or a second stab around that blow by calling the base method, while blocking is answered in a
 * callback of its own. Their odds and amounts are loaded from a config entry by init.
 */
#include "battle/classes/melee_actions.h"

#include "battle/actions/skill_action_manager.h"
#include "battle/units/unit_helper.h"
#include "config/combat_types.h"
#include "util/json_util.h"

namespace vh {

void PlainBlowAction::onUnitDoAttack(Unit& unit) const {
    Unit* target = unit.getLivingTarget();
    if (target) unit.getSkillManager().startDamageSingleAction(unit, *target);
}

void OrgeClawAction::init(const Json::Value& entry) {
    odd_.load(entry);
    speedRatio_ = JsonUtil::getFloat(entry, "speed_ratio");
}

void BlockingAction::init(const Json::Value& entry) {
    odd_.load(entry);
    blocked_ = AttackType::Get(JsonUtil::getInt(entry, "v"));
}

// Types are compared by pointer. With no type loaded, nothing is blocked, and the odds are rolled
// only for an attack of the matching type.
bool BlockingAction::onTryBlock(Unit& attacker) const {
    return blocked_ && attacker.getCurrentData().attackType == blocked_ && odd_.roll(attacker);
}

void StealingAction::init(const Json::Value& entry) {
    odd_.load(entry);
    coins_ = JsonUtil::getInt(entry, "v");
}

// The blow follows whether or not the theft succeeds.
void StealingAction::onUnitDoAttack(Unit& unit) const {
    Unit* target = unit.getLivingTarget();
    if (target && odd_.roll(unit))
        unit.getSkillManager().startStealMoneyAction(unit, *target, coins_);

    PlainBlowAction::onUnitDoAttack(unit);
}

void StabThroughAction::init(const Json::Value& entry) {
    ratio_ = JsonUtil::getFloat(entry, "v");
}

void StabThroughAction::onUnitDoAttack(Unit& unit) const {
    const Unit* target = unit.getLivingTarget();
    if (!target) return;

    PlainBlowAction::onUnitDoAttack(unit);

    // Searches from the target, not the attacker, for the next fighter on the target's side. That
    // one must itself be within the attacker's range, and takes a blow scaled by the loaded ratio.
    Unit* behind = UnitHelper::getNearestBackFriend(*target, &unit);
    if (behind && UnitHelper::isInAttackRange(unit, *behind)) {
        unit.getSkillManager().startDamageSingleAction(unit, *behind, ratio_);
    }
}

void PikemanRoyalAction::init(const Json::Value& entry) {
    odd_.load(entry);
    heal_ = JsonUtil::getInt(entry, "v");
}

void PikemanRoyalAction::onUnitDoAttack(Unit& unit) const {
    // The living target is checked first, so an attack that finds nobody cannot heal.
    if (unit.getLivingTarget() && odd_.roll(unit)) {
        unit.getSkillManager().startHealthSingleAction(unit, true, static_cast<float>(heal_), 0,
                                                       FrontEffect::MaskHeal);
    }
    PlainBlowAction::onUnitDoAttack(unit);
}

}  // namespace vh
