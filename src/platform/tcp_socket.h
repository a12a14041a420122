#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>

namespace vh {

/// A TCP client socket that never blocks. `SocketWaiter` does the waiting.
class TcpSocket {
public:
    TcpSocket() = default;
    TcpSocket(const TcpSocket&) = delete;
    ~TcpSocket() { close(); }

    /// Starts to connect to a dotted IPv4 address. A refusal may only show at the first transfer.
    bool open(const std::string& host, int port);
    void close();
    bool isOpen() const { return descriptor_ >= 0; }

    /// Sends what the system takes now and removes it from `pending`. False if the peer is gone.
    bool send(std::string& pending);

    /// Appends up to `limit` bytes that have arrived. False if the peer is gone.
    bool receive(std::string& into, size_t limit = 64 * 1024);

private:
    friend class SocketWaiter;

    int descriptor_ = -1;
};

/// Lets a network thread sleep until one of its sockets needs it or another thread wakes it.
class SocketWaiter {
public:
    struct Watch {
        const TcpSocket* socket;
        bool hasBytesToSend;
    };

    SocketWaiter();
    SocketWaiter(const SocketWaiter&) = delete;
    ~SocketWaiter();

    void wait(std::span<const Watch> watches, std::chrono::milliseconds atMost);

    /// Ends the current or the next `wait`. Safe on any thread.
    void wake();

private:
    int event_;
};

}  // namespace vh
