/*
 * Holds what projectiles share: where they start, where they aim, how long they fly and how they
 * end. The config of the thrower's class supplies the offset of the launch point, and each move
 * keeps the point before it, from which the heading is read. `FlightArc` supplies the path as a
 * straight line with an optional lift.
 */
#include "battle/thrown/thrown.h"

#include <numbers>

#include "battle/battle_manager.h"
#include "battle/thrown/flight_math.h"
#include "battle/units/unit_helper.h"
#include "config/battle_configs.h"

namespace vh {
namespace {

constexpr float kShortestFlight = 0.2f;
constexpr float kLongestFlight = 3;

ThrownConfig findConfig(const ClassType* type) {
    if (type == ClassType::conjure2_none) type = ClassType::shooter_arrow;

    const ThrownConfig* config = BattleConfigs::sharedConfigs().getThrownConfig(type);
    return config ? *config : ThrownConfig();
}

}  // namespace

float Thrown::calcAngel(BattlePoint from, BattlePoint to) {
    const float degrees =
        flight::arcTangent2(to.x - from.x, to.y - from.y) * 180 / std::numbers::pi_v<float>;
    return degrees < 0 ? degrees + 360 : degrees;
}

Thrown::Thrown(Unit& thrower, Unit& target)
    : thrower_(thrower), target_(target), config_(findConfig(thrower.getClassType())) {
    placeAt(getLaunchPoint({config_.x, config_.y}));
}

void Thrown::start() {
    getBattleManager().listener().onBattle_AddThrown(*this);
}

bool Thrown::isLeft() const {
    return thrower_.isLeft();
}

void Thrown::arrive() {
    hitTarget();
    finish(true);
}

void Thrown::moveTo(BattlePoint point) {
    previous_ = std::exchange(position_, point);
}

BattlePoint Thrown::getLaunchPoint(BattlePoint offset) const {
    return {thrower_.getX() + offset.x * thrower_.getFacing(), thrower_.getY() + offset.y};
}

BattlePoint Thrown::getAimPoint(const Unit& unit, float launchY) const {
    return {unit.getX(), unit.isWall() ? launchY : unit.getY() + config_.y};
}

float Thrown::getFlightTime(float distance, float speedFactor) const {
    const float speed = speedFactor * thrower_.getClassConfig().attackFlySpeed;
    // Without a speed there is nothing to divide by, so the flight takes the longest time.
    if (speed <= 0) return kLongestFlight;

    return std::clamp(distance / speed, kShortestFlight, kLongestFlight);
}

bool Thrown::hasPassedTarget() const {
    // A target on the left side is approached towards smaller x, one on the right towards larger
    // x.
    return target_.isLeft() ? target_.getX() > position_.x : position_.x > target_.getX();
}

FlightArc::FlightArc(BattlePoint start, BattlePoint end)
    : from(start),
      delta{end.x - start.x, end.y - start.y},
      length(UnitHelper::length(delta.x, delta.y)) {}

BattlePoint FlightArc::at(float along, float lift) const {
    return {from.x + delta.x * along, from.y + delta.y * along + lift};
}

float FlightArc::liftAt(float progress, float height) const {
    // For a line of (3, 4) this is 3 / 5 = 0.6, so the top is 0.6 of the height; the factor 4
    // makes the parabola reach 1 at half way.
    const float levelness = length > 0 ? std::fabs(delta.x) / length : 0;
    return height * levelness * 4 * progress * (1 - progress);
}

}  // namespace vh
