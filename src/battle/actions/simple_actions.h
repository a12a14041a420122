#pragma once

#include "battle/actions/skill_action.h"

namespace vh {

/// Restores health or mana once.
class HealthOneTimeAction : public OneTimeSkillAction {
public:
    HealthOneTimeAction(Unit& target, bool isHp, float amount, float delay, FrontEffect effect)
        : OneTimeSkillAction(target, delay, effect), isHp_(isHp), amount_(amount) {}

private:
    void doAction() override;

    bool isHp_;
    float amount_;
};

/// Restores health or mana once a second.
class HealthRepeatAction : public RepeatSkillAction {
public:
    HealthRepeatAction(Unit& target, bool isHp, float amount, float duration, FrontEffect effect)
        : RepeatSkillAction(target, duration, effect), isHp_(isHp), amount_(amount) {}

private:
    void doAction() override;

    bool isHp_;
    float amount_;
};

/// Holds a fighter, unless it is casting or immune.
class SunspendAction : public OneTimeSkillAction {
public:
    SunspendAction(Unit& target, SuspendKind kind, float duration, float delay)
        : OneTimeSkillAction(target, delay, FrontEffect::None), kind_(kind), duration_(duration) {}

private:
    void doAction() override;

    SuspendKind kind_;
    float duration_;
};

/// Shows coins flying off the victim of a theft.
class StealMoneyAction : public OneTimeSkillAction {
public:
    explicit StealMoneyAction(Unit& target)
        : OneTimeSkillAction(target, 0, FrontEffect::CoinsLost) {}

private:
    void doAction() override {}
};

}  // namespace vh
