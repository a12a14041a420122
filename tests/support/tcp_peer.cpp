/*
 * Wraps blocking loopback sockets for both ends of a connection. The listening end gets its port
 * from the kernel and keeps at most one accepted client, hanging up on it before it takes the
 * next. Timeouts on the sockets turn a silent partner into a failed call or a short result.
 */
#include "support/tcp_peer.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace vh::test {

TcpPeer::TcpPeer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Accepted sockets inherit these.
    const timeval patience{.tv_sec = 60};
    const int on = 1;
    setsockopt(listener_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(listener_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    // The port is left at 0, so bind picks a free one. getsockname then writes the choice back
    // into the same address, in network byte order.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0) {
        throw std::runtime_error("Cannot listen on the loopback address");
    }
    getsockname(listener_, generic, &size);
    port_ = ntohs(address.sin_port);
}

TcpPeer::~TcpPeer() {
    hangUp();
    close(listener_);
}

bool TcpPeer::accept() {
    hangUp();
    client_ = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    return client_ >= 0;
}

void TcpPeer::hangUp() {
    // The member is set to -1 as its descriptor is closed, so a repeated call does nothing.
    if (client_ >= 0) close(std::exchange(client_, -1));
}

void TcpPeer::stopListening() {
    // Unlike close, shutdown wakes a thread that is blocked in accept, and the descriptor stays
    // reserved until the destructor closes it.
    shutdown(listener_, SHUT_RDWR);
}

std::string TcpPeer::read(size_t count) {
    std::string bytes(count, '\0');
    if (count > 0)
        bytes.resize(std::max<ssize_t>(0, recv(client_, bytes.data(), count, MSG_WAITALL)));
    return bytes;
}

bool TcpPeer::write(std::string_view bytes) {
    return send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

TcpClient::TcpClient(int port) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const timeval patience{.tv_sec = 60};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);

    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(socket_);
        throw std::runtime_error("Nobody listens on port " + std::to_string(port));
    }
}

TcpClient::~TcpClient() {
    if (socket_ >= 0) close(socket_);
}

bool TcpClient::write(std::string_view bytes) {
    return send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

void TcpClient::stopSending() {
    shutdown(socket_, SHUT_WR);
}

std::string TcpClient::readToEnd() {
    std::string bytes;
    char chunk[4096];
    for (ssize_t got; (got = recv(socket_, chunk, sizeof chunk, 0)) > 0;) bytes.append(chunk, got);
    return bytes;
}

std::string TcpClient::readSome() {
    char chunk[1 << 16];
    const ssize_t got = recv(socket_, chunk, sizeof chunk, 0);
    return std::string(chunk, static_cast<size_t>(std::max<ssize_t>(got, 0)));
}

void TcpClient::reset() {
    // With a linger time of 0, close drops unsent data and sends a reset instead of an orderly
    // end, so the option has to be set first. The -1 keeps the destructor from closing again.
    const linger now{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket_, SOL_SOCKET, SO_LINGER, &now, sizeof now);
    close(std::exchange(socket_, -1));
}

}  // namespace vh::test
