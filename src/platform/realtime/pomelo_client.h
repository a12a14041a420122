#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/realtime/jansson_value.h"

namespace vh {

class PomeloConnection;

/// One connection of the request, notify and push protocol, with a network thread of its own.
///
/// Every method is safe on any thread, and inside a handler. Handlers run on the network thread, so
/// they must own what they touch; the JSON that they are given lasts only for the call.
class PomeloClient {
public:
    enum class State { Inited = 1, Connecting, Connected, Working, Closed };

    struct Timeouts {
        std::chrono::milliseconds handshake = std::chrono::seconds(10);
        std::chrono::milliseconds request = std::chrono::seconds(30);
    };

    /// `reply` is null when the request failed.
    using ReplyHandler = std::function<void(const json_t* reply)>;
    using Listener = std::function<void(const json_t* message)>;

    /// Events of the client itself, with a null message. "timeout" is followed by "disconnect".
    static constexpr const char* kDisconnectEvent = "disconnect";
    static constexpr const char* kTimeoutEvent = "timeout";

    PomeloClient() : PomeloClient(Timeouts{}) {}
    explicit PomeloClient(Timeouts timeouts);
    ~PomeloClient();

    /// Starts to connect to a dotted IPv4 address, once in a client's life. Requests may follow at
    /// once: they leave after the handshake, or fail if there is none.
    void connect(const std::string& host, int port);

    /// The handler runs exactly once, unless the client is closed already: then the result is
    /// false.
    bool request(const std::string& route, const json_t* body, ReplyHandler handler = {});
    bool notify(const std::string& route, const json_t* body);

    /// `event` is the route of a push or one of the client's own.
    void addListener(const std::string& event, Listener listener);

    State state() const;

    /// Closes the connection and fails the pending requests, with no "disconnect" event.
    void stop();

    /// Waits until the connection is closed and no handler runs any more. Inside a handler it
    /// returns at once.
    void join();

    /// `stop`, then `join`.
    void destroy();

private:
    std::shared_ptr<PomeloConnection> connection_;  // The thread holds it too.
    std::mutex threadMutex_;
    std::thread thread_;
};

}  // namespace vh
