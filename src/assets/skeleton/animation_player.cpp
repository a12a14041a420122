/*
 * Steps an animation's clock and poses the skeleton for the new time. A reset rewinds the clock
 * and places the keyframe hints at the end where play begins; update then goes through updateMixed
 * or updateNormal, which both apply the timelines first and refresh the bone transforms after. The
 * hints pass from one call to the next.
 */
#include "assets/skeleton/animation_player.h"

#include "assets/skeleton/skeleton.h"
#include "util/math_utils.h"

namespace vh {

AnimationPlayer::AnimationPlayer(const AnimationData& animation, Skeleton& skeleton)
    : animation_(animation), skeleton_(skeleton), hints_(animation.timelines.size()) {}

void AnimationPlayer::reset(bool randomStart) {
    resetForLoop();
    // A random start moves just the clock; the pose follows with the next update.
    elapsed_ = randomStart ? MathUtils::random_0_1() * getDuration() : startTime();
}

void AnimationPlayer::restart(bool randomStart) {
    reset(randomStart);
    play();
}

bool AnimationPlayer::update(float dt) {
    if (!playing_) return false;

    if (animation_.mixed) {
        updateMixed(dt);
    } else {
        updateNormal(dt);
    }
    return playing_;
}

float AnimationPlayer::getDuration() const {
    return animation_.duration;
}

float AnimationPlayer::getPercent() const {
    return getDuration() > 0 ? elapsed_ / getDuration() : 1;
}

void AnimationPlayer::updateNormal(float dt) {
    const float duration = getDuration();
    elapsed_ += reversePlay_ ? -dt : dt;

    const bool ended = reversePlay_ ? elapsed_ <= 0 : elapsed_ >= duration;
    if (ended && loop_) {
        // The overshoot is kept: with a duration of 1, forward play at 1.05 goes on from 0.05, and
        // reverse play at -0.05 from 0.95.
        elapsed_ += reversePlay_ ? duration : -duration;
        resetForLoop();
    } else if (ended) {
        elapsed_ = reversePlay_ ? 0 : duration;
        stop();
    }

    updateInternal(elapsed_);
}

void AnimationPlayer::updateMixed(float dt) {
    const float duration = getDuration();
    elapsed_ += dt;
    if (elapsed_ >= duration) {
        elapsed_ = duration;
        stop();
    }

    // Falls from 1 to 0: at 0.5 of a duration of 2 the weight is 0.75. The check avoids a division
    // by zero.
    const float weight = duration > 0 ? (duration - elapsed_) / duration : 0;
    applyTimelines(elapsed_, weight, false);
    skeleton_.updateTransform(animation_.boneIds);
}

void AnimationPlayer::updateInternal(float time) {
    applyTimelines(time, 1, reversePlay_);
    skeleton_.updateTransform();
}

void AnimationPlayer::applyTimelines(float time, float weight, bool reverse) {
    for (size_t i = 0; i < hints_.size(); ++i) {
        hints_[i] = animation_.timelines[i]->update(skeleton_, hints_[i], time, weight, reverse);
    }
}

void AnimationPlayer::resetForLoop() {
    for (size_t i = 0; i < hints_.size(); ++i) {
        hints_[i] = reversePlay_ ? animation_.timelines[i]->getLastFrameIndex() : 0;
    }
    // A mixed animation skips the bind pose, since it works on the pose that the figure already
    // has.
    if (animation_.mixed) return;

    if (!skeleton_.getActiveAll()) {
        skeleton_.disableSpBones();
        skeleton_.enableSpBones(animation_);
    }
    skeleton_.setToBindPose();
    updateInternal(startTime());
}

}  // namespace vh
