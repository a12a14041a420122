/*
 * Stores one texture, given directly or fetched by file name through the cache; null makes init
 * fail.
 */
#include "engine/sprites/sprite_batch.h"

#include "engine/render/texture_cache.h"

namespace engine {

bool SpriteBatch::init(Texture* texture) {
    texture_ = texture;
    return texture != nullptr;
}

bool SpriteBatch::init(const std::string& file) {
    return init(TextureCache::instance().addImage(file));
}

}  // namespace engine
