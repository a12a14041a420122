/*
 * Gives each passive spell its reaction by overriding the hooks of `PassiveBaseSpell` that matter
 * to it. Most reactions start with `rollOdd` and then work through the hero's skill manager or
 * effects, with amounts from the config of the spell's level. A few use `increaseSelf` instead, to
 * change the hero's own values once, on a threshold or at intervals. `createPassiveSpell` picks
 * the class from a table by spell id.
 */
#include "battle/spells/passive_spells.h"

#include "battle/actions/skill_action_manager.h"
#include "battle/battle_random.h"
#include "battle/heroes/hero.h"
#include "battle/seam/battle_effects.h"
#include "battle/spells/spell_helper.h"
#include "battle/units/unit_army.h"

namespace vh {
namespace {

using namespace spell_id;

/// A chance to dodge.
class PassiveUndeadDodge : public PassiveBaseSpell {
public:
    using PassiveBaseSpell::PassiveBaseSpell;

    // The bonus is added on the first step and never again, as the flag is cleared in the same
    // expression. Without it the dodge would grow with each step. `odd` is not rolled here but
    // handed to the hero as an amount.
    void increaseSelf(float /*dt*/) override {
        if (std::exchange(pending_, false)) hero().deltaDodge(values().odd);
    }

private:
    bool pending_ = true;
};

/// Strikes may set the target on fire.
class PassiveUndeadFireBlade : public PassiveBaseSpell {
public:
    using PassiveBaseSpell::PassiveBaseSpell;

    void attack(Unit& target) override {
        constexpr float kSeconds = 2;
        if (!rollOdd()) return;

        hero().getSkillManager().startDamageRepeatAction(&hero(), target, values().ap, kSeconds,
                                                         FrontEffect::Burn);
    }
};

/// Strikes may draw blood, which heals when its streak arrives.
class PassiveUndeadRedeyeBlade : public PassiveBaseSpell {
public:
    using PassiveBaseSpell::PassiveBaseSpell;

    // The blow has zero damage and is there for its drain effect. What `ap` sets is the amount
    // carried by the blood streak.
    void attack(Unit& target) override {
        if (!rollOdd()) return;

        hero().getSkillManager().startSpellBlow(hero(), target, kNoSpell, 0, 0,
                                                FrontEffect::BloodDrain);
        hero().effects().startUndeadBoold(hero(), target, values().ap, false);
    }
};

/// A cast may open a grave under some enemy.
class PassiveUndeadBlackNight : public PassiveBaseSpell {
public:
    using PassiveBaseSpell::PassiveBaseSpell;

    // The chance is rolled before the enemies are counted, so a cast uses a draw even when none is
    // left.
    void spell() override {
        const UnitList& enemies = hero().getEnemyArmy().getAliveUnits();
        if (!rollOdd() || enemies.empty()) return;

        // The largest index is passed, so three enemies give 2. The check for an empty list has to
        // come first, or this would be -1.
        const int index = hero().getBattleRandom().RandomInt(static_cast<int>(enemies.size()) - 1);
        Unit& target = *enemies[static_cast<std::size_t>(index)];
        hero().effects().startUndeadGraveHitEffect(target.getPosition());
        hero().getSkillManager().startSpellBlow(hero(), target, kNoSpell, values().ap);
    }
};

/// A chance that strikes stun.
class PassiveOrcVertigo : public PassiveBaseSpell {
public:
    using PassiveBaseSpell::PassiveBaseSpell;

    // Works like the dodge: `odd` is added to the hero's own stun chance once, on the first step.
    void increaseSelf(float /*dt*/) override {
        if (std::exchange(pending_, false)) hero().deltaVertigo(values().odd);
    }

private:
    bool pending_ = true;
};

/// Being hit may raise the defence.
class PassiveOrcRoughSkin : public PassiveBaseSpell {
public:
    using PassiveBaseSpell::PassiveBaseSpell;

    void damage() override {
        constexpr float kSeconds = 4;
        if (!rollOdd()) return;

        hero().getSkillManager().startDefenceAction(hero(), values().ap, Amount::Absolute, kSeconds,
                                                    FrontEffect::DefenceUp);
    }
};

/// Less damage is taken while health is low.
class PassiveOrcImmortal : public PassiveBaseSpell {
public:
    using PassiveBaseSpell::PassiveBaseSpell;

    // `odd` is a health threshold here, not a chance. The bonus changes only when the threshold is
    // crossed: with `odd` 0.3 and `ap` 0.2, falling to 0.3 adds 0.2 once, and rising above it
    // takes 0.2 away again.
    void increaseSelf(float /*dt*/) override {
        const bool isLow = hero().getHpPercent() <= values().odd;
        if (isLow == active_) return;

        active_ = isLow;
        hero().deltaDamageReduce(active_ ? values().ap : -values().ap);
        hero().effects().attachColor(hero(), UnitTint::Immortal, active_);
    }

private:
    // Remembers whether the bonus is applied now, so that it is never added or removed twice in a
    // row.
    bool active_ = false;
};

/// A cast may make the next one free.
class PassiveElfMagicApprentice : public PassiveBaseSpell {
public:
    using PassiveBaseSpell::PassiveBaseSpell;

    // Despite its name, a true flag means that the next cast is free. It is tested before the
    // roll, so free casts do not pile up and no draw is made while one is waiting.
    void spell() override {
        if (hero().getNextSpellNeedMp() || !rollOdd()) return;

        hero().setNextSpellNeedMp(true);
        hero().effects().startHeroNoneedMPEffect(hero());
    }
};

/// Every cast heals those next to the hero.
class PassiveElfNaturePower : public PassiveBaseSpell {
public:
    using PassiveBaseSpell::PassiveBaseSpell;

    void spell() override {
        // The level and the point do not matter: for this id `getSpellTargets` uses a fixed range
        // around the caster.
        for (Unit* unit : SpellHelper::getSpellTargets(hero(), kElfNaturePower, 1, {})) {
            hero().getSkillManager().startHealthSingleAction(*unit, true, values().ap, 0,
                                                             FrontEffect::MaskHeal);
        }
    }
};

/// Hits may restore mana.
class PassiveElfBlood2MP : public PassiveBaseSpell {
public:
    using PassiveBaseSpell::PassiveBaseSpell;

    void attack(Unit& target) override {
        if (!rollOdd()) return;

        hero().deltaMp(values().ap);
        hero().effects().startElfBlood2MPGet(hero());
        hero().effects().startElfBlood2MPHit(target);
    }
};

/// A boss's attack keeps growing, so that no fight against it drags on.
class PassiveBossIncreaseAD : public PassiveBaseSpell {
public:
    using PassiveBaseSpell::PassiveBaseSpell;

    // Growth is counted from the base attack, so it is linear and does not compound: with a base
    // of 100 and a ratio of 0.1 the attack becomes 110, 120, 130. At most one growth happens per
    // step.
    void increaseSelf(float dt) override {
        timer_ -= dt;
        if (timer_ > 0) return;

        timer_ = growth_.interval;
        ++count_;
        hero().getCurrentData().attack =
            hero().getBaseData().attack * (static_cast<float>(count_) * growth_.ratio + 1);
    }

private:
    // Read from level 1, whatever level the passive was created with. It must stay declared before
    // `timer_`, whose initial value comes from it.
    const SpellLevelConfig& growth_ = config().getLevelConfig(1);
    float timer_ = growth_.interval;
    int count_ = 0;
};

// These two react to nothing; `PassiveSpellMgr` rolls for them when it is asked.
using PassiveOrcBrute = PassiveBaseSpell;
using PassiveElfHeartPhantom = PassiveBaseSpell;

struct PassiveKind {
    int spellId;
    std::unique_ptr<PassiveBaseSpell> (*create)(Hero&, const SpellConfig&, int);
};

// Gives all the classes one signature, so that a plain function pointer in `PassiveKind` can
// create any of them.
template <class Passive>
std::unique_ptr<PassiveBaseSpell> create(Hero& hero, const SpellConfig& config, int level) {
    return std::make_unique<Passive>(hero, config, level);
}

// `kOrcBrute` and `kElfHeartPhantom` need rows although they override nothing, because
// `PassiveSpellMgr` can find only spells that were created.
constexpr PassiveKind kKinds[] = {
    {kUndeadDodge, create<PassiveUndeadDodge>},
    {kUndeadFireBlade, create<PassiveUndeadFireBlade>},
    {kUndeadRedeyeBlade, create<PassiveUndeadRedeyeBlade>},
    {kUndeadBlackNight, create<PassiveUndeadBlackNight>},
    {kOrcVertigo, create<PassiveOrcVertigo>},
    {kOrcRoughSkin, create<PassiveOrcRoughSkin>},
    {kOrcBrute, create<PassiveOrcBrute>},
    {kOrcImmortal, create<PassiveOrcImmortal>},
    {kElfHeartPhantom, create<PassiveElfHeartPhantom>},
    {kElfMagicApprentice, create<PassiveElfMagicApprentice>},
    {kElfNaturePower, create<PassiveElfNaturePower>},
    {kElfBlood2MP, create<PassiveElfBlood2MP>},
    {kBossCommonIncrease, create<PassiveBossIncreaseAD>},
};

}  // namespace

std::unique_ptr<PassiveBaseSpell> PassiveBaseSpell::createPassiveSpell(Hero& hero,
                                                                       const SpellConfig& config,
                                                                       int level) {
    const auto* kind = std::ranges::find(kKinds, config.spellId, &PassiveKind::spellId);
    return kind == std::end(kKinds) ? nullptr : kind->create(hero, config, level);
}

int PassiveBaseSpell::getSpellId() const {
    return config_.spellId;
}

// The config is held by reference and read on each call, so it must outlive the passive.
const SpellLevelConfig& PassiveBaseSpell::values() const {
    return config_.getLevelConfig(level_);
}

// Each call advances the battle's random generator, so call it once per decision and keep the
// result.
bool PassiveBaseSpell::rollOdd() const {
    return hero_.getBattleRandom().RandomBoolean(values().odd);
}

}  // namespace vh
