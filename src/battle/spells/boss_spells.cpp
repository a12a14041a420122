// The active spells of bosses. Most take their damage from the boss's attack of the moment.

#include "battle/actions/boss_skill_actions.h"
#include "battle/actions/skill_action_manager.h"
#include "battle/heroes/hero.h"
#include "battle/seam/battle_effects.h"
#include "battle/spells/spell_catalogue.h"
#include "battle/spells/spell_helper.h"
#include "battle/units/unit_army.h"

namespace vh {
namespace {

using namespace spell_id;

/// A spell whose damage is a multiple of the caster's attack.
class BossSpell : public SpellEntity {
public:
    using SpellEntity::SpellEntity;

protected:
    float ofAttack(float ratio) const { return caster().getAttack_Real() * ratio; }
    float singleDamage() const { return ofAttack(values().singleDamageRatio); }
};

/// Those in front share the damage, and all burn.
class BossBlackSmith0Spell : public BossSpell {
public:
    using BossSpell::BossSpell;

private:
    void doAttack() override {
        const UnitList targets = findTargets();
        for (Unit* target : targets) {
            strike(*target, shared(ofAttack(values().shareDamage), targets));
            ignite(*target, values().damagePersecond, values().dura);
        }
        shakeAndPlaySound();
    }
};

/// Hits only the first of those in front, and the more they are the less hard.
class BossBlackSmith1Spell : public BossSpell {
public:
    using BossSpell::BossSpell;

private:
    void doAttack() override {
        const UnitList targets = findTargets();
        if (!targets.empty()) strike(*targets.front(), shared(singleDamage(), targets));
        shakeAndPlaySound();
    }
};

/// Two falling rocks. Heroes can learn it too, and then it has a damage of its own.
class BossBlackSmith2Spell : public BossSpell {
public:
    using BossSpell::BossSpell;

private:
    void doAttack() override {
        for (const float delay : {0.0f, 1.5f}) {
            effects().startSkyRockEffect(point(), caster().isLeft(), delay);
        }

        const float heroDamage =
            caster().getSpellEffectAddFactor(kCommonFallingRocks) * values().damagePersecond;
        const float damage = caster().getClassType()->isBoss() ? singleDamage() : heroDamage;
        for (Unit* target : findTargets()) {
            for (const float delay : {1.35f, 3.0f}) {
                skills().startSpellBlow(caster(), *target, kBossBlackSmith2, damage, delay);
            }
        }

        for (const float delay : {1.2f, 2.7f}) playSound(delay);
    }
};

/// A poison cloud.
class BossOrge0Spell : public BossSpell {
public:
    using BossSpell::BossSpell;

private:
    void doAttack() override {
        skills().spawn<BossOrge0SpellAction>(caster(), values().dura,
                                             ofAttack(values().damagePersecond), point());
    }
};

/// A blast of ice.
class BossOrge1Spell : public BossSpell {
public:
    using BossSpell::BossSpell;

private:
    void doAttack() override {
        skills().spawn<BossOrge1SpellAction>(caster(), values().dura, singleDamage(), point());
    }
};

/// A barrage of rocks.
class BossOneeye0Spell : public BossSpell {
public:
    using BossSpell::BossSpell;

private:
    void doAttack() override {
        skills().spawn<BossOneeye0SpellAction>(caster(), values().dura, singleDamage(),
                                               values().attackTime);
    }
};

/// A rain of fire.
class BossOneeye1Spell : public BossSpell {
public:
    using BossSpell::BossSpell;

private:
    void doAttack() override {
        skills().spawn<BossOneeye1SpellAction>(caster(), values().dura, singleDamage(),
                                               values().damagePersecond, values().attackTime);
    }
};

/// A tremor along the whole of the boss's rows.
class BossOneeye2Spell : public BossSpell {
public:
    using BossSpell::BossSpell;

private:
    void doAttack() override {
        constexpr int kShakes = 3;

        for (Unit* target : findTargets()) strike(*target, singleDamage());
        skills().spawn<BossOneeye2SpellAction>(caster(), kShakes);
    }
};

/// A roar that stuns the whole enemy army and lowers its defence.
class BossOneeye4Spell : public BossSpell {
public:
    using BossSpell::BossSpell;

private:
    void doAttack() override {
        constexpr float kStunSeconds = 2;

        for (Unit* target : caster().getEnemyArmy().getAllUnits()) {
            if (!target->isAlive()) continue;

            hold(*target, SuspendKind::Stun, kStunSeconds);
            skills().startDefenceAction(*target, -values().special, Amount::Absolute, values().dura,
                                        FrontEffect::DefenceDown);
        }
        playSound();
    }
};

/// The medusa shoots faster, and into several rows.
class BossMedusa1Spell : public BossSpell {
public:
    using BossSpell::BossSpell;

private:
    void doAttack() override {
        skills().startAttackSpeedAction(caster(), values().ratio, values().cd);
        skills().spawn<BossMedusa1SpellAction>(caster(), values().num, values().cd);
        playSound();
    }
};

/// Chain lightning.
class BossMedusa2Spell : public BossSpell {
public:
    using BossSpell::BossSpell;

private:
    void doAttack() override {
        flash(values().num, ofAttack(values().ratio));
        effects().playSpellSound(kElfFlash, 0);
    }
};

/// Turns one enemy troop into a skull.
class BossDeathknight1Spell : public BossSpell {
public:
    using BossSpell::BossSpell;

private:
    void doAttack() override {
        for (Unit* victim : SpellHelper::getFlashTargets(caster(), 1, true)) {
            skills().spawn<BossDeathknight1SpellAction>(caster(), *victim, values().lv);
        }
    }
};

/// Curses an area.
class BossDeathknight2Spell : public BossSpell {
public:
    using BossSpell::BossSpell;

private:
    void doAttack() override {
        const BossDeathknight2SpellAction::Curse curse = {.attackSpeedCut = values().cutAttackSpeed,
                                                          .defenceCut = values().cutDp,
                                                          .range = values().range,
                                                          .duration = values().dura};
        skills().spawn<BossDeathknight2SpellAction>(caster(), point(), curse);
    }
};

/// A shield that bursts when it is broken.
class BossDeathknight3Spell : public BossSpell {
public:
    using BossSpell::BossSpell;

private:
    void doAttack() override {
        skills().spawn<BossDeathknight3SpellAction>(caster(), values().absorbHurt, values().ratio,
                                                    values().dura);
    }
};

/// A cast without an effect. No boss has these two spells.
class IdleSpell : public SpellEntity {
public:
    using SpellEntity::SpellEntity;

private:
    void doAttack() override {}
};

using BossOrge2Spell = IdleSpell;
using BossOneeye3Spell = IdleSpell;

constexpr SpellKind kKinds[] = {
    spellKind<BossBlackSmith2Spell>(kCommonFallingRocks),
    spellKind<BossBlackSmith0Spell>(kBossBlackSmith0),
    spellKind<BossBlackSmith1Spell>(kBossBlackSmith1),
    spellKind<BossBlackSmith2Spell>(kBossBlackSmith2),
    spellKind<BossOrge0Spell>(kBossOrge0),
    spellKind<BossOrge1Spell>(kBossOrge1),
    spellKind<BossOrge2Spell>(kBossOrge2),
    spellKind<BossOneeye0Spell>(kBossOneeye0),
    spellKind<BossOneeye1Spell>(kBossOneeye1),
    spellKind<BossOneeye2Spell>(kBossOneeye2),
    spellKind<BossOneeye3Spell>(kBossOneeye3),
    spellKind<BossOneeye4Spell>(kBossOneeye4),
    spellKind<BossMedusa1Spell>(kBossMedusa1),
    spellKind<BossMedusa2Spell>(kBossMedusa2),
    spellKind<BossDeathknight1Spell>(kBossDeathknight1),
    spellKind<BossDeathknight2Spell>(kBossDeathknight2),
    spellKind<BossDeathknight3Spell>(kBossDeathknight3),
};

}  // namespace

std::span<const SpellKind> getBossSpellKinds() {
    return kKinds;
}

}  // namespace vh
