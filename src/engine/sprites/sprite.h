#pragma once

#include <string>
#include <string_view>

#include "engine/render/blend.h"
#include "engine/render/quad.h"
#include "engine/render/shader.h"
#include "engine/scene/node.h"
#include "engine/sprites/sprite_frame.h"

namespace engine {

struct Material;

/// A node that shows one picture, anchored at its centre. Without a texture it draws nothing.
class Sprite : public Node {
public:
    Sprite();

    /// Never null: an unknown name logs an error and gives an empty sprite.
    static Sprite* createWithFrameName(std::string_view name);

    // Each may be called again to show something else. A missing file or a null fails.
    bool init();
    bool init(const std::string& file);
    bool init(const std::string& file, const Rect& rect);
    bool init(Texture* texture);
    bool init(Texture* texture, const Rect& rect);
    bool init(SpriteFrame* frame);

    /// Shows the frame and takes its untrimmed size; null empties the sprite.
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(std::string_view name);

    /// The frame last set or, after a change of texture or rectangle, a new one of what is shown.
    SpriteFrame* getSpriteFrame();

    /// Changes the texture only; the rectangle stays.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_.get(); }

    /// Shows this part of the texture (pixels from its top left) and takes its size. The picture
    /// of a rotated frame stays upright.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return geometry_.rect; }

    void setFlipX(bool flip);
    void setFlipY(bool flip);
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    /// Scale one axis so that the texture rectangle appears this large.
    void setDisplayedWidth(float width);
    void setDisplayedHeight(float height);

    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }

    /// Null is the standard shader.
    void setShader(Shader* shader) { shader_ = shader; }

    /// Positions and texture coordinates may be rewritten; they last until the picture or a flip
    /// changes. The colours are set at each draw.
    Quad& getQuad() { return quad_; }
    const Quad& getQuad() const { return quad_; }
    Material getMaterial() const;

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    void show(Texture* texture, const FrameGeometry& geometry);
    void updateQuad();

    RefPtr<Texture> texture_;
    RefPtr<SpriteFrame> frame_;
    RefPtr<Shader> shader_;
    FrameGeometry geometry_;
    Quad quad_;
    BlendFunc blend_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
