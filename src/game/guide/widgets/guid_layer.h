#pragma once

#include "engine/scene/layer.h"

namespace vh {

/// A lesson's invisible mask. Once it has a callback it takes every touch, before even the wait
/// overlay, and leaves it to the lesson to decide what was hit.
class GuidLayer : public engine::Layer {
public:
    /// The function takes the touch, or nothing.
    using TouchCallback = Callback<void(const engine::Touch&)>;

    static constexpr int kTouchPriority = -501;

    static GuidLayer* create() { return engine::create<GuidLayer>(); }
    bool init();

    /// With an empty callback the mask just blocks the screen.
    void setCallback(TouchCallback onEnded);
    void setCallback_begin(TouchCallback onBegan) { onBegan_ = std::move(onBegan); }
    void setCallback_move(TouchCallback onMoved) { onMoved_ = std::move(onMoved); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override { report(onMoved_, touch); }
    void onTouchEnded(const engine::Touch& touch) override { report(onEnded_, touch); }

private:
    void report(TouchCallback callback, const engine::Touch& touch);

    TouchCallback onBegan_;
    TouchCallback onMoved_;
    TouchCallback onEnded_;
};

/// The sum of the positions of a node and of its ancestors; scales and anchors do not count.
engine::Vec2 getNodePos(const engine::Node* node);

}  // namespace vh
