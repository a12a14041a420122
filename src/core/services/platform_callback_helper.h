#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "util/callback.h"

namespace vh {

/// The key under which the shell reports the device's back key.
inline constexpr const char* kBackKeyCallback = "esc_key";

/// Carries the Java shell's messages (a key and two texts) from its threads to the GL thread, one
/// message a frame. Messages wait while nothing at all is registered.
class PlatformCallbackHelper : public Trackable {
public:
    using Handler = Callback<void(const std::string& first, const std::string& second)>;

    static PlatformCallbackHelper* shareManager();

    /// Replaces the key's handler. Without `keep` it gets one message only. GL thread.
    void registerCallback(const std::string& key, Handler handler, bool keep);
    /// Forgets the key's handler if its target has gone, so that the next message waits for a
    /// living one instead of being spent on nobody.
    void dropGoneCallback(const std::string& key);

    /// Queues a message, from any thread.
    void toCallbackAndUnregister(std::string key, std::string first, std::string second);

    void update(float dt);

private:
    struct Registration {
        Handler handler;
        bool keep = false;
    };

    struct Message {
        std::string key;
        std::string first;
        std::string second;
    };

    PlatformCallbackHelper();

    std::optional<Message> takeMessage();

    std::map<std::string, Registration> registrations_;

    // The queue is all that other threads touch.
    std::mutex mutex_;
    std::deque<Message> messages_;
};

}  // namespace vh
