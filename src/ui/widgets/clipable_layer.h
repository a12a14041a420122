#pragma once

#include <optional>

#include "engine/scene/layer.h"

namespace vh {

/// A layer that can cut its children off at its edges, within whatever clips the layer itself.
class ClipableLayer : public engine::Layer {
public:
    static ClipableLayer* create() { return engine::create<ClipableLayer>(); }
    static ClipableLayer* create(engine::Size size);

    bool isClipAble() const { return clips_; }
    void setClipAble(bool clips) { clips_ = clips; }
    /// In screen points from the layer's origin, instead of its bounding box.
    void setClipSize(float width, float height) { clipSize_ = {width, height}; }

    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

private:
    bool clips_ = false;
    std::optional<engine::Size> clipSize_;
};

}  // namespace vh
