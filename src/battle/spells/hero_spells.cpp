// The active spells of heroes.

#include "battle/actions/hero_skill_actions.h"
#include "battle/actions/skill_action_manager.h"
#include "battle/heroes/hero.h"
#include "battle/seam/battle_effects.h"
#include "battle/spells/spell_catalogue.h"
#include "battle/spells/spell_helper.h"
#include "battle/units/unit_army.h"

namespace vh {
namespace {

using namespace spell_id;

/// Those in front share the damage, and all burn.
class Undead_FireSmash : public SpellEntity {
public:
    using SpellEntity::SpellEntity;

private:
    // The target list is taken once, so each enemy gets the same share: an ap of 300 on three
    // enemies gives 100 apiece, before any boost. The fire is not shared; each target burns for
    // the full `attach`, which is not boosted either.
    void doAttack() override {
        const UnitList targets = findTargets();
        for (Unit* target : targets) {
            strike(*target, shared(boosted(values().ap), targets));
            ignite(*target, values().attach, values().dura);
        }
        shakeAndPlaySound();
    }
};

/// Graves burst open in a cross around the point.
class Undead_Grave : public SpellEntity {
public:
    using SpellEntity::SpellEntity;

private:
    // The same list of points feeds the graves that are shown and the search for victims, so the
    // two always agree.
    void doAttack() override {
        const auto cross = SpellHelper::getGraveGrid(point(), values().rangeX, values().rangeY);
        // A grave opens at each point, whether or not anyone stands there.
        for (const BattlePoint grave : cross) effects().startUndeadGraveHitEffect(grave);

        // A unit near several graves appears once in this list and so takes one blow.
        for (Unit* target : SpellHelper::getUndeadCrossTargets(caster(), cross)) {
            strike(*target, boosted(values().ap));
        }
        playSound();
    }
};

/// Drains an area, and silences a hero in it. The blood heals when its streak arrives.
class Undead_Blood : public SpellEntity {
public:
    using SpellEntity::SpellEntity;

    void start() override { playSound(); }

private:
    // Damage is worked out once, because the blow and the blood streak carry the same amount.
    void doAttack() override {
        const float damage = boosted(values().ap);
        for (Unit* target : findTargets()) {
            strike(*target, damage, 0, FrontEffect::BloodDrain);
            effects().startUndeadBoold(caster(), *target, damage, false);

            // `asHero` gives null for ordinary units, which are drained but get no
            // `UndeadBloodAction`.
            if (Hero* hero = target->asHero())
                skills().spawn<UndeadBloodAction>(*hero, values().dura);
        }
    }
};

/// A wave that runs along the caster's rows.
class Undead_Blade : public SpellEntity {
public:
    using SpellEntity::SpellEntity;

private:
    // The victims are chosen now, and only their blows wait for the wave. An enemy 5 away in x is
    // struck after 5 / 10 = 0.5 seconds, one 2 away after 0.2.
    void doAttack() override {
        constexpr float kCellsPerSecond = 10;

        for (Unit* target : findTargets()) {
            const float distance = std::fabs(target->getX() - caster().getX());
            strike(*target, boosted(values().ap), distance / kCellsPerSecond);
        }
        shakeAndPlaySound();
    }
};

/// A rush that ends in a triple strike.
class Undead_Sword : public SpellEntity {
public:
    using SpellEntity::SpellEntity;

private:
    // The entity is finished right after this call, so the rush and its strikes have to live in
    // the action.
    void doAttack() override { skills().spawn<UndeadSwordAction>(caster()); }
};

/// A boulder that stuns where it lands.
class OrcThrowStone : public SpellEntity {
public:
    using SpellEntity::SpellEntity;

    // The throw borrows the sound of another spell; its own sound is kept for `doAttack`.
    void start() override { effects().playSpellSound(kOrcRoughSkin, 0); }

private:
    // Stun, blow and shake all wait for the same `kFallTime`, so that they meet when the boulder
    // lands. The effect and the sound start at once. Targets are picked at the start of the fall,
    // not at its end.
    void doAttack() override {
        constexpr float kFallTime = 0.3f;

        effects().startThrowStoneHitEffect(point());
        for (Unit* target : findTargets()) {
            hold(*target, SuspendKind::Stun, values().dura, kFallTime);
            strike(*target, boosted(values().ap), kFallTime);
        }
        playSound();
        effects().shakeHard(kFallTime);
    }
};

/// A stamp that stuns those in front, and then a blow on whoever is there by then.
class OrcEarchShorck : public SpellEntity {
public:
    using SpellEntity::SpellEntity;

    // The stamp is checked before the base class runs, because the base may attack and finish the
    // entity in this same step. `attackTiming` should therefore be 0.6 or more: with a shorter one
    // the blow can end the spell before the stamp is due.
    void update(float dt) override {
        constexpr float kStampTime = 0.6f;

        // The time is tested first, so `std::exchange` sets the flag only once the stamp is due.
        // Swapping the two conditions would use up the flag on the first step.
        if (elapsed() >= kStampTime && !std::exchange(hasStamped_, true)) {
            for (Unit* target : findTargets()) hold(*target, SuspendKind::Stun, values().dura);
            shakeAndPlaySound();
        }
        SpellEntity::update(dt);
    }

private:
    // Targets are looked up afresh: an enemy that was stamped but has left is spared, and one that
    // came later is struck without having been stunned.
    void doAttack() override {
        for (Unit* target : findTargets()) strike(*target, boosted(values().ap));
        playSound();
    }

    // Keeps the stamp to one time, since `update` goes on running until `attackTiming` is reached.
    bool hasStamped_ = false;
};

/// Hardens and hastens the caster and those next to it.
class OrcWarroar : public SpellEntity {
public:
    using SpellEntity::SpellEntity;

    void start() override { playSound(); }

private:
    // Here `dp` is a part of the base defence and `ap` feeds the attack speed, not damage. The
    // move speed bonus is fixed in code, the same for all levels. None of the three is raised by
    // equipment.
    void doAttack() override {
        constexpr float kMoveSpeedBonus = 0.5f;

        UnitList targets = findTargets();
        // The caster is added by hand, so the roar takes effect even when nobody stands near.
        targets.push_back(&caster());

        const float seconds = values().dura;
        for (Unit* target : targets) {
            skills().startDefenceAction(*target, values().dp, Amount::OfBase, seconds,
                                        FrontEffect::WarRoar);
            skills().startAttackSpeedAction(*target, values().ap, seconds);
            skills().startMoveSpeedAction(*target, kMoveSpeedBonus, seconds);
        }
    }
};

/// Turns the caster to stone.
class OrcTransform : public SpellEntity {
public:
    using SpellEntity::SpellEntity;

    void start() override { playSound(); }

private:
    void doAttack() override {
        skills().spawn<OrcTransforAction>(caster(), values().dura, values().dp);
    }
};

/// Sends the whole army charging.
class OrcForwardbugle : public SpellEntity {
public:
    using SpellEntity::SpellEntity;

private:
    // Neither the point nor a range counts here: the living units of the caster's army are taken
    // straight from the army, without `findTargets`. The attack bonus is an absolute amount,
    // unlike the defence bonus of `OrcWarroar`.
    void doAttack() override {
        for (Unit* unit : caster().getArmy().getAliveUnits()) {
            effects().startOrcForward(*unit);
            unit->setState(UnitState::Bugle);
            skills().startAttackAction(*unit, values().attack, Amount::Absolute, values().dura);
            skills().startMoveSpeedAction(*unit, values().speed, values().dura);
        }
    }
};

/// A meteor. The hero's view shows its fall.
class ElfSkyRockSpell : public SpellEntity {
public:
    using SpellEntity::SpellEntity;

private:
    // The blows have no delay, unlike those of `OrcThrowStone`, so `attackTiming` alone decides
    // when the meteor hurts.
    void doAttack() override {
        for (Unit* target : findTargets()) strike(*target, boosted(values().ap));
        shakeAndPlaySound();
    }
};

/// Turns enemies into pigs.
class ElfPigSpell : public SpellEntity {
public:
    using SpellEntity::SpellEntity;

private:
    void doAttack() override {
        for (Unit* target : findTargets()) hold(*target, SuspendKind::Pig, values().dura);
        playSound();
    }
};

/// Heals those who stand in the area now, wherever they go.
class ElfAddHPSpell : public SpellEntity {
public:
    using SpellEntity::SpellEntity;

    void start() override { playSound(); }

private:
    // `findTargets` searches the caster's own army for this spell, as
    // `SpellHelper::getSideAroundPoint` says. The list is handed over once, so a unit that walks
    // in later is not healed. Only the amount is boosted, not the duration or the interval.
    void doAttack() override {
        skills().spawn<ElfAddHPAction>(findTargets(), values().dura, values().interval,
                                       boosted(values().ap));
    }
};

/// Freezes and hurts an area.
class ElfIceFrozenSpell : public SpellEntity {
public:
    using SpellEntity::SpellEntity;

private:
    void doAttack() override {
        for (Unit* target : findTargets()) {
            hold(*target, SuspendKind::Freeze, values().dura);
            strike(*target, boosted(values().ap), 0, FrontEffect::Ice);
        }
        playSound();
    }
};

/// Chain lightning.
class ElfFlashSpell : public SpellEntity {
public:
    using SpellEntity::SpellEntity;

private:
    // For this spell the damage is in `ratio`, not in `ap`, and `num` is the number of targets to
    // draw.
    void doAttack() override { flash(values().num, boosted(values().ratio)); }
};

/// Frees the whole army of what holds or harms it, and restores mana.
class CommonPurgeSpell : public SpellEntity {
public:
    using SpellEntity::SpellEntity;

private:
    // Mana is restored once per cast, after the loop, however many units were purged.
    void doAttack() override {
        constexpr float kImmuneSeconds = 1;

        for (Unit* unit : caster().getArmy().getAllUnits()) {
            if (!unit->isAlive()) continue;

            unit->purgeNegativeState(kImmuneSeconds);
            effects().startPurgeEffect(*unit);
        }
        caster().deltaMp(boosted(values().mpRestored));
    }
};

/// Calls conjured units.
class CommonConjureSpell : public SpellEntity {
public:
    using SpellEntity::SpellEntity;

private:
    void doAttack() override {
        // Some config fields have a meaning of their own for this spell: `armId` is the class to
        // summon, `ratio` its scale and `cd` the time it lives.
        const ConjureAction::Summons summons = {.spellId = spellId(),
                                                .level = level(),
                                                .classId = values().armId,
                                                .scale = values().ratio,
                                                .lifeTime = values().cd};
        skills().spawn<ConjureAction>(caster(), summons);
    }
};

// Ties each spell id to the class that carries it out; a new hero spell needs a row here to be
// found. One conjuring class serves several ids, which it tells apart by the `spellId` it passes
// to the action.
constexpr SpellKind kKinds[] = {
    spellKind<Undead_FireSmash>(kUndeadFireSmash),
    spellKind<Undead_Grave>(kUndeadGrave),
    spellKind<Undead_Blood>(kUndeadBlood),
    spellKind<Undead_Blade>(kUndeadBlade),
    spellKind<Undead_Sword>(kUndeadSword),
    spellKind<OrcThrowStone>(kOrcThrowStone),
    spellKind<OrcEarchShorck>(kOrcEarthShock),
    spellKind<OrcWarroar>(kOrcWarroar),
    spellKind<OrcTransform>(kOrcTransform),
    spellKind<OrcForwardbugle>(kOrcForwardbugle),
    spellKind<ElfSkyRockSpell>(kElfSkyRock),
    spellKind<ElfPigSpell>(kElfPig),
    spellKind<ElfAddHPSpell>(kElfAddHP),
    spellKind<ElfIceFrozenSpell>(kElfIceFrozen),
    spellKind<ElfFlashSpell>(kElfFlash),
    spellKind<CommonPurgeSpell>(kCommonPurge),
    spellKind<CommonConjureSpell>(kFirstCommonConjure),
    spellKind<CommonConjureSpell>(kFirstCommonConjure + 1),
    spellKind<CommonConjureSpell>(kFirstCommonConjure + 2),
    spellKind<CommonConjureSpell>(kFirstCommonConjure + 3),
    spellKind<CommonConjureSpell>(kFirstCommonConjure + 4),
    spellKind<CommonConjureSpell>(kLastCommonConjure),
    spellKind<CommonConjureSpell>(kConjure1),
    spellKind<CommonConjureSpell>(kConjure2),
    spellKind<CommonConjureSpell>(kDirectConjure),
};

}  // namespace

// The span points at a table with static lifetime, so callers may keep it.
std::span<const SpellKind> getHeroSpellKinds() {
    return kKinds;
}

}  // namespace vh
