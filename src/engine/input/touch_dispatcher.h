#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/input/touch.h"
#include "util/weak_ptr.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A finger as the platform reports it: in surface pixels, from the top left.
struct SurfaceTouch {
    int id = 0;
    Vec2 pixel;
};

/// Hands touches to the handlers: lower priority first, the newest first among equals, and
/// one-by-one handlers before all-at-once ones. Handlers may come and go during a dispatch. While a
/// transition is on stage, only the handlers on it take touches, never those of either scene.
class TouchDispatcher {
public:
    static TouchDispatcher& get();

    /// Adding a handler again changes its options and keeps the touches it has claimed.
    void addHandler(vh::WeakPtr<TouchHandler> handler, TouchOptions options = {});
    void removeHandler(const TouchHandler* handler);

    /// While off, nothing begins or moves, and a finger that lifts is reported as cancelled.
    bool isDispatchEvents() const { return dispatching_; }
    void setDispatchEvents(bool dispatching) { dispatching_ = dispatching; }

    /// The platform's entry.
    void handleTouches(TouchPhase phase, std::span<const SurfaceTouch> fingers);
    void handleTouch(TouchPhase phase, SurfaceTouch finger) { handleTouches(phase, {&finger, 1}); }

    /// Cancels every finger that is down.
    void cancelAllTouches();

private:
    struct Listener;
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    Touches track(TouchPhase phase, std::span<const SurfaceTouch> fingers);
    void dispatch(TouchPhase phase, const Touches& touches);
    void deliver(const Listeners& listeners, TouchPhase phase, const Touches& touches);
    bool dispatchOne(const Listeners& listeners, TouchPhase phase, const Touch& touch);
    void dispatchSet(const Listeners& listeners, TouchPhase phase, const Touches& touches);

    Listeners listeners_;
    std::map<int, Touch> fingersDown_;
    bool dispatching_ = true;
};

}  // namespace engine
