#pragma once

#include <atomic>
#include <map>
#include <optional>
#include <vector>

#include "platform/realtime/pomelo_client.h"
#include "platform/realtime/pomelo_protocol.h"
#include "platform/tcp_socket.h"

namespace vh {

/// The inside of a `PomeloClient`. It is a class apart so that the network thread can outlive a
/// client that one of its own handlers destroys.
class PomeloConnection {
public:
    using State = PomeloClient::State;

    explicit PomeloConnection(PomeloClient::Timeouts timeouts) : timeouts_(timeouts) {}

    /// Whether the caller may start the thread that calls `run`: true only once.
    bool begin();
    void run(const std::string& host, int port);

    bool post(pomelo::Message message, PomeloClient::ReplyHandler handler);
    void addListener(const std::string& event, PomeloClient::Listener listener);
    void stop();

    State state() const;
    bool isOnOwnThread() const { return threadId_ == std::this_thread::get_id(); }

private:
    using Clock = std::chrono::steady_clock;

    struct PendingRequest {
        PomeloClient::ReplyHandler handler;
        Clock::time_point deadline;
    };

    // The steps of the loop. False ends the connection.
    bool sendDue();
    bool receive();
    bool checkDeadlines();
    void sleep();

    bool onPackage(const pomelo::Package& package);
    bool onHandshake(const std::string& body);
    bool onData(const std::string& body);

    void advance(State state);
    void answer(uint32_t id, const json_t* reply);
    void failRequestsDueBy(Clock::time_point time);
    void emit(const std::string& event, const json_t* message);
    void finish();

    const PomeloClient::Timeouts timeouts_;
    std::atomic<std::thread::id> threadId_;
    SocketWaiter waiter_;

    // Shared with the callers. No handler runs or dies under the mutex.
    mutable std::mutex mutex_;
    State state_ = State::Inited;
    uint32_t lastId_ = 0;
    std::vector<pomelo::Message> outbox_;
    std::map<uint32_t, PendingRequest> pending_;
    std::multimap<std::string, PomeloClient::Listener> listeners_;

    // The network thread's own.
    TcpSocket socket_;
    std::string unsent_;
    pomelo::PackageReader reader_;
    pomelo::RouteCodes routeCodes_;
    Clock::duration heartbeat_{};
    std::optional<Clock::time_point> nextHeartbeat_;
    std::optional<Clock::time_point> silenceDeadline_;
};

}  // namespace vh
