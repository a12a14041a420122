#pragma once

#include "engine/scene/layer.h"

namespace engine {

/// A layer filled with its colour at its opacity; as large as the window unless a size is given.
class ColorLayer : public Layer {
public:
    bool init(Color4 color = {0, 0, 0, 0});
    bool init(Color4 color, Size size);

    void draw(Renderer& renderer, const Affine& toWorld) override;
};

}  // namespace engine
