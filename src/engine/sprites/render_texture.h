#pragma once

#include <optional>

#include "engine/sprites/sprite.h"

namespace engine {

/// A canvas to draw into, shown by a child sprite that is centred on the node's position.
///
///     canvas->begin(renderer, Color4{0, 0, 0, 255});
///     brush->visit(renderer, {});
///     canvas->end(renderer);
class RenderTexture : public Node {
public:
    bool init(Size size);

    /// Until `end`, (0, 0) is the canvas's bottom left. Works in the middle of a frame too.
    /// Without a colour, what was drawn before stays.
    void begin(Renderer& renderer, std::optional<Color4> clearColor = std::nullopt);
    void end(Renderer& renderer);

    Sprite* getSprite() const { return sprite_.get(); }

private:
    RefPtr<Texture> canvas_;
    RefPtr<Sprite> sprite_;
};

}  // namespace engine
