/*
 * Flies a boomerang out and back along one line, by a single travelled distance that decides the
 * leg and the place. A second counter, of targets passed, runs on through both legs and tells
 * which target is next. Targets still owed a pass when the flight ends are settled before it
 * finishes.
 */
#include "battle/thrown/thrown_boomerang.h"

#include "battle/actions/skill_action_manager.h"
#include "battle/battle_manager.h"
#include "battle/seam/battle_effects.h"
#include "battle/seam/view_feedback.h"
#include "battle/units/unit.h"

namespace vh {
namespace {

constexpr float kHandOffset = 65;
// At 8 cells a second, 3.35 cells take about 0.42 seconds each way.
constexpr float kReach = static_cast<float>(BattleGrid::kGridSize * 3.35);
constexpr float kSpeed = BattleGrid::kGridSize * 8;

}  // namespace

void ThrownBoomerang::start() {
    const ScreenPoint body = getBattleManager().feedback().toScreen(thrower_.getPosition());
    // Fixed here, so the path does not shift if the thrower moves during the flight.
    startX_ = body.x + kHandOffset * thrower_.getFacing();
    position_ = {startX_, body.y + kHandOffset};

    effects().startBoomerangeEfect(*this);
}

void ThrownBoomerang::update(float dt) {
    travelled_ += dt * kSpeed;
    if (travelled_ < kReach) return flyOut();

    for (int index = passed_; index < getTargetCount(); ++index) {
        if (!targetAt(index).isAlive()) ++passed_;
    }

    if (travelled_ < 2 * kReach) return flyBack();
    comeHome();
}

bool ThrownBoomerang::isLeft() const {
    return thrower_.isLeft();
}

void ThrownBoomerang::flyOut() {
    position_.x = startX_ + travelled_ * thrower_.getFacing();

    while (passed_ < getTargetCount()) {
        Unit& target = targetAt(passed_);
        // A living target that is still ahead stops the loop, as those behind it are farther off.
        // A dead one is counted without a blow, so that it does not hold up the rest.
        if (target.isAlive() && !hasReached(target)) return;

        pass(target);
    }
}

void ThrownBoomerang::flyBack() {
    position_.x = startX_ + thrower_.getFacing() * std::trunc(2 * kReach - travelled_);

    const int passedOnReturn = std::max(passed_ - getTargetCount(), 0);
    for (int index = getTargetCount() - 1 - passedOnReturn; index >= 0; --index) {
        Unit& target = targetAt(index);
        // On this leg the test is reversed: a target is passed once the boomerang has come back to
        // the near side of it.
        if (target.isAlive() && hasReached(target)) return;

        pass(target);
    }
}

// Those nearer than the thrower's hand are never passed on the way back.
void ThrownBoomerang::comeHome() {
    // With 3 targets and 5 passes made, 6 - 5 = 1 is owed, to the nearest. The cap keeps the index
    // within the list.
    const int owed = std::min(2 * getTargetCount() - passed_, getTargetCount());
    for (int index = 0; index < owed; ++index) pass(targetAt(index));

    finish(true);
}

bool ThrownBoomerang::hasReached(const Unit& target) const {
    const float x = getBattleManager().feedback().toScreen(target.getPosition()).x;
    return isLeft() ? x <= position_.x : x >= position_.x;
}

void ThrownBoomerang::pass(Unit& target) {
    ++passed_;
    if (target.isAlive()) skills().startDamageSingleAction(thrower_, target);
}

}  // namespace vh
