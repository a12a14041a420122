#pragma once

#include <vector>

#include "util/weak_ptr.h"

namespace vh {

class Skeleton;
struct AnimationData;

/// Plays one animation on one figure. The figure makes and owns it, but never ticks it: call
/// `restart()`, then `update(dt)` every frame until it answers false.
class AnimationPlayer : public Trackable {
public:
    AnimationPlayer(const AnimationData& animation, Skeleton& skeleton);

    /// Goes on from the current time.
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

    /// Shows the first pose (the last in reverse play) and rewinds, perhaps to a random time.
    /// A stopped player stays stopped.
    void reset(bool randomStart = false);

    /// `reset`, then `play`.
    void restart(bool randomStart = false);

    /// Advances and poses the figure. Answers whether the animation goes on.
    bool update(float dt);

    const AnimationData& getAnimation() const { return animation_; }
    float getDuration() const;
    float getElapsedTime() const { return elapsed_; }
    float getPercent() const;

    bool getLoop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool getReversePlay() const { return reversePlay_; }
    void setReversePlay(bool reversePlay) { reversePlay_ = reversePlay; }

private:
    void updateNormal(float dt);
    void updateMixed(float dt);
    void updateInternal(float time);
    void applyTimelines(float time, float weight, bool reverse);
    void resetForLoop();
    float startTime() const { return reversePlay_ ? getDuration() : 0; }

    const AnimationData& animation_;
    Skeleton& skeleton_;
    /// Where each timeline's last keyframe search ended.
    std::vector<int> hints_;
    float elapsed_ = 0;
    bool playing_ = false;
    bool loop_ = false;
    bool reversePlay_ = false;
};

}  // namespace vh
