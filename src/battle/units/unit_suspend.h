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
    /// Whether the fighter is still held.
    bool update(float dt);
    /// One tap on the ice.
    void weakenSuspend();
    void reset();

    SuspendKind getCurrentSuspendState() const {
        return isStaggered_ ? SuspendKind::Stagger : mainState_;
    }
    SuspendKind getMainSuspendState() const { return mainState_; }
    float getMainTime() const { return mainTime_; }

private:
    void updateStagger(float dt);

    Unit& owner_;
    SuspendKind mainState_ = SuspendKind::None;
    float mainTime_ = 0;
    bool isStaggered_ = false;
    float staggerTime_ = 0;
};

}  // namespace vh
