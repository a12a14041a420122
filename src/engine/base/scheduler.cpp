#include "engine/base/scheduler.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kUpdateKey = "<update>";
constexpr int kKeyedPriority = std::numeric_limits<int>::max();

// Thirty frames of 1/30 s must make a second, whichever way their sum is rounded.
constexpr float kTolerance = 1e-5f;

}  // namespace

struct Scheduler::Timer {
    vh::WeakPtr<vh::Trackable> owner;
    std::string key;
    int priority = 0;
    Tick tick;
    float interval = 0;
    float waited = 0;
    bool repeats = true;
    bool paused = false;

    bool isLive() const { return owner && tick; }
    void cancel() { owner.reset(); }

    void advance(float dt) {
        waited += dt;
        if (waited + kTolerance < interval) return;

        if (!repeats) cancel();
        tick(std::exchange(waited, 0.0f));
    }
};

Scheduler& Scheduler::get() {
    // Never destroyed: other singletons unschedule themselves as they die.
    static Scheduler& scheduler = *new Scheduler;
    return scheduler;
}

void Scheduler::scheduleUpdate(vh::Trackable* owner, Tick tick, int priority) {
    if (!find(owner, kUpdateKey)) add(owner, kUpdateKey, priority).tick = std::move(tick);
}

void Scheduler::unscheduleUpdate(const vh::Trackable* owner) {
    unschedule(owner, kUpdateKey);
}

void Scheduler::schedule(vh::Trackable* owner, std::string_view key, Tick tick, float interval) {
    Timer* timer = find(owner, key);
    if (!timer) timer = &add(owner, key, kKeyedPriority);

    timer->tick = std::move(tick);
    timer->interval = interval;
    timer->repeats = true;
}

void Scheduler::scheduleOnce(vh::Trackable* owner, std::string_view key, Tick tick, float delay) {
    unschedule(owner, key);

    Timer& timer = add(owner, key, kKeyedPriority);
    timer.tick = std::move(tick);
    timer.interval = delay;
    timer.repeats = false;
}

bool Scheduler::isScheduled(const vh::Trackable* owner, std::string_view key) const {
    return find(owner, key) != nullptr;
}

void Scheduler::unschedule(const vh::Trackable* owner, std::string_view key) {
    if (Timer* timer = find(owner, key)) timer->cancel();
}

void Scheduler::unscheduleAll(const vh::Trackable* owner) {
    for (const auto& timer : timers_) {
        if (timer->owner == owner) timer->cancel();
    }
}

void Scheduler::setPaused(const vh::Trackable* owner, bool paused) {
    for (const auto& timer : timers_) {
        if (timer->owner == owner) timer->paused = paused;
    }
}

void Scheduler::update(float dt) {
    // The copy keeps dead timers until the list is whole again: their captures may call back in.
    const auto due = timers_;
    for (const auto& timer : due) {
        if (timer->isLive() && !timer->paused) timer->advance(dt);
    }
    std::erase_if(timers_, [](const auto& timer) { return !timer->isLive(); });
}

Scheduler::Timer* Scheduler::find(const vh::Trackable* owner, std::string_view key) const {
    for (const auto& timer : timers_) {
        if (timer->owner == owner && timer->isLive() && timer->key == key) return timer.get();
    }
    return nullptr;
}

Scheduler::Timer& Scheduler::add(vh::Trackable* owner, std::string_view key, int priority) {
    const auto timer = std::make_shared<Timer>();
    timer->owner = owner;
    timer->key = key;
    timer->priority = priority;

    timers_.insert(std::ranges::upper_bound(timers_, priority, {}, &Timer::priority), timer);
    return *timer;
}

}  // namespace engine
