#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "util/callback.h"

namespace vh {

class PomeloClient;

/// Hears when the real-time connection comes and goes: on the network thread, or on the GL thread
/// when that caused it. It must outlive its time on the connector's list.
class PvPobserver {
public:
    /// The observer adds its own route listeners here.
    virtual void connectPvP(const std::shared_ptr<PomeloClient>& client) = 0;
    virtual void disconnectPvP() = 0;

protected:
    ~PvPobserver() = default;
};

/// What a connect needs from the player model, copied so that no other thread reads the model.
struct PvPLogin {
    std::string gateHost;
    int gatePort = -1;
    std::string token;
};

/// Opens the connection for chat and push notices: asks the gate for a connector server, then
/// enters that with the login token.
class PvPconnector {
public:
    static PvPconnector* SharedManager();

    PvPconnector() = default;
    ~PvPconnector();

    /// Runs `getConnector` on the connect thread, unless an attempt is under way.
    void connectInBackground(PvPLogin login);
    bool isConnecting() const { return connecting_; }

    /// Connects, unless connected. Blocks until the connector has answered or failed.
    void getConnector(const PvPLogin& login);
    bool isConnected() const;

    void addListener(PvPobserver* observer);
    void removeListener(PvPobserver* observer);

    /// Closes the connection, gives up an attempt that is under way, and tells the observers.
    void destoryClient();

    /// `destoryClient`, then asks for a new connection at once.
    void reConnect();
    void setConnectNow(Callback<void()> connectNow) { connectNow_ = std::move(connectNow); }

    /// Forgets the observers.
    void releaseData();

private:
    using ClientPtr = std::shared_ptr<PomeloClient>;

    struct Address {
        std::string host;
        int port = -1;
    };

    void connect(const PvPLogin& login, int epoch);
    Address connectGate(const PvPLogin& login, int epoch);
    void connectServer(const Address& address, const std::string& token, int epoch);
    ClientPtr startAttempt(const Address& address, int epoch);
    bool adoptAttempt(int epoch);

    void closeClients();
    void announceLoss();
    int currentEpoch() const;

    // Released before a client is destroyed or an observer is called.
    mutable std::mutex mutex_;
    ClientPtr client_;
    ClientPtr attempt_;
    std::vector<PvPobserver*> observers_;
    int epoch_ = 0;  // Counts the closings, so that an attempt begun before one gives up.

    std::mutex connectMutex_;
    std::atomic<bool> connecting_ = false;
    std::thread connectThread_;
    Callback<void()> connectNow_;
};

}  // namespace vh
