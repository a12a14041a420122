#pragma once

#include "battle/battle_constants.h"
#include "battle/entity/battle_entity.h"
#include "config/battle_records.h"

namespace vh {

class Unit;

/// A projectile. It never misses: it hits when its flight time is over, wherever its target is by
/// then, and the blow decides the rest. Its path is there for the view to read.
class Thrown : public BattleEntity {
public:
    /// The heading from one point to another, in degrees clockwise from straight up.
    static float calcAngel(BattlePoint from, BattlePoint to);

    Thrown(Unit& thrower, Unit& target);

    /// Tells the fight's listener.
    void start() override;

    float getX() const { return position_.x; }
    float getY() const { return position_.y; }
    /// The heading of its last move, unless its class says otherwise.
    virtual float getAngle() const { return calcAngel(previous_, position_); }

    Unit& getThrower() const { return thrower_; }
    Unit& getTarget() const { return target_; }
    bool isLeft() const;
    /// The class whose projectile it looks like.
    const ClassType* getClassType() const { return config_.classType; }

protected:
    virtual void hitTarget() = 0;
    /// Hits, and is over.
    void arrive();

    const ThrownConfig& config() const { return config_; }
    BattlePoint position() const { return position_; }
    void moveTo(BattlePoint point);
    /// Moves without a heading.
    void placeAt(BattlePoint point) { previous_ = position_ = point; }

    BattlePoint getLaunchPoint(BattlePoint offset) const;
    /// Where to aim: level with the launch for a wall, otherwise as high on the fighter.
    BattlePoint getAimPoint(const Unit& unit, float launchY) const;
    float getFlightTime(float distance, float speedFactor = 1) const;
    bool hasPassedTarget() const;

private:
    Unit& thrower_;
    Unit& target_;
    ThrownConfig config_;
    BattlePoint position_;
    BattlePoint previous_;
};

/// A straight line between two points, with a parabola over it.
struct FlightArc {
    FlightArc(BattlePoint start, BattlePoint end);

    /// The point that is `along` the way from 0 to 1, raised by `lift`.
    BattlePoint at(float along, float lift = 0) const;
    /// The parabola at `progress` from 0 to 1. Its top is `height` for a level flight, and lower
    /// the steeper the line is.
    float liftAt(float progress, float height) const;

    BattlePoint from;
    BattlePoint delta;
    float length;
};

}  // namespace vh
