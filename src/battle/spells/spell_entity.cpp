/*
 * Runs the shared life of a cast: it counts time up to the config's `attackTiming`, calls the
 * subclass's `doAttack` once and finishes. The helpers below fill in the caster and, where needed,
 * the spell id, so that subclasses name only targets and amounts.
 */
#include "battle/spells/spell_entity.h"

#include "battle/actions/hero_skill_actions.h"
#include "battle/actions/skill_action_manager.h"
#include "battle/heroes/hero.h"
#include "battle/seam/battle_effects.h"
#include "battle/spells/spell_helper.h"

namespace vh {

// Time is added only while waiting, so the attack comes one step after the timing is reached. With
// a timing of 0.5 and steps of 0.25, the third call attacks.
void SpellEntity::update(float dt) {
    if (elapsed_ < cast_.config.attackTiming) {
        elapsed_ += dt;
        return;
    }

    doAttack();
    finish(false);
}

float SpellEntity::boosted(float amount) const {
    return caster().getSpellEffectAddFactor(spellId()) * amount;
}

UnitList SpellEntity::findTargets() const {
    return SpellHelper::getSpellTargets(caster(), spellId(), level(), point());
}

void SpellEntity::strike(Unit& target, float damage, float delay, FrontEffect effect) {
    skills().startSpellBlow(caster(), target, spellId(), damage, delay, effect);
}

void SpellEntity::hold(Unit& target, SuspendKind kind, float seconds, float delay) {
    skills().startSuspendAction(caster(), target, kind, seconds, delay);
}

void SpellEntity::ignite(Unit& target, float damagePerTick, float seconds) {
    skills().startDamageRepeatAction(&caster(), target, damagePerTick, seconds, FrontEffect::Burn);
}

// No action is started when there is no enemy to hit.
void SpellEntity::flash(int count, float damage) {
    const UnitList targets = SpellHelper::getFlashTargets(caster(), count, false);
    if (!targets.empty()) skills().spawn<ElfFlashAction>(caster(), targets, damage);
}

void SpellEntity::playSound(float delay) const {
    effects().playSpellSound(spellId(), delay);
}

void SpellEntity::shakeAndPlaySound() const {
    effects().shakeHard();
    playSound();
}

// An empty list returns the damage unchanged and avoids a division by zero.
float SpellEntity::shared(float damage, const UnitList& targets) {
    return targets.size() > 1 ? damage / static_cast<float>(targets.size()) : damage;
}

}  // namespace vh
