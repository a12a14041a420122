#pragma once

#include <string>
#include <string_view>

namespace vh::test {

/// The far end of a TCP connection on a free loopback port, played by the test itself. Calls block,
/// and give up after a long while so that a broken test fails rather than hangs.
class TcpPeer {
public:
    static constexpr const char* kHost = "127.0.0.1";

    TcpPeer();
    TcpPeer(const TcpPeer&) = delete;
    ~TcpPeer();

    int port() const { return port_; }

    /// Waits for the next client, hanging up on the previous one.
    bool accept();
    void hangUp();

    /// Makes a waiting `accept` fail and refuses further clients. Safe on any thread.
    void stopListening();

    /// Fewer bytes than asked for mean that the client has gone.
    std::string read(size_t count);
    bool write(std::string_view bytes);

private:
    int listener_;
    int client_ = -1;
    int port_ = 0;
};

/// The near end of a TCP connection to a loopback port, played by the test itself. Calls block, and
/// give up after a long while.
class TcpClient {
public:
    /// Throws if nobody listens there.
    explicit TcpClient(int port);
    TcpClient(const TcpClient&) = delete;
    ~TcpClient();

    bool write(std::string_view bytes);
    /// Sends nothing more, so that the far end reads to the end of what came, but stays to listen.
    void stopSending();
    /// All that comes until the far end hangs up.
    std::string readToEnd();
    /// What comes next, however little; nothing once the far end has hung up.
    std::string readSome();
    /// Drops the connection with a reset, as a client that crashes: what the far end has not read
    /// yet is lost, and its next read fails.
    void reset();

private:
    int socket_;
};

}  // namespace vh::test
