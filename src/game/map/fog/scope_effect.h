#pragma once

#include <array>

#include "engine/scene/node.h"

namespace engine {
class ParticleSystem;
}

namespace vh {

/// Two trails of sparks that circle along the rim of the scope as it opens and closes.
class ScopeEffect : public engine::Node {
public:
    bool init();

    void startSpread(engine::Vec2 point, float spreadTime, int radius);
    void startShreak() { phase_ = Phase::Shrinking; }

    void update(float dt) override;

private:
    enum class Phase { Spreading, Holding, Shrinking, Ended };

    std::array<engine::ParticleSystem*, 2> trails_{};
    Phase phase_ = Phase::Ended;
    engine::Vec2 center_;
    float spreadTime_ = 0;
    float speed_ = 0;
    float time_ = 0;
    float angle_ = 0;
};

}  // namespace vh
