#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace vh {

class AnimationPlayer;
class Skeleton;

/// A figure that walks in a straight line to its place in the next round, and then stands.
class RoundWalker {
public:
    /// `pace` is the speed of the walk's animation.
    RoundWalker(Skeleton& skeleton, engine::Vec2 target, float seconds, float pace,
                bool facesRight);

    /// At its own speed, in pixels a second, but in a hurry when that would take too long. It
    /// turns round if it has to go back.
    static RoundWalker march(Skeleton& skeleton, engine::Vec2 target, float speed, bool facesRight);
    /// From `shiftX` beside its place, at leisure.
    static RoundWalker enter(Skeleton& skeleton, engine::Vec2 target, float shiftX);

    void update(float dt);
    bool hasArrived() const { return elapsed_ >= seconds_; }
    Skeleton& getSkeleton() const { return *skeleton_; }

private:
    void stand();

    RefPtr<Skeleton> skeleton_;
    AnimationPlayer* player_ = nullptr;
    engine::Vec2 start_;
    engine::Vec2 target_;
    float seconds_;
    float elapsed_ = 0;
    float pace_;
    bool facesRight_;
};

/// A figure of the beaten side that was still standing. It falls, and fades away.
class DyingFigure {
public:
    explicit DyingFigure(Skeleton& skeleton);

    void update(float dt);

private:
    RefPtr<Skeleton> skeleton_;
    AnimationPlayer* death_ = nullptr;
    float delay_ = 1;
    float fade_ = 1;
};

}  // namespace vh
