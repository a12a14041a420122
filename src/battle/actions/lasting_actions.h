#pragma once

#include <optional>

#include "battle/actions/skill_action.h"

namespace vh {

/// Changes one statistic of a fighter for a while. Such changes stack, and each takes back exactly
/// its own. A wall is never affected; a reduction ends early when the fighter is purged or becomes
/// immune.
class LastingSkillAction : public SkillAction {
public:
    LastingSkillAction(Unit& target, float amount, float duration, FrontEffect effect, float delay)
        : target_(target), amount_(amount), duration_(duration), effect_(effect), delay_(delay) {}

    void start() override;
    void update(float dt) override;

protected:
    virtual void change(Unit& target, float delta) const = 0;
    virtual std::optional<UnitTint> getTint(bool /*isBonus*/) const { return std::nullopt; }

private:
    bool checkActionHaveResult() const;
    bool isShakenOff() const;
    void doLastSkill();
    void undoLastSkill();
    void showTint(bool on);

    Unit& target_;
    float amount_;
    float duration_;
    FrontEffect effect_;
    float delay_;
    float elapsed_ = 0;
    bool applied_ = false;
};

/// Changes the attack.
class AttackSkillAction : public LastingSkillAction {
public:
    using LastingSkillAction::LastingSkillAction;

private:
    void change(Unit& target, float delta) const override;
};

/// Changes the defence.
class DefenceSkillAction : public LastingSkillAction {
public:
    using LastingSkillAction::LastingSkillAction;

private:
    void change(Unit& target, float delta) const override;
    std::optional<UnitTint> getTint(bool isBonus) const override {
        return isBonus ? UnitTint::Strengthened : UnitTint::DefenceDown;
    }
};

/// Changes the scale of the attack speed.
class AttackSpeedSkillAction : public LastingSkillAction {
public:
    using LastingSkillAction::LastingSkillAction;

private:
    void change(Unit& target, float delta) const override;
    std::optional<UnitTint> getTint(bool isBonus) const override {
        return isBonus ? UnitTint::Strengthened : UnitTint::Slowed;
    }
};

/// Changes the scale of the walking speed.
class MoveSpeedSkillAction : public LastingSkillAction {
public:
    using LastingSkillAction::LastingSkillAction;

private:
    void change(Unit& target, float delta) const override;
};

}  // namespace vh
