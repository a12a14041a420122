#pragma once

#include <vector>

#include "assets/skeleton/skeleton_factory.h"
#include "engine/scene/node.h"

namespace vh {

/// A volley of fireworks, one after another, around a point of the node that owns and ticks it.
class FireWorksEffect {
public:
    enum class State { Playing = 0, Idle = 1 };

    explicit FireWorksEffect(engine::Node& owner);

    /// Each bursts at most `range` from the point, along either axis.
    void show(engine::Vec2 point, float range);
    void update(float dt);
    State getFireWorksState() const { return state_; }

private:
    std::vector<AnimatedSkeleton> rockets_;
    State state_ = State::Idle;
    float elapsed_ = 0;
};

}  // namespace vh
