/*
 * Supplies what the fighter classes have in common: the default search for a target, the blow and
 * the show of an explosion, and the roll of a class's chance. It keeps no state about a fight;
 * what has to be remembered lies with the target.
 */
#include "battle/classes/class_action.h"

#include "battle/actions/skill_action_manager.h"
#include "battle/battle_random.h"
#include "battle/seam/battle_effects.h"
#include "battle/units/unit_army.h"
#include "battle/units/unit_helper.h"
#include "config/global_type.h"
#include "util/json_util.h"

namespace vh {

Unit* ClassAction::getTarget(Unit& unit) const {
    constexpr float kCloseRange = 2.3f;

    const UnitRows& enemies = unit.getEnemyArmy().getRows();
    if (unit.getUnitType() == GlobalType::shooter || unit.getUnitType() == GlobalType::mask) {
        if (Unit* close = UnitHelper::getNearestTarget(unit, enemies, kCloseRange)) return close;
        // With nobody within 2.3, a shooter or mask that can move gets no target and so has to
        // come closer. One whose speed is 0 falls through to the wider search that the other types
        // use.
        if (unit.getMoveSpeed() != 0) return nullptr;
    }
    return UnitHelper::getNearestTarget(unit, enemies);
}

void ClassAction::dealExplosion(Unit& source, Unit& target, float damage) {
    constexpr int kExplosionId = 1;
    source.getSkillManager().startDamageSingleActionByHeroSpell(source, target, kExplosionId,
                                                                damage);
}

void ClassAction::showExplosion(const Unit& at) {
    at.effects().startWallExplore(at.getPosition(), 0.6f);
}

bool ClassAction::isFirstBlowOfClass(const Unit& attacker, Unit& target) {
    // The target's memory is asked by class id, not by attacker, so two fighters of one class
    // share the answer.
    return !target.getTriggers().isUnitAction(attacker.getClassType()->id());
}

void ClassOdd::load(const Json::Value& entry) {
    chance_ = JsonUtil::getFloat(entry, "odd");
}

bool ClassOdd::roll(const Unit& unit) const {
    return unit.getBattleRandom().RandomBoolean(chance_);
}

}  // namespace vh
