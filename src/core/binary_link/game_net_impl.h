#pragma once

#include <json/value.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "core/binary_link/net_config.h"
#include "platform/tcp_socket.h"
#include "util/callback.h"
#include "util/clock.h"

namespace vh {

/// A reply of the binary link, a push, or the failure of a request.
struct NetResponse {
    bool handled = false;  ///< Set by a filter to keep it from the later ones and from the caller.
    NetResult result = NetResult::Ok;
    NetCommand command{};
    float elapsed = 0;  ///< Seconds since the request.
    Json::Value json;
};

using NetCallback = Callback<void(NetResponse&)>;

/// The binary link's core. A network thread connects, sends and receives; replies are delivered by
/// `update` on the GL thread.
class GameNetImpl : public Trackable {
public:
    /// `filter` sees every response first.
    explicit GameNetImpl(NetCallback filter);
    ~GameNetImpl() override;

    NetResult request(NetCommand command, const Json::Value& json, NetCallback callback);
    void setUser(int32_t userId, uint32_t shortKey);
    int32_t userId() const { return userId_; }

    void update(float dt);

private:
    struct ConnInfo {
        NetConfig::Address address;
        TcpSocket socket;
        bool connected = false;
        std::string received;
        std::string unsent;
    };

    struct SessionInfo {
        NetCallback callback;
        NetCommand command{};
        Clock::Time start{};
        NetConfig::Channel channel{};
        NetResult result = NetResult::Ok;
        std::string body;
    };

    // The network thread. All but `run` expect the mutex to be held.
    void run();
    void expireSessions();
    bool transfer(ConnInfo& connection);
    void doComplete(const NetFrame& frame);
    void failSessions(NetResult result, const auto& matches);

    NetCallback filter_;
    int32_t userId_ = 0;
    uint32_t lastSequence_;
    Clock::Time lastRequest_{};

    // The sockets never block, so one mutex can cover all that the two threads share.
    std::mutex mutex_;
    uint32_t shortKey_ = 0;
    std::map<NetConfig::Channel, ConnInfo> connections_;
    std::map<uint32_t, SessionInfo> sessions_;
    std::vector<SessionInfo> replies_;

    SocketWaiter waiter_;
    std::atomic<bool> running_ = true;
    std::thread thread_;
};

}  // namespace vh
