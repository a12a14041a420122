#pragma once

#include "engine/base/geometry.h"

namespace vh {

/// A flight along a quadratic curve.
class TrickBezier {
public:
    void prepare(engine::Vec2 start, engine::Vec2 control, engine::Vec2 end, float duration,
                 bool cubic = false);

    /// False from the update that arrives.
    bool update(float dt);

    engine::Vec2 getCurrentPoint() const { return current_; }
    engine::Vec2 getPreviousPoint() const { return previous_; }

private:
    void updateBezierTwo(float t);

    /// There is no second control point, so a cubic flight only keeps the time.
    void updateBezierThree(float) {}

    engine::Vec2 current_;
    engine::Vec2 previous_;
    engine::Vec2 start_;
    engine::Vec2 control_;
    engine::Vec2 end_;
    float duration_ = 0;
    float elapsed_ = 0;
    bool cubic_ = false;
};

}  // namespace vh
