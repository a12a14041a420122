/*
 * Tests the client of the pomelo protocol in two layers: first the bytes of packages and messages,
 * then whole conversations over a local link. In most of these a `Link` joins a client to a
 * `PomeloPeer`, whose moves the test makes on its own thread while the client calls its listeners
 * on another. The listeners append to `heard`, and a test joins the client before it compares that
 * list. Its order matters: failed requests come before `disconnect`, which comes last.
 */
#include "platform/realtime/pomelo_client.h"

#include <gmock/gmock.h>

#include <future>

#include "pomelo_peer.h"

namespace vh::test {
namespace {

using namespace pomelo;
using namespace std::literals;
using testing::ElementsAre;

TEST(PomeloProtocol, WritesTheStandardBytes) {
    const Message request{MessageKind::Request, 300, "a.b", "{}"};
    // Type 4 and a length of 9 in three bytes lead the package. In the message, 0 is a request
    // with its route spelled out, and 300 is written low seven bits first: 44 with the top bit set
    // is ac, then 2. The route's letters are in hex because an `a` straight after `\x03` would be
    // read as part of that number.
    EXPECT_EQ(encodePackage(PackageType::Data, *encodeMessage(request, {})),
              "\x04\x00\x00\x09\x00\xac\x02\x03\x61\x2e\x62{}"s);
    // A notification carries no id. Flag 3 marks it as one with a coded route, and the code takes
    // two bytes, the high one first.
    EXPECT_EQ(encodeMessage({MessageKind::Notify, 0, "a.b", "{}"}, {{"a.b", 0x0102}}),
              "\x03\x01\x02{}"s);
    // The length of a route has one byte, so 255 letters is the most that fits.
    EXPECT_FALSE(encodeMessage({MessageKind::Notify, 0, std::string(256, 'r'), "{}"}, {}));
}

TEST(PomeloProtocol, RefusesDamagedMessages) {
    // In order: nothing at all, an unknown kind, an id that breaks off, an id too long for 32
    // bits, a route of 9 letters with only 5 there, half a route code, and code 9, which the table
    // lacks.
    for (const std::string& bytes : {""s, "\x08"s, "\x04\x80"s, "\x04\xff\xff\xff\xff\xff\x01"s,
                                     "\x06\x09short"s, "\x07\x00"s, "\x07\x00\x09{}"s}) {
        EXPECT_FALSE(decodeMessage(bytes, {{"a.b", 1}})) << testing::PrintToString(bytes);
    }
}

/// A client on its way to the peer. `heard` may be read once the client is joined.
struct Link {
    explicit Link(PomeloClient::Timeouts timeouts = {}) : client(timeouts) {
        // The listeners are in place before the connection starts, so no early event is missed.
        for (const std::string event : {"chat.msg", "timeout", "disconnect"}) {
            client.addListener(event, record(event));
        }
        client.connect(peer.kHost, peer.port());
        peer.accept();
    }

    PomeloClient::Listener record(const std::string& name) {
        return [this, name](const json_t* json) { heard.push_back(name + janssonText(json)); };
    }

    // Declared before the client and so destroyed after it, since the client's listeners write
    // here.
    std::vector<std::string> heard;
    PomeloPeer peer;
    PomeloClient client;
};

TEST(PomeloClient, TalksInSplitAndJoinedPacketsWithCodedRoutes) {
    const RouteCodes codes{{"chat.send", 7}, {"chat.msg", 8}};
    Link link;
    link.client.request("chat.send", parseJansson(R"({"n":1})").get(), link.record("first"));
    link.client.request("other", nullptr, link.record("second"));
    link.client.notify("typing", nullptr);

    ASSERT_TRUE(link.peer.shakeHands(R"({"dict":{"chat.send":7,"chat.msg":8}})"));
    // Flag 1 is a request with a coded route, then come id 1 and code 7 in two bytes. The request
    // was made before the handshake, yet it uses the code that only the handshake's answer
    // supplied.
    EXPECT_EQ(link.peer.readPackage()->body, "\x01\x01\x00\x07{\"n\":1}"s);
    EXPECT_EQ(link.peer.readMessage(), (Message{MessageKind::Request, 2, "other", "{}"}));
    EXPECT_EQ(link.peer.readMessage(), (Message{MessageKind::Notify, 0, "typing", "{}"}));
    EXPECT_EQ(link.client.state(), PomeloClient::State::Working);

    // The answers come in reverse: request 2 first, byte by byte, then a push and answer 1 in one
    // write. The client has to put packages together, take them apart and match answers by id.
    for (const char byte : PomeloPeer::response(2, "[2]")) link.peer.write({&byte, 1});
    link.peer.write(PomeloPeer::push("chat.msg", "[3]", codes) + PomeloPeer::response(1, "[1]"));
    link.peer.hangUp();

    link.client.join();
    EXPECT_THAT(link.heard, ElementsAre("second[2]", "chat.msg[3]", "first[1]", "disconnect"));
}

TEST(PomeloClient, GarbageOrAKickClosesFailsThePendingRequestsAndIsLogged) {
    for (const auto& [bytes, line] :
         {std::pair{"HTTP/1.1 400"s, "bytes of no protocol"},
          std::pair{encodePackage(PackageType::Kick), "kicked this client"},
          std::pair{PomeloPeer::push("uncoded", "{}", {{"uncoded", 3}}), "cannot be read"},
          std::pair{encodePackage(PackageType::HandshakeAck), "type 2 out of turn"}}) {
        // Built before the link, so the client is gone before the earlier log sink returns.
        LogRecord log;
        Link link;
        link.client.request("a.b", nullptr, link.record("failed"));
        ASSERT_TRUE(link.peer.shakeHands());
        link.peer.write(bytes);

        link.client.join();
        EXPECT_THAT(link.heard, ElementsAre("failed", "disconnect"));
        EXPECT_FALSE(link.client.request("a.b", nullptr));
        EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr(line)));
    }
}

TEST(PomeloClient, AMessageThatIsNotJsonIsLoggedAndDroppedWithoutTheLink) {
    LogRecord log;
    Link link;
    link.client.request("a.b", nullptr, link.record("failed"));
    link.client.request("a.c", nullptr, link.record("answered"));
    ASSERT_TRUE(link.peer.shakeHands());
    link.peer.readMessage();
    link.peer.readMessage();

    // Such as a server with protobuf bodies sends: all in one read.
    link.peer.write(PomeloPeer::push("chat.msg", "\x0a\x03xyz") + PomeloPeer::response(1, "\x08") +
                    PomeloPeer::push("chat.msg", "[3]") + PomeloPeer::response(2, "[2]"));
    link.peer.hangUp();

    link.client.join();
    EXPECT_THAT(link.heard, ElementsAre("failed", "chat.msg[3]", "answered[2]", "disconnect"));
    EXPECT_THAT(log.lines,
                testing::IsSupersetOf({testing::HasSubstr("message on chat.msg is not JSON"),
                                       testing::HasSubstr("answer to request 1 is not JSON")}));
}

TEST(PomeloClient, AKickIsLoggedWithItsReasonEvenBeforeTheHandshakesAnswer) {
    struct Kick {
        bool handshakeAnswered;
        std::string body;
        std::string line;
    };
    for (const auto& [handshakeAnswered, body, line] :
         {Kick{true, R"({"reason":"logged in elsewhere"})",
               "kicked this client: logged in elsewhere"},
          Kick{true, "maintenance", "kicked this client: maintenance"},
          Kick{true, "", "kicked this client: no reason"},
          Kick{false, R"({"reason":"server full"})", "kicked this client: server full"}}) {
        LogRecord log;
        Link link;
        // In the last case the peer reads the client's handshake but kicks instead of answering
        // it.
        ASSERT_TRUE(handshakeAnswered ? link.peer.shakeHands()
                                      : link.peer.readPackage().has_value());
        link.peer.write(encodePackage(PackageType::Kick, body));

        link.client.join();
        EXPECT_THAT(link.heard, ElementsAre("disconnect"));
        EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr(line)));
    }
}

TEST(PomeloClient, RefusedOrUnansweredHandshakeCloses) {
    for (const auto& [answer, line] :
         {std::pair{R"({"code":501})"s, "refused the handshake with code 501"},
          std::pair{"busy"s, "refused the handshake with code none"}}) {
        LogRecord log;
        Link refused;
        refused.peer.write(encodePackage(PackageType::Handshake, answer));
        refused.client.join();
        EXPECT_THAT(refused.heard, ElementsAre("disconnect"));
        EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr(line)));
    }

    Link ignored({.handshake = 1ms});
    ignored.client.join();
    EXPECT_THAT(ignored.heard, ElementsAre("timeout", "disconnect"));
}

TEST(PomeloClient, AnswersHeartbeatsAndTimesOutWhenTheyStop) {
    Link link;
    ASSERT_TRUE(link.peer.shakeHands(R"({"heartbeat":0.5})"));
    // The client sends the first heartbeat unasked. After the second the peer keeps silent, and
    // the timeout follows.
    EXPECT_EQ(link.peer.readPackage().value().type, PackageType::Heartbeat);
    link.peer.write(encodePackage(PackageType::Heartbeat));
    EXPECT_EQ(link.peer.readPackage().value().type, PackageType::Heartbeat);

    link.client.join();
    EXPECT_THAT(link.heard, ElementsAre("timeout", "disconnect"));
}

TEST(PomeloClient, UnansweredRequestFailsAndItsHandlerMayDestroyTheClient) {
    PomeloPeer peer;
    auto client = std::make_unique<PomeloClient>(PomeloClient::Timeouts{.request = 1ms});
    client->connect(peer.kHost, peer.port());
    ASSERT_TRUE(peer.accept() && peer.shakeHands());

    std::promise<std::unique_ptr<PomeloClient>> handOver;
    // The shared pointer makes the capture copyable, which a future by itself is not.
    const auto owner =
        std::make_shared<std::future<std::unique_ptr<PomeloClient>>>(handOver.get_future());
    const auto destroyed = std::make_shared<std::promise<void>>();
    auto done = destroyed->get_future();
    client->request("a.b", nullptr, [owner, destroyed](const json_t* reply) {
        EXPECT_EQ(reply, nullptr);
        // Waits until the test has handed the client over. That happens after `request` has
        // returned, so the client is not destroyed while the test is still inside one of its
        // methods.
        owner->get().reset();
        destroyed->set_value();
    });
    handOver.set_value(std::move(client));

    EXPECT_EQ(done.wait_for(1min), std::future_status::ready);
}

}  // namespace
}  // namespace vh::test
