/*
 * Tests the connector against two local peers: a gate, which is asked for an address, and the
 * server at that address, which is sent the token. An attempt runs in the background while the
 * test plays both peers, so the usual order is to start it, answer the gate, answer the server and
 * wait until `isConnecting` is false. Observers count what they are told: a connection once both
 * have answered, and nothing for an attempt that failed.
 */
#include "core/realtime/pvp_connector.h"

#include <gmock/gmock.h>

#include "platform/realtime/pomelo_client.h"
#include "pomelo_peer.h"

namespace vh::test {
namespace {

struct Observer : PvPobserver {
    void connectPvP(const std::shared_ptr<PomeloClient>& client) override {
        client->addListener("chat.msg", [this](const json_t*) { ++pushes; });
        client->request("chat.history", nullptr);
        ++connects;
    }
    void disconnectPvP() override { ++disconnects; }

    // Atomic because other threads count while the test's thread reads.
    std::atomic<int> connects = 0;
    std::atomic<int> disconnects = 0;
    std::atomic<int> pushes = 0;
};

struct PvPconnectorTest : testing::Test {
    // `error` is inserted as raw JSON. The `.7` makes the port a fraction such as 4000.7, from
    // which the connector has to use 4000; rounding would give 4001, which is not the server's
    // port.
    std::string gateAnswer(const std::string& error = "null") const {
        return R"({"err":)" + error + R"(,"data":{"host":"127.0.0.1","port":)" +
               std::to_string(server.port()) + ".7}}";
    }

    void waitForAttempt() {
        while (connector.isConnecting()) std::this_thread::yield();
    }

    PomeloPeer gate;
    PomeloPeer server;
    PvPLogin login{gate.kHost, gate.port(), "secret"};
    Observer observer;
    Observer latecomer;
    // Declared last, so it is destroyed first, while the observers it was given still exist.
    PvPconnector connector;
};

TEST_F(PvPconnectorTest, AsksTheGateThenEntersWithTheToken) {
    connector.addListener(&observer);
    connector.connectInBackground(login);

    ASSERT_TRUE(gate.accept());
    EXPECT_EQ(gate.answerFirstRequest(gateAnswer())->route, "gate.gateHandler.getConnector");
    ASSERT_TRUE(server.accept());
    EXPECT_EQ(server.answerFirstRequest("{}")->json, R"({"token":"secret"})");
    waitForAttempt();
    EXPECT_EQ(observer.connects, 1);

    // Once connected, an empty login leaves the connection as it is, and a listener added late is
    // told at once.
    connector.getConnector({});
    connector.addListener(&latecomer);
    EXPECT_TRUE(connector.isConnected());
    EXPECT_EQ(latecomer.connects, 1);

    connector.destoryClient();
    EXPECT_FALSE(connector.isConnected());
    EXPECT_EQ(observer.disconnects, 1);
}

TEST_F(PvPconnectorTest, FailedAttemptsTellNobody) {
    LogRecord log;
    connector.addListener(&observer);

    connector.connectInBackground(login);
    ASSERT_TRUE(gate.accept() && gate.answerFirstRequest(gateAnswer(R"("full")")));
    waitForAttempt();

    // A gate that gives the address at the top of its answer.
    const std::string flat =
        R"({"code":200,"host":"127.0.0.1","port":)" + std::to_string(server.port()) + "}";
    connector.connectInBackground(login);
    ASSERT_TRUE(gate.accept() && gate.answerFirstRequest(flat));
    waitForAttempt();
    EXPECT_THAT(log.lines,
                testing::Contains(testing::HasSubstr("gate's answer has no \"data\": " + flat)));

    connector.connectInBackground(login);
    ASSERT_TRUE(gate.accept() && gate.answerFirstRequest(gateAnswer()));
    // This server takes the token but hangs up without an answer, so the attempt fails at its last
    // step.
    ASSERT_TRUE(server.accept() && server.shakeHands() && server.readMessage());
    server.hangUp();
    waitForAttempt();

    gate.stopListening();
    // Unlike the background call, this one is followed by no wait: the attempt is over when it
    // returns.
    connector.getConnector(login);

    EXPECT_FALSE(connector.isConnected());
    EXPECT_EQ(observer.connects + observer.disconnects, 0);
}

TEST_F(PvPconnectorTest, AGateAnswerThatNamesNoConnectorIsLogged) {
    const std::string port = std::to_string(server.port());
    const std::string noPort = R"(has no "port" from 1 to 65535)";
    // The last port is the real one plus 65536. Cut to 16 bits, 69536 would become 4000 again and
    // reach the server, so the range has to be checked on the full number.
    const std::pair<std::string, std::string> answers[] = {
        {R"({"err":"full","data":{"host":"127.0.0.1","port":)" + port + "}}", "is a refusal"},
        {R"({"code":200,"data":null})", R"(has no "data")"},
        {R"({"code":200,"data":"127.0.0.1:)" + port + R"("})", R"(has no "data")"},
        {R"({"data":{"ip":"127.0.0.1","port":)" + port + "}}", R"(has no "host")"},
        {R"({"data":{"host":"127.0.0.1"}})", noPort},
        {R"({"data":{"host":"127.0.0.1","port":")" + port + R"("}})", noPort},
        {R"({"data":{"host":"127.0.0.1","port":)" + std::to_string(server.port() + 65536) + "}}",
         noPort},
    };
    for (const auto& [answer, why] : answers) {
        LogRecord log;
        connector.connectInBackground(login);
        ASSERT_TRUE(gate.accept() && gate.answerFirstRequest(answer));
        waitForAttempt();

        EXPECT_FALSE(connector.isConnected());
        EXPECT_THAT(log.lines,
                    testing::Contains(testing::HasSubstr("gate's answer " + why + ": " + answer)));
    }
}

TEST_F(PvPconnectorTest, MayBeDestroyedAtAnyMomentOfConnectingAndPushing) {
    // Both threads end when `accept` fails, which the `stopListening` calls at the end bring
    // about. Without them the `jthread` destructors would wait for ever.
    const std::jthread gateThread([&] {
        while (gate.accept()) gate.answerFirstRequest(gateAnswer());
    });
    const std::jthread serverThread([&] {
        while (server.accept()) {
            // No request means that the client was cut short; the next `accept` takes a later
            // round.
            if (!server.answerFirstRequest("{}")) continue;
            while (server.write(PomeloPeer::push("chat.msg", "{}"))) continue;
        }
    });

    connector.addListener(&observer);
    for (int round = 0; round < 120; ++round) {
        const int pushesBefore = observer.pushes;
        connector.connectInBackground(login);

        // Every fourth round goes all the way; the others are cut short ever later.
        while (round % 4 == 0 && observer.pushes == pushesBefore) std::this_thread::yield();
        // Round 3 makes at most 3 turns and round 119 at most 119, so the cut moves through the
        // attempt, while the list of listeners keeps changing under it.
        for (int turn = 0; turn < round && connector.isConnecting(); ++turn) {
            connector.addListener(&latecomer);
            connector.removeListener(&latecomer);
        }

        connector.destoryClient();
        waitForAttempt();
        EXPECT_FALSE(connector.isConnected());
    }
    // Rounds 0, 4 and so on up to 116 wait for a push, which makes 30 full connections. A round
    // that is cut short may still add one.
    EXPECT_GE(observer.connects, 30);

    gate.stopListening();
    server.stopListening();
}

}  // namespace
}  // namespace vh::test
