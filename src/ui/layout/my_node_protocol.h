#pragma once

#include "util/callback.h"

namespace engine {
class Node;
}

namespace vh {

/// Mixed into a node that can be tapped as a whole; a `MyPopItemGroup` presses it.
class MyNodeProtocol {
public:
    /// The function takes the tapped node, or nothing.
    using TapHandler = Callback<void(engine::Node*)>;

    /// How much a pressed node grows.
    static constexpr float kPressedScale = 1.15f;

    virtual ~MyNodeProtocol() = default;

    void setTargetSelector(TapHandler handler) { onTap_ = std::move(handler); }

    virtual void selected() = 0;
    virtual void unselected() = 0;
    virtual void active() = 0;

protected:
    TapHandler onTap_;
};

}  // namespace vh
