/*
 * Carries out what a hero's equipment does when he strikes or is struck. `init` picks the relevant
 * attributes once; after that `doAttack` applies them one by one to the target, and `onDefence`
 * answers an attacker with thorns. Ailments must first break out on the target, theft is drawn
 * from the battle's generator, and the remaining effects happen on every strike.
 */
#include "battle/heroes/equip_attack_action.h"

#include <cmath>

#include "battle/actions/ailments.h"
#include "battle/actions/skill_action_manager.h"
#include "battle/battle_random.h"
#include "battle/heroes/equip_attr.h"
#include "battle/heroes/hero.h"
#include "battle/seam/battle_effects.h"
#include "battle/units/unit_army.h"
#include "battle/units/unit_helper.h"

namespace vh {
namespace {

using namespace equip_attr;

constexpr float kIceDamageRatio = 0.05f;
constexpr float kStunSeconds = 1.5f;
constexpr float kDefenceChangeSeconds = 1;
constexpr float kTheftChance = 0.05f;

bool breaksOut(Hero& hero, Unit& target, TriggerKind kind, float amount) {
    // The target's own triggers decide, while the hero's factor scales the amount: 10 with a
    // factor of 1.5 counts as 15.
    return target.getTriggers().isTriger(kind, amount * hero.getTriggers().getAddTrigerFactor());
}

}  // namespace

void EquipAttackAction::init(const std::map<int, float>& attrs) {
    for (const auto& [id, value] : attrs) {
        // The ids between ice and theft form one range, in which health recovery is the exception
        // because it is a plain statistic.
        const bool isOnStrike = id >= kIce && id <= kTheft && id != kHpRecovery;
        // Fractions are cut off: 7.9 becomes 7. The gem's value below keeps its fraction.
        if (isOnStrike || id == kThorns) attrs_[id] = std::trunc(value);
        if (id == kGemHpPerHit) gemHpPerHit_ = value;
    }
}

void EquipAttackAction::doAttack(Unit& target) {
    for (const auto& [id, value] : attrs_) apply(id, value, target);
}

void EquipAttackAction::apply(int id, float value, Unit& target) {
    SkillActionManager& skills = hero_.getSkillManager();

    switch (id) {
        case kIce: return doIce(target, value);
        case kStun:
            if (!breaksOut(hero_, target, TriggerKind::Stun, value)) return;
            return skills.startSuspendAction(hero_, target, SuspendKind::Stun, kStunSeconds);
        case kPoison: return doPoison(target, value);
        case kFire:
            if (!breaksOut(hero_, target, TriggerKind::Fire, value)) return;
            return ailments::burn(hero_, target);
        case kHpPerHit:
            // The gem's share is added here alone, so without the `kHpPerHit` attribute it heals
            // nothing.
            hero_.deltaHp(value + gemHpPerHit_);
            return hero_.effects().startRedBlueFlyEffect(hero_, target, true);
        case kMpPerHit:
            hero_.deltaMp(value);
            return hero_.effects().startRedBlueFlyEffect(hero_, target, false);
        case kDefenceChange:
            return skills.startDefenceAction(target, value, Amount::Absolute,
                                             kDefenceChangeSeconds);
        case kSplash: return doSplash(target, value);
        case kTheft: return doTheft(target, toWhole(value));
        // Thorns share the map but do nothing on the hero's own strike.
        default: return;
    }
}

void EquipAttackAction::doIce(Unit& target, float amount) {
    if (!breaksOut(hero_, target, TriggerKind::Ice, amount)) return;

    hero_.getSkillManager().startDamageSingleAction(hero_, target,
                                                    kIceDamageRatio * target.getIceFactor(),
                                                    BlowKind::Ordinary, 0, FrontEffect::Ice);
    ailments::freeze(hero_, target);
}

void EquipAttackAction::doPoison(Unit& target, float amount) {
    // A target that is still poisoned is left alone before any trigger is asked, so poison neither
    // stacks nor gets extended by this effect.
    if (target.getPoisonTime() > 0 || !breaksOut(hero_, target, TriggerKind::Poison, amount))
        return;

    // This time is what blocks the next outbreak in the test above.
    target.setPoisonTime(ailments::kPoisonSeconds);
    ailments::poison(hero_, target);
}

void EquipAttackAction::doSplash(Unit& target, float percent) {
    // Worked out once against the struck target and used unchanged for the units around it: 30
    // percent of 200 is 60 for each.
    const float damage = UnitHelper::getDamage(hero_, target) * percent / 100;

    for (Unit* unit :
         UnitHelper::getRoundTargets(target, target.getArmy().getRows(), kSplashRange)) {
        hero_.getSkillManager().startDamageSingleActionByHeroSpell(hero_, *unit, kNoSpell, damage);
        hero_.effects().startEquipFlashEffect(*unit);
    }
    // The struck target gets the flash here without further damage.
    hero_.effects().startEquipFlashEffect(target);
}

void EquipAttackAction::doTheft(Unit& target, int coins) {
    // The chance is fixed; the attribute's value sets the number of coins and not how often they
    // are stolen.
    if (!hero_.getBattleRandom().RandomBoolean(kTheftChance)) return;

    hero_.getSkillManager().startStealMoneyAction(hero_, target, coins);
}

void EquipAttackAction::onDefence(Unit& attacker) {
    const auto thorns = attrs_.find(kThorns);
    // Without the attribute there is neither an effect nor damage.
    if (thorns == attrs_.end()) return;

    hero_.effects().startThornsEffect(attacker);
    // Taken straight from the attacker's health: thorns of 12 pass -12, with no damage formula in
    // between.
    attacker.deltaHp(-thorns->second);
}

}  // namespace vh
