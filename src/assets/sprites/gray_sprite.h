#pragma once

#include <string>

#include "engine/sprites/sprite.h"

namespace vh {

/// A sprite drawn in opaque shades of grey, whatever its tint.
class GraySprite : public engine::Sprite {
public:
    /// Null when the file cannot be loaded.
    static GraySprite* create(const std::string& file);

    bool init(const std::string& file);
    bool initWithTexture(engine::Texture* texture, const engine::Rect& rect);
};

}  // namespace vh
