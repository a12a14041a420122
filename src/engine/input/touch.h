#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace engine {

/// One finger on the screen, in world coordinates. The id stays the same until it lifts.
class Touch {
public:
    Touch() = default;
    Touch(int id, Vec2 location)
        : id_(id), location_(location), previous_(location), start_(location) {}

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    void moveTo(Vec2 location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_ = 0;
    Vec2 location_;
    Vec2 previous_;
    Vec2 start_;
};

using Touches = std::vector<Touch>;

enum class TouchMode {
    OneByOne,   ///< Each finger is offered to `onTouchBegan`, which may claim it.
    AllAtOnce,  ///< The fingers that nobody swallowed arrive together, in `onTouches...`.
};

/// How a handler listens.
struct TouchOptions {
    TouchMode mode = TouchMode::OneByOne;
    int priority = 0;
    bool swallows = true;
};

/// Receives touches, from the dispatcher or forwarded by hand from another handler.
class TouchHandler {
public:
    virtual ~TouchHandler() = default;

    /// Returning true claims the touch: only then do its moves and its end follow.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    /// Each call carries only the fingers that changed.
    virtual void onTouchesBegan(const Touches&) {}
    virtual void onTouchesMoved(const Touches&) {}
    virtual void onTouchesEnded(const Touches&) {}
    virtual void onTouchesCancelled(const Touches&) {}
};

}  // namespace engine
