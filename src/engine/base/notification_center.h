#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "util/callback.h"

namespace engine {

/// Named notifications, delivered at once and in the order of registration. An observer that is
/// removed or dies during a post is not called; one added during a post waits for the next.
class NotificationCenter {
public:
    /// Receives the posted object, often null; the function may also take no argument.
    using Observer = Callback<void(Ref*)>;

    static NotificationCenter& get();

    /// A target observes a name once: registering again replaces its function and keeps its place.
    void addObserver(std::string_view name, Observer observer);
    void removeObserver(const vh::Trackable* target, std::string_view name);
    void removeAllObservers(const vh::Trackable* target);

    void post(std::string_view name, Ref* object = nullptr);

private:
    using Observers = std::vector<std::shared_ptr<Observer>>;

    static void remove(Observers& observers, const vh::Trackable* target);

    std::map<std::string, Observers, std::less<>> observers_;
};

}  // namespace engine
