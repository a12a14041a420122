/*
 * Decides which hold on a fighter prevails and counts it down. A stagger laid over a stun runs
 * beside it, and when it ends the stun goes on or the fighter is released through its owner.
 */
#include "battle/units/unit_suspend.h"

#include <algorithm>

#include "battle/units/unit.h"

namespace vh {

bool UnitSuspend::toSupendState(SuspendKind kind, float seconds) {
    if (kind == mainState_) {
        mainTime_ = std::max(mainTime_, seconds);
        return true;
    }

    if (kind == SuspendKind::Stagger && mainState_ == SuspendKind::Stun) {
        isStaggered_ = true;
        staggerTime_ = seconds;
        return true;
    }

    // SuspendKind is ordered by strength, so a weaker hold never replaces a stronger one.
    if (kind < mainState_) return false;

    reset();
    mainState_ = kind;
    mainTime_ = seconds;
    return true;
}

bool UnitSuspend::countDown(float dt) {
    if (isStaggered_) {
        updateStagger(dt);
        // True even if the stagger has just ended, because updateStagger has already chosen what
        // follows.
        return true;
    }

    mainTime_ -= dt;
    if (mainTime_ > 0) return true;

    reset();
    return false;
}

void UnitSuspend::updateStagger(float dt) {
    mainTime_ -= dt;
    staggerTime_ -= dt;
    if (staggerTime_ > 0) return;

    isStaggered_ = false;
    // The stun ran on meanwhile: 2 seconds under a stagger of 0.5 leave 1.5.
    if (mainTime_ > 0) return owner_.toSuspend(mainState_, mainTime_);

    reset();
    owner_.startNextState();
}

void UnitSuspend::weakenSuspend() {
    constexpr float kSecondsPerTap = 0.2f;
    mainTime_ -= kSecondsPerTap;
}

void UnitSuspend::reset() {
    mainState_ = SuspendKind::None;
    mainTime_ = 0;
    isStaggered_ = false;
    staggerTime_ = 0;
}

}  // namespace vh
