/*
 * Adds stuns, dashes and a double throw to the knights' plain attacks. The stun and the dash each
 * have a test, which decides on the special attack, and a separate method that carries it out.
 * Both carrying methods ask for a living target again and do nothing without one.
 */
#include "battle/classes/knight_actions.h"

#include "battle/actions/skill_action_manager.h"
#include "battle/thrown/thrown_manager.h"
#include "battle/units/unit_helper.h"
#include "util/json_util.h"

namespace vh {
namespace {

/// The enemy next in front of the knight, if it is near enough for a dash.
const Unit* findDashTarget(const Unit& knight) {
    constexpr float kDashRange = 1.5f;

    const Unit* enemy = UnitHelper::getNearestFrontEnemy(knight);
    return enemy && UnitHelper::GetDistanceX(knight, *enemy) <= kDashRange ? enemy : nullptr;
}

}  // namespace

void KnightDizzyAction::init(const Json::Value& entry) {
    odd_.load(entry);
    duration_ = JsonUtil::getFloat(entry, "delay");
}

// The odds are rolled last, so no roll is spent without a target or on a wall.
bool KnightDizzyAction::isKnightStunSuccess(Unit& unit) const {
    const Unit* target = unit.getAttackTarget();
    return target && !target->isWall() && odd_.roll(unit);
}

void KnightDizzyAction::onKnightDoStunAttack(Unit& unit) const {
    Unit* target = unit.getLivingTarget();
    if (target)
        unit.getSkillManager().startSuspendAction(unit, *target, SuspendKind::Stun, duration_);
}

// Replaces the base's loading, since the duration comes from another key here and falls back to 2.
void KnightBarbarianAction::init(const Json::Value& entry) {
    odd_.load(entry);
    duration_ = JsonUtil::getFloat(entry, "hurt", 2);
}

// With a reach of 0.5, an enemy 1.4 away and a step of 1.0, the step would end 0.4 away, so it
// becomes 0.9 in the facing direction. A step of 0.2 would still end out of reach and stays as it
// is.
bool KnightShieldAction::checkDist(const Unit& knight, float& step) {
    const Unit* enemy = findDashTarget(knight);
    if (!enemy) return false;

    const float distance = UnitHelper::GetDistanceX(knight, *enemy);
    const float reach = knight.getClassConfig().rangeX;
    if (distance <= reach) {
        step = 0;
    } else if (distance - std::fabs(step) <= reach) {
        step = std::max(distance - reach, UnitHelper::kMinOffset) * knight.getFacing();
    }
    return true;
}

bool KnightShieldAction::isKnightDash(Unit& unit) const {
    return findDashTarget(unit) != nullptr;
}

void KnightShieldAction::onKnightDashAttack(Unit& unit) const {
    Unit* target = unit.getLivingTarget();
    if (target)
        unit.getSkillManager().startDamageSingleAction(unit, *target, ratio_, BlowKind::Dash);
}

void KnightBladeAction::init(const Json::Value& entry) {
    ratio_ = JsonUtil::getFloat(entry, "ratio", 2);
}

void KnightStormAction::onUnitDoAttack(Unit& unit) const {
    constexpr float kSecondThrowDelay = 0.2f;

    MaskNoneAction::onUnitDoAttack(unit);

    Unit* target = unit.getLivingTarget();
    // The unit holds the outcome of the draw, so nothing is rolled here.
    if (target && unit.getKnightSormSPAttack()) {
        unit.getThrownManager().startMask(unit, *target, kSecondThrowDelay);
    }
}

}  // namespace vh
