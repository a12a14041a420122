/*
 * Creates a texture as a drawing target and shows it through a child sprite; init must succeed
 * before begin, which dereferences the canvas, and each begin needs its end.
 */
#include "engine/sprites/render_texture.h"

#include "engine/render/renderer.h"

namespace engine {

bool RenderTexture::init(Size size) {
    // Rounds up so that a fractional size still fits: 100.2 becomes 101.
    canvas_ = create<Texture>(static_cast<int>(std::ceil(size.width)),
                              static_cast<int>(std::ceil(size.height)));
    if (!canvas_) return false;

    sprite_ = create<Sprite>(canvas_.get());
    addChild(sprite_);
    return true;
}

void RenderTexture::begin(Renderer& renderer, std::optional<Color4> clearColor) {
    renderer.pushTarget(*canvas_, clearColor);
}

void RenderTexture::end(Renderer& renderer) {
    renderer.popTarget();
}

}  // namespace engine
