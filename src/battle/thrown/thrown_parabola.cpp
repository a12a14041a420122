/*
 * Flies lobbed shots along an arc that is fixed when they are made. The constructor picks the
 * launch point, the aim and the flight time. `update` then waits out the delay, tells the listener
 * and moves the shot until it arrives. The derived shots differ in what their `hitTarget` sets
 * off.
 */
#include "battle/thrown/thrown_parabola.h"

#include "battle/actions/skill_action_manager.h"
#include "battle/battle_manager.h"
#include "battle/classes/class_action.h"
#include "battle/heroes/hero.h"
#include "config/class_type.h"

namespace vh {
namespace {

constexpr BattlePoint kElfLaunchOffset = {0.8f, 1.5f};
constexpr float kElfSpeedFactor = 1.5f;
constexpr float kArcHeight = 0.5f;
constexpr float kVikingArcHeight = 1.8f * kArcHeight;
constexpr float kHeadStart = 0.001f;

}  // namespace

// `arc_` is declared before `flightTime_` and so is ready when its length is read; keep that
// order. `placeAt` then moves the shot to the launch point, which for the elf is not where it was
// created.
ThrownParabola::ThrownParabola(Unit& thrower, Unit& target, float delay)
    : Thrown(thrower, target),
      arc_(aim()),
      flightTime_(getFlightTime(arc_.length, isFromElf() ? kElfSpeedFactor : 1)),
      delay_(delay) {
    placeAt(arc_.from);
}

bool ThrownParabola::isFromElf() const {
    const Unit& thrower = getThrower();
    return thrower.getClassType() == ClassType::hero_elf_none &&
           thrower.getCurrentData().attackType;
}

FlightArc ThrownParabola::aim() const {
    const BattlePoint launch = isFromElf() ? getLaunchPoint(kElfLaunchOffset) : position();
    return {launch, getAimPoint(getTarget(), launch.y)};
}

void ThrownParabola::update(float dt) {
    if (delay_ > 0) {
        delay_ -= dt;
        // The update that uses up the delay does not fly. With a delay of 0.05 and steps of 0.04,
        // the third update is the first to move it.
        return;
    }

    // Zero marks a shot that has not left. The head start ends that state at once, so the listener
    // is told a single time even if `dt` is 0.
    if (elapsed_ == 0) {
        Thrown::start();
        elapsed_ = kHeadStart;
    }
    // The cap keeps the progress at 1 or less, so a long step cannot carry the shot beyond the
    // arc's end.
    elapsed_ = std::min(elapsed_ + dt, flightTime_);

    const bool isHammer = getThrower().getClassType() == ClassType::viking_none;
    const float progress = elapsed_ / flightTime_;
    moveTo(arc_.at(progress, arc_.liftAt(progress, isHammer ? kVikingArcHeight : kArcHeight)));

    if (elapsed_ >= flightTime_ || hasPassedTarget()) arrive();
}

void ThrownMask::hitTarget() {
    skills().startDamageSingleAction(getThrower(), getTarget());

    const ClassAction* action = getThrower().getClassAction();
    if (action) action->onMaskHit(getThrower(), getTarget());
}

float ThrownElf::getAngle() const {
    // Calls `Thrown` directly, since the parent class returns a constant 0. A heading of 30 gives
    // -60, or 330 - 90 = 240 in a mirrored fight.
    const float heading = Thrown::getAngle();
    return (getBattleManager().isMirrored() ? 360 - heading : heading) - 90;
}

void ThrownElf::hitTarget() {
    skills().startDamageSingleAction(getThrower(), getTarget());
    if (Hero* elf = getThrower().asHero()) elf->getPassives().doAttack(getTarget());
}

void ThrownBossOrge::hitTarget() {
    skills().startDamageSingleAction(getThrower(), getTarget(), 1, BlowKind::Ordinary, 0,
                                     FrontEffect::Boulder);
}

}  // namespace vh
