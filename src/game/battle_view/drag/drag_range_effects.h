#pragma once

#include <array>
#include <optional>
#include <vector>

#include "battle/battle_constants.h"
#include "engine/scene/node.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace vh {

class ClassType;

/// The cells that a dragged class could strike from each of its places, blinking red.
class DragShowAttackGridEffect : public engine::Node {
public:
    void show(const ClassType* type, const std::vector<engine::Vec2>& points);

private:
    void fresh(std::size_t count);

    const ClassType* type_ = nullptr;
    std::vector<engine::Node*> groups_;
};

/// An arrow that flies over the reach of a dragged class from each of its places, again and again.
class DragShowAttackAreaEffect : public engine::Node {
public:
    bool init();
    void show(const ClassType* type, const std::vector<engine::Vec2>& points);
    void update(float dt) override;

private:
    struct Lane {
        engine::Sprite* arrow = nullptr;
        engine::ParticleSystem* trail = nullptr;
        engine::Vec2 start;
    };

    void restart(const ClassType* type);
    void updateFade(float dt);
    void updateFlight(float dt);

    std::array<Lane, BattleGrid::kGridRows> lanes_;
    std::size_t lanesInUse_ = 0;
    float distance_ = 0;
    float duration_ = 0;
    float elapsed_ = 0;
    /// None while the arrows fly.
    std::optional<float> fadeTime_;
};

}  // namespace vh
