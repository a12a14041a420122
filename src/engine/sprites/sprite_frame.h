#pragma once

#include <string>

#include "engine/render/texture.h"

namespace engine {

/// Where a picture lies in its texture, and what was trimmed off around it.
struct FrameGeometry {
    /// Where the trimmed picture lies in the untrimmed one, from the bottom left.
    Rect contentRect() const {
        return {originalSize.center() + offset - rect.size.center(), rect.size};
    }

    /// Pixels from the texture's top left; the size is the trimmed picture's, before rotation.
    Rect rect;
    /// Stored turned a quarter clockwise.
    bool rotated = false;
    /// From the centre of the untrimmed picture to the centre of `rect`, y up.
    Vec2 offset;
    Size originalSize;
};

/// One picture of a texture.
class SpriteFrame : public Ref {
public:
    bool init(Texture* texture, const FrameGeometry& geometry);
    bool init(Texture* texture, const Rect& rect);
    bool init(const std::string& file, const Rect& rect);

    Texture* getTexture() const { return texture_.get(); }
    const FrameGeometry& getGeometry() const { return geometry_; }
    const Rect& getRect() const { return geometry_.rect; }
    bool isRotated() const { return geometry_.rotated; }
    Vec2 getOffset() const { return geometry_.offset; }
    Size getOriginalSize() const { return geometry_.originalSize; }

private:
    RefPtr<Texture> texture_;
    FrameGeometry geometry_;
};

}  // namespace engine
