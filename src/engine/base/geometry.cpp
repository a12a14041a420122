#include "engine/base/geometry.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kFarAway = 1e9f;

Rect between(Vec2 low, Vec2 high) {
    return {low, {std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)}};
}

}  // namespace

Rect Rect::intersection(const Rect& other) const {
    return between({std::max(minX(), other.minX()), std::max(minY(), other.minY())},
                   {std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())});
}

Rect Rect::united(const Rect& other) const {
    return between({std::min(minX(), other.minX()), std::min(minY(), other.minY())},
                   {std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY())});
}

Rect Affine::apply(const Rect& rect) const {
    const Vec2 p = apply(Vec2(rect.minX(), rect.minY()));
    const Vec2 q = apply(Vec2(rect.maxX(), rect.minY()));
    const Vec2 r = apply(Vec2(rect.minX(), rect.maxY()));
    const Vec2 s = apply(Vec2(rect.maxX(), rect.maxY()));
    return between({std::min({p.x, q.x, r.x, s.x}), std::min({p.y, q.y, r.y, s.y})},
                   {std::max({p.x, q.x, r.x, s.x}), std::max({p.y, q.y, r.y, s.y})});
}

Affine Affine::inverted() const {
    const float determinant = a * d - b * c;
    if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};

    const float k = 1 / determinant;
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

}  // namespace engine
