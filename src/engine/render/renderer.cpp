#include "engine/render/renderer.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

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

/// How far back a quad looks for a batch of its material.
constexpr size_t kBatchesLookedBack = 48;

bool hasMaterial(const DrawBatch& batch, const Material& material,
                 const std::optional<Rect>& clip) {
    return batch.texture == material.texture && batch.shader == material.shader &&
           batch.blend == material.blend && batch.clip == clip;
}

/// Touching edges share no pixel.
bool overlaps(const Box& a, const Box& b) {
    return a.minX() < b.maxX && b.minX() < a.maxX && a.minY() < b.maxY && b.minY() < a.maxY;
}

/// Whether a quad within `bounds` would lie over one of the batch's own.
bool liesUnder(const DrawBatch& batch, const Box& bounds) {
    if (!overlaps(batch.bounds, bounds)) return false;

    const auto pieces = std::span(batch.pieces).first(batch.pieceCount);
    return std::ranges::any_of(pieces, [&](const Box& piece) { return overlaps(piece, bounds); });
}

float areaOf(const Rect& rect) {
    return rect.size.width * rect.size.height;
}

bool covers(const Box& outer, const Box& inner) {
    return outer.minX() <= inner.minX() && inner.maxX <= outer.maxX &&
           outer.minY() <= inner.minY() && inner.maxY <= outer.maxY;
}

/// `Rect::united`, from the edges already worked out.
Box united(const Box& a, const Box& b) {
    const Vec2 low(std::min(a.minX(), b.minX()), std::min(a.minY(), b.minY()));
    const Vec2 high(std::max(a.maxX, b.maxX), std::max(a.maxY, b.maxY));
    return Box({low, {std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)}});
}

/// When there are too many pieces, the new one joins the piece that it grows least, so that a
/// batch of list rows keeps to its rows instead of covering the whole list. A quad within a piece
/// already there, as a skeleton's bones mostly are, changes nothing.
void addPiece(DrawBatch& batch, const Box& bounds) {
    batch.bounds = batch.pieceCount == 0 ? bounds : united(batch.bounds, bounds);
    const auto pieces = std::span(batch.pieces).first(batch.pieceCount);
    if (std::ranges::any_of(pieces, [&](const Box& piece) { return covers(piece, bounds); })) {
        return;
    }
    if (batch.pieceCount < DrawBatch::kMaxPieces) {
        batch.pieces[batch.pieceCount++] = bounds;
        return;
    }

    const auto growth = [&bounds](const Box& piece) {
        const float width =
            std::max(piece.maxX, bounds.maxX) - std::min(piece.minX(), bounds.minX());
        const float height =
            std::max(piece.maxY, bounds.maxY) - std::min(piece.minY(), bounds.minY());
        return width * height - areaOf(piece.rect);
    };
    // The first of the least grown, each growth worked out once.
    size_t nearest = 0;
    float least = growth(batch.pieces[0]);
    for (size_t piece = 1; piece < DrawBatch::kMaxPieces; ++piece) {
        const float grown = growth(batch.pieces[piece]);
        if (grown < least) std::tie(nearest, least) = std::tuple(piece, grown);
    }
    batch.pieces[nearest] = united(batch.pieces[nearest], bounds);
}

bool isIdentity(const Affine& affine) {
    return affine.a == 1 && affine.b == 0 && affine.c == 0 && affine.d == 1 && affine.tx == 0 &&
           affine.ty == 0;
}

/// The lowest and highest of four coordinates. The two pairs are compared side by side, so that
/// a long run of quads does not wait on one comparison after the other.
std::pair<float, float> rangeOf(float p, float q, float r, float s) {
    return {std::min(std::min(p, q), std::min(r, s)), std::max(std::max(p, q), std::max(r, s))};
}

/// Carries the copies of the caller's quads at `placed` into the world, and gives the rectangle
/// around them. Quads that come in world coordinates already, as those gathered by a batching
/// figure do, are left as they are. The corners are read from the caller's quads, not from the
/// copies just written, and the rectangle is taken from them in the same pass.
template <bool kMoves>
Rect placeInWorld(std::span<const Quad> quads, const Affine& toWorld, Quad* placed) {
    constexpr float kFar = std::numeric_limits<float>::infinity();
    float left = kFar;
    float right = -kFar;
    float bottom = kFar;
    float top = -kFar;
    for (const Quad& quad : quads) {
        Vec2 topLeft = quad.topLeft.position;
        Vec2 bottomLeft = quad.bottomLeft.position;
        Vec2 topRight = quad.topRight.position;
        Vec2 bottomRight = quad.bottomRight.position;
        if constexpr (kMoves) {
            topLeft = placed->topLeft.position = toWorld.apply(topLeft);
            bottomLeft = placed->bottomLeft.position = toWorld.apply(bottomLeft);
            topRight = placed->topRight.position = toWorld.apply(topRight);
            bottomRight = placed->bottomRight.position = toWorld.apply(bottomRight);
        }
        ++placed;

        const auto [lowX, highX] = rangeOf(topLeft.x, bottomLeft.x, topRight.x, bottomRight.x);
        const auto [lowY, highY] = rangeOf(topLeft.y, bottomLeft.y, topRight.y, bottomRight.y);
        left = std::min(left, lowX);
        right = std::max(right, highX);
        bottom = std::min(bottom, lowY);
        top = std::max(top, highY);
    }
    return {left, bottom, right - left, top - bottom};
}

Rect placeInWorld(std::span<const Quad> quads, const Affine& toWorld, Quad* placed) {
    return isIdentity(toWorld) ? placeInWorld<false>(quads, toWorld, placed)
                               : placeInWorld<true>(quads, toWorld, placed);
}

/// The batch that can take `count` more quads of this material within `bounds`: the earliest one
/// that nothing drawn since then lies under, so that moving them forward changes no pixel. Null
/// when a new batch must begin.
///
/// The earliest rather than the latest: in a list whose rows each draw a board, a frame, an icon
/// and a label, the next row's board would otherwise join the batch of this row's label, which
/// then lies under the next row's frame and icon and cuts them off from their own batches.
DrawBatch* findBatch(DrawPass& pass, const Material& material, const std::optional<Rect>& clip,
                     const Box& bounds, size_t count) {
    const size_t oldest =
        pass.batches.size() > kBatchesLookedBack ? pass.batches.size() - kBatchesLookedBack : 0;

    DrawBatch* found = nullptr;
    for (size_t index = pass.batches.size(); index-- > oldest;) {
        DrawBatch& batch = pass.batches[index];
        if (hasMaterial(batch, material, clip) && batch.quadCount + count <= DrawBatch::kMaxQuads) {
            found = &batch;
        }
        if (liesUnder(batch, bounds)) break;
    }
    return found;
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
    const std::optional<Rect> clip = currentClip(pass);
    while (!quads.empty()) {
        const size_t count = std::min(quads.size(), DrawBatch::kMaxQuads);
        const size_t first = pass.quads.size();
        pass.quads.insert(pass.quads.end(), quads.begin(), quads.begin() + count);
        Rect placed = placeInWorld(quads.first(count), toWorld, pass.quads.data() + first);
        // What a clip hides cannot lie over anything.
        if (clip) placed = placed.intersection(*clip);
        const Box bounds(placed);

        DrawBatch* batch = findBatch(pass, material, clip, bounds, count);
        if (!batch) {
            batch =
                &pass.batches.emplace_back(material.texture, material.shader, material.blend, clip);
            ++drawCalls_;
        }
        addPiece(*batch, bounds);
        batch->quadCount += count;

        const size_t index = batch - pass.batches.data();
        if (!pass.runs.empty() && pass.runs.back().batch == index) {
            pass.runs.back().quadCount += count;
        } else {
            pass.runs.push_back({index, count});
        }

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
    pass.sortQuads(spareQuads_);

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
