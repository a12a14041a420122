/*
 * Covers lobbed shots at enemies and support for the friend in front. The shot is launched by the
 * attack, while its defence cut waits for the hit callback. The support classes choose a friend
 * through a shared reach test and then start a heal or a haste on it.
 */
#include "battle/classes/mask_actions.h"

#include "battle/actions/skill_action_manager.h"
#include "battle/thrown/thrown_manager.h"
#include "battle/units/unit_helper.h"
#include "util/json_util.h"

namespace vh {
namespace {

// Looks no further than the nearest friend ahead: if that one is out of reach, the result is null.
Unit* findFriendInReach(const Unit& unit) {
    Unit* ahead = UnitHelper::getNearestFrontFriend(unit);
    return ahead && UnitHelper::isInAttackRange(unit, *ahead) ? ahead : nullptr;
}

}  // namespace

void MaskNoneAction::onUnitDoAttack(Unit& unit) const {
    Unit* target = unit.getLivingTarget();
    if (target) unit.getThrownManager().startMask(unit, *target, 0);
}

void MaskSpeedAction::init(const Json::Value& entry) {
    odd_.load(entry);
    defenceCut_ = JsonUtil::getFloat(entry, "v");
    duration_ = JsonUtil::getFloat(entry, "delay");
}

void MaskSpeedAction::onMaskHit(Unit& thrower, Unit& target) const {
    if (!odd_.roll(thrower)) return;

    // The cut is configured as a positive amount and negated here, so 30 lowers the defence by 30
    // points, not by a share.
    thrower.getSkillManager().startDefenceAction(target, -defenceCut_, Amount::Absolute, duration_,
                                                 FrontEffect::DefenceDown);
}

// A friend at full health is no target, so the healer does not spend its attack on it.
Unit* MaskHealAction::getTarget(Unit& unit) const {
    Unit* ahead = findFriendInReach(unit);
    return ahead && ahead->getHp_Real() != ahead->getHp_Orginal() ? ahead : nullptr;
}

void MaskHealAction::onUnitDoAttack(Unit& unit) const {
    Unit* target = unit.getLivingTarget();
    // The living target need not come from the choice above, so an enemy is turned away here
    // before it could be healed.
    if (!target || target->isLeft() != unit.isLeft()) return;

    unit.getSkillManager().startHealthSingleAction(*target, true, unit.getAttack_Real(), 0,
                                                   FrontEffect::MaskHeal);
}

void MaskTimerAction::init(const Json::Value& entry) {
    speedFactor_ = JsonUtil::getFloat(entry, "v");
    duration_ = JsonUtil::getFloat(entry, "delay");
}

Unit* MaskTimerAction::getTarget(Unit& unit) const {
    return findFriendInReach(unit);
}

// Looks up the friend anew, so the haste goes to whoever is in front as the attack lands.
void MaskTimerAction::onUnitDoAttack(Unit& unit) const {
    Unit* ahead = UnitHelper::getNearestFrontFriend(unit);
    if (ahead) unit.getSkillManager().startAttackSpeedAction(*ahead, speedFactor_, duration_);
}

}  // namespace vh
