// The request layer and the real local server, each a check on the other.

#include <gmock/gmock.h>

#include <future>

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
#include "support/local_server.h"

namespace vh::test {
namespace {

using Fault = LocalGameServer::Fault;
using testing::ElementsAre;
using testing::HasSubstr;

class ServerLink : public CoreTest {
protected:
    explicit ServerLink(const std::string& account = "new")
        : server({.account = account, .extraFeatures = sourceDir() + "/tests/core/probe"}) {
        HttpConfig::sharedHttpConfig()->setChangeServerAddr(true, "127.0.0.1", server.httpPort());
        http.hooks().showRetryBox = [this](auto, auto, auto answer) { retryBox = answer; };
        http.hooks().showMessageBox = [this](auto, auto, auto close) { messageBox = close; };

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

    ReplyCallback record() {
        return {this, [this](const Reply& reply) { counts.push_back(reply.get<int>("counter")); }};
    }

    int storedCount() { return JsonUtil::getInt(server.account(login.getPlayerId()), "counter"); }

    /// The text left for the login scene, which must be where the game has gone.
    std::string takeError() {
        settle();
        EXPECT_EQ(scenes().getCurrentSceneType(), SceneType::Login);
        return blackboard().getAndRemoveValue<std::string>(MyProtocal::kMsgErr);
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

TEST_F(ServerLink, ARefusalOrGarbageEndsTheLoginAndDropsTheQueue) {
    for (const auto& [fault, error] : {std::pair{Fault::Negative, "\"ack_code\" : -1"},
                                       std::pair{Fault::Garbage, "<b>Fatal error</b>"}}) {
        enterScene(SceneType::Map);
        server.spoilNextReply(fault);
        Request("Count").send(record());
        Request("Count").send(record());

        EXPECT_THAT(takeError(), HasSubstr(error));
    }
    EXPECT_THAT(counts, ElementsAre());
    EXPECT_EQ(storedCount(), 0);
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
        request.send();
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

class VeteranLink : public ServerLink {
protected:
    VeteranLink() : ServerLink("veteran") {}
};

TEST_F(VeteranLink, TheNextLoginGivesTheAccountBackAndEndsTheOldToken) {
    const Request stale("Count");
    Request("CountOps").addOperation({{"op", 0}, {"num", 5}}).commit();
    logIn();
    EXPECT_EQ(loginReply["probe"]["counter"], 105);

    stale.send();
    EXPECT_THAT(takeError(), HasSubstr("the login has ended"));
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
