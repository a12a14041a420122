/*
 * Wraps non-blocking IPv4 sockets and the `poll` that waits for them. After `open`, a thread
 * alternates `wait` with attempts to send and receive, and an attempt that would have to block
 * counts as success. `wait` does not report which socket is ready, so callers simply try their
 * transfers again.
 */
#include "platform/tcp_socket.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

namespace vh {
namespace {

bool shouldTryLater() {
    return errno == EAGAIN || errno == EINTR;
}

}  // namespace

bool TcpSocket::open(const std::string& host, int port) {
    close();

    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    if (port <= 0 || port > UINT16_MAX) return false;
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) return false;

    descriptor_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (!isOpen()) return false;

    const int on = 1;
    setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    const int result = connect(descriptor_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // A non-blocking connect normally ends in EINPROGRESS and goes on in the background.
    if (result != 0 && errno != EINPROGRESS) close();
    return isOpen();
}

void TcpSocket::close() {
    if (isOpen()) ::close(std::exchange(descriptor_, -1));
}

bool TcpSocket::send(std::string& pending) {
    if (pending.empty()) return true;

    // MSG_NOSIGNAL turns the SIGPIPE of a closed connection into an error code.
    const ssize_t sent = ::send(descriptor_, pending.data(), pending.size(), MSG_NOSIGNAL);
    if (sent < 0) return shouldTryLater();

    pending.erase(0, sent);
    return true;
}

bool TcpSocket::receive(std::string& into, size_t limit) {
    const size_t before = into.size();
    into.resize(before + limit);

    const ssize_t received = recv(descriptor_, into.data() + before, limit, 0);
    // 0 means that the peer closed its side. `errno` is read before the resize below can change
    // it.
    const bool alive = received > 0 || (received < 0 && shouldTryLater());
    into.resize(before + std::max<ssize_t>(received, 0));
    return alive;
}

SocketWaiter::SocketWaiter() : event_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

SocketWaiter::~SocketWaiter() {
    close(event_);
}

void SocketWaiter::wait(std::span<const Watch> watches, std::chrono::milliseconds atMost) {
    std::vector<pollfd> descriptors{{event_, POLLIN, 0}};
    for (const auto& [socket, hasBytesToSend] : watches) {
        // Asking for POLLOUT with nothing to send would end the wait at once whenever the socket
        // is writable.
        const short events = hasBytesToSend ? POLLIN | POLLOUT : POLLIN;
        descriptors.push_back({socket->descriptor_, events, 0});
    }
    // `poll` takes a negative timeout as for ever, so it is raised to 0.
    poll(descriptors.data(), descriptors.size(), std::max(0, static_cast<int>(atMost.count())));

    eventfd_t wakes = 0;
    // Reading resets the counter, so several wakes end one wait.
    eventfd_read(event_, &wakes);
}

void SocketWaiter::wake() {
    eventfd_write(event_, 1);
}

}  // namespace vh
