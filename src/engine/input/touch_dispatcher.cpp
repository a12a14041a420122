/*
 * Turns the platform's finger reports into touches and hands them to the listeners. A report goes
 * through `track`, which keeps the map of fingers that are down, then `dispatch`, which sets aside
 * listeners off a running transition, then `deliver`, which serves one-by-one listeners before
 * all-at-once ones. The ids a listener claims at the landing decide whether it hears of later
 * moves and the end. Each dispatch walks a copy of the list whose entries are shared with the
 * original, so callbacks may change the list meanwhile.
 */
#include "engine/input/touch_dispatcher.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/base/ref.h"
#include "engine/scene/director.h"
#include "engine/scene/transition_scene.h"

namespace engine {
namespace {

bool lifts(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

/// Handlers remove themselves in their callbacks; the counted ones must survive that.
RefPtr<Ref> keepAlive(TouchHandler* handler) {
    return dynamic_cast<Ref*>(handler);
}

// Null when the running scene is no transition, and `dispatch` then leaves all listeners in.
const Node* transitionOnStage() {
    return dynamic_cast<const TransitionScene*>(Director::get().getRunningScene());
}

// Climbs to the topmost parent and compares that with the scene. A handler that is not a node
// belongs to no scene, so during a transition it counts as off stage.
bool isNodeOf(const Node* scene, const TouchHandler* handler) {
    const auto* node = dynamic_cast<const Node*>(handler);
    while (node && node->getParent()) node = node->getParent();
    return node && node == scene;
}

}  // namespace

// Shared between `listeners_` and the copies that running dispatches walk, so a cleared handler or
// changed options take effect there at once.
struct TouchDispatcher::Listener {
    WeakPtr<TouchHandler> handler;
    TouchOptions options;
    std::set<int> claimed;

    bool listens(TouchMode mode) const { return handler && options.mode == mode; }

    /// Whether the touch is one of this listener's; a finger that lifts is so for the last time.
    bool follows(TouchPhase phase, const Touch& touch) {
        return lifts(phase) ? claimed.erase(touch.getId()) > 0 : claimed.contains(touch.getId());
    }
};

TouchDispatcher& TouchDispatcher::get() {
    // Never destroyed: handlers may remove themselves at any time.
    static TouchDispatcher& dispatcher = *new TouchDispatcher;
    return dispatcher;
}

void TouchDispatcher::addHandler(WeakPtr<TouchHandler> handler, TouchOptions options) {
    // Removal only empties an entry; the empty ones are dropped here, at the next addition.
    std::erase_if(listeners_, [](const auto& listener) { return !listener->handler; });

    auto listener = std::make_shared<Listener>();
    const auto known = std::ranges::find_if(
        listeners_, [&](const auto& other) { return other->handler == handler.get(); });
    if (known != listeners_.end()) {
        listener = *known;
        // With the priority unchanged the entry keeps its place among its equals. Otherwise it is
        // taken out and inserted anew, but as the same object, so its claims survive the move.
        if (listener->options.priority == options.priority) {
            listener->options = options;
            return;
        }
        listeners_.erase(known);
    }

    listener->handler = std::move(handler);
    listener->options = options;
    // Stopping at an equal priority is what puts the newest first: with 0, 5, 5 in the list, a new
    // 5 goes to index 1, ahead of both.
    const auto place = std::ranges::find_if(
        listeners_, [&](const auto& other) { return other->options.priority >= options.priority; });
    listeners_.insert(place, std::move(listener));
}

void TouchDispatcher::removeHandler(const TouchHandler* handler) {
    for (const auto& listener : listeners_) {
        // Clearing the handler, rather than erasing the entry, also reaches the copy a running
        // dispatch walks, where `listens` now answers false.
        if (listener->handler == handler) listener->handler.reset();
    }
}

void TouchDispatcher::handleTouches(TouchPhase phase, std::span<const SurfaceTouch> fingers) {
    // Tracking goes on while dispatching is off, so positions stay current and lifted fingers
    // leave the map.
    const Touches touches = track(phase, fingers);
    if (dispatching_) {
        dispatch(phase, touches);
    } else if (lifts(phase)) {
        dispatch(TouchPhase::Cancelled, touches);
    }
}

void TouchDispatcher::cancelAllTouches() {
    Touches touches;
    // The map is emptied before any callback runs, so a handler that calls this again cancels
    // nothing twice. Later moves or lifts of these fingers are ignored by `track`, until they land
    // again.
    for (const auto& [id, touch] : std::exchange(fingersDown_, {})) touches.push_back(touch);
    dispatch(TouchPhase::Cancelled, touches);
}

Touches TouchDispatcher::track(TouchPhase phase, std::span<const SurfaceTouch> fingers) {
    Touches touches;
    for (const SurfaceTouch& finger : fingers) {
        const Vec2 location = Director::get().convertSurfaceToWorld(finger.pixel);

        if (phase == TouchPhase::Began) {
            // A finger that lands twice has lost its end on the way here.
            if (auto stale = fingersDown_.extract(finger.id)) {
                // The old touch must be cancelled before the new one is stored, or listeners would
                // keep a claim on the id from the earlier landing.
                dispatch(TouchPhase::Cancelled, {stale.mapped()});
            }
            touches.push_back(fingersDown_[finger.id] = Touch(finger.id, location));
        } else if (const auto down = fingersDown_.find(finger.id); down != fingersDown_.end()) {
            // A lift also carries a final location. The touch is copied into the result before the
            // entry is erased, which would destroy it. Ids that never landed are skipped.
            down->second.moveTo(location);
            touches.push_back(down->second);
            if (lifts(phase)) fingersDown_.erase(down);
        }
    }
    return touches;
}

void TouchDispatcher::dispatch(TouchPhase phase, const Touches& touches) {
    // A handler added by a callback enters `listeners_` but not this copy, so it first hears of
    // the next dispatch.
    Listeners listeners = listeners_;

    // The scenes on either side of a transition take no touches: only what the transition holds
    // itself does, such as a box over it. A finger that one of them had claimed lifts as cancelled.
    if (const Node* transition = transitionOnStage()) {
        Listeners offStage;
        std::erase_if(listeners, [&](const auto& listener) {
            if (!listener->handler || isNodeOf(transition, listener->handler.get())) return false;
            offStage.push_back(listener);
            return true;
        });
        // Landings and moves are withheld from these listeners, yet their claims stay. If one
        // claimed finger 3 before the transition, the lift of finger 3 reaches it as cancelled and
        // removes the claim, so the id can be used again.
        if (lifts(phase)) deliver(offStage, TouchPhase::Cancelled, touches);
    }
    deliver(listeners, phase, touches);
}

void TouchDispatcher::deliver(const Listeners& listeners, TouchPhase phase,
                              const Touches& touches) {
    Touches unswallowed;
    for (const Touch& touch : touches) {
        // Only a landing can be swallowed; for other phases `dispatchOne` answers false and the
        // list built here goes unused.
        if (!dispatchOne(listeners, phase, touch)) unswallowed.push_back(touch);
    }

    // After the landing the claims decide, so everyone who saw a finger land also sees it lift.
    dispatchSet(listeners, phase, phase == TouchPhase::Began ? unswallowed : touches);
}

/// Answers whether a landing touch was swallowed.
bool TouchDispatcher::dispatchOne(const Listeners& listeners, TouchPhase phase,
                                  const Touch& touch) {
    for (const auto& listener : listeners) {
        // Tested again for each touch, since a callback for an earlier one may have removed this
        // handler.
        if (!listener->listens(TouchMode::OneByOne)) continue;

        TouchHandler* handler = listener->handler.get();
        const RefPtr<Ref> held = keepAlive(handler);

        if (phase == TouchPhase::Began) {
            if (!handler->onTouchBegan(touch)) continue;

            listener->claimed.insert(touch.getId());
            // Without `swallows` the touch is claimed and still offered further down, so several
            // listeners may follow one finger.
            if (listener->options.swallows) return true;
        } else if (listener->follows(phase, touch)) {
            if (phase == TouchPhase::Moved) handler->onTouchMoved(touch);
            if (phase == TouchPhase::Ended) handler->onTouchEnded(touch);
            if (phase == TouchPhase::Cancelled) handler->onTouchCancelled(touch);
        }
    }
    return false;
}

void TouchDispatcher::dispatchSet(const Listeners& listeners, TouchPhase phase,
                                  const Touches& touches) {
    for (const auto& listener : listeners) {
        if (!listener->listens(TouchMode::AllAtOnce)) continue;

        Touches own;
        for (const Touch& touch : touches) {
            // Landing fingers are claimed without asking, which makes `follows` true for them just
            // below. If finger 1 was swallowed and finger 2 was not, only 2 is claimed here, and a
            // later move of both reaches this listener with 2 alone.
            if (phase == TouchPhase::Began) listener->claimed.insert(touch.getId());
            if (listener->follows(phase, touch)) own.push_back(touch);
        }
        if (own.empty()) continue;

        TouchHandler* handler = listener->handler.get();
        const RefPtr<Ref> held = keepAlive(handler);
        if (phase == TouchPhase::Began) handler->onTouchesBegan(own);
        if (phase == TouchPhase::Moved) handler->onTouchesMoved(own);
        if (phase == TouchPhase::Ended) handler->onTouchesEnded(own);
        if (phase == TouchPhase::Cancelled) handler->onTouchesCancelled(own);
    }
}

}  // namespace engine
