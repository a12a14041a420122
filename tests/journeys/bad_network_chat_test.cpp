#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "core/realtime/pvp_connector.h"
#include "game/social/model/server_notify_manager.h"
#include "game/social/social_fixture.h"

// The real-time link meets a bad network: a cut, a restarted server, and answers that never come
// or come spoilt, at the gate or on the open link. Whatever happens, the chat comes back by
// itself, or at the next login when the gate has moved, and neither a line nor a purchase that the
// server pushes arrives twice.

namespace vh::test {
namespace {

using Fault = LocalGameServer::RealtimeFault;

enum class LinkTrouble {
    Cut,
    Restart,
    GateMoved,
    GateGarbled,
    GateSilent,
    AnswerGarbled,
    AnswerDropped
};

struct ChatCase {
    const char* name;
    LinkTrouble trouble;
    bool cutsTheLink = true;
};

void PrintTo(const ChatCase& given, std::ostream* out) {
    *out << given.name;
}

int countLines(const std::string& text) {
    return static_cast<int>(
        std::ranges::count(chat().getLeagueList(), text, &ChatDataBase::content));
}

class BadNetworkForChat : public SocialTest, public testing::WithParamInterface<ChatCase> {
protected:
    /// A line of the league's chat, there once the server has echoed it. The world's would have
    /// to wait between two lines.
    void roundTrip(const std::string& text) {
        chat().sendMessage(text);
        game.waitUntil([&] { return countLines(text) > 0; }, text, 0);
    }

    /// The server credits a purchase on the web and sends a notice, which the game acts on ten
    /// seconds later.
    void buyOnTheWeb(int zeus) {
        const Json::Value purchase = JsonUtil::object(
            {{"seq", 77},
             {"content",
              JsonUtil::object({{"type", NotifyType::WebPurchase},
                                {"params", JsonUtil::object({{"purchase_zeus", zeus}})}})}});
        const int playerId = player().getPlayerId();
        const int stored = game.server().account(playerId)["player_info"]["zeus"].asInt();
        game.server().patchAccount(
            playerId, json(R"({"player_info": {"zeus": )" + std::to_string(stored + zeus) + "}}"));
        game.server().push(playerId, "push.msg", purchase);
        roundTrip("bought");
        game.wait(11);
        settleRequests(game);
    }

    void makeTrouble(LinkTrouble trouble) {
        switch (trouble) {
            case LinkTrouble::Cut: return game.server().dropRealtimeConnections();
            case LinkTrouble::Restart: return game.server().restart();
            case LinkTrouble::GateMoved:
                // Only a login tells where the gate is: until then every attempt fails.
                game.server().restart(true);
                game.wait(60);
                EXPECT_FALSE(chat().isConnected());
                logInAgain(game);
                return enterCamp();
            case LinkTrouble::GateGarbled:
            case LinkTrouble::GateSilent:
                // The next request after the cut is the one to the gate.
                game.server().spoilNextRealtimeAnswer(
                    trouble == LinkTrouble::GateGarbled ? Fault::Garbage : Fault::Dropped);
                return game.server().dropRealtimeConnections();
            case LinkTrouble::AnswerGarbled:
            case LinkTrouble::AnswerDropped:
                // The server takes the line and echoes it, but its answer is lost or spoilt.
                game.server().spoilNextRealtimeAnswer(
                    trouble == LinkTrouble::AnswerGarbled ? Fault::Garbage : Fault::Dropped);
                return chat().sendMessage("spoilt");
        }
    }

    /// Until the chat is connected once more, in virtual time while no attempt is under way, and in
    /// real time while one is.
    void awaitTheLink() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        float waited = 0;
        while (!chat().isConnected()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the link never came back";
            ASSERT_LT(waited, 120) << "the link never came back";
            if (PvPconnector::SharedManager()->isConnecting()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                game.runFrames();
            } else {
                game.wait(0.5f);
                waited += 0.5f;
            }
        }
    }
};

TEST_P(BadNetworkForChat, TheLinkComesBackAndNothingArrivesTwice) {
    connect();
    roundTrip("before");
    const int zeus = player().getZeus();
    buyOnTheWeb(100);
    ASSERT_EQ(player().getZeus(), zeus + 100);

    const int gatePort = game.server().gatePort();
    makeTrouble(GetParam().trouble);
    if (GetParam().cutsTheLink) {
        game.waitUntil([] { return !chat().isConnected(); }, "the loss", 0);
    }
    awaitTheLink();
    EXPECT_EQ(game.server().gatePort() == gatePort, GetParam().trouble != LinkTrouble::GateMoved);

    roundTrip("after");
    game.wait(11);
    settleRequests(game);
    EXPECT_EQ(countLines("before"), 1);
    EXPECT_EQ(countLines("after"), 1);
    const bool spoiltALine = GetParam().trouble == LinkTrouble::AnswerGarbled ||
                             GetParam().trouble == LinkTrouble::AnswerDropped;
    EXPECT_EQ(countLines("spoilt"), spoiltALine ? 1 : 0);
    EXPECT_EQ(player().getZeus(), zeus + 100);

    // The server's history has each line once.
    logInAgain(game);
    connect();
    EXPECT_EQ(countLines("before"), 1);
    EXPECT_EQ(countLines("after"), 1);
    EXPECT_EQ(player().getZeus(), zeus + 100);
}

INSTANTIATE_TEST_SUITE_P(
    Journey, BadNetworkForChat,
    testing::Values(ChatCase{"Cut", LinkTrouble::Cut}, ChatCase{"Restart", LinkTrouble::Restart},
                    ChatCase{"GateMoved", LinkTrouble::GateMoved, false},
                    ChatCase{"GateGarbled", LinkTrouble::GateGarbled},
                    ChatCase{"GateSilent", LinkTrouble::GateSilent},
                    ChatCase{"AnswerGarbled", LinkTrouble::AnswerGarbled},
                    ChatCase{"AnswerDropped", LinkTrouble::AnswerDropped, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vh::test
