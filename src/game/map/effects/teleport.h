#pragma once

#include "assets/skeleton/skeleton_factory.h"
#include "engine/scene/node.h"

namespace vh {

/// The flash in which the hero leaves or arrives. It plays once, acts at its brightest and at its
/// end, and removes itself.
class Teleport : public engine::Node {
public:
    /// No touch reaches anything until the hero has arrived.
    static void showTeleport(engine::Vec2 from, engine::Vec2 to);
    /// The arrival alone.
    static void showTeleport1(engine::Vec2 point);
    static void showGoHome(engine::Vec2 point);

    bool init(engine::Vec2 point);
    void update(float dt) override;

protected:
    virtual void onKeyPoint() {}
    virtual void onOver() {}

private:
    AnimatedSkeleton flash_;
    float elapsed_ = 0;
    bool keyPointPending_ = true;
};

}  // namespace vh
