/*
 * Applies health, mana or a hold to a fighter whenever the base class's timing calls doAction.
 */
#include "battle/actions/simple_actions.h"

#include "battle/units/unit_helper.h"

namespace vh {
namespace {

void restore(Unit& unit, bool isHp, float amount) {
    if (isHp) {
        unit.deltaHp(amount);
    } else {
        unit.deltaMp(amount);
    }
}

}  // namespace

void HealthOneTimeAction::doAction() {
    restore(target(), isHp_, amount_);
}

void HealthRepeatAction::doAction() {
    restore(target(), isHp_, amount_);
}

void SunspendAction::doAction() {
    // Tested when the hold lands, so a target that becomes immune during the delay is not held.
    if (!UnitHelper::isUnitHurtAble(target()) || !UnitHelper::isUnitControl(target())) return;

    target().toSuspend(kind_, duration_);
}

}  // namespace vh
