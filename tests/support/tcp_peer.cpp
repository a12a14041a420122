#include "support/tcp_peer.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vh::test {

TcpPeer::TcpPeer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Accepted sockets inherit these.
    const timeval patience{.tv_sec = 60};
    const int on = 1;
    setsockopt(listener_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(listener_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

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
    if (client_ >= 0) close(std::exchange(client_, -1));
}

void TcpPeer::stopListening() {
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

}  // namespace vh::test
