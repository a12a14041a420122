/*
 * Changes a statistic after a delay and later takes the same amount back. The base class keeps the
 * timing and the applied flag, while the subclasses only say which statistic moves and, for some,
 * which tint shows.
 */
#include "battle/actions/lasting_actions.h"

#include "battle/seam/battle_effects.h"
#include "battle/units/unit_helper.h"

namespace vh {

void LastingSkillAction::start() {
    if (!checkActionHaveResult()) end();
}

bool LastingSkillAction::checkActionHaveResult() const {
    return !target_.isWall() && (amount_ > 0 || UnitHelper::isUnitControl(target_));
}

void LastingSkillAction::update(float dt) {
    elapsed_ += dt;
    // Applying the change resets the clock, so the duration starts here: delay 0.5 and duration 3
    // end about 3.5 seconds after the start.
    if (!applied_ && elapsed_ >= delay_) return doLastSkill();
    if (elapsed_ < duration_ && !isShakenOff()) return;

    // A reduction shaken off during its delay was not applied, so there is nothing to take back.
    if (applied_) undoLastSkill();
    end();
}

bool LastingSkillAction::isShakenOff() const {
    return amount_ < 0 && (!UnitHelper::isUnitControl(target_) || target_.getPurgetTime() > 0);
}

void LastingSkillAction::doLastSkill() {
    showSkillFontEffect(target_, effect_);
    change(target_, amount_);
    showTint(true);

    applied_ = true;
    elapsed_ = 0;
}

void LastingSkillAction::undoLastSkill() {
    change(target_, -amount_);
    showTint(false);
}

void LastingSkillAction::showTint(bool on) {
    if (const auto tint = getTint(amount_ > 0)) effects().attachColor(target_, *tint, on);
}

void AttackSkillAction::change(Unit& target, float delta) const {
    target.deltaAttack(delta);
}

void DefenceSkillAction::change(Unit& target, float delta) const {
    target.deltaDefence(delta);
}

void AttackSpeedSkillAction::change(Unit& target, float delta) const {
    target.deltaAttackSpeed(delta);
}

void MoveSpeedSkillAction::change(Unit& target, float delta) const {
    target.deltaMoveSpeed(delta);
}

}  // namespace vh
