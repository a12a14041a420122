/*
 * Connects in two steps: a short-lived client asks the gate for an address, and a second client
 * enters the connector there with the token. The client being tried is `attempt_`, and it becomes
 * `client_` once the entry is answered. Each attempt carries the epoch at which it began; closing
 * raises the epoch, so an older attempt can neither start another client nor be adopted. Observers
 * are called from copies of the list, with `mutex_` released.
 */
#include "core/realtime/pvp_connector.h"

#include <cstdint>
#include <future>
#include <utility>

#include "platform/realtime/pomelo_client.h"
#include "util/log.h"

namespace vh {
namespace {

constexpr const char* kGateRoute = "gate.gateHandler.getConnector";
constexpr const char* kEntryRoute = "connector.entryHandler.connect";

// Whatever state is not Closed counts as open, and no client counts as closed.
bool isOpen(const std::shared_ptr<PomeloClient>& client) {
    return client && client->state() != PomeloClient::State::Closed;
}

/// What keeps the gate's answer from giving the connector's address, if anything does.
const char* whyNoConnector(const json_t* reply) {
    const json_t* error = json_object_get(reply, "err");
    if (error && !json_is_null(error)) return "is a refusal";

    const json_t* data = json_object_get(reply, "data");
    if (!json_is_object(data)) return "has no \"data\"";
    if (!json_is_string(json_object_get(data, "host"))) return "has no \"host\"";

    // A missing or non-numeric port reads as 0 and fails the range. The negated form would refuse
    // NaN as well.
    const double port = json_number_value(json_object_get(data, "port"));
    if (!(port >= 1 && port < UINT16_MAX + 1)) return "has no \"port\" from 1 to 65535";
    return nullptr;
}

/// Whether the gate's answer gives the connector's address. One that does not ends the attempt,
/// and says why. No answer at all is the link's failure, or the caller's own stop.
bool namesConnector(const json_t* reply) {
    const char* why = reply ? whyNoConnector(reply) : nullptr;
    if (why) {
        constexpr size_t kLongestAnswer = 200;
        logInfo("The real-time gate's answer %s: %s", why,
                janssonText(reply).substr(0, kLongestAnswer).c_str());
    }
    return reply && !why;
}

}  // namespace

PvPconnector* PvPconnector::SharedManager() {
    static PvPconnector connector;
    return &connector;
}

PvPconnector::~PvPconnector() {
    // Observers go first so that the closing does not call them, and the clients are closed before
    // the join so that a waiting attempt can end.
    releaseData();
    closeClients();
    if (connectThread_.joinable()) connectThread_.join();
}

void PvPconnector::connectInBackground(PvPLogin login) {
    if (connecting_.exchange(true)) return;
    // The last thread has finished its attempt but is still joinable, and assigning over a
    // joinable `std::thread` terminates the program.
    if (connectThread_.joinable()) connectThread_.join();

    // The epoch is read here, on the caller's thread, so a closing before the new thread runs
    // already cancels it.
    connectThread_ = std::thread([this, login = std::move(login), epoch = currentEpoch()] {
        connect(login, epoch);
        connecting_ = false;
    });
}

void PvPconnector::getConnector(const PvPLogin& login) {
    connect(login, currentEpoch());
}

void PvPconnector::connect(const PvPLogin& login, int epoch) {
    // Held for the whole attempt: a second caller waits, then returns if the first has connected.
    const std::lock_guard oneAtATime(connectMutex_);
    if (isConnected()) return;

    const Address connector = connectGate(login, epoch);
    if (!connector.host.empty() && connector.port != -1)
        connectServer(connector, login.token, epoch);
}

PvPconnector::Address PvPconnector::connectGate(const PvPLogin& login, int epoch) {
    const ClientPtr gate = startAttempt({login.gateHost, login.gatePort}, epoch);
    if (!gate) return {};

    Address connector;
    // The callback writes to `connector` by reference, hence the `join` before the return.
    gate->request(kGateRoute, nullptr, [&](const json_t* reply) {
        if (namesConnector(reply)) {
            const json_t* data = json_object_get(reply, "data");
            connector = {json_string_value(json_object_get(data, "host")),
                         static_cast<int>(json_number_value(json_object_get(data, "port")))};
        }
        gate->stop();
    });
    gate->join();
    return connector;
}

void PvPconnector::connectServer(const Address& address, const std::string& token, int epoch) {
    const ClientPtr client = startAttempt(address, epoch);
    if (!client) return;

    // Shared with the callback, which keeps its own hold on the promise.
    const auto entered = std::make_shared<std::promise<bool>>();
    auto answer = entered->get_future();

    const JanssonValue body(json_pack("{s:s}", "token", token.c_str()));
    const bool sent = client->request(kEntryRoute, body.get(), [=, this](const json_t* reply) {
        entered->set_value(reply && adoptAttempt(epoch));
    });
    // If nothing was sent, the short circuit skips `get`, which would wait for an answer that
    // cannot come.
    if (!sent || !answer.get()) client->destroy();
}

PvPconnector::ClientPtr PvPconnector::startAttempt(const Address& address, int epoch) {
    // Declared before the lock, so it is released after the unlock, and the old client does not go
    // under `mutex_`.
    ClientPtr previous;
    const std::lock_guard lock(mutex_);
    // Checked under the lock that `closeClients` raises it under: a closing is either seen here or
    // finds the new `attempt_` to destroy.
    if (epoch != epoch_) return nullptr;

    previous = std::exchange(attempt_, std::make_shared<PomeloClient>());
    attempt_->connect(address.host, address.port);
    return attempt_;
}

bool PvPconnector::adoptAttempt(int epoch) {
    std::unique_lock lock(mutex_);
    if (epoch != epoch_) return false;

    const ClientPtr client = std::move(attempt_);
    const ClientPtr lost = std::exchange(client_, client);
    const auto observers = observers_;
    lock.unlock();

    if (lost) lost->destroy();
    client->addListener(PomeloClient::kDisconnectEvent, [this](const json_t*) { announceLoss(); });
    for (PvPobserver* observer : observers) observer->connectPvP(client);
    return true;
}

bool PvPconnector::isConnected() const {
    const std::lock_guard lock(mutex_);
    return isOpen(client_);
}

void PvPconnector::addListener(PvPobserver* observer) {
    std::unique_lock lock(mutex_);
    // Joining the list and reading the client under one lock means that a connection adopted
    // meanwhile is announced either here or by `adoptAttempt`, not by both.
    observers_.push_back(observer);
    const ClientPtr client = client_;
    lock.unlock();

    if (isOpen(client)) observer->connectPvP(client);
}

void PvPconnector::removeListener(PvPobserver* observer) {
    observer->disconnectPvP();

    const std::lock_guard lock(mutex_);
    std::erase(observers_, observer);
}

void PvPconnector::destoryClient() {
    closeClients();
    announceLoss();
}

void PvPconnector::reConnect() {
    // Closing comes first, as `connect` returns at once while a client is open.
    destoryClient();
    connectNow_();
}

void PvPconnector::releaseData() {
    const std::lock_guard lock(mutex_);
    observers_.clear();
}

void PvPconnector::closeClients() {
    std::unique_lock lock(mutex_);
    ++epoch_;
    // Moving empties both members, so `isConnected` is false before the clients are destroyed.
    const ClientPtr clients[] = {std::move(attempt_), std::move(client_)};
    lock.unlock();

    for (const ClientPtr& client : clients) {
        if (client) client->destroy();
    }
}

void PvPconnector::announceLoss() {
    std::unique_lock lock(mutex_);
    // With a copy and no lock, an observer may add or remove listeners from within the call.
    const auto observers = observers_;
    lock.unlock();

    for (PvPobserver* observer : observers) observer->disconnectPvP();
}

int PvPconnector::currentEpoch() const {
    const std::lock_guard lock(mutex_);
    return epoch_;
}

}  // namespace vh
