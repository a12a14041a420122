#include "core/binary_link/game_net_impl.h"

#include <utility>

#include "engine/base/scheduler.h"
#include "util/json_util.h"
#include "util/math_utils.h"

namespace vh {

using namespace std::chrono_literals;

namespace {

constexpr size_t kSendBufferSize = 32 * 1024;
constexpr size_t kReceiveBufferSize = NetFrame::kHeaderSize + NetFrame::kMaxBodySize;
constexpr auto kSelectTimeout = 2000ms;
constexpr auto kSessionTimeout = 60s;

}  // namespace

GameNetImpl::GameNetImpl(NetCallback filter)
    : filter_(std::move(filter)), lastSequence_(SystemRandom::next()) {
    thread_ = std::thread(&GameNetImpl::run, this);
    engine::Scheduler::get().scheduleUpdate(this);
}

GameNetImpl::~GameNetImpl() {
    running_ = false;
    waiter_.wake();
    thread_.join();
}

void GameNetImpl::setUser(int32_t userId, uint32_t shortKey) {
    const std::lock_guard lock(mutex_);
    userId_ = userId;
    shortKey_ = shortKey;
}

NetResult GameNetImpl::request(NetCommand command, const Json::Value& json, NetCallback callback) {
    const std::lock_guard lock(mutex_);
    const NetFrame frame{command, ++lastSequence_, userId_,
                         fast_crypt(JsonUtil::toFastString(json), shortKey_)};
    const std::string bytes = frame.encode();

    const auto channel = NetConfig::cmdToChanel(command);
    ConnInfo& connection = connections_[channel];
    // A full buffer refuses the new request rather than dropping the pending bytes, whose
    // sessions would otherwise wait out the time-out for replies that can never come.
    if (connection.unsent.size() + bytes.size() > kSendBufferSize) return NetResult::Refused;

    connection.address = NetConfig::instance().servers[channel];
    connection.unsent += bytes;
    lastRequest_ = Clock::now();
    sessions_[frame.sequence] = {std::move(callback), command, lastRequest_, channel};
    waiter_.wake();
    return NetResult::Ok;
}

void GameNetImpl::update(float) {
    const std::chrono::seconds heartbeat(NetConfig::instance().heartbeatSeconds);
    if (userId_ != 0 && Clock::now() - lastRequest_ > heartbeat) {
        request(NetCommand::Heartbeat, JsonUtil::object(), {});
    }

    std::unique_lock lock(mutex_);
    const auto replies = std::exchange(replies_, {});
    lock.unlock();

    for (const SessionInfo& session : replies) {
        NetResponse response{
            .result = session.result,
            .command = session.command,
            .elapsed = std::chrono::duration<float>(Clock::now() - session.start).count(),
            .json = JsonUtil::parse(session.body).value_or(Json::Value()),
        };
        filter_(response);
        if (!response.handled) session.callback(response);
    }
}

void GameNetImpl::failSessions(NetResult result, const auto& matches) {
    for (auto entry = sessions_.begin(); entry != sessions_.end();) {
        if (!matches(entry->second)) {
            ++entry;
            continue;
        }
        replies_.emplace_back(std::move(entry->second)).result = result;
        entry = sessions_.erase(entry);
    }
}

void GameNetImpl::run() {
    while (running_) {
        std::vector<SocketWaiter::Watch> watches;
        std::unique_lock lock(mutex_);
        expireSessions();

        for (auto entry = connections_.begin(); entry != connections_.end();) {
            ConnInfo& connection = entry->second;
            if (transfer(connection)) {
                watches.push_back({&connection.socket, !connection.unsent.empty()});
                ++entry;
                continue;
            }
            failSessions(
                connection.connected ? NetResult::ConnectionLost : NetResult::CannotConnect,
                [&](const SessionInfo& each) { return each.channel == entry->first; });
            entry = connections_.erase(entry);
        }

        lock.unlock();
        waiter_.wait(watches, kSelectTimeout);
    }
}

void GameNetImpl::expireSessions() {
    const Clock::Time now = Clock::now();
    failSessions(NetResult::TimedOut,
                 [&](const SessionInfo& each) { return now - each.start > kSessionTimeout; });
}

bool GameNetImpl::transfer(ConnInfo& connection) {
    auto& [address, socket, connected, received, unsent] = connection;
    if (!socket.isOpen() && !socket.open(address.host, address.port)) return false;

    const size_t pending = unsent.size();
    if (!socket.send(unsent)) return false;
    connected |= unsent.size() < pending;

    if (!socket.receive(received, kReceiveBufferSize - received.size())) return false;

    NetFrame frame;
    FrameStatus status;
    while ((status = net_complete_func(received, frame)) == FrameStatus::Complete)
        doComplete(frame);
    // A broken stream can never be consumed, so it is dropped as lost at once instead of waiting
    // for the buffer to fill.
    return status != FrameStatus::Broken;
}

void GameNetImpl::doComplete(const NetFrame& frame) {
    SessionInfo session{.command = frame.command, .start = Clock::now()};
    if (frame.command < NetCommand::FirstPush || frame.command > NetCommand::LastPush) {
        auto entry = sessions_.extract(frame.sequence);
        if (!entry) return;
        session = std::move(entry.mapped());
    }

    session.result = static_cast<NetResult>(frame.userOrResult);
    if (session.result == NetResult::Ok) session.body = fast_crypt(frame.body, shortKey_);
    replies_.push_back(std::move(session));
}

}  // namespace vh
