#pragma once

#include "engine/sprites/sprite.h"

namespace engine {

enum class ProgressType { Radial, Bar };

/// Shows a share of a sprite: a bar that grows, or a sweep that starts at twelve o'clock. It has
/// the sprite's size, is anchored at its centre, and starts radial, at 0 percent.
class ProgressTimer : public Node {
public:
    bool init(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }

    void setType(ProgressType type) { type_ = type; }

    /// Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }

    /// Where a bar grows from, or the hub of a sweep; (0, 0) is the bottom left, (1, 1) top right.
    void setMidpoint(Vec2 midpoint);

    /// How much of each axis follows the percentage: (1, 0) is a horizontal bar.
    void setBarChangeRate(Vec2 rate) { barChangeRate_ = rate; }

    /// A reversed sweep runs anticlockwise.
    void setReverseDirection(bool reverse) { reverse_ = reverse; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    Quad barOf(const Quad& whole) const;
    void drawSweep(Renderer& renderer, const Quad& whole, const Affine& toWorld) const;

    RefPtr<Sprite> sprite_;
    ProgressType type_ = ProgressType::Radial;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
};

}  // namespace engine
