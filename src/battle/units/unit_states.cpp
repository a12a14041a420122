// The state machine of `Unit`.

#include <cmath>

#include "battle/battle_manager.h"
#include "battle/classes/knight_actions.h"
#include "battle/classes/melee_actions.h"
#include "battle/units/unit.h"
#include "battle/units/unit_army.h"
#include "battle/units/unit_helper.h"
#include "config/class_type.h"

namespace vh {
namespace {

/// How often a waiting or walking fighter looks around.
constexpr float kThinkInterval = 0.1f;
constexpr float kLongestStride = 99;
constexpr float kEdgeMargin = 0.5f;

constexpr float kChargeCells = 3;
constexpr float kChargeSeconds = 0.75f;
constexpr float kDashSpeedFactor = 10;

}  // namespace

void Unit::startFight() {
    toWait();
    if (UnitListener* listener = getListener()) listener->onStartFight();

    spSkill_.onStartFight();
    wallSpells_.start();
}

void Unit::update(float dt) {
    if (!isAlive()) return;

    wallSpells_.update(dt);
    if (linkedUnit_ && !linkedUnit_->isAlive()) toDead();
    // Comes before the timers and states, so that a fighter whose recorded death has passed does
    // nothing more.
    if (isSteeredByRecord() && !followRecord()) return;

    current_.update(base_, dt);
    updateTimers(dt);
    runState(dt);
}

/// False when the record says that the fighter is dead by now.
bool Unit::followRecord() {
    const int step = battle_.getFrameCount();
    // With a deadFrame of 120 the fighter still acts in frame 120 and dies in 121; 0 records no
    // death.
    if (info_->deadFrame > 0 && info_->deadFrame < step) {
        toDead();
        return false;
    }

    if (info_->isDamageData) {
        if (const float delta = info_->getDamage(step); delta != 0) deltaHp(delta, true);
    }
    return true;
}

void Unit::updateTimers(float dt) {
    triggers_.update(dt);
    countDownPurge(dt);
    invincibleTime_ = std::max(invincibleTime_ - dt, 0.0f);

    // A suspension also runs out while a spell or a bugle has taken the fighter out of that state.
    if (state_ != State::Suspend) suspend_.update(dt);

    poisonTime_ = std::max(poisonTime_ - dt, 0.0f);
    // Outside a friend's ring and with no cool-down to run, the ring does nothing.
    if (ringActive_ || ringPurgeCooldown_ != 0) updateRingEffect(dt);
    spSkill_.update(dt);
}

void Unit::runState(float dt) {
    // Scaled time lets one set of timings serve all speeds: at a scale of 2 a blow due after 0.4
    // seconds falls after 0.2.
    if (state_ == State::Move || state_ == State::Dash) {
        stateTime_ += dt * getMoveSpeedScale();
    } else if (state_ == State::Attack) {
        stateTime_ += dt * getAttackSpeedScale();
    } else {
        stateTime_ += dt;
    }

    switch (state_) {
        case State::Wait:
            if (stateTime_ > kThinkInterval) startNextState();
            return;
        case State::Move: return moving(dt * current_.speed);
        case State::Attack:
        case State::StunAttack: return attacking();
        case State::Suspend:
            // updateTimers leaves the countdown to this case, where its result tells that the
            // fighter is free.
            if (!suspend_.update(dt)) startNextState();
            return;
        case State::Spell: return spelling();
        case State::Forward: return charging(dt);
        case State::Dash: return knightDash(dt * current_.speed);
        case State::SpellSpecial: return spellSping();
        case State::ThreeAttack: return threeattacking();
        default: return;
    }
}

bool Unit::isSpellState() const {
    return state_ == State::Spell || state_ == State::SpellSpecial;
}

void Unit::setState(State state) {
    if (!isAlive()) return;

    const State previous = std::exchange(state_, state);
    if (state == State::Dead) army_.addDead(*this);
    if (state == State::Idle) attacked_ = false;
    stateTime_ = 0;
    // Must precede any new speed: startNextState and toKnightDash set theirs only after this call.
    current_.speed = 0;

    if (UnitListener* listener = getListener()) listener->onStateChange(state, previous);
}

void Unit::startNextState() {
    if (isWall()) return;

    target_ = classAction_ ? classAction_->getTarget(*this) : nullptr;
    if (target_) {
        if (state_ != State::Dash) return toAttack();

        classAction_->onKnightDashAttack(*this);
        return toWait();
    }

    if (classAction_ && classAction_->isKnightDash(*this)) {
        // A dashing fighter comes by here repeatedly from moving(), and must not begin its
        // preparation again.
        if (state_ != State::DashPrepare && state_ != State::Dash) toKnightDashPrepare();
        return;
    }

    // Read before setState, which sets current_.speed to 0. A fighter who cannot advance waits and
    // looks again.
    const float speed = getMoveSpeed();
    setState(speed == 0 ? State::Wait : State::Move);
    current_.speed = speed;
}

void Unit::toAttack() {
    if (classAction_ && classAction_->isKnightStunSuccess(*this)) {
        setState(State::StunAttack);
    } else {
        if (getClassType() == ClassType::orge_claw) updateClawStreak();
        if (getClassType() == ClassType::knight_storm) {
            knightStormSp_ = static_cast<const KnightStormAction*>(classAction_)->spAttack(*this);
        }
        setState(isThreeattacking() ? State::ThreeAttack : State::Attack);
    }
    // setState clears this only for Idle, and one attack can follow another without it.
    attacked_ = false;
}

/// A lucky draw gives two attacks at double speed. `clawCount_` says which of them this is.
void Unit::updateClawStreak() {
    // 1 turns into 2 without a draw, and after 2 the next attack draws again, so a lucky draw
    // covers two attacks.
    if (clawCount_ == 1) {
        clawCount_ = 2;
        return;
    }

    const float chance = static_cast<const OrgeClawAction*>(classAction_)->getOdd();
    clawCount_ = getBattleRandom().RandomBoolean(chance) ? 1 : 0;
}

void Unit::attacking() {
    // With an attackTiming of 0.4 and an attackTime of 1, no blow falls up to 0.4, and past 1 the
    // fighter chooses whether to attack again.
    if (stateTime_ > config_.attackTime) return canKeepAttacking() ? toAttack() : endAttack();
    if (stateTime_ <= config_.attackTiming || !takeStrike()) return;

    if (state_ == State::StunAttack) {
        doKnightStunAttack();
    } else {
        doAttack();
    }
}

// A wall is given up after each blow, in case something better has come within reach.
bool Unit::canKeepAttacking() const {
    const Unit* target = getAttackTarget();
    if (!target || target->isWall()) return false;
    if (!UnitHelper::isTargetInAttackRange(*this, *target)) return false;

    // mask_heal stops once its target has nothing left to heal; the others go on.
    return getClassType() != ClassType::mask_heal || target->isLostHp();
}

void Unit::endAttack() {
    // Written directly, so that no listener hears of this passing Wait except as the state before
    // the next one.
    state_ = State::Wait;
    startNextState();
}

void Unit::doAttack() {
    if (lifeSteal_ > 0) deltaHp(lifeSteal_);
    if (classAction_) classAction_->onUnitDoAttack(*this);
    if (UnitListener* listener = getListener()) listener->onDoAttack();
}

void Unit::doKnightStunAttack() {
    if (classAction_) classAction_->onKnightDoStunAttack(*this);
}

void Unit::moving(float distance) {
    // The side alone decides the direction, so the sign of the distance is dropped.
    const float stride = std::min(std::fabs(distance), kLongestStride);
    setX(isLeft_ ? std::min(x_ + stride, BattleGrid::kWidth - kEdgeMargin)
                 : std::max(x_ - stride, kEdgeMargin));

    // For a walker, startNextState starts stateTime_ anew, so it looks around about every 0.1 of
    // scaled time. A charge is left alone and ends by its own clock.
    if (stateTime_ > kThinkInterval && state_ != State::Forward) startNextState();
}

void Unit::toForward() {
    setState(State::Forward);
    // 0 means not yet begun; the first step of charging() puts the full time in.
    forwardTime_ = 0;
}

void Unit::charging(float dt) {
    if (forwardTime_ == 0) forwardTime_ = kChargeSeconds;

    // The charge goes through the speed scale, so that whoever stands in front still blocks it.
    if (base_.speed != 0) {
        // Fills the gap up to the charge's 3 / 0.75 = 4 cells a second: with a getMaxSpeed() of
        // 1.5 and a base speed of 0.5, (4 - 1.5) / 0.5 = 5. A base speed of 0 cannot be divided
        // by, and such a fighter only waits the time out.
        const float boost = (kChargeCells / kChargeSeconds - getMaxSpeed()) / base_.speed;
        deltaMoveSpeed(boost);
        const float speed = getMoveSpeed();
        deltaMoveSpeed(-boost);
        // The last step covers only the time left: 0.02 of a step of 0.05.
        moving(speed * std::min(dt, forwardTime_));
    }

    forwardTime_ -= dt;
    if (forwardTime_ <= 0) toWait();
}

void Unit::toKnightDash() {
    setState(State::Dash);
    current_.speed = base_.speed * kDashSpeedFactor;
}

void Unit::knightDash(float distance) {
    if (!KnightShieldAction::checkDist(*this, distance)) return toMove();

    moving(distance);
}

void Unit::toSuspend(SuspendKind kind, float seconds) {
    if (suspend_.toSupendState(kind, seconds)) setState(State::Suspend);
}

void Unit::toWin() {
    // Otherwise a stagger that ran out later would call startNextState and take the fighter out of
    // Win.
    suspend_.reset();
    setState(State::Win);
}

void Unit::toLose() {
    suspend_.reset();
    setState(State::Dead);
}

}  // namespace vh
