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

}  // namespace vh::test
