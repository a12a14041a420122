#include "battle/actions/skill_action.h"

#include "battle/units/unit.h"

namespace vh {

void SkillAction::finish(bool notify) {
    if (isFinished()) return;

    onFinish();
    BattleEntity::finish(notify);
}

void SkillAction::showSkillFontEffect(Unit& target, FrontEffect effect) {
    if (effect == FrontEffect::None) return;

    if (UnitListener* listener = target.getListener()) listener->onAddEffect(effect, *this);
}

void OneTimeSkillAction::update(float dt) {
    if (!target_.isAlive()) return end();

    if (delay_ > 0) {
        delay_ -= dt;
        return;
    }

    showSkillFontEffect(target_, effect_);
    doAction();
    end();
}

void RepeatSkillAction::start() {
    showSkillFontEffect(target_, effect_);
}

void RepeatSkillAction::update(float dt) {
    if (!target_.isAlive() || remaining_ <= 0) return end();

    // Fifty steps add up to just under a second. Starting each period from 0 would lose a step
    // every time, and in the end a whole tick.
    if (tickTimer_ >= 1) {
        tickTimer_ -= 1;
        doAction();
    }

    tickTimer_ += dt;
    remaining_ -= dt;
}

}  // namespace vh
