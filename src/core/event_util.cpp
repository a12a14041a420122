/*
 * Passes named events on to the engine's notification center, which holds the listeners; no state
 * is kept here, and a posted event carries a name alone.
 */
#include "core/event_util.h"

#include "engine/base/notification_center.h"

namespace vh {

using engine::NotificationCenter;

void EventUtil::addListener(Listener listener, std::string_view name) {
    NotificationCenter::get().addObserver(name, std::move(listener));
}

void EventUtil::removeListener(const Trackable* target, std::string_view name) {
    NotificationCenter::get().removeObserver(target, name);
}

void EventUtil::postEvent(std::string_view name) {
    NotificationCenter::get().post(name);
}

}  // namespace vh
