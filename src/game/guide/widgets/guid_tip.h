#pragma once

#include <string>

#include "engine/scene/layer.h"
#include "util/weak_ptr.h"

namespace vh {

/// Either the dark veil that a lesson lays over the screen, or a bubble with one sentence.
class GuidTip : public engine::Layer {
public:
    static GuidTip* create() { return engine::create<GuidTip>(); }

    /// The veil covers the window from wherever the tip stands, under its bubble.
    void setBK();

    /// The bubble stands on `position`, and points at the target if there is one.
    void start(const std::string& text, engine::Vec2 position,
               const engine::Node* target = nullptr);

private:
    WeakPtr<engine::Node> veil_;
};

}  // namespace vh
