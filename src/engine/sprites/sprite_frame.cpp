/*
 * A plain rectangle becomes an untrimmed, upright geometry, so each overload ends in the first
 * one, where a null texture, as after a failed load, gives false.
 */
#include "engine/sprites/sprite_frame.h"

#include "engine/render/texture_cache.h"

namespace engine {

bool SpriteFrame::init(Texture* texture, const FrameGeometry& geometry) {
    texture_ = texture;
    geometry_ = geometry;
    return texture != nullptr;
}

bool SpriteFrame::init(Texture* texture, const Rect& rect) {
    return init(texture, FrameGeometry{.rect = rect, .originalSize = rect.size});
}

bool SpriteFrame::init(const std::string& file, const Rect& rect) {
    return init(TextureCache::instance().addImage(file), rect);
}

}  // namespace engine
