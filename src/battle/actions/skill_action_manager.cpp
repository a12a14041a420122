/*
 * Turns requests from spells and units into actions, and settles the numbers before each action is
 * spawned. Resistances, the orc's stun bonus and shares of base statistics are worked out here
 * once, so the actions carry final amounts. Whether a blow or hold takes effect is decided later,
 * when the action runs.
 */
#include "battle/actions/skill_action_manager.h"

#include "battle/actions/damage_actions.h"
#include "battle/actions/lasting_actions.h"
#include "battle/actions/simple_actions.h"
#include "battle/battle_manager.h"
#include "battle/heroes/hero.h"
#include "config/global_type.h"

namespace vh {
namespace {

/// Either resistance softens a blow of ice.
float resisted(float value, const Unit& target, FrontEffect effect) {
    if (effect != FrontEffect::Ice) return value;
    // The factors multiply: 100 against 0.8 and 0.5 becomes 40.
    return value * target.getPoisonFactor() * target.getIceFactor();
}

}  // namespace

DamageOnceAction* SkillActionManager::startDamageSingleAction(Unit& caster, Unit& target,
                                                              float ratio, BlowKind kind,
                                                              float delay, FrontEffect effect) {
    // No real damage is set, so the blow works out its amount from both fighters when it lands.
    // The returned action still accepts setSuckHP or setRealDamage before then.
    const DamageOnceAction::Blow blow = {.kind = kind, .ratio = resisted(ratio, target, effect)};
    return spawn<DamageOnceAction>(caster, target, blow, delay, effect);
}

DamageOnceAction* SkillActionManager::startDamageSingleActionByHeroSpell(Unit& caster, Unit& target,
                                                                         int spellId, float damage,
                                                                         BlowKind kind, float delay,
                                                                         FrontEffect effect) {
    // Real damage makes the blow ignore its ratio and the critical multiplier, and the spell id is
    // what brings in the target's spell protection.
    const DamageOnceAction::Blow blow = {
        .kind = kind, .realDamage = resisted(damage, target, effect), .spellId = spellId};
    return spawn<DamageOnceAction>(caster, target, blow, delay, effect);
}

void SkillActionManager::startSpellBlow(Unit& caster, Unit& target, int spellId, float damage,
                                        float delay, FrontEffect effect) {
    // The Spell kind skips block and dodge and starts a stagger on the target.
    startDamageSingleActionByHeroSpell(caster, target, spellId, damage, BlowKind::Spell, delay,
                                       effect);
}

void SkillActionManager::startDamageRepeatAction(Unit* caster, Unit& target, float damagePerTick,
                                                 float duration, FrontEffect effect) {
    float factor = 1;
    if (effect == FrontEffect::Poison) factor = target.getPoisonFactor();
    if (effect == FrontEffect::Ice) factor = target.getIceFactor();

    // The factor cuts both strength and length. At 0.5, 10 a tick over 8 seconds becomes 5 a tick
    // over 4, so the total drops to about a quarter.
    spawn<DamageRepeatAction>(caster, target, damagePerTick * factor, duration * factor, effect);
}

void SkillActionManager::startHealthSingleAction(Unit& target, bool isHp, float amount, float delay,
                                                 FrontEffect effect) {
    spawn<HealthOneTimeAction>(target, isHp, amount, delay, effect);
}

void SkillActionManager::startHealthRepeatAction(Unit& target, bool isHp, float amountPerTick,
                                                 float duration, FrontEffect effect) {
    spawn<HealthRepeatAction>(target, isHp, amountPerTick, duration, effect);
}

void SkillActionManager::startSuspendAction(Unit& caster, Unit& target, SuspendKind kind,
                                            float duration, float delay) {
    Hero* orc = caster.getUnitType() == GlobalType::hero_orc ? caster.asHero() : nullptr;
    // Only an orc hero's Stun is lengthened, and it changes kind with it: 2 seconds with a bonus
    // of 0.5 become an OrcStun of 2.5.
    const float extra = orc && kind == SuspendKind::Stun ? orc->getPassives().getOrcBrute() : 0;
    if (extra > 0) {
        kind = SuspendKind::OrcStun;
        duration += extra;
    }
    // Ice resistance shortens a freeze and no other hold: 4 seconds at 0.5 become 2.
    if (kind == SuspendKind::Freeze) duration *= target.getIceFactor();

    spawn<SunspendAction>(target, kind, duration, delay);
}

void SkillActionManager::startAttackAction(Unit& target, float amount, Amount unit, float duration,
                                           FrontEffect effect) {
    // The share is of the class's configured value, so changes already running do not compound.
    // With ap 40, -0.25 becomes -10, and that fixed amount is what is later taken back.
    if (unit == Amount::OfBase) amount *= target.getClassConfig().ap;
    spawn<AttackSkillAction>(target, amount, duration, effect, 0.0f);
}

void SkillActionManager::startDefenceAction(Unit& target, float amount, Amount unit, float duration,
                                            FrontEffect effect) {
    // The sign survives the conversion, and the action uses it to tell a bonus from a reduction.
    if (unit == Amount::OfBase) amount *= target.getClassConfig().dp;
    spawn<DefenceSkillAction>(target, amount, duration, effect, 0.0f);
}

void SkillActionManager::startAttackSpeedAction(Unit& target, float amount, float duration,
                                                float delay) {
    spawn<AttackSpeedSkillAction>(target, amount, duration, FrontEffect::None, delay);
}

void SkillActionManager::startMoveSpeedAction(Unit& target, float amount, float duration,
                                              float delay) {
    spawn<MoveSpeedSkillAction>(target, amount, duration, FrontEffect::None, delay);
}

void SkillActionManager::startStealMoneyAction(Unit& thief, Unit& target, int coins) {
    spawn<StealMoneyAction>(target);
    // The coins change hands at once, while the action above only shows them flying, so the
    // target's death does not stop the transfer.
    battle().stealOrStolenMoney(coins, thief.isLeft());
}

}  // namespace vh
