#pragma once

#include "battle/thrown/thrown.h"

namespace vh {

/// A shot that flies straight or falls. It also hits as soon as it has passed its target.
class ThrownGravity : public Thrown {
public:
    ThrownGravity(Unit& thrower, Unit& target, bool falls);

    void update(float dt) override;
    /// The rotation of an arrow's picture, and not a heading.
    float getAngle() const override;

private:
    float remaining_;
    BattlePoint velocity_;
    float gravity_;
};

/// An arrow.
class ThrownShooterArrow : public ThrownGravity {
public:
    ThrownShooterArrow(Unit& thrower, Unit& target) : ThrownGravity(thrower, target, true) {}

private:
    void hitTarget() override;
};

/// How a bolt goes on through those behind its target.
struct Piercing {
    int count = 0;
    float ratio = 0;
    float delayStep = 0;
};

/// A bolt.
class ThrownShooterSting : public ThrownGravity {
public:
    ThrownShooterSting(Unit& thrower, Unit& target, const Piercing& piercing)
        : ThrownGravity(thrower, target, false), piercing_(piercing) {}

private:
    void hitTarget() override;

    Piercing piercing_;
};

}  // namespace vh
