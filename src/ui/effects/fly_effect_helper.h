#pragma once

#include "engine/base/geometry.h"

namespace engine {
class Node;
}

namespace vh {

class ImageData;
class Skeleton;

/// Shows a reward leaping up with its amount. It changes no counter.
class FlyEffectHelper {
public:
    /// Nothing for a count below 1; five digits at the most.
    static void showFlyEffect(int count, const ImageData& image, engine::Node* parent,
                              engine::Vec2 position, int zOrder = 0, float scale = 1);

    /// Spells the count on such an effect's skeleton; one below 1 hides the plus sign too.
    static void showAmount(Skeleton& skeleton, int count);
};

}  // namespace vh
