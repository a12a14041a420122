#include "engine/sprites/motion_streak.h"

#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"

namespace engine {

bool MotionStreak::init(float fadeSeconds, float minSegment, float strokeWidth, Color3 color,
                        const std::string& textureFile) {
    fadeSeconds_ = fadeSeconds;
    minSegment_ = minSegment;
    strokeWidth_ = strokeWidth;
    setColor(color);

    texture_ = TextureCache::instance().addImage(textureFile);
    return texture_ && fadeSeconds > 0;
}

void MotionStreak::reset() {
    trail_.clear();
    placed_ = false;
}

void MotionStreak::setPosition(Vec2 position) {
    Node::setPosition(position);
    placed_ = true;
}

void MotionStreak::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void MotionStreak::update(float dt) {
    for (TrailPoint& point : trail_) point.age += dt;
    while (!trail_.empty() && trail_.front().age >= fadeSeconds_) trail_.pop_front();

    if (!placed_) return;
    if (trail_.empty() || trail_.back().position.distanceTo(getPosition()) > minSegment_) {
        trail_.push_back({getPosition()});
    }
}

void MotionStreak::draw(Renderer& renderer, const Affine& toWorld) {
    if (!texture_ || trail_.size() < 2) return;

    const size_t last = trail_.size() - 1;
    const auto edgesAt = [&](size_t i) {
        const Vec2 before = trail_[i > 0 ? i - 1 : 0].position;
        const Vec2 along = (trail_[std::min(i + 1, last)].position - before).normalized();
        const Vec2 aside = Vec2(-along.y, along.x) * (strokeWidth_ / 2);
        const Vec2 centre = trail_[i].position - getPosition();

        const float strength = std::min(1.f, 1 - trail_[i].age / fadeSeconds_);
        const auto opacity = static_cast<uint8_t>(getDisplayedOpacity() * strength);
        const Color4 color = premultiplied(getDisplayedColor(), opacity);
        const float v = static_cast<float>(i) / last;
        return std::pair(Vertex{centre + aside, color, {0, v}},
                         Vertex{centre - aside, color, {1, v}});
    };

    for (size_t i = 0; i < last; ++i) {
        const auto [olderLeft, olderRight] = edgesAt(i);
        const auto [newerLeft, newerRight] = edgesAt(i + 1);
        renderer.drawQuad({texture_}, {olderLeft, newerLeft, olderRight, newerRight}, toWorld);
    }
}

}  // namespace engine
