#pragma once

#include <vector>

#include "engine/render/quad.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace vh {

/// Gathers the quads of many figures and draws each run of one texture together. What is left is
/// drawn when the node is visited, so it must come after the figures that draw into it.
class SpineBatch : public engine::Node {
public:
    bool init(int batchCount);

    int getBatchCount() const { return batchCount_; }
    void setBatchCount(int batchCount) { batchCount_ = batchCount; }

    /// Takes a quad in world coordinates.
    void batchDraw(engine::Renderer& renderer, engine::Texture& texture, const engine::Quad& quad);
    void flush(engine::Renderer& renderer);

    /// Forgets the quads that wait.
    void clearBatchData();

    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

private:
    int batchCount_ = 0;
    RefPtr<engine::Texture> texture_;
    std::vector<engine::Quad> quads_;
};

}  // namespace vh
