#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/blend.h"
#include "engine/render/image.h"
#include "engine/render/quad.h"

namespace engine {

class GlDevice;
class Shader;
class Texture;
struct DrawPass;

/// How quads are painted. Without a texture they show their vertex colours alone.
struct Material {
    Texture* texture = nullptr;
    BlendFunc blend = kBlendNormal;
    Shader* shader = nullptr;
};

/// Collects the quads of a frame and draws those of equal material and clip in one call, where
/// the order of drawing allows it.
/// World coordinates are design points, from (0, 0) at the viewport's bottom left.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Clears the surface to black and spreads `designSize` over `viewportPixels`.
    void beginFrame(const Rect& viewportPixels, Size designSize);
    void endFrame();

    void drawQuads(const Material& material, std::span<const Quad> quads, const Affine& toWorld);
    void drawQuad(const Material& material, const Quad& quad, const Affine& toWorld) {
        drawQuads(material, {&quad, 1}, toWorld);
    }

    // Plain shapes; these colours are not premultiplied.
    void fillRect(const Rect& rect, Color4 color, const Affine& toWorld);
    void drawLine(Vec2 from, Vec2 to, float width, Color4 color, const Affine& toWorld);
    void drawOutline(std::span<const Vec2> corners, float width, Color4 color,
                     const Affine& toWorld);

    /// Limits drawing to the part of `worldRect` inside the clips already pushed.
    void pushClip(const Rect& worldRect);
    void popClip();

    /// The part of the world where drawing has an effect just now.
    Rect getVisibleRect() const;

    /// Draws into `target`, whose pixels are the world until `popTarget`. Works inside and outside
    /// a frame; `RenderTexture` is the convenient form.
    void pushTarget(Texture& target, std::optional<Color4> clearColor);
    void popTarget();

    /// When off, all drawing code runs and draw calls are counted, but GL is left alone. What was
    /// drawn into textures is caught up with when it is next needed. Switch between frames.
    void setRasterising(bool rasterising) { rasterising_ = rasterising; }
    bool isRasterising() const { return rasterising_; }

    /// The viewport of the frame just rasterised; call it before the buffers are swapped.
    Image readFramePixels();
    Image readPixels(Texture& target);

    /// Counted since `beginFrame`.
    int getDrawCalls() const { return drawCalls_; }
    int getQuadCount() const { return quadCount_; }

private:
    void submit(DrawPass& pass);
    void postpone(const DrawPass& pass);
    void catchUp();

    std::unique_ptr<GlDevice> device_;
    std::vector<DrawPass> passes_;  // The screen's, then one for each pushed target.
    std::vector<DrawPass> postponed_;
    std::vector<Quad> spareQuads_;
    bool rasterising_ = true;
    int drawCalls_ = 0;
    int quadCount_ = 0;
};

}  // namespace engine
