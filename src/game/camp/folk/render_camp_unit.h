#pragma once

#include "game/camp/folk/camp_unit.h"

namespace vh {

/// The mind of a `CampUnit`: it stands a while, walks to a target, and then decides again. Its
/// state is the animation that the unit plays.
class RenderCampUnit : public Trackable, public AnimDelegate {
public:
    /// Points in one update, however long that takes.
    static constexpr float kWalkStep = 0.5f;

    virtual void update(float dt);

    CampUnit* getUnit() const { return unit_; }
    engine::Vec2 getTarget() const { return target_; }

    virtual void showStand();
    virtual void showPatrol();
    virtual void showRun();

    /// Turns the unit towards that x, or towards its target.
    void updateOrientation(float x);
    void updateOrientation() { updateOrientation(target_.x); }

protected:
    virtual void updateStandState(float dt);
    virtual void updatePatrolState(float /*dt*/) { stepToTarget(kWalkStep); }
    virtual void updateRunState(float dt) { updatePatrolState(dt); }
    virtual void updateAttackState(float /*dt*/) {}
    virtual void updateIdentifyState(float /*dt*/) {}

    /// The target has been reached.
    virtual void toNextState() = 0;
    // These choose the target of a walk or a run that begins.
    virtual void toNextPatrol() = 0;
    virtual void toNextRun() {}

    /// Makes a point, in whole numbers, the target and faces it.
    void headFor(engine::Vec2 point);
    void stepToTarget(float step);
    bool hasStoodEnough() const { return !standsForever_ && stateSeconds_ > standDuration_; }

    RefPtr<CampUnit> unit_;
    bool standsForever_ = false;
    float standDuration_ = 5;

private:
    engine::Vec2 target_;
    float stateSeconds_ = 0;
};

}  // namespace vh
