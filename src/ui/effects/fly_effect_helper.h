#pragma once

#include "engine/base/geometry.h"

namespace engine {
class Node;
}

namespace vh {

class ImageData;

/// Shows a reward leaping up with its amount. It changes no counter.
class FlyEffectHelper {
public:
    /// Nothing for a count below 1; five digits at the most.
    static void showFlyEffect(int count, const ImageData& image, engine::Node* parent,
                              engine::Vec2 position, int zOrder = 0, float scale = 1);
};

}  // namespace vh
