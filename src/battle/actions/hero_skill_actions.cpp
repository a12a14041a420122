/*
 * Runs the hero spells that need more than a single blow: summoning, chain lightning, group
 * healing, a transformation, a silence and a charge. Each action sets its effect going in start or
 * on a timer, moves on in update, and calls end when done. The last three put a spell state on a
 * hero under their own identity and give it back in onFinish, so it is released on early ends too.
 * Lightning and transformation also take their timing from the view's feedback, not from the step
 * time alone.
 */
#include "battle/actions/hero_skill_actions.h"

#include "battle/actions/skill_action_manager.h"
#include "battle/battle_manager.h"
#include "battle/heroes/hero.h"
#include "battle/seam/battle_effects.h"
#include "battle/seam/view_feedback.h"
#include "battle/units/shadow_unit.h"
#include "battle/units/unit_creator.h"
#include "battle/units/unit_helper.h"
#include "config/class_type.h"

namespace vh {
namespace {

constexpr float kConjureDelay = 0.3f;
constexpr float kFlashHoldRepeats = 3;
/// How far into the orc's cast its look changes.
constexpr float kTransformLookDelay = 1.2f;
constexpr float kSwordSpeedBonus = 10;

}  // namespace

// The caster is passed as the action's target, so a caster who dies during the delay conjures
// nothing.
ConjureAction::ConjureAction(Unit& caster, const Summons& summons)
    : OneTimeSkillAction(caster, kConjureDelay, FrontEffect::None), summons_(summons) {}

void ConjureAction::start() {
    const float x = target().isLeft() ? 0 : BattleGrid::kWidth;
    for (const float y : {0.5f, 2.5f, 4.5f}) effects().startFightGuideEffect({x, y});
}

void ConjureAction::doAction() {
    const ClassType* type = ClassType::Get(summons_.classId);
    const bool growsWithSpell =
        summons_.spellId == spell_id::kConjure1 || summons_.spellId == spell_id::kConjure2;

    UnitList arrivals;
    for (int row = 0; row < BattleGrid::kGridRows;) {
        ShadowUnit* unit =
            UnitCreator(getBattleManager())
                .createShadowUnit(BattleGrid::kWallColumn, row, type, target().isLeft());
        if (!unit) return;

        // The row moves on before init is tried, so a unit that fails is skipped and its row not
        // tried again. The minimum of 1 keeps a height of 0 from looping forever; units of height
        // 2 stand in rows 0, 2, 4 and so on.
        row += std::max(unit->getInfo().height, 1);
        if (!unit->init()) continue;

        unit->initConfig(summons_.scale, summons_.lifeTime);
        unit->startFight();
        if (growsWithSpell) unit->setLevel(summons_.level);
        arrivals.push_back(unit);
    }
    effects().initShadowUnitHP(arrivals);
}

void ElfFlashAction::update(float dt) {
    const FlashLengths lengths = getBattleManager().feedback().getFlashLengths();
    if (next_ == targets_.size() || lengths.hit == 0 || lengths.light == 0) return end();

    Unit& target = *targets_[next_];
    // Zero marks a target whose flash has not begun, so shake, sound and flash start once for each
    // target.
    if (timer_ == 0) {
        effects().shakeHard();
        effects().playSpellSound(spell_id::kElfFlash, 0);
        effects().startFlash2Unit(target);
    }

    // With a light length of 0.5 and steps of 0.25, two steps wait, the third strikes and resets
    // the timer, and the fourth begins the next target.
    if (timer_ < lengths.light) {
        timer_ += dt;
        return;
    }

    skills().startSpellBlow(caster_, target, spell_id::kElfFlash, damage_);
    if (target.isAlive()) {
        skills().startSuspendAction(caster_, target, SuspendKind::FlashHit,
                                    kFlashHoldRepeats * lengths.hit);
    }
    ++next_;
    timer_ = 0;
}

// The interval is kept to at least one step, because zero would trap the loop in heal. The tick
// timer starts full, which makes the first heal immediate; it is initialised from interval_, so
// that field must stay declared before it.
ElfAddHPAction::ElfAddHPAction(std::vector<Unit*> units, float duration, float interval,
                               float amount)
    : units_(std::move(units)),
      duration_(duration),
      interval_(std::max(interval, kStepTime)),
      amount_(amount),
      tickTimer_(interval_) {}

void ElfAddHPAction::start() {
    effects().startElfHealMarks(*this);
}

void ElfAddHPAction::update(float dt) {
    if (elapsed_ <= duration_) return heal(dt);

    // Counted before the view is asked, so isEnded is already true when the view looks at this
    // action.
    ++stepsSinceEnd_;
    if (!getBattleManager().feedback().isElfHealShowing(*this)) end();
}

void ElfAddHPAction::heal(float dt) {
    // The remainder is carried over to keep the average rate. With interval 0.75 and steps of
    // 0.25, heals fall on calls 1, 3 and 6.
    for (tickTimer_ += dt; tickTimer_ >= interval_; tickTimer_ -= interval_) {
        for (Unit* unit : units_) {
            if (unit->isAlive()) unit->deltaHp(amount_);
        }
    }
    elapsed_ += dt;
}

void OrcTransforAction::start() {
    // The state holds from the start of the cast, while the look follows later in updateCasting.
    setTransformed(true);
}

void OrcTransforAction::update(float dt) {
    if (!hero_.isAlive()) return end();

    if (phase_ == Phase::Casting) return updateCasting();
    if (phase_ == Phase::Transformed) return updateTransformed(dt);

    turnBack();
    end();
}

void OrcTransforAction::updateCasting() {
    if (!getBattleManager().feedback().hasTransformCastReached(hero_, kTransformLookDelay)) return;

    effects().showTransformedLook(hero_);
    phase_ = Phase::Transformed;
}

void OrcTransforAction::updateTransformed(float dt) {
    if (elapsed_ < duration_) {
        elapsed_ += dt;
        return;
    }

    // A later cast has taken the state over, and will end it.
    if (!hero_.isActionSpell(*this)) return end();

    hero_.toSpellSP(spell_id::kOrcTransform);
    effects().clearSpellAttack(hero_);
    phase_ = Phase::TurningBack;
}

void OrcTransforAction::turnBack() {
    if (setTransformed(false)) effects().restoreHeroLook(hero_);
    // Set before update calls end, so that onFinish finds the work done and returns at once.
    phase_ = Phase::Done;
}

void OrcTransforAction::onFinish() {
    if (phase_ == Phase::Done) return;

    setTransformed(false);
    if (!getBattleManager().isOver()) return;

    hero_.toSpellSP(spell_id::kOrcTransform);
    turnBack();
}

bool OrcTransforAction::setTransformed(bool on) {
    return hero_.setSpellState(HeroSpellState::Transformed, on, *this, damageReduction_);
}

void UndeadBloodAction::start() {
    victim_.setSpellState(HeroSpellState::Silenced, true, *this);
    effects().startHeroForbidSpellEffect(victim_);
}

void UndeadBloodAction::update(float dt) {
    // Tested before the time is added: duration 1 with steps of 0.5 ends on the third update.
    if (elapsed_ >= duration_) return end();

    elapsed_ += dt;
}

void UndeadBloodAction::onFinish() {
    victim_.setSpellState(HeroSpellState::Silenced, false, *this);
}

void UndeadSwordAction::start() {
    hero_.setThreeAttacking(true);
    // Added before any path can reach end, since onFinish takes the same amount off again.
    hero_.deltaMoveSpeed(kSwordSpeedBonus);
    hero_.setSpellState(HeroSpellState::SwordCharge, true, *this);
    if (!hero_.getLivingTarget()) return;

    chooseAgain();
    end();
}

void UndeadSwordAction::update(float /*dt*/) {
    if (isStopped()) {
        hero_.setThreeAttacking(false);
        end();
    } else if (hero_.getLivingTarget()) {
        // The triple strike stays armed when the hero has found a living target; the other two
        // endings disarm it.
        end();
    } else if (isStuckBehindFriend()) {
        hero_.setThreeAttacking(false);
        end();
        chooseAgain();
    }
}

bool UndeadSwordAction::isStopped() const {
    const SuspendKind held = hero_.getSuspend().getCurrentSuspendState();
    // A range test that includes both ends, so it depends on the order of the SuspendKind values.
    return hero_.getState() == UnitState::Wait ||
           (held >= SuspendKind::Stun && held <= SuspendKind::Pig);
}

// The speeds are signed, so on the right side any friend ahead ends the charge.
bool UndeadSwordAction::isStuckBehindFriend() const {
    // On the left, base 2 gives a limit of 3, and only a slower hero counts as stuck. On the
    // right, base -2 gives -3, which a charge at -8 passes as well.
    return hero_.getMoveSpeed() <= 1.5f * hero_.getBaseData().speed &&
           UnitHelper::getNearestFrontFriend(hero_);
}

void UndeadSwordAction::chooseAgain() {
    hero_.toWait();
    hero_.startNextState();
}

void UndeadSwordAction::onFinish() {
    hero_.setSpellState(HeroSpellState::SwordCharge, false, *this);
    hero_.deltaMoveSpeed(-kSwordSpeedBonus);
}

}  // namespace vh
