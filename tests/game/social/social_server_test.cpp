#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/local_server.h"
#include "support/second_player.h"

// What the local server does with the requests of the chat, the mailbox and the rankings, as two
// veterans of one league see it from devices of their own.

namespace vh::test {
namespace {

constexpr int kWorldChannel = 1, kWorldType = 1;

class SocialServer : public testing::Test {
protected:
    static Json::Value json(std::string_view text) { return JsonUtil::parse(text).value(); }

    /// The code of the reply, refusals included.
    static int code(SecondPlayer& who, const std::string& name, const Json::Value& members) {
        return who.trySend(name, members)["ack_code"].asInt();
    }

    /// The report that the last raid left the defender, with the record id that it was given.
    Json::Value lastDefence(const SecondPlayer& defender) {
        const Json::Value waiting = server.account(defender.playerId())["mail"]["new_defences"];
        return waiting[waiting.size() - 1];
    }

    LocalGameServer server{{.account = "veteran"}};
    SecondPlayer b{server, "b-device"};
    SecondPlayer c{server, "c-device"};
};

TEST_F(SocialServer, AWorldLineStartsAWaitThatZeusEndsOnlyWhileItRuns) {
    b.connect();
    EXPECT_LT(code(b, "WorldChat", json(R"({"cost_zeus": 1})")), 0) << "no wait runs";

    b.request("chat.chatHandler.send", JsonUtil::object({{"channelType", kWorldType},
                                                         {"channelId", kWorldChannel},
                                                         {"msgType", 0},
                                                         {"content", "Anyone?"}}));

    const int zeus = b.login()["player_info"]["zeus"].asInt();
    const Json::Value bought = b.send("WorldChat", json(R"({"cost_zeus": 1})"));
    EXPECT_EQ(bought["ack_code"], 80);
    EXPECT_EQ(bought["player_zeus"], zeus - 1);
    EXPECT_LT(code(b, "WorldChat", json(R"({"cost_zeus": 1})")), 0) << "bought once";
    EXPECT_EQ(SecondPlayer(server, "b-device").login()["world_chat_cd"], 0);
}

TEST_F(SocialServer, AReplayIsGivenWhileItsReportKeepsItsBattle) {
    const Json::Value battle = json(R"({"sd": 7, "la": [[10, 0, 0, 1]], "ra": [[20, 0, 0, 1]]})");
    b.raid(c.playerId(), JsonUtil::object({{"result", 0}, {"star", 2}, {"record", battle}}));
    const int kept = lastDefence(c)["record_id"].asInt();
    b.raid(c.playerId(), JsonUtil::object({{"result", 0}, {"star", 1}}));
    const int lost = lastDefence(c)["record_id"].asInt();

    const auto replay = [&](int sender, int record) {
        return b.send("GetPVPRecordInfo",
                      JsonUtil::object({{"sender_id", sender}, {"record_id", record}}))["data"];
    };
    const Json::Value found = replay(c.playerId(), kept);
    EXPECT_EQ(found["code"], 0);
    EXPECT_EQ(found["record_type"], 2) << "a defence";
    EXPECT_EQ(found["record_data"]["record"], battle);
    EXPECT_EQ(replay(b.playerId(), kept)["record_type"], 1) << "the raider's attack";
    EXPECT_EQ(replay(c.playerId(), lost)["code"], 1) << "a report without its battle";
    EXPECT_EQ(replay(c.playerId(), kept + 100)["code"], 1) << "no such report";
    EXPECT_EQ(b.send("LBRecord", json(R"({"record_id": 4711})"))["data"]["code"], 1);
}

TEST_F(SocialServer, ALostDefenceIsAvengedOnceAndAWonOneNever) {
    b.raid(c.playerId(), JsonUtil::object({{"result", 1}, {"star", 0}}));
    const Json::Value avenge = JsonUtil::object({{"enemy_id", b.playerId()}});
    EXPECT_LT(code(c, "PVPRevenge", avenge), 0) << "c held his camp";

    b.raid(c.playerId(), JsonUtil::object({{"result", 0}, {"star", 3}}));
    const Json::Value granted = c.send("PVPRevenge", avenge);
    EXPECT_EQ(granted["ack_code"], 19);
    EXPECT_EQ(granted["enemy_id"], b.playerId());
    EXPECT_TRUE(granted["enemy"].isObject());
    EXPECT_LT(code(c, "PVPRevenge", avenge), 0) << "avenged already";
}

TEST_F(SocialServer, HelpJoinsAMembersCallForItUntilFiveHaveHelped) {
    const Json::Value league = b.login()["league"]["league_id"];
    Json::Value call = json(R"({"channelType": 3, "msgType": 4, "seq": 1, "dt": 0,
        "content": "", "params": {"type": 1, "guid": "smithy-1", "helpers": []}})");
    call["from"] = c.playerId();
    Json::Value chat;
    chat[league.asString()].append(call);
    server.world("chat", chat);
    c.connect();

    const Json::Value help = JsonUtil::object({{"obj_id", c.playerId()}, {"guid", "smithy-1"}});
    EXPECT_LT(code(c, "HelpMember", help), 0) << "nobody helps himself";
    b.send("HelpMember", help);
    const Json::Value helpers = server.world("chat")[league.asString()][0]["params"]["helpers"];
    ASSERT_EQ(helpers.size(), 1u);
    EXPECT_EQ(helpers[0]["player_id"], b.playerId());
    EXPECT_LT(code(b, "HelpMember", help), 0) << "once each";
    EXPECT_LT(code(b, "HelpMember", JsonUtil::object({{"obj_id", c.playerId()}, {"guid", "x"}})), 0)
        << "no such work";
    for (int i = 0; i < 100 && c.pushed("chat.alterHistory").empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_FALSE(c.pushed("chat.alterHistory").empty()) << "the league sees who helped";

    Json::Value five = call;
    for (int id = 1; id <= 5; ++id) {
        five["params"]["helpers"].append(JsonUtil::object({{"player_id", id}, {"name", "X"}}));
    }
    chat[league.asString()][0] = five;
    server.world("chat", chat);
    EXPECT_LT(code(b, "HelpMember", help), 0) << "five have helped";
}

TEST_F(SocialServer, TheRankingsAndTheSignatureAnswerWithTheirCodes) {
    EXPECT_EQ(code(b, "PvpRanking", {}), 71);
    EXPECT_EQ(code(b, "LeagueRanking", {}), 73);
    EXPECT_EQ(code(b, "LeagueRankingLastWeek", {}), 74);
    EXPECT_EQ(code(b, "UpdateSignature", json(R"({"signature": "Feared by ogres"})")), 0);
    EXPECT_EQ(server.account(b.playerId())["player_info"]["signature"], "Feared by ogres");
    EXPECT_EQ(code(b, "LeaveMsg", JsonUtil::object({{"obj_id", c.playerId()}, {"message", "gg"}})),
              0);
}

TEST_F(SocialServer, MalformedRequestsAreRefusedWithANegativeCode) {
    const struct {
        const char* name;
        const char* members;
    } cases[] = {
        {"WorldChat", R"({"cost_zeus": "one"})"},
        {"GetPVPRecordInfo", R"({"sender_id": 1})"},
        {"GetPVPRecordInfo", R"({"sender_id": 999999, "record_id": 1})"},
        {"LBRecord", R"({})"},
        {"PVPRevenge", R"({"enemy_id": "Wren"})"},
        {"LeaveMsg", R"({"obj_id": 1, "message": "   "})"},
        {"UpdateSignature", R"({"signature": 42})"},
        {"SharePVPRecord", R"({"record_id": 1, "share_type": 1})"},
        {"SharePVPRecord", R"({"record_id": 1})"},
        {"LikePVPRecord", R"({"share_type": 3, "msg_seq": 1, "record_id": 1})"},
        {"LikePVPRecord", R"({"share_type": 2, "msg_seq": 99999, "record_id": 1})"},
        {"HelpMember", R"({"obj_id": 1})"},
    };
    for (const auto& given : cases) {
        const int got = code(b, given.name, json(given.members));
        EXPECT_LT(got, 0) << given.name << " " << given.members;
        EXPECT_NE(got, -4) << given.name << " crashed the server";
    }

    EXPECT_LT(code(b, "NoSuchRequest", {}), 0);
    EXPECT_EQ(server.takeDefects().size(), 1u) << "an unknown request is a defect of the client";
}

}  // namespace
}  // namespace vh::test
