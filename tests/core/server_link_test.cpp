// The request layer and the real local server, each a check on the other.

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "core/app_config.h"
#include "core/core_fixture.h"
#include "core/event_util.h"
#include "core/login_state.h"
#include "core/my_protocal.h"
#include "core/net/asynch_manager.h"
#include "core/net/http_config.h"
#include "core/net/http_manager.h"
#include "core/net/request.h"
#include "core/realtime/pvp_connector.h"
#include "core/shared_map_manager.h"
#include "engine/services/http_client.h"
#include "platform/realtime/pomelo_client.h"
#include "platform/realtime/pomelo_protocol.h"
#include "support/local_server.h"
#include "support/second_player.h"
#include "support/tcp_peer.h"
#include "util/hstring.h"

namespace vh::test {
namespace {

using Fault = LocalGameServer::Fault;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using namespace std::chrono_literals;

/// Opens a connection to the port for each request at once, sends it, and reads until the server
/// hangs up or `isWhole` says that the answer is all there. Gives the answers in the requests'
/// order: a connection that the server never took gives an empty one.
std::vector<std::string> sendAtOnce(int port, const std::vector<std::string>& requests,
                                    const std::function<bool(const std::string&)>& isWhole) {
    const int count = static_cast<int>(requests.size());
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::vector<pollfd> links;
    for (int i = 0; i < count; ++i) {
        const int link = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        links.push_back({link, POLLOUT, 0});
    }

    std::vector<std::string> answers(count);
    std::vector<size_t> sent(count);
    int open = count;
    const auto finish = [&](pollfd& link) {
        close(std::exchange(link.fd, -1));
        --open;
    };
    while (open > 0 && std::chrono::steady_clock::now() < deadline) {
        poll(links.data(), links.size(), 100);
        for (int i = 0; i < count; ++i) {
            pollfd& link = links[i];
            if (link.fd < 0 || !link.revents) continue;

            if (link.events == POLLOUT) {
                const std::string& bytes = requests[i];
                const ssize_t got =
                    send(link.fd, bytes.data() + sent[i], bytes.size() - sent[i], MSG_NOSIGNAL);
                if (got < 0 && errno != EAGAIN) finish(link);
                if (got > 0 && (sent[i] += got) == bytes.size()) link.events = POLLIN;
                continue;
            }
            char chunk[4096];
            const ssize_t got = recv(link.fd, chunk, sizeof chunk, 0);
            if (got > 0) answers[i].append(chunk, got);
            if (got == 0 || (got < 0 && errno != EAGAIN) || isWhole(answers[i])) finish(link);
        }
    }
    for (pollfd& link : links) {
        if (link.fd >= 0) finish(link);
    }
    return answers;
}

/// The same with every other request sent to the second port, at the same time.
std::vector<std::string> sendAtOnce(int port, int otherPort,
                                    const std::vector<std::string>& requests) {
    std::vector<std::string> halves[2];
    for (size_t i = 0; i < requests.size(); ++i) halves[i % 2].push_back(requests[i]);
    const auto untilHangUp = [](const std::string&) { return false; };
    auto other = std::async(std::launch::async,
                            [&] { return sendAtOnce(otherPort, halves[1], untilHangUp); });
    const std::vector<std::string> answers[2] = {sendAtOnce(port, halves[0], untilHangUp),
                                                 other.get()};

    std::vector<std::string> all;
    for (size_t i = 0; i < requests.size(); ++i) all.push_back(answers[i % 2][i / 2]);
    return all;
}

/// The JSON that follows an HTTP answer's headers.
Json::Value bodyOf(const std::string& answer) {
    const size_t start = answer.find("\r\n\r\n");
    return JsonUtil::GetJsonFromString(start == std::string::npos ? "" : answer.substr(start + 4));
}

/// A plain HTTP request with that body, as the game sends it. Its header may count bytes that the
/// body does not have.
std::string framed(const std::string& body, size_t missingBytes = 0) {
    return HString::format(
               "POST /VarnhollowServer_PHP/Connection/userRequest.php HTTP/1.1\r\n"
               "Host: 127.0.0.1\r\ntimestamp: 0\r\nuuid: \r\nencrypted: 0\r\n"
               "Content-Length: %d\r\n\r\n",
               static_cast<int>(body.size() + missingBytes)) +
           body;
}

class ServerLink : public CoreTest {
protected:
    explicit ServerLink(const std::string& account = "new", bool keepLog = false)
        : server({.account = account,
                  .extraFeatures = sourceDir() + "/tests/core/probe",
                  .keepLog = keepLog}) {
        HttpConfig::sharedHttpConfig()->setChangeServerAddr(true, "127.0.0.1", server.httpPort());
        http.hooks().showRetryBox = [this](auto, auto, auto answer) { retryBox = answer; };
        http.hooks().showMessageBox = [this](auto, auto, auto close) { messageBox = close; };

        server.keepRequests();
        enterScene(SceneType::Map);
        logIn();
        server.takeRequests();
    }

    void logIn() {
        Request::anonymous(NetParams::kAccountLogin)
            .set(NetParams::kDeviceId, "phone")
            .tag(HttpManager::c2s_login_msg_tag2)
            .send({this, [this](const Reply& reply) { loginReply = reply; }});
        settle();

        login.setPlayerId(JsonUtil::getInt(loginReply, NetParams::kPlayerId));
        login.setSessionID(JsonUtil::getString(loginReply, "session_id"));
    }

    /// Runs until no request is in flight, and one frame more for a change of scene.
    void settle() {
        while (http.isWaitMSG()) {
            engine::HttpClient::instance().waitForTransfers();
            engine::HttpClient::instance().dispatchResponses();
        }
        runFrames();
    }

    /// Sends a request built before as one of the login that stands now: each refusal above ends
    /// the login in which it came, and what that login built goes nowhere afterwards.
    void sendAsBuiltNow(const Request& request) {
        http.onHttpRequest({request.body()[NetParams::kReqCode].asString(),
                            JsonUtil::toStyledString(request.body())});
    }

    ReplyCallback record() {
        return {this, [this](const Reply& reply) { counts.push_back(reply.get<int>("counter")); }};
    }

    int storedCount() { return JsonUtil::getInt(server.account(login.getPlayerId()), "counter"); }

    /// The text left for the login scene, which must be where the game has gone.
    std::string takeError() {
        settle();
        EXPECT_EQ(scenes().getCurrentSceneType(), SceneType::Login);
        // The login scene has ended the login; the server still takes its token, and the test
        // goes on with it as the game would with the token of its next login.
        login.setSessionID(std::string(login.getSessionID()));
        return blackboard().getAndRemoveValue<std::string>(MyProtocal::kMsgErr);
    }

    /// A plain HTTP request as the game sends it, with the player's token. Its header may count
    /// bytes that the body does not have.
    std::string plainRequest(const std::string& name, size_t missingBytes = 0,
                             Json::Value body = Json::objectValue) const {
        body[NetParams::kReqCode] = name;
        body[NetParams::kAuthInfo] = login.getSessionID();
        body[NetParams::kPlayerId] = login.getPlayerId();
        return framed(JsonUtil::toFastString(body), missingBytes);
    }

    PvPLogin realtimeLogin() const {
        const Json::Value& gate = loginReply["pvp_server"];
        return {gate["host"].asString(), gate["port"].asInt(), login.getSessionID()};
    }

    LocalGameServer server;
    HttpManager& http = *HttpManager::sharedHttpManager();
    LoginState& login = LoginState::instance();

    Json::Value loginReply;
    std::vector<int> counts;
    Callback<void(bool)> retryBox;
    Callback<void()> messageBox;
};

TEST_F(ServerLink, CarriesEncipheredAndPlainBodiesAndTheClock) {
    const std::string text = "Zoë " + std::string(5000, 'x');
    const ReplyCallback check(this, [&](const Reply& reply) {
        EXPECT_EQ(reply.get<std::string>("echo"), text);
        counts.push_back(reply.code());
    });
    const int before = getServerTimeInSec();
    server.advanceClock(86400);

    Request("Count").set("echo", text).send(check);
    Request("Count").set("echo", text).plain().send(check);
    settle();

    EXPECT_THAT(counts, ElementsAre(1, 1));
    EXPECT_GE(getServerTimeInSec(), before + 86400);
    const Json::Value seen = server.takeRequests();
    EXPECT_EQ(seen[0]["encrypted"], true);
    EXPECT_EQ(seen[1]["encrypted"], false);
}

TEST_F(ServerLink, KeepsOneRequestInFlight) {
    int sent = 0;
    engine::HttpClient::instance().setInterceptor([&](auto, const auto&) {
        ++sent;
        return false;
    });
    server.spoilNextReply(Fault::Late);

    Request("Count").send(record());
    Request("Count", {{"by", 10}}).send(record());
    runFrames(30);
    EXPECT_EQ(sent, 1);

    server.releaseLateReply();
    settle();
    EXPECT_THAT(counts, ElementsAre(1, 11));
}

TEST_F(ServerLink, ARetryKeepsItsUuidAndIsAppliedAndAnsweredOnce) {
    server.spoilNextReply(Fault::Dropped);
    server.spoilNextReply(Fault::Dropped);
    const std::string uuid = Request("Count").send(record());

    for (int attempt = 0; attempt < 2; ++attempt) {
        settle();
        ASSERT_TRUE(retryBox);
        std::exchange(retryBox, {})(true);
    }
    settle();

    EXPECT_THAT(counts, ElementsAre(1));
    EXPECT_EQ(storedCount(), 1);
    const Json::Value seen = server.takeRequests();
    ASSERT_EQ(seen.size(), 3u);
    for (const Json::Value& request : seen) EXPECT_EQ(request["uuid"], uuid);
}

// The server believes the time that a request says failed transfers kept it only back to the
// login's last request that said nothing kept, the login itself first: the game sends one at a
// time, so it cannot have held one longer than the server has not heard from it plainly.
TEST_F(ServerLink, AKeptTimeIsBelievedBackToTheLoginsLastPlainRequest) {
    constexpr int kLogin = 1'800'000'000;
    server.setClock(kLogin);
    logIn();
    const auto believed = [&](int at, std::optional<int> claimed) {
        server.setClock(at);
        std::string request = plainRequest("HeldBack");
        if (claimed) {
            request.insert(request.find("Content-Length"),
                           HString::format("kept: %d\r\n", *claimed));
        }
        TcpClient client(server.httpPort());
        client.write(request);
        return bodyOf(client.readToEnd())["kept"].asInt();
    };
    const struct {
        int at;
        std::optional<int> claimed;
        int believed;
        const char* what;
    } cases[] = {
        {kLogin + 30, 20, 20, "a time within the login's"},
        {kLogin + 30, 45, 30, "a time before the login, cut to it"},
        {kLogin + 40, 45, 40, "a kept request, which the server does not count as plain"},
        {kLogin + 50, std::nullopt, 0, "a request that says nothing, judged at its arrival"},
        {kLogin + 60, 45, 10, "a time before the last plain request, cut to it"},
        {kLogin + 70, 0, 0, "nothing kept"},
        {kLogin + 75, 45, 5, "a time before that request, which was plain too"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(believed(each.at, each.claimed), each.believed) << each.what;
    }

    // A kept time never reaches behind a new login, though the last request of the login before
    // it came long after this one's last plain request.
    server.setClock(kLogin + 200);
    logIn();
    EXPECT_EQ(believed(kLogin + 210, 100), 10);
}

// A request that a failed transfer kept back while the retry box stood tells the server how long,
// in whole seconds rounded up, and so does the one queued behind it; the server believes them.
TEST_F(ServerLink, ARetriedRequestTellsHowLongItWasKept) {
    int attempts = 0;
    engine::HttpClient& client = engine::HttpClient::instance();
    client.setInterceptor([&](engine::HttpRequestId id, const auto&) {
        if (attempts++ > 0) return false;
        client.complete(id, {.status = 0});
        return true;
    });
    server.setClock(getServerTimeInSec() + 1);
    Request("Count").send();
    Request("HeldBack").send({this, [&](const Reply& reply) {
                                  counts.push_back(reply.get<int>("kept"));
                              }});
    settle();
    ASSERT_TRUE(retryBox);
    login.setServerTime(login.getServerTime() + 40.5);
    server.advanceClock(40);
    std::exchange(retryBox, {})(true);
    settle();

    const Json::Value seen = server.takeRequests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0]["kept"], 41);
    EXPECT_EQ(seen[1]["kept"], 41);
    EXPECT_THAT(counts, ElementsAre(41));
}

TEST_F(ServerLink, RepliesKeptForRetriesStayWithinTheirBytes) {
    // Each reply echoes a megabyte, of which the newest few fit in what is kept of a player's.
    const std::string echo(1 << 20, 'x');
    const auto sendKept = [&](const std::string& uuid) {
        std::string request = plainRequest("Count", 0, JsonUtil::object({{"echo", echo}}));
        request.replace(request.find("uuid: \r\n"), 8, "uuid: " + uuid + "\r\n");
        TcpClient client(server.httpPort());
        client.write(request);
        return bodyOf(client.readToEnd())["counter"].asInt();
    };
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(sendKept("large-" + std::to_string(i)), i);

    TcpClient client(server.httpPort());
    client.write(plainRequest("KeptReplies"));
    const int kept = bodyOf(client.readToEnd())["bytes"].asInt();
    EXPECT_GE(kept, 3 << 20);
    EXPECT_LE(kept, 4 << 20);
    // The newest is answered again as it was; the oldest has gone, and is applied anew.
    EXPECT_EQ(sendKept("large-8"), 8);
    EXPECT_EQ(sendKept("large-1"), 9);
}

TEST_F(ServerLink, GivingUpReturnsToTheLoginWithoutAnError) {
    server.spoilNextReply(Fault::Dropped);
    Request("Count").send(record());
    settle();

    retryBox(false);
    EXPECT_EQ(takeError(), "");
    EXPECT_EQ(logouts, 1);
}

TEST_F(ServerLink, ABadGatewayEndsTheApplication) {
    server.spoilNextReply(Fault::BadGateway);
    Request("Count").send(record());
    Request("Count").send(record());
    settle();

    EXPECT_FALSE(retryBox);
    EXPECT_FALSE(exited);
    messageBox();
    EXPECT_TRUE(exited);
    EXPECT_EQ(storedCount(), 0);
}

// The answered request is done with, and what the login queued behind it still reaches the server,
// once, though its reply reaches nobody now.
TEST_F(ServerLink, ARefusalOrGarbageEndsTheLoginAndTheQueueStillGoes) {
    for (const auto& [fault, error] : {std::pair{Fault::Negative, "\"ack_code\" : -1"},
                                       std::pair{Fault::Garbage, "<b>Fatal error</b>"}}) {
        enterScene(SceneType::Map);
        server.spoilNextReply(fault);
        Request("Count").send(record());
        Request("Count").send(record());

        EXPECT_THAT(takeError(), HasSubstr(error));
        settle();
    }
    EXPECT_THAT(counts, ElementsAre());
    EXPECT_EQ(storedCount(), 2);
}

TEST_F(ServerLink, TheServerStoresNothingOfARequestThatItRefuses) {
    const auto ops = [] { return Request("CountOps").addOperation({{"op", 0}, {"num", 5}}); };
    const std::pair<Request, int> cases[] = {
        {Request("Count").set(NetParams::kAuthInfo, "forged"), -3},
        {Request("Count").set(NetParams::kPlayerId, 1), -3},
        {Request("Count").set("by", "many"), -1},
        {ops().addOperation({{"op", 1}}), -1},
        {ops().addOperation({{"op", 9}}), -2},
        {Request("Unheard"), -2},
    };

    for (const auto& [request, code] : cases) {
        sendAsBuiltNow(request);
        EXPECT_EQ(JsonUtil::GetJsonFromString(takeError())[NetParams::kAckCode], code);
    }
    EXPECT_EQ(server.takeDefects().size(), 2u);

    Request("Count", {{"by", 5000}}).send({this, [&](Reply reply) { counts = {reply.code()}; }});
    settle();
    EXPECT_THAT(counts, ElementsAre(7));
    EXPECT_EQ(storedCount(), 0);
}

TEST_F(ServerLink, TheServerAnswersABodyThatItCannotRead) {
    http.onHttpRequest({"broken", "{\"req_code\": "});
    EXPECT_THAT(takeError(), HasSubstr("not JSON"));

    APPConfig::_instance.signPhrase = "another phrase";
    Request("Count").send(record());
    settle();
    EXPECT_THAT(counts, ElementsAre());
    EXPECT_EQ(storedCount(), 0);
}

/// Sends "Keep" with its "value" written as `number`, which may be what no JSON writer writes.
void sendToKeep(const std::string& number) {
    std::string body = JsonUtil::toStyledString(Request("Keep", {{"value", "?"}}).body());
    body.replace(body.find("\"?\""), 3, number);
    HttpManager::sharedHttpManager()->onHttpRequest({"Keep", body});
}

TEST_F(ServerLink, ANumberThatIsNotFiniteIsRefusedAndTheLoginStillReads) {
    const std::string numbers[] = {"NaN",   "Infinity", "-Infinity",
                                   "1e999", "-1e999",   std::string(400, '9')};
    Request("Keep", {{"value", 5}}).send();
    for (const std::string& number : numbers) {
        sendToKeep(number);
        const Json::Value refusal = JsonUtil::GetJsonFromString(takeError());
        EXPECT_EQ(refusal[NetParams::kAckCode], -1) << number;
        EXPECT_THAT(refusal["error"].asString(), HasSubstr("not finite")) << number;
    }
    EXPECT_EQ(server.account(login.getPlayerId())["kept"], 5);

    loginReply = Json::nullValue;
    logIn();
    EXPECT_EQ(loginReply["probe"]["kept"], 5);
}

TEST_F(ServerLink, AnInfinityThatAHandlerWorksOutIsKeptNowhere) {
    Request("Keep", {{"value", 5}}).send();
    for (const bool told : {false, true}) {  // In the account, then in the kept reply only.
        Request("Keep", {{"value", 1e308}, {"times", 10}, {"told", told}}).send();
        EXPECT_EQ(JsonUtil::GetJsonFromString(takeError())[NetParams::kAckCode], -4) << told;
    }
    // Nor in a reply that is not kept, which a request without a uuid gets.
    TcpClient client(server.httpPort());
    client.write(plainRequest("Keep", 0,
                              JsonUtil::object({{"value", 1e308}, {"times", 10}, {"told", true}})));
    EXPECT_THAT(client.readToEnd(),
                testing::EndsWith(R"("ack_code": -4, "error": "the server failed"})"));
    EXPECT_EQ(server.takeDefects().size(), 3u);
    EXPECT_EQ(server.account(login.getPlayerId())["kept"], 5);

    loginReply = Json::nullValue;
    logIn();
    EXPECT_EQ(loginReply["probe"]["kept"], 5);
}

TEST_F(ServerLink, WhatWasKeptWithANumberThatIsNotFiniteReadsAsZero) {
    // A reply kept for the retry of a request, and the account, as the store once let them be kept.
    // The reply holds a lone half of a surrogate pair too, for which the client would refuse it.
    const ReplyCallback told(
        this, [this](const Reply& reply) { counts.push_back(reply.get<int>("kept")); });
    server.spoilNextReply(Fault::Dropped);
    Request("Keep", {{"value", 5}, {"told", true}}).send(told);
    settle();
    ASSERT_TRUE(retryBox);
    TcpClient spoiler(server.httpPort());
    spoiler.write(plainRequest("Spoil"));
    spoiler.readToEnd();

    std::exchange(retryBox, {})(true);
    settle();
    EXPECT_THAT(counts, ElementsAre(0));
    EXPECT_EQ(scenes().getCurrentSceneType(), SceneType::Map);

    loginReply = Json::nullValue;
    logIn();
    EXPECT_EQ(loginReply["probe"], JsonUtil::parse(R"({"counter": 0, "kept": 0})").value());
}

/// Sends "Count" with its "echo" written as `text`, which may hold what no JSON writer writes.
void sendToEcho(const std::string& text) {
    std::string body = JsonUtil::toStyledString(Request("Count", {{"echo", "?"}}).body());
    body.replace(body.find("\"?\""), 3, text);
    HttpManager::sharedHttpManager()->onHttpRequest({"Count", body});
}

TEST_F(ServerLink, TextThatIsNotWholeUnicodeIsRefusedAndTheLoginStillReads) {
    const std::pair<std::string, const char*> texts[] = {
        {R"("\ud800")", "not whole Unicode"},
        {R"("\uDC00")", "not whole Unicode"},
        {R"("\udc00\ud800")", "not whole Unicode"},
        {R"("\ud800\u0041")", "not whole Unicode"},
        {R"({"\ud800": 1})", "not whole Unicode"},
        {R"([[{"deep": {"a\udbff": "b"}}]])", "not whole Unicode"},
        // Bytes: a surrogate's own, and letters cut short, which nothing decodes.
        {"\"\xED\xA0\x80\"", "not UTF-8"},
        {"\"\xC3\"", "not UTF-8"},
        {"\"\xF0\x9F\x98\"", "not UTF-8"},
    };
    for (const auto& [text, reason] : texts) {
        sendToEcho(text);
        const Json::Value refusal = JsonUtil::GetJsonFromString(takeError());
        EXPECT_EQ(refusal[NetParams::kAckCode], -1) << text;
        EXPECT_THAT(refusal["error"].asString(), HasSubstr(reason)) << text;
    }
    EXPECT_EQ(storedCount(), 0);

    // A whole pair passes, escaped or not, and so do letters beyond ASCII.
    for (const char* text : {R"("Zo\u00eb \ud83d\ude00")", "\"Zo\xC3\xAB \xF0\x9F\x98\x80\""}) {
        sendToEcho(text);
        settle();
    }
    EXPECT_EQ(storedCount(), 2);

    loginReply = Json::nullValue;
    logIn();
    EXPECT_EQ(loginReply["probe"]["counter"], 2);
}

TEST_F(ServerLink, TextThatAHandlerMakesUnreadableIsKeptNowhere) {
    Request("Keep", {{"value", 5}}).send();
    settle();
    const Json::Value before = server.account(login.getPlayerId());
    for (const char* place : {"account", "key", "reply", "push"}) {
        Request("KeepHalf", {{"in", place}}).send();
        EXPECT_EQ(JsonUtil::GetJsonFromString(takeError())[NetParams::kAckCode], -4) << place;
    }
    EXPECT_EQ(server.takeDefects().size(), 4u);
    EXPECT_EQ(server.account(login.getPlayerId()), before);

    loginReply = Json::nullValue;
    logIn();
    EXPECT_EQ(loginReply["probe"]["kept"], 5);
}

TEST_F(ServerLink, AMemberBeyondWhatTheClientSendsIsRefusedAndNotKept) {
    const Json::Value formation = JsonUtil::parse("[[500, 1, 6, 0], [20, 0, 5, 1]]").value();
    Request("CommitFormation").set("formation", formation).send();
    settle();

    Json::Value wide = formation;
    wide[1][1] = Json::Int64{1} << 40;
    const Request cases[] = {
        Request("CommitFormation").set("formation", wide),
        Request("UpdateHealerPoint",
                {{"healer_point", 3}, {"client_updated_at", std::string(5000, '7')}}),
        // Named by no class or item type.
        Request("HandleMailOps")
            .addOperation({{"op", 1}, {"soldier_list", JsonUtil::object({{"ten", 1}})}}),
        Request("CommitMapOps", {{"action_point", 10}})
            .addOperation(
                {{"op", 23}, {"item_ops", JsonUtil::object({{"ten", JsonUtil::array()}})}}),
    };
    for (const Request& request : cases) {
        sendAsBuiltNow(request);
        EXPECT_EQ(JsonUtil::GetJsonFromString(takeError())[NetParams::kAckCode], -1)
            << request.body();
    }

    logIn();
    EXPECT_EQ(loginReply["hero"]["formation"], formation);
    EXPECT_EQ(loginReply["player_info"]["healer"]["client_updated_at"], "");
}

TEST_F(ServerLink, TheCampSendsOneMergedBatchAfterTenSeconds) {
    int refreshes = 0;
    EventUtil::addListener(
        this, [&] { ++refreshes; }, MyProtocal::Msg_SyncData);
    enterScene(SceneType::Camp);
    AsynchManager& queue = *AsynchManager::Instance();
    queue.update(60);  // An empty queue gathers no time.

    for (const int amount : {1, 2}) {
        Request("CountOps").addOperation({{"op", 0}, {"num", amount}}).commit();
        queue.update(5);
    }
    EXPECT_FALSE(http.isWaitMSG());

    queue.update(0.1f);
    settle();
    EXPECT_EQ(server.takeRequests().size(), 1u);
    EXPECT_EQ(storedCount(), 3);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(ServerLink, HundredsOfClientsAtOnceAreAllAnswered) {
    constexpr int kClients = 300;
    const auto count = [](const std::vector<std::string>& answers, const std::string& start) {
        return std::ranges::count_if(answers,
                                     [&](auto& answer) { return answer.starts_with(start); });
    };

    const auto replies = sendAtOnce(server.httpPort(), std::vector(kClients, plainRequest("Count")),
                                    [](const std::string&) { return false; });
    EXPECT_EQ(count(replies, "HTTP/1.1 200"), kClients);
    EXPECT_EQ(storedCount(), kClients);

    using namespace pomelo;
    const std::string handshake = encodePackage(PackageType::Handshake, "{}");
    const auto answers =
        sendAtOnce(server.gatePort(), std::vector(kClients, handshake), [](auto& answer) {
            PackageReader reader;
            reader.feed(answer);
            return reader.next().has_value();
        });
    EXPECT_EQ(count(answers, handshake.substr(0, 1)), kClients);
}

TEST_F(ServerLink, TwoServersOnOneFolderLoseNothingAndRefuseNothing) {
    LocalGameServer twin(
        {.data = server.dataDirectory(), .extraFeatures = sourceDir() + "/tests/core/probe"});
    const auto acked = [](const std::string& answer) {
        return JsonUtil::getInt(bodyOf(answer), NetParams::kAckCode, -100);
    };

    std::vector<std::string> logins;
    for (int i = 0; i < 40; ++i) {
        const Json::Value body =
            JsonUtil::object({{NetParams::kReqCode, "AccountLogin"},
                              {NetParams::kDeviceId, HString::format("phone %d", i)}});
        logins.push_back(framed(JsonUtil::toFastString(body), 0));
    }
    std::set<int> ids;
    for (const std::string& answer : sendAtOnce(server.httpPort(), twin.httpPort(), logins)) {
        EXPECT_EQ(acked(answer), 0) << answer;
        ids.insert(JsonUtil::getInt(bodyOf(answer), NetParams::kPlayerId));
    }
    EXPECT_EQ(ids.size(), logins.size());
    EXPECT_FALSE(ids.contains(login.getPlayerId()));

    // One player's account, written through both at once.
    constexpr int kWrites = 300;
    for (const std::string& answer : sendAtOnce(server.httpPort(), twin.httpPort(),
                                                std::vector(kWrites, plainRequest("Count")))) {
        EXPECT_EQ(acked(answer), 1) << answer;
    }
    EXPECT_EQ(storedCount(), kWrites);
    EXPECT_EQ(JsonUtil::getInt(twin.account(login.getPlayerId()), "counter"), kWrites);
}

TEST_F(ServerLink, AListingWritesNothingBack) {
    const auto rowsWritten = [this] {
        TcpClient client(server.httpPort());
        client.write(plainRequest("Written"));
        return JsonUtil::getInt(bodyOf(client.readToEnd()), "rows", -1);
    };
    // All in one second of the server's clock, in which the moment that the server keeps of the
    // login's last plain request stays the same.
    server.setClock(getServerTimeInSec() + 1);
    Request("CountOps").addOperation({{"op", 0}, {"num", 5}}).send();  // Something to read.
    settle();

    const int before = rowsWritten();
    for (const char* listing : {"PvpRanking", "SearchFriend", "LeagueRanking"}) {
        TcpClient client(server.httpPort());
        client.write(plainRequest(listing, 0, JsonUtil::object({{"keyword", "a"}})));
        EXPECT_THAT(client.readToEnd(), HasSubstr("\"ack_code\"")) << listing;
    }
    EXPECT_EQ(rowsWritten(), before);
    EXPECT_EQ(storedCount(), 5);
}

/// What the process holds in memory, in kilobytes.
long residentKilobytes(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    ADD_FAILURE() << "no size of the server's process";
    return 0;
}

TEST(ServerJournal, KeepsNoBodyUnlessATestAsksAndThenOnlyTheLatestMegabytes) {
    LocalGameServer server;
    SecondPlayer sender(server, "phone");
    const long before = residentKilobytes(server.processId());

    // Bodies near the largest that the server takes, of what parses into the most memory, from
    // anybody: with no token, or on the chat's link. Each parses into some 60 MB, which a server
    // that keeps none gives back. Nor is a name that no request has kept whole among the defects.
    constexpr long kGrowth = 150 << 10;
    std::string numbers = ",0";
    while (numbers.size() < 14 << 20) numbers += numbers;
    numbers.resize(14 << 20);
    numbers[0] = '[';
    numbers += ']';
    const std::string large = R"({"req_code": "SaveData", "numbers": )" + numbers + "}";
    const std::string largeAsking =
        R"({"channelType": 1, "channelId": 1, "count": 1, "numbers": )" + numbers + "}";
    const std::string unknown = R"({"req_code": ")" + std::string(14 << 20, 'x') + R"("})";
    int sent = 0;
    const auto sendLarge = [&] {
        TcpClient client(server.httpPort());
        client.write(framed(large));
        EXPECT_THAT(client.readToEnd(), HasSubstr("the login has ended"));
        TcpClient unknownName(server.httpPort());
        unknownName.write(framed(unknown));
        EXPECT_THAT(unknownName.readToEnd(), HasSubstr("unknown request"));
        ++sent;
        EXPECT_TRUE(
            sender.tryRequestText("chat.chatHandler.getHistory", largeAsking).isMember("data"));
    };
    for (int i = 0; i < 2; ++i) sendLarge();
    EXPECT_LT(residentKilobytes(server.processId()) - before, kGrowth);

    // A test that asks has the latest, within a few megabytes, of what came since it asked.
    sender.send("SaveData", JsonUtil::object({{"data", JsonUtil::object({{"before", 1}})}}));
    sender.tryRequestText("chat.chatHandler.getHistory",
                          R"({"channelType": 1, "channelId": 1, "count": 1})");
    server.keepRequests();
    EXPECT_TRUE(server.takeRequests().empty()) << "kept before the test asked";
    EXPECT_TRUE(server.takeRealtimeRequests().empty()) << "kept before the test asked";
    sendLarge();
    for (int i = 0; i < 8; ++i) {
        TcpClient client(server.httpPort());
        client.write(framed(HString::format(R"({"req_code": "SaveData", "n": %d, "page": "%s"})", i,
                                            std::string(1 << 20, 'x'))));
        client.readToEnd();
    }
    const Json::Value kept = server.takeRequests();
    ASSERT_FALSE(kept.empty());
    EXPECT_LT(kept.size(), 8u);
    EXPECT_EQ(kept[kept.size() - 1]["body"]["n"], 7);
    EXPECT_TRUE(server.takeRealtimeRequests().empty()) << "nor is the large one of the chat";
    EXPECT_LT(residentKilobytes(server.processId()) - before, kGrowth);
    const std::vector<std::string> defects = server.takeDefects();
    EXPECT_EQ(defects.size(), size_t(sent));
    for (const std::string& defect : defects) EXPECT_LT(defect.size(), 1000u);
}

/// The server's time on the processor so far, in seconds.
double processorSeconds(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::vector<std::string> field(13);
    for (std::string& each : field) fields >> each;
    return (std::stod(field[11]) + std::stod(field[12])) /
           static_cast<double>(sysconf(_SC_CLK_TCK));
}

TEST_F(ServerLink, ARequestThatTheStoreCannotTakeInTimeIsRefusedAndNeverApplied) {
    // A request waits for its turn among this server's threads, then in SQLite for another
    // server's block to end, within one bound in all, and well before the game gives up.
    LocalGameServer twin(
        {.data = server.dataDirectory(), .extraFeatures = sourceDir() + "/tests/core/probe"});
    const auto hold = [](LocalGameServer& holding, int seconds) {
        return std::async(std::launch::async, [port = holding.httpPort(), seconds] {
            TcpClient client(port);
            client.write(
                framed(HString::format(R"({"req_code": "HoldStore", "seconds": %d})", seconds)));
            return client.readToEnd();
        });
    };
    const auto refused = [](const std::string& answer) {
        return JsonUtil::getInt(bodyOf(answer), NetParams::kAckCode, -100) == -4;
    };
    {
        SCOPED_TRACE("held by this server's own earlier request");
        auto holder = hold(server, 13);
        std::this_thread::sleep_for(1s);
        const auto began = std::chrono::steady_clock::now();
        const auto answers = sendAtOnce(server.httpPort(), std::vector(3, plainRequest("Count")),
                                        [](const std::string&) { return false; });
        EXPECT_LT(std::chrono::steady_clock::now() - began, 11s);
        EXPECT_THAT(answers, Each(testing::Truly(refused)));
        EXPECT_THAT(holder.get(), HasSubstr("\"ack_code\": 0"));
    }
    {
        // The later request waits 4 s for the earlier one, which waits for the other server, and
        // then only what is left of its bound.
        SCOPED_TRACE("held by another server, behind an earlier request");
        auto holder = hold(twin, 19);
        std::this_thread::sleep_for(500ms);
        auto earlier = std::async(std::launch::async, [&] {
            TcpClient client(server.httpPort());
            client.write(plainRequest("Count"));
            return client.readToEnd();
        });
        std::this_thread::sleep_for(6s);
        const auto began = std::chrono::steady_clock::now();
        TcpClient later(server.httpPort());
        later.write(plainRequest("Count"));
        EXPECT_TRUE(refused(later.readToEnd()));
        EXPECT_LT(std::chrono::steady_clock::now() - began, 11s);
        EXPECT_TRUE(refused(earlier.get()));
        EXPECT_THAT(holder.get(), HasSubstr("\"ack_code\": 0"));
    }
    EXPECT_EQ(storedCount(), 0) << "nothing that was refused is applied once the store is free";
}

TEST_F(ServerLink, TheRealtimeLinkTakesDescriptorsPast1023) {
    TcpClient taker(server.httpPort());
    taker.write(plainRequest("TakeDescriptors", 0, JsonUtil::object({{"count", 1100}})));
    EXPECT_GE(JsonUtil::getInt(bodyOf(taker.readToEnd()), "highest"), 1100);
    std::this_thread::sleep_for(1s);

    SecondPlayer other(server, "other-phone");
    EXPECT_EQ(other.tryRequestText("probe.counterHandler.get", "{}")["data"]["counter"], 0);
}

TEST_F(ServerLink, WithNoDescriptorLeftTheServerRestsUntilOneIsFree) {
    TcpClient taker(server.httpPort());
    taker.write(
        plainRequest("TakeDescriptors", 0, JsonUtil::object({{"all", true}, {"seconds", 3}})));
    taker.readToEnd();
    std::this_thread::sleep_for(600ms);

    // A client that knocks meanwhile is taken in once the descriptors are free, and answered.
    TcpClient knocking(server.httpPort());
    knocking.write(plainRequest("Count"));
    const double before = processorSeconds(server.processId());
    std::this_thread::sleep_for(1500ms);
    EXPECT_LT(processorSeconds(server.processId()) - before, 0.5);
    EXPECT_EQ(JsonUtil::getInt(bodyOf(knocking.readToEnd()), NetParams::kAckCode), 1);
}

TEST_F(ServerLink, AHerosNameIsTakenInAnyCaseOnEveryServerOfTheFolderUntilItsAccountGoes) {
    LocalGameServer twin(
        {.data = server.dataDirectory(), .extraFeatures = sourceDir() + "/tests/core/probe"});
    SecondPlayer first(server, "first"), second(twin, "second"), third(server, "third");
    const auto create = [](SecondPlayer& player, const char* name) {
        return JsonUtil::getInt(
            player.trySend("CreateHero", JsonUtil::object({{"create_hero_id", 1}, {"name", name}})),
            NetParams::kAckCode);
    };
    constexpr int kNameTaken = 12;

    EXPECT_EQ(create(first, "Ærwyn"), 0);
    EXPECT_EQ(create(second, "æRWYN"), kNameTaken);
    EXPECT_EQ(create(third, "ÆRWYN"), kNameTaken);
    first.send("AccountDelete");
    EXPECT_EQ(create(second, "ærwyn"), 0);
    EXPECT_EQ(create(third, "Ærwyn"), kNameTaken);
}

/// The players of a store that a version before the table of what the others see of each account
/// kept, and then that version's server beside this one on the folder, which writes accounts and
/// nothing else: the rankings, the search and the name check know each one who can be read by his
/// current name, and pass over the others with one warning each.
TEST(EarlierStore, ItsPlayersAreKnownByTheirCurrentNamesWhateverWroteThem) {
    LocalGameServer server({.extraFeatures = sourceDir() + "/tests/core/probe", .keepLog = true});
    constexpr int kNameTaken = 12;
    const auto create = [](SecondPlayer& player, const std::string& name) {
        return JsonUtil::getInt(
            player.trySend("CreateHero", JsonUtil::object({{"create_hero_id", 1}, {"name", name}})),
            NetParams::kAckCode);
    };
    std::map<std::string, std::unique_ptr<SecondPlayer>> players;
    for (const char* name : {"Ærwyn", "Bryn", "Cadoc", "Dain", "Eluned", "Ffion"}) {
        players[name] =
            std::make_unique<SecondPlayer>(server, "device-" + std::to_string(players.size()));
        ASSERT_EQ(create(*players[name], name), 0);
    }
    SecondPlayer nameless(server, "nameless");
    const auto id = [&](const char* name) { return players.at(name)->playerId(); };
    // Each of these requests names its sender's account.
    const auto order = [](SecondPlayer& of, const char* request, JsonUtil::Members members = {}) {
        of.send(request, JsonUtil::object(std::move(members)));
    };
    const auto ranked = [&] {
        std::map<int, std::string> names;
        const Json::Value reply = nameless.send("PvpRanking");
        for (const Json::Value& row : reply["ranking"]) {
            names[row[NetParams::kPlayerId].asInt()] = row["name"].asString();
        }
        return names;
    };
    const auto found = [&](const std::string& keyword) {
        std::set<int> ids;
        const Json::Value reply =
            nameless.send("SearchFriend", JsonUtil::object({{"keyword", keyword}}));
        for (const Json::Value& row : reply["players"]) {
            ids.insert(row["obj_id"].asInt());
        }
        return ids;
    };
    const std::pair<const char*, const char*> damaged[] = {
        {"Bryn", "not UTF-8"}, {"Dain", "a list"}, {"Eluned", "cut short"}};
    const Json::Value bryn = server.account(id("Bryn"));
    for (const auto& [name, kind] : damaged) {
        order(*players.at(name), "DamageAccount", {{"kind", kind}});
    }
    order(nameless, "StoreAsBefore");
    server.restart();

    std::map<int, std::string> names = ranked();
    for (const char* name : {"Ærwyn", "Cadoc", "Ffion"}) {
        EXPECT_EQ(names[id(name)], name) << "the table is built from the accounts";
    }
    for (const auto& [name, kind] : damaged) {
        EXPECT_FALSE(names.contains(id(name))) << kind;
        const std::string warning = HString::format("server: account/%d cannot be read", id(name));
        const std::string log = server.log();
        EXPECT_NE(log.find(warning), std::string::npos) << kind << ": " << log;
        EXPECT_EQ(log.find(warning), log.rfind(warning)) << kind << ": one warning";
    }
    EXPECT_THAT(found("ÆRWYN"), ElementsAre(id("Ærwyn")));
    SecondPlayer newcomer(server, "newcomer");
    EXPECT_EQ(create(newcomer, "ærwyn"), kNameTaken);

    // What that version's server writes; and an account mended by hand, which the table passed
    // over while it could not be read.
    order(*players.at("Cadoc"), "NameAsBefore", {{"name", "Gwydion"}});
    order(newcomer, "NameAsBefore", {{"name", "Heledd"}, {"hero_id", 2}});
    order(*players.at("Bryn"), "MendAccount", {{"account", bryn}});
    names = ranked();
    EXPECT_EQ(names[id("Cadoc")], "Gwydion");
    EXPECT_EQ(names[newcomer.playerId()], "Heledd");
    EXPECT_EQ(names[id("Bryn")], "Bryn");
    EXPECT_THAT(found("gwydion"), ElementsAre(id("Cadoc")));
    EXPECT_THAT(found("heledd"), ElementsAre(newcomer.playerId()));
    EXPECT_THAT(found("Cadoc"), IsEmpty());
    SecondPlayer late(server, "late");
    for (const char* taken : {"GWYDION", "heledd", "bryn"}) {
        EXPECT_EQ(create(late, taken), kNameTaken) << taken;
    }
    EXPECT_EQ(create(late, "Cadoc"), 0) << "his name before is free";
    EXPECT_THAT(server.takeDefects(), IsEmpty());
}

/// What the server says, and how it ends, when it starts on a folder that a mount of its own shows
/// read-only, as a folder of another user's or on a read-only disk is.
std::pair<std::string, int> startOnReadOnly(const std::string& data) {
    const std::string server = HString::format(
        "exec %s %s/server/main.py --controlled --package=%s --data=%s", pythonPath().c_str(),
        sourceDir().c_str(), packageDir().c_str(), data.c_str());
    const std::string command =
        HString::format("unshare --mount sh -c 'mount --bind -o ro %s %s && %s' </dev/null 2>&1",
                        data.c_str(), data.c_str(), server.c_str());
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    for (char chunk[4096]; const size_t count = fread(chunk, 1, sizeof chunk, pipe);) {
        output.append(chunk, count);
    }
    return {output, WEXITSTATUS(pclose(pipe))};
}

TEST(ServerStart, OnAFolderThatCannotBeWrittenTheServerSaysSoAndStopsBeforeItsPorts) {
    TempDir data;
    { LocalGameServer written({.data = data.path()}); }  // A store that was written before.
    const auto [output, status] = startOnReadOnly(data.path());
    if (output.starts_with("unshare:") || output.starts_with("mount:")) {
        GTEST_SKIP() << "no mount of its own here: " << output;
    }
    EXPECT_THAT(output, testing::StartsWith("server: the accounts cannot be kept, for " +
                                            data.path() + " cannot be written"));
    EXPECT_THAT(output, Not(HasSubstr("port")));
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    EXPECT_NE(status, 0);
}

/// Keeps the server's log for the test to read.
class LoggedLink : public ServerLink {
protected:
    explicit LoggedLink(const std::string& account = "new") : ServerLink(account, true) {}

    /// The lines of the log once it has one, and a request later, which gives any further line
    /// time to come.
    std::vector<std::string> logOnceWritten() {
        for (int tries = 0; tries < 400 && !server.log().ends_with('\n'); ++tries) {
            std::this_thread::sleep_for(25ms);
        }
        Request("Count").send();
        settle();

        std::vector<std::string> lines;
        std::istringstream log(server.log());
        for (std::string line; std::getline(log, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(LoggedLink, ABodyShorterThanItsLengthIsRefusedAndNotApplied) {
    TcpClient client(server.httpPort());
    client.write(plainRequest("Count", 10));
    client.stopSending();

    EXPECT_THAT(client.readToEnd(), testing::StartsWith("HTTP/1.1 400"));
    EXPECT_EQ(storedCount(), 0);
    EXPECT_THAT(logOnceWritten(), ElementsAre(HasSubstr("body ended after")));
}

TEST_F(LoggedLink, AnAccountThatKeptTextThatIsNotWholeUnicodeReadsRepairedWithAWarning) {
    Request("SpoilText").send();  // As the store once let it be kept.
    settle();
    loginReply = Json::nullValue;
    logIn();
    constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD
    EXPECT_EQ(loginReply["probe"]["kept"], std::string("a") + kReplacement + "b");
    EXPECT_EQ(server.account(login.getPlayerId())[kReplacement], 1);

    const std::vector<std::string> lines = logOnceWritten();
    EXPECT_THAT(lines, Not(IsEmpty()));
    EXPECT_THAT(lines, Each(HasSubstr("held 2 lone surrogates, which now read U+FFFD")));
}

TEST_F(LoggedLink, AClientThatHangsUpMidRequestLeavesOneLine) {
    const std::string request = plainRequest("Count");
    TcpClient client(server.httpPort());
    client.write(request.substr(0, request.size() - 5));
    client.reset();

    EXPECT_THAT(logOnceWritten(), ElementsAre(HasSubstr("link to a client broke")));
}

class VeteranLink : public ServerLink {
protected:
    VeteranLink() : ServerLink("veteran") {}
};

TEST_F(VeteranLink, TheNextLoginGivesTheAccountBackAndEndsTheOldToken) {
    const Request stale("Count");
    Request("CountOps").addOperation({{"op", 0}, {"num", 5}}).commit();
    logIn();
    EXPECT_EQ(loginReply["probe"]["counter"], 105);

    // The game sends nothing that the old login built; the server refuses its token anyway.
    stale.send();
    settle();
    EXPECT_EQ(scenes().getCurrentSceneType(), SceneType::Map);
    sendAsBuiltNow(stale);
    EXPECT_THAT(takeError(), HasSubstr("the login has ended"));
}

class LoggedVeteranLink : public LoggedLink {
protected:
    LoggedVeteranLink() : LoggedLink("veteran") {}
};

TEST_F(LoggedVeteranLink, AnAccountDamagedOnDiskFailsOnlyItsOwnLogin) {
    const int damaged = login.getPlayerId();
    // One who looked at him before the damage, and sees him gone after it.
    SecondPlayer early(server, "early");
    ASSERT_EQ(
        JsonUtil::getInt(early.trySend("ViewPlayerInfo", JsonUtil::object({{"obj_id", damaged}})),
                         NetParams::kAckCode),
        48);
    TcpClient damage(server.httpPort());
    damage.write(
        framed(HString::format(R"({"req_code": "DamageAccount", "player_id": %d})", damaged)));
    damage.readToEnd();

    // His league-mates and the new devices, which join his league, read him as one who has gone.
    std::optional<SecondPlayer> mate;
    ASSERT_NO_THROW(mate.emplace(server, "mate"));
    EXPECT_EQ(JsonUtil::getInt(mate->login()["league"], "league_id"),
              JsonUtil::getInt(loginReply["league"], "league_id"));
    for (const Json::Value& member : mate->send("ShowLeagueInfo")["league"]["member"]) {
        EXPECT_NE(JsonUtil::getInt(member, NetParams::kPlayerId), damaged);
    }
    for (const Json::Value& row : mate->send("PvpRanking")["ranking"]) {
        EXPECT_NE(JsonUtil::getInt(row, NetParams::kPlayerId), damaged);
    }
    EXPECT_EQ(
        JsonUtil::getInt(mate->trySend("ApplyFriend", JsonUtil::object({{"obj_id", damaged}})),
                         NetParams::kAckCode),
        0);
    ASSERT_NO_THROW(SecondPlayer(server, "another"));
    EXPECT_EQ(
        JsonUtil::getInt(early.trySend("ViewPlayerInfo", JsonUtil::object({{"obj_id", damaged}})),
                         NetParams::kAckCode),
        49);
    // Leaving takes him out of everybody's friends, and passes over the account it cannot read.
    EXPECT_EQ(JsonUtil::getInt(early.trySend("AccountDelete"), NetParams::kAckCode), 24);

    // Only he is refused.
    TcpClient own(server.httpPort());
    own.write(framed(R"({"req_code": "AccountLogin", "device_id": "phone"})"));
    EXPECT_EQ(JsonUtil::getInt(bodyOf(own.readToEnd()), NetParams::kAckCode), -4);
    EXPECT_THAT(server.takeDefects(), ElementsAre(HasSubstr("AccountLogin")));
    const std::string log = server.log();
    const std::string warning = HString::format("server: account/%d cannot be read", damaged);
    EXPECT_NE(log.find(warning), std::string::npos) << log;
    EXPECT_EQ(log.find(warning), log.rfind(warning)) << "one warning, not one a request: " << log;
}

/// Keeps the first push that comes by a connection.
struct PushObserver : PvPobserver {
    void connectPvP(const std::shared_ptr<PomeloClient>& connected) override {
        client = connected;
        client->addListener("probe.counted", [this](const json_t* message) {
            pushed.set_value(janssonText(message));
        });
    }
    void disconnectPvP() override {}

    std::shared_ptr<PomeloClient> client;
    std::promise<std::string> pushed;
};

TEST_F(ServerLink, GateThenConnectorThenAPush) {
    PushObserver observer;
    PvPconnector connector;
    connector.addListener(&observer);

    PvPLogin forged = realtimeLogin();
    forged.token = "forged";
    connector.getConnector(forged);
    EXPECT_FALSE(connector.isConnected());

    connector.getConnector(realtimeLogin());
    ASSERT_TRUE(connector.isConnected());

    Request("Count", {{"by", 5000}}).send();  // Refused, so it must not push.
    Request("Count", {{"by", 4}}).send();
    settle();
    EXPECT_EQ(observer.pushed.get_future().get(), R"({"counter":4})");

    std::promise<std::string> answer;
    observer.client->request("probe.counterHandler.get", parseJansson("{}").get(),
                             [&](const json_t* reply) { answer.set_value(janssonText(reply)); });
    EXPECT_EQ(answer.get_future().get(), R"({"data":{"counter":4}})");

    server.dropRealtimeConnections();
    observer.client->join();
    EXPECT_FALSE(connector.isConnected());
}

}  // namespace
}  // namespace vh::test
