/*
 * Runs boss and pet skills as actions that move forward with each update while the caster lives.
 * Area actions warn, wait for a fuse and strike one fixed point; pulse actions repeat an effect at
 * an interval; the rest keep their own timers or act in a single step. Targets come from
 * SpellHelper or the enemy army, and the blows, ailments and stat changes go through the skill
 * manager. Random points are drawn from the battle's own generator.
 */
#include "battle/actions/boss_skill_actions.h"

#include "battle/actions/skill_action_manager.h"
#include "battle/battle_random.h"
#include "battle/seam/battle_effects.h"
#include "battle/spells/spell_helper.h"
#include "battle/units/shadow_unit.h"
#include "battle/units/unit_army.h"
#include "battle/units/unit_creator.h"
#include "config/spell_ids.h"

namespace vh {
namespace {

using namespace spell_id;

constexpr float kCloudFuse = 2;
constexpr float kIceFuse = 0.1f;
constexpr float kPulseInterval = 0.5f;
constexpr float kRockFlightTime = 1.3f;
/// The blow of a pet's cloud goes by the number of its pet skill.
constexpr int kPetCloudId = 2;

BattlePoint drawFieldPoint(BattleRandom& random) {
    // The column is drawn before the row; swapping the two would turn the same random sequence
    // into other points.
    const int column = random.RandomInt(2 * BattleGrid::kGridColums);
    const int row = random.RandomInt(BattleGrid::kGridRows - 1);
    return {static_cast<float>(column), static_cast<float>(row)};
}

}  // namespace

void BossSkillAction::update(float dt) {
    if (!caster_.isAlive()) return end();

    advance(dt);
}

void BossAreaAction::advance(float dt) {
    // The timer is raised at the end of the step, so zero marks the first one. With a fuse of 2
    // and steps of 0.5, the warning comes on the first step and the strike on the fifth, when the
    // timer reads 2.
    if (timer_ == 0) warn();

    if (timer_ >= fuse_) {
        strike();
        end();
    }
    timer_ += dt;
}

void BossAreaAction::showPoisonCloud(BattlePoint where) {
    effects().startBossOrgePoison(where);
    for (const float delay : {0.2f, 0.45f, 0.7f}) effects().playSpellSound(kBossOrge0, delay);
}

BossOrge0SpellAction::BossOrge0SpellAction(Unit& caster, float duration, float damagePerTick,
                                           BattlePoint point)
    : BossAreaAction(caster, point, kCloudFuse),
      duration_(duration),
      damagePerTick_(damagePerTick) {}

void BossOrge0SpellAction::warn() {
    // For a pet only the picture moves by one; the strike still aims at the unshifted point.
    showPoisonCloud({point().x, pet_ ? point().y - 1 : point().y});
}

void BossOrge0SpellAction::strike() {
    const UnitList targets =
        pet_ ? SpellHelper::getWarPetRangeTargets(caster(), point(), pet_->range, Side::Enemy)
             : SpellHelper::getSpellTargets(caster(), kBossOrge0, 1, point());

    for (Unit* target : targets) {
        skills().startDamageRepeatAction(&caster(), *target, damagePerTick_, duration_,
                                         FrontEffect::Poison);
        // The poison goes to targets of both kinds of cloud; the extra blow below is for a pet's
        // cloud alone.
        if (!pet_) continue;

        skills().startDamageSingleActionByHeroSpell(caster(), *target, kPetCloudId, pet_->damage);
    }
}

BossOrge1SpellAction::BossOrge1SpellAction(Unit& caster, float duration, float damage,
                                           BattlePoint point)
    : BossAreaAction(caster, point, kIceFuse), duration_(duration), damage_(damage) {}

void BossOrge1SpellAction::warn() {
    effects().startBossOrgeIce(point());
    effects().playSpellSound(kBossOrge1, 0);
}

void BossOrge1SpellAction::strike() {
    for (Unit* target : SpellHelper::getSpellTargets(caster(), kBossOrge1, 1, point())) {
        skills().startSpellBlow(caster(), *target, kBossOrge1, damage_, 0, FrontEffect::Ice);
        skills().startSuspendAction(caster(), *target, SuspendKind::Freeze, duration_);
    }
}

BossDeathknight2SpellAction::BossDeathknight2SpellAction(Unit& caster, BattlePoint point,
                                                         const Curse& curse)
    : BossAreaAction(caster, point, kCloudFuse), curse_(curse) {}

void BossDeathknight2SpellAction::strike() {
    for (Unit* target :
         SpellHelper::getRangeTargets(caster(), point(), curse_.range, Side::Enemy)) {
        skills().startDefenceAction(*target, curse_.defenceCut, Amount::OfBase, curse_.duration);
        skills().startAttackSpeedAction(*target, curse_.attackSpeedCut, curse_.duration);
    }
}

void BossOneeye0SpellAction::advance(float dt) {
    // Counts landings and not throws, so the action outlives the last throw until that rock has
    // come down.
    if (landed_ >= count_) return end();

    for (Rock& rock : rocks_) {
        // Landed rocks stay in the list, because its size tells how many were thrown. Skipping
        // them here keeps a rock from landing twice.
        if (rock.flightTime >= kRockFlightTime) continue;

        rock.flightTime += dt;
        if (rock.flightTime >= kRockFlightTime) land(rock.point);
    }

    timer_ += dt;
    // The first rock goes out at once, the others half a second apart. Three rocks leave at about
    // 0, 0.5 and 1 second and land at about 1.3, 1.8 and 2.3. Throwing after the loop means that a
    // new rock starts its flight with the next step.
    if (rocks_.empty() || (std::ssize(rocks_) < count_ && timer_ >= kPulseInterval)) throwRock();
}

void BossOneeye0SpellAction::throwRock() {
    timer_ = 0;
    rocks_.push_back({drawFieldPoint(caster().getBattleRandom())});
    effects().startBossOneeyeSpell0(rocks_.back().point, caster().isLeft());
}

void BossOneeye0SpellAction::land(BattlePoint point) {
    ++landed_;
    for (Unit* target : getTargets(point)) {
        skills().startSpellBlow(caster(), *target, kBossOneeye0, damage_);
        skills().startSuspendAction(caster(), *target, SuspendKind::Stun, stunSeconds_);
    }

    effects().shakeHard();
    effects().playSpellSound(kBossOneeye0, 0);
}

UnitList BossOneeye0SpellAction::getTargets(BattlePoint point) const {
    return petRange_ ? SpellHelper::getWarPetRangeTargets(caster(), point, *petRange_, Side::Enemy)
                     : SpellHelper::getSpellTargets(caster(), kBossOneeye0, 1, point);
}

// The timer starts full, so the first step pulses without waiting. A count of 3 pulses at the
// start and about 0.5 and 1 second later.
BossPulseAction::BossPulseAction(Unit& caster, int count)
    : BossSkillAction(caster), remaining_(count), timer_(kPulseInterval) {}

void BossPulseAction::advance(float dt) {
    if (remaining_ <= 0) return end();

    timer_ += dt;
    if (timer_ < kPulseInterval) return;

    // Time beyond the interval is dropped, so a long step gives one pulse and no burst of late
    // ones.
    timer_ = 0;
    --remaining_;
    pulse();
}

void BossOneeye1SpellAction::pulse() {
    // Each pulse draws a new point, and its blow and burn reach only the targets around that
    // point.
    const BattlePoint point = drawFieldPoint(caster().getBattleRandom());
    effects().startWallExplore(point, 1);

    for (Unit* target : SpellHelper::getSpellTargets(caster(), kBossOneeye1, 1, point)) {
        skills().startSpellBlow(caster(), *target, kBossOneeye1, damage_);
        skills().startDamageRepeatAction(&caster(), *target, damagePerTick_, duration_,
                                         FrontEffect::Burn);
    }

    effects().shakeHard();
    effects().playSpellSound(kBossOneeye1, 0);
}

void BossOneeye2SpellAction::pulse() {
    effects().shakeHard();
    effects().playSpellSound(kBossOneeye2, 0);
}

void BossMedusa1SpellAction::start() {
    caster().setMedusaSpell1State(true, arrows_);
}

void BossMedusa1SpellAction::advance(float dt) {
    if (remaining_ <= 0) return end();

    remaining_ -= dt;
}

void BossMedusa1SpellAction::onFinish() {
    // Passes the same arrow count as start(), so both calls describe the same state.
    caster().setMedusaSpell1State(false, arrows_);
}

void BossDeathknight1SpellAction::advance(float /*dt*/) {
    constexpr float kOverkill = 100;

    // Asks for 100 more than the health that is left: a victim at 250 takes a hit of 350. The
    // victim's row and position are still read after this, to place the skull.
    victim_.damage(&caster(), victim_.getHp_Real() + kOverkill, false, kNoSpell, false);
    raiseSkull();
    end();
}

void BossDeathknight1SpellAction::raiseSkull() {
    constexpr float kForever = 99999;

    ShadowUnit* skull = UnitCreator(getBattleManager())
                            .createShadowUnit(BattleGrid::kWallColumn, victim_.getInfo().bottom,
                                              ClassType::skull_none, caster().isLeft());
    // Without a skull the action still ends normally, and the blow to the victim stands.
    if (!skull || !skull->init()) return;

    skull->initConfig(1, kForever);
    skull->startFight();
    // The skull is created at the wall column in the victim's row, and only here moved to where
    // the victim stood.
    skull->setX(victim_.getX());
    skull->setLevel(level_);

    effects().initShadowUnitHP({skull});
    effects().startFightGuideEffect(victim_.getPosition());
}

void BossDeathknight3SpellAction::start() {
    // Must be set before the first advance, which takes a protection of zero or less for a broken
    // shield and bursts.
    caster().setProtectHP(absorb_);
    effects().startLoopingShield(caster(), *this);
}

// A shield that outlasts its time stays, but no longer shows and no longer bursts.
void BossDeathknight3SpellAction::advance(float dt) {
    // Time is checked before the shield, so one that breaks in the step that uses up the last of
    // the time does not burst.
    if (remaining_ <= 0) return end();

    if (caster().getProtectHP() <= 0) {
        burst();
        end();
    }
    remaining_ -= dt;
}

void BossDeathknight3SpellAction::burst() {
    const UnitArmy& enemies = caster().getEnemyArmy();
    UnitList targets = enemies.getAliveUnits();
    // Has to be read before the conjured units join the list, since afterwards it could no longer
    // tell the two kinds apart.
    const bool onlyConjured = targets.empty();
    for (Unit* unit : enemies.getAliveShadowUnits()) targets.push_back(unit);

    float damage = absorb_ * static_cast<float>(caster().getLevel()) * ratio_;
    // The damage is shared as soon as one regular unit is alive; conjured units alone each take it
    // in full. An absorb of 1000 at level 10 with ratio 0.5 makes 5000: three troops and two
    // conjured units take 1000 each, two conjured units alone 5000 each. An empty army skips the
    // division by zero.
    if (!onlyConjured) damage /= static_cast<float>(targets.size());

    for (Unit* target : targets)
        skills().startSpellBlow(caster(), *target, kBossDeathknight3, damage);
}

}  // namespace vh
