/*
 * Moves the goblins' bombs along their paths by the share of a fixed flight time that has elapsed,
 * and deals the blows at the end. The rocket climbs to a loop drawn at its start, turns, and dives
 * at its target. The splitting bomb and the crazy bomb change course at a shared turning point,
 * where they take new aim at where their targets then stand. Elapsed time is capped at the flight
 * time, so the last step ends exactly at the end of the path.
 */
#include "battle/thrown/thrown_goblin.h"

#include <numbers>

#include "battle/actions/skill_action_manager.h"
#include "battle/battle_manager.h"
#include "battle/classes/class_action.h"
#include "battle/seam/battle_effects.h"
#include "battle/seam/battle_host.h"
#include "battle/thrown/flight_math.h"
#include "battle/units/unit.h"

namespace vh {
namespace {

// The shares of a rocket's flight time.
constexpr float kClimbShare = 1.7f / 5;
constexpr float kLoopShare = 2.9f / 5;
// The three shares add up to 1, so that the dive ends with the flight.
constexpr float kDiveShare = 0.4f / 5;

/// The share of its flight after which a splitting bomb splits, and a crazy bomb falls.
constexpr float kTurningPoint = 0.75f;
constexpr float kSplitArcHeight = 4.5f;
constexpr float kCrazyHeight = 10;

/// The progress, from 0 to 1, through what follows the turning point.
float afterTurn(float elapsed, float flightTime) {
    // In a flight of 2 seconds the turn comes at 1.5, so 1.75 gives 0.25 / 0.5 = 0.5.
    return (elapsed - kTurningPoint * flightTime) / ((1 - kTurningPoint) * flightTime);
}

}  // namespace

// The base class places the rocket first, so `position()` is already the launch point here, and
// the line must be built before the flight time that is taken from its length.
ThrownRandomCircle::ThrownRandomCircle(Unit& thrower, Unit& target)
    : Thrown(thrower, target),
      line_(position(), getAimPoint(target, getY())),
      flightTime_(getFlightTime(line_.length)) {}

void ThrownRandomCircle::start() {
    // Drawn before the listener hears of the rocket and before a first update needs the loop.
    drawLoop();
    Thrown::start();
}

void ThrownRandomCircle::drawLoop() {
    constexpr float kCeiling = 9;
    constexpr float kRoomForFullLoop = 3.5f;

    BattleHost& host = getBattleManager().host();
    const float higherEnd = std::max(line_.from.y, line_.at(1).y);
    // With the higher end at 2 and a draw of 0.5 the peak is 4.5; the ceiling caps it at 9.
    const float peak = std::min(higherEnd + 3 - host.drawCappedRandom(), kCeiling);
    radius_ = line_.length * 0.1875f + host.drawCappedRandom() * line_.length * 0.125f;

    const BattlePoint centre = line_.at(0.5f);
    const float reach = radius_ * getThrower().getFacing();
    loopStart_ = {centre.x - reach, peak};
    loopEnd_ = {centre.x + reach, peak};
    startAngle_ = calcAngel(centre, loopStart_);

    // The draw is made only for a line wide enough, so a short flight takes one number fewer from
    // the generator.
    const bool loopsFully =
        std::fabs(line_.delta.x) > kRoomForFullLoop && host.drawCappedRandom() < 0.5f;
    sweep_ = loopsFully ? 540 : 180;
    // With the peak above the centre, a loop from left to right may start at 315 degrees and end
    // at 45, so it turns clockwise over the top. From right to left the angles swap, and the
    // negative sweep takes it over the top the other way.
    if (startAngle_ < calcAngel(centre, loopEnd_)) sweep_ = -sweep_;
}

void ThrownRandomCircle::update(float dt) {
    elapsed_ = std::min(elapsed_ + dt, flightTime_);
    moveTo(pointAt(elapsed_ / flightTime_));

    if (elapsed_ >= flightTime_) arrive();
}

BattlePoint ThrownRandomCircle::pointAt(float progress) const {
    if (progress <= kClimbShare)
        return FlightArc(line_.from, loopStart_).at(progress / kClimbShare);

    const float looped = progress - kClimbShare;
    if (looped <= kLoopShare) {
        const float degrees = startAngle_ + sweep_ * looped / kLoopShare;
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const BattlePoint centre = line_.at(0.5f);
        // Sine gives x and cosine y because the angle runs clockwise from straight up.
        return {centre.x + radius_ * flight::sine(radians),
                centre.y + radius_ * flight::cosine(radians)};
    }

    // Built anew at each step from where the target is now, so the rocket follows a target that
    // moves during the dive.
    const FlightArc dive(loopEnd_, getAimPoint(getTarget(), line_.from.y));
    return dive.at((looped - kLoopShare) / kDiveShare);
}

void ThrownGoblin::hitTarget() {
    if (!isSpecial_) skills().startDamageSingleAction(getThrower(), getTarget());

    const ClassAction* action = getThrower().getClassAction();
    if (!action) return;

    // A special bomb has had no ordinary blow, and its explosion comes from the class action; the
    // call after it is made for both sorts.
    if (isSpecial_) action->onGoblinBombAttack(getThrower(), getTarget());
    action->onGoblinNippleAttack(getThrower(), getTarget());
}

// The list must hold at least one target, as its first is taken unasked. The next two go to the
// splinters, and further ones are ignored.
ThrownGoblinMulti::ThrownGoblinMulti(Unit& thrower, const std::vector<Unit*>& targets)
    : Thrown(thrower, *targets.front()),
      line_(position(), getAimPoint(getTarget(), getY())),
      flightTime_(getFlightTime(line_.length)) {
    for (std::size_t index = 1; index < targets.size() && index <= splinters_.size(); ++index) {
        splinters_[index - 1].target = targets[index];
    }
}

void ThrownGoblinMulti::update(float dt) {
    elapsed_ = std::min(elapsed_ + dt, flightTime_);

    if (elapsed_ < kTurningPoint * flightTime_) {
        // It is only half way there when it splits.
        const float progress = elapsed_ / flightTime_;
        // At 0.375 of the flight it is 0.25 of the way along, and at 0.75 it would be at 0.5. The
        // lift goes by the whole flight, so its top, at progress 0.5, comes before the split.
        moveTo(line_.at(progress / kTurningPoint * 0.5f, line_.liftAt(progress, kSplitArcHeight)));
        return;
    }

    // Asked of the flag and not of the time, so a long step that jumps the turning point still
    // splits the bomb once, from the last point it reached.
    if (!hasSplit_) split();
    dive(afterTurn(elapsed_, flightTime_));

    if (elapsed_ >= flightTime_) arrive();
}

void ThrownGoblinMulti::split() {
    const float launchY = line_.from.y;
    // The aim is fixed here for the rest of the flight; the launch height is saved first because
    // this line replaces the one that held it.
    line_ = FlightArc(position(), getAimPoint(getTarget(), launchY));

    for (Splinter& splinter : splinters_) {
        // A splinter without a line is neither shown nor dealt a blow later, so a target that is
        // dead at the split is dropped.
        if (!splinter.target || !splinter.target->isAlive()) continue;

        splinter.line.emplace(position(), getAimPoint(*splinter.target, launchY));
        // Gives the first step of the dive a point to measure its heading from.
        splinter.info.position = position();
    }

    hasSplit_ = true;
    effects().startMultiGobinBombEffect(position());
}

void ThrownGoblinMulti::dive(float progress) {
    // Zero at both ends and 4.5 / 4 = 1.125 half way, so the bombs leave the split point and meet
    // their aim without a jump.
    const float bump = progress * (1 - progress) * kSplitArcHeight;
    moveTo(line_.at(progress, bump));

    for (Splinter& splinter : splinters_) {
        if (!splinter.line) continue;

        const BattlePoint next = splinter.line->at(progress, bump);
        // The heading is worked out from the old position before the assignment replaces it.
        splinter.info = {next, calcAngel(splinter.info.position, next)};
    }
}

std::optional<ThrownGoblinMulti::BombInfo> ThrownGoblinMulti::getInfo(const Splinter& splinter) {
    return splinter.line ? std::optional(splinter.info) : std::nullopt;
}

void ThrownGoblinMulti::hitTarget() {
    hit(getTarget());
    for (const Splinter& splinter : splinters_) {
        if (splinter.line) hit(*splinter.target);
    }
}

void ThrownGoblinMulti::hit(Unit& victim) {
    skills().startDamageSingleAction(getThrower(), victim);

    const ClassAction* action = getThrower().getClassAction();
    if (action) action->onGoblinFireAttack(getThrower(), victim);
}

// It takes as long as a shot over four cells, however far away its target is.
ThrownGoblinCrazySp::ThrownGoblinCrazySp(Unit& thrower, Unit& target, float ratio)
    : Thrown(thrower, target), ratio_(ratio), launch_(position()), flightTime_(getFlightTime(4)) {}

void ThrownGoblinCrazySp::update(float dt) {
    elapsed_ = std::min(elapsed_ + dt, flightTime_);

    const float climbTime = kTurningPoint * flightTime_;
    if (elapsed_ < climbTime) {
        return moveTo({launch_.x, launch_.y + kCrazyHeight * elapsed_ / climbTime});
    }

    // Set once, at the first step after the climb. The bomb comes down on that spot even if the
    // target walks on, while the blow still goes to the target.
    if (!impact_) impact_ = {getTarget().getX(), getTarget().getY() + config().y};
    // Half way down it is 5 above the impact, and at the end exactly on it.
    moveTo({impact_->x, impact_->y + kCrazyHeight * (1 - afterTurn(elapsed_, flightTime_))});

    if (elapsed_ >= flightTime_) arrive();
}

void ThrownGoblinCrazySp::hitTarget() {
    skills().startDamageSingleAction(getThrower(), getTarget(), ratio_, BlowKind::Ordinary, 0,
                                     FrontEffect::CrazyBomb);
    effects().shake(0.2f, 20, 0);
}

}  // namespace vh
