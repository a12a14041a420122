#include "engine/base/notification_center.h"

#include <utility>

namespace engine {

NotificationCenter& NotificationCenter::get() {
    // Never destroyed: other singletons remove their observers as they die.
    static NotificationCenter& center = *new NotificationCenter;
    return center;
}

void NotificationCenter::addObserver(std::string_view name, Observer observer) {
    Observers& observers = observers_[std::string(name)];
    std::erase_if(observers, [](const auto& known) { return !*known; });

    for (const auto& known : observers) {
        if (observer.target() && known->target() == observer.target()) {
            *known = std::move(observer);
            return;
        }
    }
    observers.push_back(std::make_shared<Observer>(std::move(observer)));
}

void NotificationCenter::removeObserver(const vh::Trackable* target, std::string_view name) {
    if (const auto found = observers_.find(name); found != observers_.end()) {
        remove(found->second, target);
    }
}

void NotificationCenter::removeAllObservers(const vh::Trackable* target) {
    for (auto& [name, observers] : observers_) remove(observers, target);
}

void NotificationCenter::post(std::string_view name, Ref* object) {
    const auto found = observers_.find(name);
    if (found == observers_.end()) return;

    const RefPtr<Ref> keepAlive(object);
    for (const auto& observer : Observers(found->second)) (*observer)(object);
}

// Emptying the callback also silences it in a post that is under way.
void NotificationCenter::remove(Observers& observers, const vh::Trackable* target) {
    for (const auto& observer : observers) {
        if (observer->target() == target) *observer = nullptr;
    }
}

}  // namespace engine
