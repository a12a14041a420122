#pragma once

#include "battle/thrown/thrown.h"

namespace vh {

/// A lobbed shot, which may wait before it leaves. It also hits once it has passed its target.
class ThrownParabola : public Thrown {
public:
    ThrownParabola(Unit& thrower, Unit& target, float delay = 0);

    /// The listener is told only when the shot leaves.
    void start() override {}
    void update(float dt) override;
    float getAngle() const override { return 0; }

private:
    bool isFromElf() const;
    FlightArc aim() const;

    FlightArc arc_;
    float flightTime_;
    float delay_;
    float elapsed_ = 0;
};

/// The shot of a mask, a viking's hammer or a storm knight's sword.
class ThrownMask : public ThrownParabola {
public:
    using ThrownParabola::ThrownParabola;

private:
    void hitTarget() override;
};

/// The elf hero's shot. Her passives act when it hits.
class ThrownElf : public ThrownParabola {
public:
    using ThrownParabola::ThrownParabola;

    /// The rotation on screen, already mirrored if the fight is.
    float getAngle() const override;

private:
    void hitTarget() override;
};

/// The ogre boss's boulder.
class ThrownBossOrge : public ThrownParabola {
public:
    using ThrownParabola::ThrownParabola;

private:
    void hitTarget() override;
};

}  // namespace vh
