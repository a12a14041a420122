#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/quad.h"
#include "engine/sprites/sprite_frame.h"

namespace engine {
class Renderer;
}

namespace vh {

class SpineBatch;

/// One textured quad that is drawn through a `SpineBatch`: a named frame or a whole texture.
class SpriteBatchItem {
public:
    /// Shows the loaded frame of that name, which it returns; without one, nothing is shown.
    const engine::SpriteFrame* setSpriteFrame(std::string_view name);

    /// Shows the whole texture in the quad's present shape.
    void setTexture2D(engine::Texture* texture);
    bool getUsedTexture() const { return texture_ != nullptr; }

    void clearPicture();
    bool hasPicture() const { return getUsedTexture() || !frameName_.empty(); }

    bool getVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    /// In world coordinates, as it was drawn last.
    const engine::Quad& getQuad() const { return quad_; }

    void debugDraw(engine::Renderer& renderer) const;

protected:
    /// Hands the quad over, once the owner has placed and coloured it.
    void draw(engine::Renderer& renderer, SpineBatch& batch);

    engine::Quad quad_;

private:
    engine::Texture* currentTexture();
    void setTexCoords(const engine::Texture& texture, const engine::Rect& rect, bool rotated);

    /// The frame is not held, so that unloading its sheet frees the texture.
    std::string frameName_;
    WeakPtr<engine::SpriteFrame> spriteFrame_;
    /// The frame cache's generation when `spriteFrame_` was last found under `frameName_`.
    uint64_t frameGeneration_ = 0;
    RefPtr<engine::Texture> texture_;
    bool visible_ = true;
};

}  // namespace vh
