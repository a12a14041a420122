#pragma once

#include <deque>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

/// A fading ribbon along the positions that the node has had in its parent. The texture's width
/// lies across the ribbon, its top at the tail. It updates itself while it is in a running scene.
class MotionStreak : public Node {
public:
    /// A point is added once the node has moved `minSegment`, and lasts `fadeSeconds`.
    bool init(float fadeSeconds, float minSegment, float strokeWidth, Color3 color,
              const std::string& textureFile);

    void setTexture(Texture* texture) { texture_ = texture; }

    /// Forgets the trail; the next one starts at the next position that is set.
    void reset();

    using Node::setPosition;
    void setPosition(Vec2 position) override;
    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct TrailPoint {
        Vec2 position;
        float age = 0;
    };

    RefPtr<Texture> texture_;
    std::deque<TrailPoint> trail_;
    float fadeSeconds_ = 0;
    float minSegment_ = 0;
    float strokeWidth_ = 0;
    bool placed_ = false;
};

}  // namespace engine
