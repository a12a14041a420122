/*
 * Hands messages from Java threads to handlers on the GL thread. Any thread appends to the locked
 * queue; the scheduled update takes one message from the front, looks up its key and calls the
 * handler. The registrations have no lock, so they must stay on the GL thread.
 */
#include "core/services/platform_callback_helper.h"

#include "engine/base/scheduler.h"
#include "util/log.h"

namespace vh {

PlatformCallbackHelper* PlatformCallbackHelper::shareManager() {
    // Never destroyed: a Java thread may still post while the process ends.
    static auto* helper = new PlatformCallbackHelper;
    return helper;
}

PlatformCallbackHelper::PlatformCallbackHelper() {
    logInfo("platformCallbackHelperInit");
}

void PlatformCallbackHelper::registerCallback(const std::string& key, Handler handler, bool keep) {
    // Asked for at every registration, because update unschedules itself when the last one goes.
    engine::Scheduler::get().scheduleUpdate(this);
    registrations_[key] = {std::move(handler), keep};
}

void PlatformCallbackHelper::dropGoneCallback(const std::string& key) {
    const auto found = registrations_.find(key);
    if (found != registrations_.end() && !found->second.handler) registrations_.erase(found);
}

// Only queues, despite the name; update does the unregistering.
void PlatformCallbackHelper::toCallbackAndUnregister(std::string key, std::string first,
                                                     std::string second) {
    const std::lock_guard lock(mutex_);
    messages_.push_back({std::move(key), std::move(first), std::move(second)});
}

void PlatformCallbackHelper::update(float) {
    const auto message = takeMessage();
    if (!message) return;

    const auto found = registrations_.find(message->key);
    // The message has already left the queue, so one with an unknown key is dropped here.
    if (found == registrations_.end()) return;

    // The books are settled first, because the handler may register again.
    const Handler handler = found->second.handler;
    if (!found->second.keep) registrations_.erase(found);
    if (registrations_.empty()) engine::Scheduler::get().unscheduleUpdate(this);

    handler(message->first, message->second);
}

std::optional<PlatformCallbackHelper::Message> PlatformCallbackHelper::takeMessage() {
    // The lock ends with this method, so a handler may queue another message without a deadlock.
    const std::lock_guard lock(mutex_);
    if (messages_.empty()) return std::nullopt;

    Message message = std::move(messages_.front());
    messages_.pop_front();
    return message;
}

}  // namespace vh
