/*
 * Collects quads that share a texture and passes them to the renderer in one call when the texture
 * changes, the batch fills up or the node is visited.
 */
#include "assets/skeleton/spine_batch.h"

#include "engine/render/renderer.h"

namespace vh {

bool SpineBatch::init(int batchCount) {
    batchCount_ = batchCount;
    return true;
}

void SpineBatch::batchDraw(engine::Renderer& renderer, engine::Texture& texture,
                           const engine::Quad& quad) {
    if (texture_ != &texture) {
        // The waiting quads belong to the old texture, so they must go out before it is replaced.
        flush(renderer);
        texture_ = &texture;
    }

    quads_.push_back(quad);
    // With a `batchCount_` of 100, the 99th quad triggers the flush.
    if (std::ssize(quads_) >= batchCount_ - 1) flush(renderer);
}

void SpineBatch::flush(engine::Renderer& renderer) {
    if (quads_.empty()) return;

    renderer.drawQuads({.texture = texture_}, quads_, {});
    quads_.clear();
}

void SpineBatch::clearBatchData() {
    quads_.clear();
    texture_.reset();
}

void SpineBatch::visit(engine::Renderer& renderer, const engine::Affine& /*parentToWorld*/) {
    flush(renderer);
    clearBatchData();
}

}  // namespace vh
