/*
 * Carries out the gem skill of a troop when its owner starts to fight, is attacked, dies or lives
 * through a step of time. The id yields the kind and the level, and the host supplies two values
 * that each kind reads in its own way. Without a gem the kind stays None and these calls do
 * nothing.
 */
#include "battle/units/unit_sp_skill.h"

#include "battle/actions/skill_action_manager.h"
#include "battle/battle_manager.h"
#include "battle/heroes/hero.h"
#include "battle/seam/battle_effects.h"
#include "battle/seam/battle_host.h"
#include "battle/spells/spell_helper.h"
#include "battle/units/unit_army.h"
#include "battle/units/unit_helper.h"

namespace vh {
namespace {

constexpr float kBlastRange = 1;
constexpr float kBlastScale = 0.6f;
constexpr float kTributeInterval = 8;

float afterDefence(float damage, const Unit& target) {
    return damage * UnitHelper::getDefenceFactor(target.getDefence_Real());
}

}  // namespace

void UnitSpSKill::init(int skillId) {
    if (skillId <= 0) return;

    // An id of 2305 gives 23, Tribute, and level 5.
    skillType_ = static_cast<Type>(skillId / 100);
    skillLevel_ = skillId % 100;

    const GemValues gem = owner_.getBattleManager().host().getGemValues(skillId);
    value_ = gem.value;
    valueEx_ = gem.valueEx;
}

void UnitSpSKill::onStartFight() {
    if (skillType_ != Type::Frenzy) return;

    owner_.effects().setFixColor(owner_, 1, 0.29803923f, 0.93333334f);
    owner_.deltaAttackSpeed(value_ / 100);
}

void UnitSpSKill::onDefence(Unit* attacker) {
    if (skillType_ != Type::Thorns || !attacker) return;
    if (!UnitHelper::isTargetValid(&owner_, *attacker) || attacker->isWall()) return;

    // The defence that counts is the attacker's, for here the attacker is the one hurt.
    attacker->deltaHp(-afterDefence(value_, *attacker));
    owner_.effects().startThornsEffect(*attacker);
    owner_.effects().displayLightHurt(*attacker);
}

void UnitSpSKill::onDead() {
    if (skillType_ == Type::Blast) explode();
    // A last payment, however little of the interval has passed.
    if (skillType_ == Type::Tribute) payTribute();
}

void UnitSpSKill::updateOverTime(float dt) {
    if (skillType_ == Type::Frenzy) {
        // A percentage of the original hit points, not of what is left: with 1000 and a valueEx_
        // of 2, 20 are lost each second.
        owner_.deltaHp(-owner_.getHp_Orginal() * valueEx_ / 100 * dt);
    } else if (skillType_ == Type::Tribute) {
        timer_ += dt;
        if (timer_ < kTributeInterval) return;

        timer_ = 0;
        payTribute();
    }
}

void UnitSpSKill::explode() {
    owner_.effects().startWallExplore(owner_.getPosition(), kBlastScale);
    owner_.effects().shakeHard();

    for (Unit* enemy : SpellHelper::getRoundEnemyTargets(owner_, kBlastRange)) {
        owner_.getSkillManager().startSpellBlow(owner_, *enemy, kNoSpell,
                                                afterDefence(value_, *enemy));
    }
}

void UnitSpSKill::payTribute() {
    Hero* hero = owner_.getArmy().getHero();
    if (!hero || !hero->isAlive()) return;

    hero->deltaHp(value_);
    hero->deltaMp(valueEx_);
    owner_.effects().startUndeadBoold(*hero, owner_, 0, false);
}

}  // namespace vh
