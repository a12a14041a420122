#pragma once

#include "battle/battle_codes.h"

namespace vh {

class Unit;

/// What holds a fighter, and for how long. A stagger can interrupt a stun, which then goes on.
class UnitSuspend {
public:
    explicit UnitSuspend(Unit& owner) : owner_(owner) {}

    /// False when something stronger already holds the fighter.
    bool toSupendState(SuspendKind kind, float seconds);
    /// Whether the fighter is still held. Most of the time nothing holds it, and counting down
    /// would only reset what is reset already.
    bool update(float dt) {
        const bool isFree =
            mainState_ == SuspendKind::None && mainTime_ == 0 && !isStaggered_ && staggerTime_ == 0;
        return !isFree && countDown(dt);
    }
    /// One tap on the ice.
    void weakenSuspend();
    void reset();

    SuspendKind getCurrentSuspendState() const {
        return isStaggered_ ? SuspendKind::Stagger : mainState_;
    }
    SuspendKind getMainSuspendState() const { return mainState_; }
    float getMainTime() const { return mainTime_; }

private:
    bool countDown(float dt);
    void updateStagger(float dt);

    Unit& owner_;
    SuspendKind mainState_ = SuspendKind::None;
    float mainTime_ = 0;
    bool isStaggered_ = false;
    float staggerTime_ = 0;
};

}  // namespace vh
