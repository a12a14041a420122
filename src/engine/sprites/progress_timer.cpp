#include "engine/sprites/progress_timer.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr float kFullTurn = 2 * kPi;
constexpr Vec2 kCornersClockwise[] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};

/// Clockwise from twelve o'clock, in 0..2π.
float clockAngle(Vec2 direction) {
    const float angle = std::atan2(direction.x, direction.y);
    return angle < 0 ? angle + kFullTurn : angle;
}

/// Where a clock hand on `hub` leaves the unit square.
Vec2 rimPoint(Vec2 hub, float angle) {
    const Vec2 hand(std::sin(angle), std::cos(angle));
    const auto reach = [](float from, float step) {
        if (std::abs(step) < 1e-6f) return 2.f;
        return (step > 0 ? 1 - from : -from) / step;
    };
    return hub + hand * std::min(reach(hub.x, hand.x), reach(hub.y, hand.y));
}

}  // namespace

bool ProgressTimer::init(Sprite* sprite) {
    setAnchorPoint({0.5f, 0.5f});
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    // Written so that the 0 / 0 of an empty bar counts as nothing.
    percentage_ = percentage > 0 ? std::min(percentage, 100.f) : 0;
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    midpoint_ = {std::clamp(midpoint.x, 0.f, 1.f), std::clamp(midpoint.y, 0.f, 1.f)};
}

void ProgressTimer::draw(Renderer& renderer, const Affine& toWorld) {
    if (!sprite_ || !sprite_->getTexture() || percentage_ == 0) return;

    // Tinting or fading either the timer or its sprite shows.
    const Color4 own = premultiplied(getDisplayedColor(), getDisplayedOpacity());
    const Color4 inner = premultiplied(sprite_->getColor(), sprite_->getOpacity());

    Quad whole = sprite_->getQuad();
    whole.setColor(modulated(own, inner));

    if (type_ == ProgressType::Radial) return drawSweep(renderer, whole, toWorld);
    renderer.drawQuad(sprite_->getMaterial(), barOf(whole), toWorld);
}

Quad ProgressTimer::barOf(const Quad& whole) const {
    const float share = percentage_ / 100;
    const Vec2 extent(std::lerp(1.f, share, barChangeRate_.x),
                      std::lerp(1.f, share, barChangeRate_.y));

    // Centred on the midpoint, then pushed back inside the picture.
    const Vec2 from(std::max(0.f, std::min(midpoint_.x - extent.x / 2, 1 - extent.x)),
                    std::max(0.f, std::min(midpoint_.y - extent.y / 2, 1 - extent.y)));
    return whole.part(from, from + extent);
}

void ProgressTimer::drawSweep(Renderer& renderer, const Quad& whole, const Affine& toWorld) const {
    // An anticlockwise sweep is a clockwise one seen in a mirror.
    const auto mirror = [this](Vec2 p) { return reverse_ ? Vec2(1 - p.x, p.y) : p; };
    const Vec2 hub = mirror(midpoint_);
    const Vertex centre = whole.vertexAt(midpoint_);

    Vertex previous = whole.vertexAt({midpoint_.x, 1});
    const auto sweepTo = [&](Vec2 rim) {
        const Vertex next = whole.vertexAt(mirror(rim));
        renderer.drawQuad(sprite_->getMaterial(), {centre, previous, next, next}, toWorld);
        previous = next;
    };

    const float angle = kFullTurn * percentage_ / 100;
    for (const Vec2 corner : kCornersClockwise) {
        if (clockAngle(corner - hub) >= angle) break;
        sweepTo(corner);
    }
    sweepTo(rimPoint(hub, angle));
}

}  // namespace engine
