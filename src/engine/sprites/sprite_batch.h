#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

/// A parent for sprites of one texture, which it keeps loaded. Being neighbours in the drawing
/// order is all that they need to be drawn in one call.
class SpriteBatch : public Node {
public:
    bool init(Texture* texture);
    bool init(const std::string& file);

    Texture* getTexture() const { return texture_.get(); }

private:
    RefPtr<Texture> texture_;
};

}  // namespace engine
