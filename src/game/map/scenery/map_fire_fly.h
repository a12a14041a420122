#pragma once

#include "assets/skeleton/skeleton_factory.h"
#include "engine/scene/node.h"

namespace vh {

/// A firefly or a bat, which crosses the hero's surroundings in a curve now and then.
class MapFireFly : public engine::Node {
public:
    /// How many the current map has.
    static int countForMap();

    bool init(Node* center);

    /// Starts a flight, which is followed by others for as long as the board lives.
    void startForCenter();

    void setOpacity(uint8_t opacity) override;
    void update(float dt) override;

private:
    AnimatedSkeleton flier_;
    WeakPtr<Node> center_;
    bool isFirefly_ = false;
};

}  // namespace vh
