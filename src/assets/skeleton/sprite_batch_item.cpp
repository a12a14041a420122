/*
 * Keeps one quad's texture coordinates in step with its picture and hands the quad to a batch. The
 * picture is either a texture that the item holds or a frame that it knows by name and weak
 * pointer, and setting one drops the other. Each draw asks `currentTexture`, which finds the frame
 * again if the cache has changed.
 */
#include "assets/skeleton/sprite_batch_item.h"

#include "assets/skeleton/spine_batch.h"
#include "engine/render/renderer.h"
#include "engine/sprites/sprite_frame_cache.h"

namespace vh {

const engine::SpriteFrame* SpriteBatchItem::setSpriteFrame(std::string_view name) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().find(name);
    if (!frame) {
        clearPicture();
        return nullptr;
    }

    texture_.reset();
    frameName_ = name;
    spriteFrame_ = frame;
    frameGeneration_ = engine::SpriteFrameCache::instance().getGeneration();
    setTexCoords(*frame->getTexture(), frame->getRect(), frame->isRotated());
    return frame;
}

void SpriteBatchItem::setTexture2D(engine::Texture* texture) {
    clearPicture();
    texture_ = texture;
    if (texture) setTexCoords(*texture, {{}, texture->getSize()}, false);
}

// The quad and the visible flag stay as they are; without a picture, `draw` has no texture and
// skips the quad.
void SpriteBatchItem::clearPicture() {
    texture_.reset();
    frameName_.clear();
    spriteFrame_.reset();
}

void SpriteBatchItem::debugDraw(engine::Renderer& renderer) const {
    constexpr engine::Color4 kCyan{0, 255, 255, 255};
    constexpr float kLineWidth = 2;

    const engine::Vec2 corners[] = {quad_.bottomLeft.position, quad_.topLeft.position,
                                    quad_.topRight.position, quad_.bottomRight.position};
    renderer.drawOutline(corners, kLineWidth, kCyan, {});
}

void SpriteBatchItem::draw(engine::Renderer& renderer, SpineBatch& batch) {
    engine::Texture* texture = currentTexture();
    if (texture && visible_) batch.batchDraw(renderer, *texture, quad_);
}

engine::Texture* SpriteBatchItem::currentTexture() {
    if (texture_) return texture_;

    // The sheet may have been unloaded since the last frame, and even loaded again. Only then
    // does the name need looking up again.
    const engine::SpriteFrameCache& cache = engine::SpriteFrameCache::instance();
    const engine::SpriteFrame* frame = spriteFrame_.get();
    if (frameGeneration_ != cache.getGeneration()) {
        frame = cache.find(frameName_);
        // The name is copied because `setSpriteFrame` changes `frameName_`, which its argument
        // would otherwise refer to. If the same frame was found, the texture coordinates still fit
        // and only the generation is updated.
        if (!frame || frame != spriteFrame_.get()) frame = setSpriteFrame(std::string(frameName_));
        // Stored after a failed search too, so that a missing frame is looked up once per
        // generation and not at each draw.
        frameGeneration_ = cache.getGeneration();
    }
    return frame ? frame->getTexture() : nullptr;
}

void SpriteBatchItem::setTexCoords(const engine::Texture& texture, const engine::Rect& rect,
                                   bool rotated) {
    // Half a pixel inside, so that a turned or scaled picture shows nothing of its neighbours.
    const engine::Rect inner(rect.minX() + 0.5f, rect.minY() + 0.5f, rect.size.width - 1,
                             rect.size.height - 1);
    // A 64 by 32 frame at (10, 20) is sampled from 10.5 to 73.5 in x and from 20.5 to 51.5 in y.
    quad_.setTexCoords(inner, texture.getSize(), rotated);
}

}  // namespace vh
