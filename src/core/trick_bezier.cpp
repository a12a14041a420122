/*
 * Moves a point along a curve: prepare sets the flight, then each update adds its time and
 * recomputes the point from the start.
 */
#include "core/trick_bezier.h"

#include <algorithm>

namespace vh {

using engine::Vec2;

void TrickBezier::prepare(Vec2 start, Vec2 control, Vec2 end, float duration, bool cubic) {
    current_ = start;
    start_ = start;
    control_ = control;
    end_ = end;
    duration_ = duration;
    elapsed_ = 0;
    cubic_ = cubic;
}

bool TrickBezier::update(float dt) {
    elapsed_ = std::min(elapsed_ + dt, duration_);
    const bool flying = elapsed_ < duration_;

    // Arrival uses exactly 1, which lands on the end point and avoids dividing by a zero duration.
    const float t = flying ? elapsed_ / duration_ : 1;
    if (cubic_) {
        updateBezierThree(t);
    } else {
        updateBezierTwo(t);
    }
    return flying;
}

void TrickBezier::updateBezierTwo(float t) {
    const float rest = 1 - t;
    previous_ = current_;
    current_ = start_ * (rest * rest) + control_ * (2 * t * rest) + end_ * (t * t);
}

}  // namespace vh
