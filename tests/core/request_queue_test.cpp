// The two queues, with the test in the server's place.

#include <gmock/gmock.h>

#include <chrono>

#include "core/app_config.h"
#include "core/core_fixture.h"
#include "core/login_state.h"
#include "core/my_protocal.h"
#include "core/net/asynch_manager.h"
#include "core/net/http_manager.h"
#include "core/net/request.h"
#include "core/net/wire_format.h"
#include "core/shared_map_manager.h"
#include "engine/services/http_client.h"
#include "support/expected_error.h"
#include "util/buf_lib.h"
#include "util/log.h"

namespace vh::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class RequestQueue : public CoreTest {
protected:
    struct Sent {
        engine::HttpRequestId id;
        engine::HttpRequest request;
        Json::Value body;
    };

    RequestQueue() {
        login.setPlayerId(7);
        login.setSessionID("secret");
        login.setServerTime(500);
        enterScene(SceneType::Camp);

        client.setInterceptor([this](auto id, const auto& request) { return record(id, request); });
    }

    bool record(engine::HttpRequestId id, const engine::HttpRequest& request) {
        std::string headers;
        for (const std::string& line : request.headers) headers += line + "\r\n";

        const std::string text = decodeBody(getHead(headers), request.body).value();
        sent.push_back({id, request, JsonUtil::parse(text).value()});
        return true;
    }

    /// From now on, what is on its way is answered whenever the game waits for it, as the network
    /// would meanwhile; the first `failures` transfers fail.
    void answerWhileWaiting(int failures = 0) {
        const auto recorder = [this](auto id, const auto& request) { return record(id, request); };
        client.setInterceptor(recorder, [this, failures]() mutable {
            for (; answered_ < sent.size(); ++answered_) {
                client.complete(sent[answered_].id,
                                {.succeeded = failures-- <= 0, .status = 200, .body = "{}"});
            }
        });
    }

    void answer(size_t index, const std::string& body = "{}", const std::string& headers = "") {
        client.complete(sent.at(index).id,
                        {.succeeded = true, .status = 200, .headers = headers, .body = body});
        client.dispatchResponses();
    }

    /// Flushes the commit queue, and gives the "operations" of each request that then goes out.
    std::vector<Json::Value> flushedOperations() {
        commits.flush();

        std::vector<Json::Value> operations;
        for (size_t i = 0; i < sent.size(); ++i) {
            operations.push_back(sent[i].body[NetParams::kOperations]);
            answer(i);
        }
        return operations;
    }

    ReplyCallback count() {
        return {this, [this] { ++replies; }};
    }

    engine::HttpClient& client = engine::HttpClient::instance();
    HttpManager& http = *HttpManager::sharedHttpManager();
    AsynchManager& commits = *AsynchManager::Instance();
    LoginState& login = LoginState::instance();
    std::vector<Sent> sent;
    int replies = 0;

private:
    size_t answered_ = 0;
};

TEST_F(RequestQueue, SpeaksTheWireFormat) {
    APPConfig::_instance.signPhrase = "phrase";
    Request("Ask").plain().send({this, [this](const Reply& reply) { replies = reply.code(); }});

    const engine::HttpRequest& request = sent.at(0).request;
    EXPECT_THAT(request.url, testing::EndsWith("/VarnhollowServer_PHP/Connection/userRequest.php"));
    EXPECT_THAT(request.headers, ElementsAre("timestamp:500", "client-ver:" + appConfig().version,
                                             "uuid:id-1", "Connection:keep-alive", "encrypted:0"));
    EXPECT_EQ(request.body, R"({
   "auth_info" : "secret",
   "player_id" : 7,
   "req_code" : "Ask"
}
)");

    // {"ack_code":3}, through md5sum, gzip and openssl.
    answer(0,
           KtLib::BufLib::hex2bin("584fd9e3fbd16ce635b78ab65525ddb55c9117df633f91a4bac9a0a9d0552b25"
                                  "ae5d0aff7776cba8"),
           "HTTP/1.1 200 OK\r\ntimestamp: 1700000000\r\nencrypted: 1\r\nuuid: abc\r\n");
    EXPECT_EQ(replies, 3);
    EXPECT_EQ(getServerTimeInSec(), 1700000000);
}

TEST_F(RequestQueue, AReplyWithoutATimestampLeavesTheClock) {
    Request("Ask").send(count());
    answer(0);

    EXPECT_EQ(replies, 1);
    EXPECT_EQ(getServerTimeInSec(), 500);
}

TEST_F(RequestQueue, ALeftoverOfTheLastLoginIsNotTakenForTheAwaitedReply) {
    const HttpQuest quest{"same tag", "{}", count()};
    http.onHttpRequest(quest, "same uuid");
    http.clearData();
    http.onHttpRequest(quest, "same uuid");

    answer(0);
    EXPECT_EQ(replies, 0);
    EXPECT_TRUE(http.isWaitMSG());

    answer(1);
    EXPECT_EQ(replies, 1);
}

TEST_F(RequestQueue, AHandlerMayStartAfresh) {
    Request("Ask").send({this, [this] {
                             http.clearData();
                             Request("Again").send(count());
                         }});
    answer(0);
    answer(1);

    EXPECT_EQ(replies, 1);
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(RequestQueue, AnEndingGameStillSendsWhatWaitsBehindTheRequestOnItsWay) {
    Request("Ask").send(count());
    Request("Save").send(count());
    client.complete(sent.at(0).id, {.succeeded = true, .status = 200, .body = "{}"});

    http.finishRequests(5);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].body["req_code"], "Save");
    EXPECT_EQ(replies, 1);

    // Nothing carries the last one here, so there is nothing to wait for.
    const auto start = std::chrono::steady_clock::now();
    http.finishRequests(5);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_TRUE(http.isWaitMSG());
}

// A request that is still on its way as the game leaves keeps the ones behind it until the game
// draws again, however long it is away: they tell the server so, as behind a failed transfer.
TEST_F(RequestQueue, WhatWaitsBehindARequestOnItsWayAsTheGameLeavesTellsHowLongItWasKept) {
    Request("Ask").send(count());
    Request("Bought").send(count());
    http.finishRequests(0.1f);
    ASSERT_EQ(sent.size(), 1u);

    login.setServerTime(login.getServerTime() + 60.5);  // The time away, caught up.
    answer(0);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_THAT(sent[1].request.headers, testing::Contains("kept:61"));
    answer(1);
    EXPECT_EQ(replies, 2);

    // What is queued afterwards was not kept.
    Request("Next").send(count());
    answer(2);
    EXPECT_THAT(sent.at(2).request.headers, Not(testing::Contains(HasSubstr("kept"))));
}

TEST_F(RequestQueue, AGameThatLeavesSendsAllThatItHoldsUntilATransferFails) {
    answerWhileWaiting(0);
    Request("Reported").commit();  // The camp holds it.
    Request("Ask").send(count());
    Request("Later").commit();
    commits.setwait(true);  // As while the store checks a receipt.
    http.finishRequests(5);
    EXPECT_EQ(sent.size(), 2u) << "a hold stands";
    commits.setwait(false);
    http.finishRequests(5);

    std::vector<std::string> names;
    for (const Sent& request : sent) names.push_back(request.body[NetParams::kReqCode].asString());
    EXPECT_THAT(names, ElementsAre("Reported", "Ask", "Later"));
    EXPECT_EQ(replies, 1);
    EXPECT_FALSE(http.isWaitMSG());

    int retryBoxes = 0;
    http.hooks().showRetryBox = [&](auto&&...) { ++retryBoxes; };
    answerWhileWaiting(1);
    Request("Fails").send(count());
    Request("Waits").send(count());
    http.finishRequests(5);
    EXPECT_EQ(sent.size(), 4u);
    EXPECT_EQ(retryBoxes, 1);
}

TEST_F(RequestQueue, WithholdsRepliesThatNobodyShouldGet) {
    HttpManager::setReceiveTagetValid("Muted", false);
    Request("Muted").send(count());
    answer(0);
    EXPECT_EQ(replies, 0);

    http.setSecondMsgUUID("once");
    for (const size_t index : {1, 2}) {
        http.onHttpRequest({"result", "{}", count()}, "once");
        answer(index, "{}", "timestamp: 1\r\nuuid: once\r\n");
    }
    EXPECT_EQ(replies, 1);

    http.hooks().hasHero = [] { return false; };
    Request("Ask").send(count());
    Request("Ask").tag(HttpManager::c2s_login_msg_tag3).send(count());
    answer(3);
    EXPECT_EQ(replies, 1);
    answer(4);
    EXPECT_EQ(replies, 2);
}

TEST_F(RequestQueue, AUuidRegisteredAgainIsDeliveredOnceMore) {
    // As when no fresh uuid can be made and every request falls back to the same one.
    for (const size_t index : {0, 1}) {
        http.setSecondMsgUUID("fallback");
        http.onHttpRequest({"result", "{}", count()}, "fallback");
        answer(index, "{}", "timestamp: 1\r\nuuid: fallback\r\n");
    }
    EXPECT_EQ(replies, 2);
}

TEST_F(RequestQueue, TheEndOfALoginForgetsWhichRepliesWereDeliveredOnce) {
    http.setSecondMsgUUID("fight");
    http.onHttpRequest({"result", "{}", count()}, "fight");
    answer(0, "{}", "timestamp: 1\r\nuuid: fight\r\n");
    http.clearData();

    // The next login's request with the same uuid, as every request has when no fresh one can
    // be made, is answered.
    http.onHttpRequest({"ask", "{}", count()}, "fight");
    answer(1, "{}", "timestamp: 1\r\nuuid: fight\r\n");
    EXPECT_EQ(replies, 2);
}

TEST_F(RequestQueue, ARequestBuiltForAnEndedLoginGoesOnlyIfQueuedBeforeTheEnd) {
    const Request built("Built");
    Request("Reported").commit();
    Request("Queued").send(count());
    login.endLogin();

    // What the old screens build or flush as they end goes nowhere.
    answer(0);
    built.send(count());
    built.commit();
    Request("After").send(count());
    Request("AfterReport").commit();
    commits.flush();
    HttpQuest quest;
    quest.init("Map", JsonUtil::object({{"req_code", "Map"}}), count());
    http.onHttpRequest(quest);

    // What waited goes under the old token, ahead of the login's own requests, which go while
    // none stands; its reply reaches nobody. The next login sends its own.
    Request::anonymous("AccountLogin").tag(HttpManager::c2s_login_msg_tag2).send(count());
    answer(1);
    answer(2);
    login.setSessionID("next");
    login.setPlayerId(8);
    Request("Next").send(count());
    built.send(count());
    answer(3);

    std::vector<std::string> names;
    for (const Sent& request : sent) names.push_back(request.body[NetParams::kReqCode].asString());
    EXPECT_THAT(names, ElementsAre("Reported", "Queued", "AccountLogin", "Next"));
    EXPECT_EQ(sent[1].body[NetParams::kAuthInfo], "secret");
    EXPECT_EQ(sent[3].body[NetParams::kAuthInfo], "next");
    EXPECT_EQ(replies, 2);
}

TEST_F(RequestQueue, AReplyThatItsHandlerCannotReadEndsTheLogin) {
    const ExpectedError unreadable("unreadable reply");
    Request("Ask").send([](const Json::Value& reply) { reply["money"].asInt(); });
    answer(0, R"({"money": "lots"})");

    EXPECT_EQ(logouts, 1);
    EXPECT_THAT(blackboard().getValue<std::string>(MyProtocal::kMsgErr), HasSubstr("lots"));
}

TEST_F(RequestQueue, SecretsInARefusalStayOutOfTheLog) {
    std::string log;
    const LogSink previous = setLogSink([&](LogKind, std::string_view line) { log += line; });
    Request("Ask").send();
    answer(0, R"({"ack_code": -5, "session_id": "secret",
                  "request": {"auth_info": "secret", "purchase": [{"receipt": "secret"}]}})");
    setLogSink(previous);

    EXPECT_THAT(log, HasSubstr("Ask Error = "));
    EXPECT_THAT(log, Not(HasSubstr("secret")));
}

Json::Value recruitOp(int op, int soldier, int num, int money, int coinsLeft) {
    return JsonUtil::object({
        {"op", op},
        {"soldier_id", soldier},
        {"queue_id", 0},
        {"num", num},
        {op == 0 ? "cost_money" : "add_money", money},
        {"player_money", coinsLeft},
        {"player_zeus", coinsLeft / 10},
        {"population", 1000 - coinsLeft},
    });
}

TEST_F(RequestQueue, RepeatedRecruitTapsFoldIntoOneOperation) {
    for (const Json::Value& op :
         {recruitOp(0, 11, 1, 10, 90), recruitOp(0, 11, 2, 20, 70), recruitOp(1, 11, 1, 10, 80),
          recruitOp(1, 11, 1, 10, 90), recruitOp(1, 21, 1, 5, 95)}) {
        Request(NetParams::kCommitRecruitOps).addOperation(op).commit();
    }

    EXPECT_THAT(flushedOperations(), ElementsAre(JsonUtil::array(recruitOp(0, 11, 3, 30, 70),
                                                                 recruitOp(1, 11, 2, 20, 90),
                                                                 recruitOp(1, 21, 1, 5, 95))));
    EXPECT_TRUE(sent[0].body.isMember(NetParams::kCommitTime));
}

TEST_F(RequestQueue, OnlyNeighboursOfOneRequestWithOperationsMerge) {
    const Json::Value op = recruitOp(0, 11, 1, 10, 90);
    Request("Bag").addOperations({}).commit();
    Request("Bag").addOperation(op).commit();
    Request("Bag").addOperation(op).commit();
    Request("Spell").addOperation(op).commit();

    EXPECT_THAT(flushedOperations(),
                ElementsAre(JsonUtil::array(), JsonUtil::array(op, op), JsonUtil::array(op)));
}

TEST_F(RequestQueue, ReportsGoAheadOfARequestUnlessHeld) {
    Request("Report").commit();
    Request("Ask").send();
    answer(0);
    answer(1);
    EXPECT_EQ(sent[0].body[NetParams::kReqCode], "Report");

    commits.setwait(true);
    Request("Held").commit(count(), false);
    commits.update(60);
    EXPECT_EQ(sent.size(), 2u);

    commits.reset();
    commits.update(0);
    answer(2);

    commits.setwait(true);
    Request("Urgent").commit(count());
    answer(3);
    EXPECT_EQ(replies, 2);
}

// The server starts some countdowns as a request reaches it: the answer tells how long a failed
// transfer kept the request back, from the attempt that failed, or from its queuing behind that,
// to the attempt that got through. A report's sender hears the answer to the batch that carries it.
TEST_F(RequestQueue, AnAnswerTellsHowLongAFailedTransferKeptItsRequestBack) {
    Callback<void(bool)> retry;
    http.hooks().showRetryBox = [&](const std::string&, const std::string&,
                                    Callback<void(bool)> onAnswer) { retry = std::move(onAnswer); };
    std::vector<float> kept;
    const auto hear = [&] {
        return ReplyCallback{
            this, [&](const Reply& reply) { kept.push_back(reply.delivery().keptSeconds); }};
    };

    Request("Ask").send(hear());
    login.setServerTime(505);
    for (int report = 0; report < 2; ++report) {
        Request("Report").addOperation({{"op", report}}).commitInBatch(hear());
    }
    commits.flush();
    login.setServerTime(508);
    client.complete(sent.at(0).id, {.succeeded = false});
    client.dispatchResponses();
    ASSERT_TRUE(retry);

    login.setServerTime(560);
    retry(true);
    answer(1);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2].body[NetParams::kOperations].size(), 2u) << "one batch";
    answer(2);
    EXPECT_THAT(kept, ElementsAre(60, 55, 55));

    // What goes once the network is back was kept by nothing.
    Request("Ask").send(hear());
    answer(3);
    EXPECT_EQ(kept.back(), 0);
}

}  // namespace
}  // namespace vh::test
