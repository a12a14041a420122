#pragma once

#include "engine/scene/node.h"

namespace vh {

class AnimationPlayer;

/// The wait overlay's little scene: a soldier, picked by chance, hits a practice target.
class WaitVignette : public engine::Node {
public:
    /// False when a figure cannot be made.
    bool init();

    void update(float dt) override;

private:
    bool addTarget();
    bool addAttacker();
    void startAttack();
    void showHit();

    // The figures, which are children, own their players.
    AnimationPlayer* stand_ = nullptr;
    AnimationPlayer* behit_ = nullptr;
    AnimationPlayer* attacks_[2] = {};
    AnimationPlayer* attack_ = nullptr;
    bool hitShown_ = false;
};

}  // namespace vh
