#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "util/callback.h"
#include "util/weak_ptr.h"

namespace engine {

/// Calls back every frame, at intervals or once. A timer is known by its owner and a key, and ends
/// with its owner. Any timer may be added or removed from inside a callback; a new one first ticks
/// in the next frame. Nodes use the shorter forms on `Node`.
class Scheduler {
public:
    /// Receives the seconds since it was last called, or since it was scheduled.
    using Tick = vh::Callback<void(float)>;

    static Scheduler& get();

    /// Calls `owner->update(dt)` every frame: lower priorities first, and before all keyed timers.
    /// Asking again changes nothing.
    template <class T>
    void scheduleUpdate(T* owner, int priority = 0) {
        scheduleUpdate(owner, Tick{owner, &T::update}, priority);
    }
    void scheduleUpdate(vh::Trackable* owner, Tick tick, int priority = 0);
    void unscheduleUpdate(const vh::Trackable* owner);

    /// Repeats, at most once a frame. Asking again under the same key changes the callback and the
    /// interval but keeps the time already waited.
    void schedule(vh::Trackable* owner, std::string_view key, Tick tick, float interval = 0);

    /// Fires once. Asking again under the same key starts the wait afresh.
    void scheduleOnce(vh::Trackable* owner, std::string_view key, Tick tick, float delay);

    bool isScheduled(const vh::Trackable* owner, std::string_view key) const;
    void unschedule(const vh::Trackable* owner, std::string_view key);
    void unscheduleAll(const vh::Trackable* owner);

    /// Holds or releases the timers that the owner has now.
    void setPaused(const vh::Trackable* owner, bool paused);

    void update(float dt);

private:
    struct Timer;

    Timer* find(const vh::Trackable* owner, std::string_view key) const;
    Timer& add(vh::Trackable* owner, std::string_view key, int priority);

    std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace engine
