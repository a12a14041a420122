/*
 * Flies a projectile by its velocity, with or without gravity, until its time is up or it has
 * passed its target. The launch solves for the velocity that covers the distance in that time. The
 * arrow then strikes one target, while the sting can go on to those behind it.
 */
#include "battle/thrown/thrown_gravity.h"

#include "battle/actions/skill_action_manager.h"
#include "battle/classes/class_action.h"
#include "battle/thrown/flight_math.h"
#include "battle/units/unit_helper.h"

namespace vh {

ThrownGravity::ThrownGravity(Unit& thrower, Unit& target, bool falls) : Thrown(thrower, target) {
    // From the thrower and not from the launch point, so it passes its target a little early.
    const float dx = target.getX() - thrower.getX();
    const float dy = target.isWall() ? 0 : target.getY() - getY();

    // At least the shortest flight time, so the divisions below hold even at no distance.
    remaining_ = getFlightTime(std::fabs(dx));
    velocity_.x = dx / remaining_;
    gravity_ = falls ? -std::fabs(1.5f * velocity_.x) : 0;
    // Solves dy = vt + gt²/2 for v. With dx 4, dy 0 and 2 seconds, the speed across is 2, gravity
    // -3 and the speed up 3: 3 * 2 - 1.5 * 4 = 0.
    velocity_.y = dy / remaining_ - gravity_ * 0.5f * remaining_;
}

void ThrownGravity::update(float dt) {
    // Uses the velocity from before this step, with the gravity term added, so the curve does not
    // depend on the step length.
    moveTo({getX() + velocity_.x * dt, getY() + velocity_.y * dt + gravity_ * 0.5f * dt * dt});
    velocity_.y += gravity_ * dt;
    remaining_ -= dt;

    if (remaining_ <= 0 || hasPassedTarget()) arrive();
}

float ThrownGravity::getAngle() const {
    if (velocity_.x == 0) return 0;
    return flight::arcTangent(-velocity_.y / velocity_.x) * 90;
}

void ThrownShooterArrow::hitTarget() {
    skills().startDamageSingleAction(getThrower(), getTarget());
}

void ThrownShooterSting::hitTarget() {
    Unit& shooter = getThrower();
    if (const ClassAction* action = shooter.getClassAction())
        action->onBoltHit(shooter, getTarget());

    const FrontEffect effect = piercing_.count == 0 ? FrontEffect::None : FrontEffect::Pierce;
    skills().startDamageSingleAction(shooter, getTarget(), 1, BlowKind::Ordinary, 0, effect);

    Unit* victim = &getTarget();
    for (int index = 1; index <= piercing_.count; ++index) {
        // Searched from the last victim, so the blows run back in a chain that ends where nobody
        // is found.
        victim = UnitHelper::getNearestBackFriend(*victim, &shooter);
        if (!victim) return;

        // With a step of 0.1 the first one behind is hit after 0.2 and the next after 0.3.
        const float delay = piercing_.delayStep * static_cast<float>(index + 1);
        skills().startDamageSingleAction(shooter, *victim, piercing_.ratio, BlowKind::Ordinary,
                                         delay, effect);
    }
}

}  // namespace vh
