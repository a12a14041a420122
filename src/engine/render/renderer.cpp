#include "engine/render/renderer.h"

#include "engine/render/draw_pass.h"
#include "engine/render/gl_device.h"
#include "util/log.h"

namespace engine {
namespace {

/// Bounds the memory of a texture that is drawn into again and again and never cleared.
constexpr size_t kMaxPostponedPasses = 32;

std::optional<Rect> currentClip(const DrawPass& pass) {
    if (pass.clips.empty()) return std::nullopt;
    return pass.clips.back();
}

bool canExtendLastBatch(const DrawPass& pass, const Material& material) {
    if (pass.batches.empty()) return false;

    const DrawBatch& last = pass.batches.back();
    return last.texture == material.texture && last.shader == material.shader &&
           last.blend == material.blend && last.clip == currentClip(pass) &&
           last.quadCount < DrawBatch::kMaxQuads;
}

}  // namespace

Renderer::Renderer() : device_(std::make_unique<GlDevice>()), passes_(1) {}

Renderer::~Renderer() = default;

void Renderer::beginFrame(const Rect& viewportPixels, Size designSize) {
    DrawPass& screen = passes_.front();
    screen.restart();
    screen.viewport = viewportPixels;
    screen.worldSize = designSize;
    screen.clearColor = withAlpha(kBlack, 255);

    drawCalls_ = 0;
    quadCount_ = 0;
}

void Renderer::endFrame() {
    if (passes_.size() > 1 || !passes_.front().clips.empty()) {
        vh::logError("the frame ends with a clip or a target still pushed");
        passes_.resize(1);
        passes_.front().clips.clear();
    }
    submit(passes_.front());

    // Nobody can look at a texture that only its own pass still holds.
    std::erase_if(postponed_, [](auto& pass) { return pass.target->referenceCount() == 1; });
}

void Renderer::drawQuads(const Material& material, std::span<const Quad> quads,
                         const Affine& toWorld) {
    DrawPass& pass = passes_.back();
    while (!quads.empty()) {
        if (!canExtendLastBatch(pass, material)) {
            pass.batches.push_back(
                {material.texture, material.shader, material.blend, currentClip(pass)});
            ++drawCalls_;
        }

        DrawBatch& batch = pass.batches.back();
        const size_t count = std::min(quads.size(), DrawBatch::kMaxQuads - batch.quadCount);
        for (const Quad& quad : quads.first(count))
            pass.quads.emplace_back(quad).transform(toWorld);

        batch.quadCount += count;
        quadCount_ += static_cast<int>(count);
        quads = quads.subspan(count);
    }
}

void Renderer::fillRect(const Rect& rect, Color4 color, const Affine& toWorld) {
    Quad quad;
    quad.setPositions(rect);
    quad.setColor(premultiplied(color));
    drawQuad({}, quad, toWorld);
}

void Renderer::drawLine(Vec2 from, Vec2 to, float width, Color4 color, const Affine& toWorld) {
    // Widened in the world, so that a line is as thick at any scale.
    const Vec2 start = toWorld.apply(from);
    const Vec2 end = toWorld.apply(to);
    const Vec2 along = (end - start).normalized();
    const Vec2 aside = Vec2(-along.y, along.x) * (width / 2);

    Quad quad{{start + aside}, {start - aside}, {end + aside}, {end - aside}};
    quad.setColor(premultiplied(color));
    drawQuad({}, quad, {});
}

void Renderer::drawOutline(std::span<const Vec2> corners, float width, Color4 color,
                           const Affine& toWorld) {
    for (size_t i = 0; i < corners.size(); ++i) {
        drawLine(corners[i], corners[(i + 1) % corners.size()], width, color, toWorld);
    }
}

void Renderer::pushClip(const Rect& worldRect) {
    passes_.back().clips.push_back(getVisibleRect().intersection(worldRect));
}

void Renderer::popClip() {
    std::vector<Rect>& clips = passes_.back().clips;
    if (clips.empty()) return vh::logError("no clip to pop");
    clips.pop_back();
}

Rect Renderer::getVisibleRect() const {
    const DrawPass& pass = passes_.back();
    return currentClip(pass).value_or(Rect({}, pass.worldSize));
}

void Renderer::pushTarget(Texture& target, std::optional<Color4> clearColor) {
    // What has been drawn so far must show the target as it is now.
    if (passes_.back().samples(&target)) submit(passes_.back());

    passes_.push_back({.target = &target,
                       .viewport = {{}, target.getSize()},
                       .worldSize = target.getSize(),
                       .clearColor = clearColor});
}

void Renderer::popTarget() {
    if (passes_.size() == 1) return vh::logError("no target to pop");

    submit(passes_.back());
    passes_.pop_back();
}

Image Renderer::readFramePixels() {
    Image image = device_->read(nullptr, passes_.front().viewport);

    // Blending leaves marks in the screen's alpha that no one sees.
    for (Color4& pixel : image.getPixels()) pixel.a = 255;
    return image;
}

Image Renderer::readPixels(Texture& target) {
    catchUp();
    return device_->read(&target, {{}, target.getSize()});
}

void Renderer::submit(DrawPass& pass) {
    if (pass.isEmpty()) return;

    if (rasterising_) {
        catchUp();
        device_->rasterise(pass);
    } else if (pass.target) {
        postpone(pass);
    }
    pass.restart();
}

void Renderer::postpone(const DrawPass& pass) {
    // Clearing a texture voids the earlier drawing into it, unless that has been used meanwhile.
    const auto usesTarget = [&](const DrawPass& other) { return other.samples(pass.target); };
    if (pass.clearColor && std::ranges::none_of(postponed_, usesTarget)) {
        std::erase_if(postponed_, [&](auto& other) { return other.target == pass.target; });
    }

    postponed_.push_back(pass);
    if (postponed_.size() > kMaxPostponedPasses) catchUp();
}

void Renderer::catchUp() {
    for (const DrawPass& pass : postponed_) device_->rasterise(pass);
    postponed_.clear();
}

}  // namespace engine
