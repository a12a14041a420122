#pragma once

#include "engine/base/ref.h"

namespace engine {
class Node;
}

namespace vh {

class AnimationPlayer;
class Skeleton;

/// The war drum that starts a battle. Its owner calls `update` every frame.
class ButtonDrum {
public:
    ButtonDrum();

    /// Stands the drum in the middle of `layout`.
    void setLayout(engine::Node* layout);
    /// Called once, when the roll has ended.
    void setListener(Callback<void()> listener) { listener_ = std::move(listener); }

    void startHit();
    float getHitTime() const;
    Skeleton* getSkeleton() const { return skeleton_; }

    void update(float dt);

private:
    RefPtr<Skeleton> skeleton_;
    AnimationPlayer* stand_ = nullptr;
    AnimationPlayer* roll_ = nullptr;
    bool rolling_ = false;
    Callback<void()> listener_;
};

}  // namespace vh
