#pragma once

#include "engine/input/touch.h"
#include "engine/scene/node.h"

namespace engine {

/// A node that can take touches. It starts as large as the window, is placed by its bottom left
/// corner and scales about its centre. While touch is enabled it listens whenever it is on stage,
/// visible or not.
class Layer : public Node, public TouchHandler {
public:
    Layer();

    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setTouchEnabled(bool enabled);

    /// `TouchMode::OneByOne` unless changed.
    TouchMode getTouchMode() const { return touchOptions_.mode; }
    void setTouchMode(TouchMode mode);

    /// Lower numbers are asked first; 0 unless changed.
    int getTouchPriority() const { return touchOptions_.priority; }
    virtual void setTouchPriority(int priority);

    /// Whether a touch that this layer claims is kept from all later handlers; on unless changed.
    bool isSwallowingTouches() const { return touchOptions_.swallows; }
    void setSwallowsTouches(bool swallows);

    void onEnter() override;
    void onExit() override;

private:
    void refreshRegistration();

    TouchOptions touchOptions_;
    bool touchEnabled_ = false;
};

}  // namespace engine
