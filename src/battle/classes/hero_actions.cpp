/*
 * Turns the attacks of three heroes into blows or shots. The blows go through the unit's skill
 * manager and the shots through its thrown manager. Spell state and passives are asked of the hero
 * behind the unit, and a unit that is no hero gets the plain behaviour.
 */
#include "battle/classes/hero_actions.h"

#include "battle/actions/skill_action_manager.h"
#include "battle/heroes/hero.h"
#include "battle/thrown/thrown_manager.h"
#include "battle/units/unit_army.h"
#include "battle/units/unit_helper.h"

namespace vh {
namespace {

bool hasSpellState(Unit& unit, HeroSpellState state) {
    return unit.asHero() && unit.asHero()->getSpellState(state);
}

}  // namespace

void HeroUndeadNoneAction::onSpellSwordAttack(Hero& hero) {
    Unit* target = hero.getLivingTarget();
    if (!target) return;

    // All three blows are queued at once on the target found above, with rising delays, so the
    // target is not chosen again between them.
    for (const float delay : {1.0f / 30, 0.7f, 1.5f}) {
        hero.getSkillManager().startSpellBlow(hero, *target, spell_id::kUndeadSword,
                                              hero.getThreeattackDamage(), delay);
    }
}

// While the sword charge lasts, a reach of 0.3 replaces the usual choice of target, so an enemy
// farther off gives no target yet.
Unit* HeroUndeadNoneAction::getTarget(Unit& unit) const {
    constexpr float kChargeReach = 0.3f;
    if (!hasSpellState(unit, HeroSpellState::SwordCharge)) return ClassAction::getTarget(unit);

    return UnitHelper::getNearestTarget(unit, unit.getEnemyArmy().getRows(), kChargeReach);
}

void HeroOrcNoneAction::onUnitDoAttack(Unit& unit) const {
    Unit* target = unit.getLivingTarget();
    if (!target) return;

    const bool isStone = hasSpellState(unit, HeroSpellState::Transformed);
    unit.getSkillManager().startDamageSingleAction(
        unit, *target, 1, BlowKind::Ordinary, 0,
        isStone ? FrontEffect::OrcTransformedHit : FrontEffect::None);
}

void HeroElfNoneAction::onUnitDoAttack(Unit& unit) const {
    constexpr int kPhantomShots = 3;

    // The list stays empty without the passive and a living target, and then nothing is thrown.
    UnitList targets;
    if (unit.asHero() && unit.asHero()->getPassives().getElfHeartPhantom()) {
        targets = UnitHelper::getNearestTargets(unit, unit.getEnemyArmy().getRows(), kPhantomShots,
                                                UnitHelper::RowFilter::AnyRow);
    } else if (Unit* target = unit.getLivingTarget()) {
        targets = {target};
    }

    for (Unit* target : targets) unit.getThrownManager().startElf(unit, *target);
}

}  // namespace vh
