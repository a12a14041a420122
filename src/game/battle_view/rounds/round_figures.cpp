/*
 * Moves skeletons that are not driven by their battle views. A walker is placed by elapsed time
 * along a straight line and then switches to standing; a dying figure plays its death, waits and
 * fades. Both advance their own animations, so their owner must update them on every frame, even
 * after arrival.
 */
#include "game/battle_view/rounds/round_figures.h"

#include <algorithm>
#include <cmath>

#include "assets/skeleton/skeleton.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kLongestMarch = 2;
constexpr float kFastestPace = 1.5f;
constexpr float kEntryTime = 4;

AnimationPlayer* start(Skeleton& skeleton, std::string_view animation, bool loop) {
    AnimationPlayer* player = skeleton.tryCreateAnimationPlayer(animation, loop);
    if (player) player->restart(loop);
    return player;
}

}  // namespace

RoundWalker::RoundWalker(Skeleton& skeleton, Vec2 target, float seconds, float pace,
                         bool facesRight)
    : skeleton_(&skeleton),
      start_(skeleton.getPosition()),
      target_(target),
      seconds_(seconds),
      pace_(pace),
      facesRight_(facesRight) {
    // A way of length 0 takes 0 seconds and counts as arrived, which also keeps update from
    // dividing by zero.
    if (hasArrived()) {
        stand();
    } else {
        player_ = start(skeleton, "walk", true);
    }
}

RoundWalker RoundWalker::march(Skeleton& skeleton, Vec2 target, float speed, bool facesRight) {
    const float way = target.x - skeleton.getPositionX();
    // At 100 pixels a second, 250 pixels would take 2.5 seconds; they are covered in 2, with the
    // animation at pace 1.25.
    const float unhurried = std::fabs(way) / std::max(speed, 1.0f);
    const float pace = std::clamp(unhurried / kLongestMarch, 1.0f, kFastestPace);

    // An unflipped figure looks left.
    if (way < 0) skeleton.setFlipX(false);
    return {skeleton, target, std::min(unhurried, kLongestMarch), pace, facesRight};
}

RoundWalker RoundWalker::enter(Skeleton& skeleton, Vec2 target, float shiftX) {
    // The constructor reads the start from the skeleton, so the shift has to come first.
    skeleton.setPosition(target + Vec2{shiftX, 0});
    skeleton.updateTransform();
    return {skeleton, target, kEntryTime, 1, skeleton.getFlipX()};
}

void RoundWalker::stand() {
    skeleton_->setPosition(target_);
    skeleton_->setFlipX(facesRight_);
    player_ = start(*skeleton_, "stand", true);
    pace_ = 1;
}

void RoundWalker::update(float dt) {
    if (!hasArrived()) {
        elapsed_ += dt;
        skeleton_->setPosition(start_ + (target_ - start_) * (elapsed_ / seconds_));
        // The last step can overshoot, and stand puts the figure exactly on its target.
        if (hasArrived()) stand();
    }

    if (player_) player_->update(dt * pace_);
    skeleton_->updateTransform();
}

DyingFigure::DyingFigure(Skeleton& skeleton)
    : skeleton_(&skeleton),
      death_(start(skeleton, skeleton.hasAnimation("death_1") ? "death_1" : "death", false)) {}

void DyingFigure::update(float dt) {
    if (death_) death_->update(dt);

    delay_ -= dt;
    if (delay_ > 0) return;

    fade_ = std::max(fade_ - dt, 0.0f);
    skeleton_->setColor(fade_);
    if (fade_ <= 0) skeleton_->setVisible(false);
}

}  // namespace vh
