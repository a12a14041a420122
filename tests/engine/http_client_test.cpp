/*
 * Runs HttpClient against a real socket on the same machine. A test sends a request, which travels
 * in the background, then plays the server with Listener::serve on its own thread, and finally
 * calls response() to wait for the transfer and receive the callback. The server must answer
 * before that wait, or the transfer ends by its timeout.
 */
#include "engine/services/http_client.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

/// A loopback port on which the test plays the server by hand.
class Listener {
public:
    Listener() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        // The port is left at 0, so the system picks a free one, which getsockname reads back for
        // the URL.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        // From here the system completes connections by itself, so a client can connect before
        // serve accepts, or even if it never does.
        listen(socket_, 4);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/path";
    }

    ~Listener() { close(socket_); }

    /// Reads a request up to `ending`, answers it and hangs up.
    std::string serve(const std::string& ending, const std::string& answer) const {
        const int peer = accept(socket_, nullptr, nullptr);
        std::string request;
        // Reading byte by byte stops exactly at the ending; a closed or failed connection ends the
        // loop too.
        for (char c; !request.ends_with(ending) && read(peer, &c, 1) == 1;) request += c;
        EXPECT_EQ(write(peer, answer.data(), answer.size()), ssize_t(answer.size()));
        close(peer);
        return request;
    }

    std::string url;

private:
    int socket_;
};

struct Http : testing::Test, vh::Trackable {
    void send(HttpRequest request) {
        client.send(std::move(request),
                    {this, [this](const HttpResponse& got) { responses.push_back(got); }});
    }

    // Without a new transfer this gives the latest response again. If none has arrived, the index
    // wraps round and at() throws.
    const HttpResponse& response() {
        client.waitForTransfers();
        client.dispatchResponses();
        return responses.at(responses.size() - 1);
    }

    Listener server;
    HttpClient client;
    std::vector<HttpResponse> responses;
};

TEST_F(Http, PostsBinaryBodiesWithOrderedHeadersAndCallsBackOnDispatch) {
    send({HttpMethod::Post, server.url, {"zebra:1", "apple:2"}, "a\0b\xff"s, "login"});
    const std::string request =
        server.serve("a\0b\xff"s, "HTTP/1.1 200 OK\r\nuuid: 7\r\nContent-Length: 3\r\n\r\nx\0y"s);
    EXPECT_THAT(request, testing::StartsWith("POST /path "));
    EXPECT_THAT(request, HasSubstr("zebra:1\r\napple:2\r\n"));

    // The transfer is over, but the callback waits for dispatchResponses.
    client.waitForTransfers();
    EXPECT_TRUE(responses.empty());

    EXPECT_TRUE(response().succeeded);
    EXPECT_EQ(response().tag, "login");
    EXPECT_EQ(response().body, "x\0y"s);
    EXPECT_THAT(response().headers, HasSubstr("\r\nuuid: 7\r\n"));
}

TEST_F(Http, FailuresKeepTheirStatus) {
    // A complete answer with an error status, a body of 3 bytes where 9 were promised, and a
    // hang-up before any status.
    const std::pair<std::string, int> cases[] = {
        {"HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n", 502},
        {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut", 200},
        {"", 0},
    };
    for (const auto& [answer, status] : cases) {
        send({.url = server.url});
        server.serve("\r\n\r\n", answer);
        EXPECT_FALSE(response().succeeded) << answer;
        EXPECT_EQ(response().status, status);
    }
}

TEST_F(Http, ASilentServerTimesOut) {
    client.setTimeoutForRead(0.05f);
    send({.url = server.url});
    EXPECT_FALSE(response().succeeded);
}

TEST_F(Http, AStalledTransferHoldsUpNeitherAnotherNorTheEnd) {
    const Listener silent;
    // Its destructor runs at the end of the test with the silent transfer still open, and must not
    // sit out the hour.
    HttpClient doomed;
    doomed.setTimeoutForRead(3600);
    doomed.send({.url = silent.url}, nullptr);
    doomed.send({.url = server.url}, nullptr);

    EXPECT_THAT(server.serve("\r\n\r\n", ""), HasSubstr("GET /path"));
}

}  // namespace
}  // namespace engine
