#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/render/blend.h"
#include "engine/render/quad.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

/// A rectangle that keeps its far edges too, since the batching compares them many times for each
/// quad. They are the rectangle's own `maxX()` and `maxY()`, so every test comes out the same.
struct Box {
    Box() = default;
    explicit Box(const Rect& rect) : rect(rect), maxX(rect.maxX()), maxY(rect.maxY()) {}

    float minX() const { return rect.origin.x; }
    float minY() const { return rect.origin.y; }

    Rect rect;
    float maxX = 0;
    float maxY = 0;
};

/// A run of quads that is drawn in one call.
struct DrawBatch {
    /// As many as 16-bit indices reach.
    static constexpr size_t kMaxQuads = 16384;

    RefPtr<Texture> texture;
    RefPtr<Shader> shader;
    BlendFunc blend;
    std::optional<Rect> clip;
    size_t quadCount = 0;

    /// Around all of its quads, in world coordinates.
    Box bounds;
    /// Together around all of its quads, but leaving out much of the space between the pieces that
    /// were drawn into it, so that more can be moved forward past them.
    static constexpr size_t kMaxPieces = 8;
    std::array<Box, kMaxPieces> pieces;
    size_t pieceCount = 0;
};

/// Consecutive quads, in the order they were drawn, that belong to one batch.
struct QuadRun {
    size_t batch;
    size_t quadCount;
};

/// Recorded drawing for the screen or for one texture. It holds all that it needs, so it can be
/// rasterised at any later time.
struct DrawPass {
    bool isEmpty() const { return batches.empty() && !clearColor; }

    bool samples(const Texture* texture) const {
        return std::ranges::any_of(batches, [&](auto& batch) { return batch.texture == texture; });
    }

    /// Forgets what was recorded, and keeps the memory for the next frame.
    void restart() {
        clearColor.reset();
        batches.clear();
        quads.clear();
        runs.clear();
    }

    /// Lines the quads up batch after batch, as the device wants them. `spare` is working memory.
    void sortQuads(std::vector<Quad>& spare) {
        if (std::ranges::is_sorted(runs, {}, &QuadRun::batch)) return runs.clear();

        std::vector<size_t> next(batches.size());
        for (size_t batch = 1; batch < batches.size(); ++batch) {
            next[batch] = next[batch - 1] + batches[batch - 1].quadCount;
        }

        spare.resize(quads.size());
        auto from = quads.begin();
        for (const QuadRun& run : runs) {
            std::copy_n(from, run.quadCount, spare.begin() + next[run.batch]);
            next[run.batch] += run.quadCount;
            from += run.quadCount;
        }
        quads.swap(spare);
        runs.clear();
    }

    RefPtr<Texture> target;  // Null for the screen.
    Rect viewport;
    Size worldSize;
    std::vector<Rect> clips;

    std::optional<Color4> clearColor;
    std::vector<DrawBatch> batches;
    std::vector<Quad> quads;  // In world coordinates, in the order of `runs`.
    std::vector<QuadRun> runs;
};

}  // namespace engine
