#pragma once

#include <optional>

#include "battle/actions/skill_action.h"

namespace vh {

/// One blow, with the rules for blocking, dodging and critical hits.
class DamageOnceAction : public OneTimeSkillAction {
public:
    struct Blow {
        BlowKind kind = BlowKind::Ordinary;
        /// Of the caster's normal damage.
        float ratio = 1;
        /// Replaces the normal damage, and with it the target's defence.
        std::optional<float> realDamage;
        int spellId = kNoSpell;
    };

    DamageOnceAction(Unit& caster, Unit& target, const Blow& blow, float delay, FrontEffect effect)
        : OneTimeSkillAction(target, delay, effect), caster_(caster), blow_(blow) {}

    /// The caster heals by this share of the damage.
    void setSuckHP(float ratio) { suckRatio_ = ratio; }
    void setRealDamage(float damage) { blow_.realDamage = damage; }

    void update(float dt) override;

private:
    void doAction() override;
    bool isEvaded();
    bool rollCritical() const;
    float computeDamage() const;
    float applyProtection(float damage) const;
    void deal(float damage);

    Unit& caster_;
    Blow blow_;
    std::optional<float> suckRatio_;
    bool critical_ = false;
};

/// Burning or poison. It ignores defence, and ends when the target is purged.
class DamageRepeatAction : public RepeatSkillAction {
public:
    /// The caster may be null.
    DamageRepeatAction(Unit* caster, Unit& target, float damagePerTick, float duration,
                       FrontEffect effect)
        : RepeatSkillAction(target, duration, effect),
          caster_(caster),
          damagePerTick_(damagePerTick) {}

    void start() override;

private:
    void doAction() override;

    Unit* caster_;
    float damagePerTick_;
};

}  // namespace vh
