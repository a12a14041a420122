// What a real-time server sends: the input is the whole stream of bytes from the server, from its
// handshake on. The client has asked one question and listens where the game listens. The server
// then closes its side, and the client must see every byte before it sees the end.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "platform/realtime/pomelo_client.h"

namespace {

using namespace std::chrono_literals;

/// The fuzzer's timer interrupts calls that wait.
template <class Call>
auto retried(const Call& call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

class Listener {
public:
    Listener() {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        const auto* raw = reinterpret_cast<sockaddr*>(&address);
        if (::bind(socket_, raw, length) != 0 || ::listen(socket_, 4) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            std::abort();
        }
        port_ = ntohs(address.sin_port);
    }

    int port() const { return port_; }

    /// Sends the bytes to the next client, closes the way out, and waits for the client to hang up.
    void serve(std::string_view bytes) const {
        const int client = retried([&] { return ::accept(socket_, nullptr, nullptr); });
        if (client < 0) std::abort();
        for (size_t sent = 0; sent < bytes.size();) {
            const ssize_t count = retried([&] {
                return ::send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            });
            if (count <= 0) break;
            sent += static_cast<size_t>(count);
        }
        ::shutdown(client, SHUT_WR);
        char sink[4096];
        while (retried([&] { return ::recv(client, sink, sizeof sink, 0); }) > 0) {
        }
        ::close(client);
    }

private:
    int socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int port_ = 0;
};

void touch(const json_t* message) {
    if (message) (void)vh::janssonText(message);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vh::fuzz::muteLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Listener server;

    vh::PomeloClient client({.handshake = 2s, .request = 2s});
    for (const char* route :
         {"push.msg", "chat.msg", "chat.alterHistory", vh::PomeloClient::kDisconnectEvent,
          vh::PomeloClient::kTimeoutEvent}) {
        client.addListener(route, touch);
    }
    client.connect("127.0.0.1", server.port());
    const vh::JanssonValue body = vh::parseJansson(R"({"channel": 1})");
    client.request("chat.chatHandler.getHistory", body.get(), touch);

    server.serve(vh::fuzz::textOf(data, size));
    client.join();
    return 0;
}
