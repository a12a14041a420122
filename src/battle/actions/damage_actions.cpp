/*
 * Lands blows on a fighter, either once or as damage over time. A single blow passes through
 * evasion, the critical roll, the raw amount and protection, and is then dealt with its life steal
 * and hit number. The critical flag set on the way is read by the later steps, so their order
 * matters. The repeated kind skips all of that and passes on a fixed amount at each tick.
 */
#include "battle/actions/damage_actions.h"

#include "battle/actions/skill_action_manager.h"
#include "battle/battle_random.h"
#include "battle/heroes/hero.h"
#include "battle/seam/battle_effects.h"
#include "battle/units/unit_helper.h"

namespace vh {
namespace {

constexpr float kCriticalMultiplier = 1.75f;
constexpr float kStaggerSeconds = 0.5f;

bool isUnstoppable(BlowKind kind) {
    return kind == BlowKind::Spell || kind == BlowKind::Dash;
}

}  // namespace

void DamageOnceAction::update(float dt) {
    OneTimeSkillAction::update(dt);
    // The listener hears of the blow once the action has finished, and that includes a blow that
    // was evaded.
    if (!isFinished()) return;

    if (UnitListener* listener = target().getListener()) listener->onDamage(&caster_, critical_);
}

void DamageOnceAction::doAction() {
    // A casting hero ignores the blow, but its draws are made all the same. Nothing is dealt, so
    // nothing is stolen and no number shown: a blow that drained life off an untouchable hero would
    // be a heal from nothing, and every recorded fight replays this way.
    const bool isImmune = !UnitHelper::isUnitHurtAble(target());
    if (isImmune) showSkillFontEffect(target(), FrontEffect::Immune);
    if (!isUnstoppable(blow_.kind) && isEvaded()) return;

    // Other kinds stop at the first test and make no random draw. An extra draw here would shift
    // the sequence that recorded fights rely on.
    critical_ = blow_.kind == BlowKind::Ordinary && rollCritical();
    if (critical_ || isUnstoppable(blow_.kind)) {
        skills().startSuspendAction(caster_, target(), SuspendKind::Stagger, kStaggerSeconds);
    }

    if (Hero* hero = target().asHero()) hero->getTriggers().setIsAdd(critical_);
    if (!isImmune) deal(applyProtection(computeDamage()));
}

bool DamageOnceAction::isEvaded() {
    if (target().onTryBlock(caster_, blow_.kind)) {
        showSkillFontEffect(target(), FrontEffect::Blocked);
        return true;
    }

    const Hero* hero = target().asHero();
    if (!hero || !hero->getBattleRandom().RandomBoolean(hero->getDodge())) return false;

    showSkillFontEffect(target(), FrontEffect::Dodged);
    return true;
}

// Tenacity is a threshold: it prevents critical hits altogether or not at all.
bool DamageOnceAction::rollCritical() const {
    const float chance = caster_.getCurrentData().critical;
    // Tenacity does not lower the chance: critical 0.5 against tenacity 0.25 still rolls at 0.5,
    // while tenacity 0.5 means no roll.
    return chance - target().getCurrentData().tenacity > 0 &&
           caster_.getBattleRandom().RandomBoolean(chance);
}

float DamageOnceAction::computeDamage() const {
    if (blow_.realDamage) return *blow_.realDamage;

    float multiplier = critical_ || blow_.kind == BlowKind::Dash ? kCriticalMultiplier : 1;
    float bonus = 0;
    if (const Hero* hero = caster_.asHero(); hero && critical_) {
        multiplier += hero->getCriticalDamageFactorAdd();
        bonus = hero->getCriticalDamageAdd();
    }
    // With normal damage 100, ratio 0.5, a hero's extra factor 0.25 and bonus 10, a critical hit
    // gives 100 * 0.5 * (1.75 + 0.25) + 10 = 110. The ratio does not scale the bonus.
    return UnitHelper::getDamage(caster_, target()) * blow_.ratio * multiplier + bonus;
}

float DamageOnceAction::applyProtection(float damage) const {
    if (blow_.spellId != kNoSpell) {
        const float guard = target().getSpSkill().reduceUnitSpAttack();
        if (const Hero* hero = target().asHero()) {
            damage *= hero->getSpellDamageReduceFactor();
        } else if (guard < 1) {
            damage *= guard;
            effects().startShieldEffect(target());
        }
    }
    return target().getInvincibleTime() > 0 ? 0 : damage;
}

void DamageOnceAction::deal(float damage) {
    target().damage(&caster_, damage, critical_, blow_.spellId, false);

    if (suckRatio_) {
        // The share is taken after protection: 80 damage at 0.25 heals 20.
        caster_.deltaHp(damage * *suckRatio_);
        effects().startRedBlueFlyEffect(caster_, target(), true);
    }
    if (critical_ || blow_.spellId != kNoSpell) effects().startHitNumber(target(), toWhole(damage));
}

void DamageRepeatAction::start() {
    RepeatSkillAction::start();
    if (!UnitHelper::isUnitControl(target())) end();
}

void DamageRepeatAction::doAction() {
    // Looked at when a tick is due, before that tick does its damage.
    if (target().getPurgetTime() > 0) return end();

    target().damage(caster_, damagePerTick_, false, kNoSpell, true);
    if (UnitListener* listener = target().getListener()) listener->onDamage(caster_, false);
}

}  // namespace vh
