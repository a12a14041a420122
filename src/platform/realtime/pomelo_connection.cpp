/*
 * Drives one link to a real-time server from a single network thread, while other threads hand it
 * work. `post` queues messages under the mutex and wakes the thread; `run` loops through sending,
 * sleeping, receiving and checking deadlines until a step fails or the state is Closed. Arriving
 * bytes become packages, and those become a handshake or messages, which end in a reply handler or
 * in listeners. `begin` must return true before `run` is started, and `finish` settles what is
 * left once the loop ends.
 */
#include "platform/realtime/pomelo_connection.h"

#include <algorithm>
#include <utility>

#include "util/log.h"

namespace vh {

using namespace pomelo;
using namespace std::chrono_literals;

namespace {

constexpr std::string_view kHandshake = R"({"sys":{"type":"c","version":"1.0.0"},"user":{}})";
constexpr int kHandshakeAccepted = 200;
constexpr double kLongestHeartbeatSeconds = 3600;

/// The server says why in a JSON object, `{"reason": "..."}`; some say it in plain text.
void logKick(const std::string& body) {
    constexpr size_t kLongestReason = 200;

    const JanssonValue json = parseJansson(body);
    // `reason` points into `json`, which has to live until `text` is copied. A body that is not
    // JSON gives null here, and its first 200 bytes are logged instead.
    const char* reason = json_string_value(json_object_get(json.get(), "reason"));
    const std::string text = reason ? reason : body.substr(0, kLongestReason);
    logInfo("The real-time server kicked this client: %s",
            text.empty() ? "no reason" : text.c_str());
}

bool refuseOutOfTurn(const Package& package) {
    logInfo("The real-time server sent a package of type %d out of turn",
            static_cast<int>(package.type));
    return false;
}

RouteCodes readRouteCodes(json_t* dictionary) {
    RouteCodes codes;
    const char* route = nullptr;
    json_t* code = nullptr;
    json_object_foreach(dictionary, route, code) {
        if (json_is_integer(code)) codes[route] = static_cast<uint16_t>(json_integer_value(code));
    }
    return codes;
}

}  // namespace

bool PomeloConnection::begin() {
    // Test and change happen under one lock, so two callers cannot both be told to start the
    // thread.
    const std::lock_guard lock(mutex_);
    if (state_ != State::Inited) return false;

    state_ = State::Connecting;
    return true;
}

bool PomeloConnection::post(Message message, PomeloClient::ReplyHandler handler) {
    if (message.json.empty()) message.json = "{}";

    const std::lock_guard lock(mutex_);
    if (state_ == State::Inited || state_ == State::Closed) return false;

    if (message.kind == MessageKind::Request) {
        // Ids start at 1, which leaves 0, the default, for messages that expect no answer. The
        // entry and the queued message are stored under the same lock, so the network thread
        // cannot see one without the other.
        message.id = ++lastId_;
        pending_[message.id] = {std::move(handler), Clock::now() + timeouts_.request};
    }
    outbox_.push_back(std::move(message));
    waiter_.wake();
    return true;
}

void PomeloConnection::addListener(const std::string& event, PomeloClient::Listener listener) {
    const std::lock_guard lock(mutex_);
    if (state_ != State::Closed) listeners_.emplace(event, std::move(listener));
}

void PomeloConnection::stop() {
    // The network thread closes the socket itself in `finish`, which emits no disconnect event
    // when it finds Closed already set here.
    advance(State::Closed);
    waiter_.wake();
}

PomeloConnection::State PomeloConnection::state() const {
    const std::lock_guard lock(mutex_);
    return state_;
}

void PomeloConnection::advance(State state) {
    const std::lock_guard lock(mutex_);
    // Taking the later state keeps a `stop` from another thread from being undone when the network
    // thread then reports Working. This relies on `State` listing its values in the order of a
    // link's life, Closed last.
    state_ = std::max(state_, state);
}

void PomeloConnection::run(const std::string& host, int port) {
    threadId_ = std::this_thread::get_id();
    unsent_ = encodePackage(PackageType::Handshake, kHandshake);
    // Covers connecting as well as the handshake; `onHandshake` lifts it.
    silenceDeadline_ = Clock::now() + timeouts_.handshake;

    if (socket_.open(host, port)) {
        while (state() != State::Closed && sendDue()) {
            sleep();
            if (!receive() || !checkDeadlines()) break;
        }
    }
    finish();

    // The system may give this id to another thread.
    threadId_ = std::thread::id();
}

bool PomeloConnection::sendDue() {
    std::vector<Message> messages;
    // Until the handshake is done, messages stay in the outbox, since `routeCodes_` is not known
    // yet. The swap keeps the lock short and lets `answer` take the mutex below.
    if (const std::lock_guard lock(mutex_); state_ == State::Working) messages.swap(outbox_);

    for (const Message& message : messages) {
        if (const auto bytes = encodeMessage(message, routeCodes_)) {
            unsent_ += encodePackage(PackageType::Data, *bytes);
        } else {
            answer(message.id, nullptr);
        }
    }

    if (nextHeartbeat_ && Clock::now() >= *nextHeartbeat_) {
        // Not set again until the server's heartbeat arrives. With an interval of 30 s, a
        // heartbeat sent at 30 s lets the server stay silent until 90 s.
        nextHeartbeat_.reset();
        unsent_ += encodePackage(PackageType::Heartbeat);
        silenceDeadline_ = Clock::now() + 2 * heartbeat_;
    }

    if (!socket_.send(unsent_)) return false;
    // `unsent_` starts out holding the handshake, so the first time it is empty the system has
    // taken all of it. Later calls change nothing.
    if (unsent_.empty()) advance(State::Connected);
    return true;
}

void PomeloConnection::sleep() {
    const auto now = Clock::now();
    auto until = now + 1min;
    for (const auto& time : {nextHeartbeat_, silenceDeadline_}) {
        if (time) until = std::min(until, *time);
    }
    // The oldest request is the first to run out.
    if (const std::lock_guard lock(mutex_); !pending_.empty()) {
        until = std::min(until, pending_.begin()->second.deadline);
    }

    const SocketWaiter::Watch watch{&socket_, !unsent_.empty()};
    // Rounded up, as 0.4 ms cut to 0 would make the loop spin until the deadline. A deadline
    // already past gives a negative time, which `wait` treats as 0. A `wake` that came before this
    // call still ends it at once.
    waiter_.wait({&watch, 1}, std::chrono::ceil<std::chrono::milliseconds>(until - now));
}

bool PomeloConnection::receive() {
    std::string bytes;
    if (!socket_.receive(bytes)) return false;

    reader_.feed(bytes);
    while (const auto package = reader_.next()) {
        // Checked before each package, because a handler run by the last one may have called
        // `stop`.
        if (state() == State::Closed || !onPackage(*package)) return false;
    }
    if (reader_.broken()) logInfo("The real-time server sent bytes of no protocol");
    return !reader_.broken();
}

bool PomeloConnection::checkDeadlines() {
    const auto now = Clock::now();
    failRequestsDueBy(now);
    if (!silenceDeadline_ || now < *silenceDeadline_) return true;

    emit(PomeloClient::kTimeoutEvent, nullptr);
    return false;
}

bool PomeloConnection::onPackage(const Package& package) {
    // A server that is full may turn the client away before it answers the handshake.
    if (package.type == PackageType::Kick) {
        logKick(package.body);
        return false;
    }
    if (state() < State::Working) {
        return package.type == PackageType::Handshake ? onHandshake(package.body)
                                                      : refuseOutOfTurn(package);
    }

    // Any sign of life will do: a heartbeat may be queued behind a long message.
    if (silenceDeadline_) silenceDeadline_ = Clock::now() + 2 * heartbeat_;

    switch (package.type) {
        case PackageType::Data: return onData(package.body);
        case PackageType::Heartbeat:
            // Answered an interval later, as the server answers ours at once.
            if (heartbeat_ > 0s && !nextHeartbeat_) nextHeartbeat_ = Clock::now() + heartbeat_;
            return true;
        default: return refuseOutOfTurn(package);
    }
}

bool PomeloConnection::onHandshake(const std::string& body) {
    const JanssonValue answer = parseJansson(body);
    const json_t* code = json_object_get(answer.get(), "code");
    // Jansson reads a null or non-integer value as 0, so a body that is not JSON or has no code is
    // refused here too.
    if (json_integer_value(code) != kHandshakeAccepted) {
        logInfo("The real-time server refused the handshake with code %s",
                code ? janssonText(code).c_str() : "none");
        return false;
    }

    const json_t* sys = json_object_get(answer.get(), "sys");
    routeCodes_ = readRouteCodes(json_object_get(sys, "dict"));

    // Missing or not a number gives 0, which turns off heartbeats and the silence deadline with
    // them.
    const double seconds = json_number_value(json_object_get(sys, "heartbeat"));
    heartbeat_ = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(std::clamp(seconds, 0.0, kLongestHeartbeatSeconds)));

    silenceDeadline_.reset();
    if (heartbeat_ > 0s) nextHeartbeat_ = Clock::now() + heartbeat_;

    // Queued before the state reaches Working, so that the acknowledgement goes out ahead of the
    // data that `sendDue` adds afterwards.
    unsent_ += encodePackage(PackageType::HandshakeAck);
    advance(State::Working);
    return true;
}

bool PomeloConnection::onData(const std::string& body) {
    const auto message = decodeMessage(body, routeCodes_);
    if (!message) {
        logInfo("The real-time server sent a message that cannot be read");
        return false;
    }

    // A server may speak another encoding on some routes. That message is lost, not the link.
    const JanssonValue json = parseJansson(message->json);
    if (!json) {
        if (message->kind == MessageKind::Response) {
            logInfo("The real-time server's answer to request %u is not JSON", message->id);
            answer(message->id, nullptr);
        } else {
            logInfo("The real-time server's message on %s is not JSON", message->route.c_str());
        }
        return true;
    }

    switch (message->kind) {
        case MessageKind::Response: answer(message->id, json.get()); return true;
        case MessageKind::Push: emit(message->route, json.get()); return true;
        default: return false;
    }
}

void PomeloConnection::answer(uint32_t id, const json_t* reply) {
    std::unique_lock lock(mutex_);
    // Taking the entry out makes the handler run once at most: an answer that comes after the
    // request timed out finds nothing. The lock is gone before the call, so the handler may post
    // again.
    const auto request = pending_.extract(id);
    lock.unlock();

    if (request && request.mapped().handler) request.mapped().handler(reply);
}

void PomeloConnection::failRequestsDueBy(Clock::time_point time) {
    std::vector<uint32_t> ids;
    {
        const std::lock_guard lock(mutex_);
        for (const auto& [id, request] : pending_) {
            if (request.deadline <= time) ids.push_back(id);
        }
    }
    // `answer` locks the mutex and removes entries, so it cannot be called while the map is being
    // walked.
    for (const uint32_t id : ids) answer(id, nullptr);
}

void PomeloConnection::emit(const std::string& event, const json_t* message) {
    // Working on copies lets a listener add others or stop the link, as the mutex is free during
    // the calls.
    std::vector<PomeloClient::Listener> listeners;
    {
        const std::lock_guard lock(mutex_);
        const auto [first, last] = listeners_.equal_range(event);
        for (auto entry = first; entry != last; ++entry) listeners.push_back(entry->second);
    }
    for (const auto& listener : listeners) listener(message);
}

void PomeloConnection::finish() {
    socket_.close();

    std::unique_lock lock(mutex_);
    // Reading the old state and setting Closed in one step shuts `post` before the remaining
    // requests are failed, so none can be added behind them.
    const bool stoppedByCaller = std::exchange(state_, State::Closed) == State::Closed;
    lock.unlock();

    failRequestsDueBy(Clock::time_point::max());
    if (!stoppedByCaller) emit(PomeloClient::kDisconnectEvent, nullptr);

    // A listener that holds the client would otherwise keep it for ever.
    lock.lock();
    const auto listeners = std::exchange(listeners_, {});
    lock.unlock();
}

}  // namespace vh
