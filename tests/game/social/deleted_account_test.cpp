#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/json_text.h"
#include "support/local_server.h"
#include "support/paths.h"
#include "support/second_player.h"

// A player who deletes his account leaves whatever he shared with the others of his server: his
// league, their friends, their mail and the chat. Every account of the veteran's server is in one
// league, so whatever is left of him is in front of everybody's login.

namespace vh::test {
namespace {

constexpr int kDeleted = 24;
constexpr int kRevengeGranted = 19;
constexpr int kNotInLeague = 38;
/// An id that a store may still hold though its account is gone.
constexpr int kGone = 99999;

void deleteAccount(SecondPlayer& who) {
    const Json::Value reply =
        who.send("AccountDelete", json(R"({"commit_time": "2026-01-07 10:00:00"})"));
    ASSERT_EQ(reply["ack_code"], kDeleted);
}

/// Whether the list names the player: as an element, as the `member` of an element, or as a key.
bool names(const Json::Value& list, const char* member, int playerId) {
    if (list.isObject()) return list.isMember(std::to_string(playerId));
    return std::ranges::any_of(list, [&](const Json::Value& each) {
        return each.isObject() ? each[member].asInt() == playerId : each.asInt() == playerId;
    });
}

Json::Value lastMail(LocalGameServer& server, int playerId, const char* folder) {
    const Json::Value mails = server.account(playerId)["mail"][folder];
    return mails[mails.size() - 1];
}

/// The requests that list other players answer, and none lists that one.
void expectListedNowhere(SecondPlayer& who, int playerId) {
    const struct {
        const char* request;
        const char* list;
        const char* id;
    } lists[] = {
        {"ShowLeagueInfo", "member", "player_id"},
        {"ShowFriendInfo", "friends", "obj_id"},
        {"ShowFriendGift", "gifts", "obj_id"},
        {"LoadSystemMails", "friend", "obj_id"},
        {"PvpRanking", "ranking", "player_id"},
        {"ShowApplySoldierInfo", "apply_list", "player_id"},
    };
    for (const auto& asked : lists) {
        const Json::Value reply = who.send(asked.request);
        const Json::Value& list =
            reply.isMember("league") ? reply["league"][asked.list] : reply[asked.list];
        EXPECT_TRUE(list.isArray()) << asked.request;
        EXPECT_FALSE(names(list, asked.id, playerId)) << asked.request;
    }
    for (const char* request : {"QueryRandomLeague", "LeagueRanking"}) who.send(request);
}

/// The speaker's world line, once the other has deleted his account, does not reach his link.
void expectDeafOnceDeleted(SecondPlayer& gone, SecondPlayer& speaker) {
    deleteAccount(gone);
    speaker.request(
        "chat.chatHandler.send",
        json(R"({"channelType": 1, "channelId": 1, "msgType": 0, "content": "Gone?"})"));
    for (int i = 0; i < 100 && !speaker.heard("Gone?"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(speaker.heard("Gone?"));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(gone.heard("Gone?")) << "the world's line reached an account that is gone";
}

/// What the others are shown of c before he goes: a's friend application from him, the gift that
/// he gave b as his friend, the report of his raid on b, and his application to a's new league.
struct Traces {
    int application = 0;
    int gift = 0;
};

Traces leaveTraces(SecondPlayer& a, SecondPlayer& b, SecondPlayer& c) {
    const auto serialFrom = [his = c.playerId()](SecondPlayer& who, const char* list) {
        const Json::Value mails =
            who.send(list == std::string("gifts") ? "ShowFriendGift" : "LoadSystemMails")[list];
        const auto found = std::ranges::find(
            mails, his, [](const Json::Value& each) { return each["obj_id"].asInt(); });
        return found == mails.end() ? 0 : (*found)["serial"].asInt();
    };
    c.send("ApplyFriend", JsonUtil::object({{"obj_id", b.playerId()}, {"msg", "Allies?"}}));
    b.send("ApplyFriendResponse",
           JsonUtil::object({{"serial", serialFrom(b, "friend")}, {"agree", 1}}));
    c.send("PresentFriendGift", JsonUtil::object({{"obj_id", b.playerId()}, {"type", 0}}));
    c.send("ApplyFriend", JsonUtil::object({{"obj_id", a.playerId()}, {"msg", "And you?"}}));
    const Traces traces{serialFrom(a, "friend"), serialFrom(b, "gifts")};
    EXPECT_GT(traces.application, 0) << "a has no application from him";
    EXPECT_GT(traces.gift, 0) << "b has no gift from him";
    c.raid(b.playerId(), json(R"({"result": 0, "star": 2})"));

    a.send("LeaveLeague");
    const int league =
        a.send("CreateLeague",
               json(R"({"league_name": "Night Owls", "logo": 0})"))["league"]["league_id"]
            .asInt();
    c.send("LeaveLeague");
    c.send("JoinLeague", JsonUtil::object({{"league_id", league}}));
    return traces;
}

class DeletedAccount : public testing::Test {
protected:
    LocalGameServer server{{.account = "veteran"}};
};

TEST_F(DeletedAccount, LeavesTheLeagueFriendsMailAndChatOfTheOthers) {
    SecondPlayer b(server, "b-device");
    SecondPlayer c(server, "c-device");
    const int gone = c.playerId();
    const std::string league = b.login()["league"]["league_id"].asString();

    c.send("ApplyFriend", JsonUtil::object({{"obj_id", b.playerId()}, {"msg", "Allies?"}}));
    b.send("ApplyFriendResponse",
           JsonUtil::object(
               {{"serial", lastMail(server, b.playerId(), "friend")["serial"]}, {"agree", 1}}));
    c.send("PresentFriendGift", JsonUtil::object({{"obj_id", b.playerId()}, {"type", 0}}));
    c.send("ApplySoldier", json(R"({"cost_zeus": 0, "message": "Send archers"})"));
    c.raid(b.playerId(), json(R"({"result": 0, "star": 2})"));
    c.connect();
    c.say("Farewell, all");
    const Json::Value said = server.world("chat")[league];
    const Json::Value farewell = said[said.size() - 1]["seq"];
    ASSERT_TRUE(names(server.account(b.playerId())["friends"], "", gone));

    deleteAccount(c);

    SecondPlayer again(server, "b-device");
    EXPECT_EQ(again.login()["league"]["league_id"].asString(), league);
    EXPECT_GT(SecondPlayer(server, "c-device").playerId(), gone) << "a new account";

    const Json::Value shared = server.world("leagues")[league];
    EXPECT_FALSE(names(shared["members"], "", gone));
    EXPECT_FALSE(names(shared["requests"], "player_id", gone));
    const Json::Value kept = server.account(b.playerId());
    EXPECT_FALSE(names(kept["friends"], "", gone));
    EXPECT_FALSE(names(kept["mail"]["friend"], "obj_id", gone));
    EXPECT_FALSE(names(kept["mail"]["gifts"], "obj_id", gone));

    expectListedNowhere(again, gone);

    // A raid that found him before he went is fought to its end.
    Json::Value run = json(R"({"pvp": {"state": 1, "round": 0, "revenge": 0, "bonus_ratio": 0,
        "existing_money": 0, "existing_zeus": 0, "existing_soul": 0,
        "result": {"win_money": 280, "win_medal": 6, "lose_medal": 3},
        "enemy": {"name": "Aldric", "level": 30, "country": ""}}})");
    run["pvp"]["enemy_id"] = gone;
    server.patchAccount(b.playerId(), run);
    const Json::Value round =
        again.send("PVPResult", JsonUtil::object({{"enemy_id", gone}, {"result", 0}, {"star", 2}}));
    EXPECT_EQ(round["mails"][0]["name"], "Aldric");
    EXPECT_EQ(server.account(gone), Json::Value(Json::objectValue)) << "nobody writes to him";

    // His raid on b is no longer avenged, nor does it end b's login: the client hears that the
    // revenge failed.
    const Json::Value revenge = again.send("PVPRevenge", JsonUtil::object({{"enemy_id", gone}}));
    EXPECT_EQ(revenge["ack_code"], kRevengeGranted);
    EXPECT_FALSE(revenge.isMember("enemy"));

    const Json::Value lines = server.world("chat")[league];
    EXPECT_FALSE(names(lines, "from", gone));
    EXPECT_TRUE(std::ranges::none_of(lines, [&](const Json::Value& line) {
        return line["seq"] == farewell;
    })) << "a later line takes the number of his last one, which the others' chat still shows";
}

TEST_F(DeletedAccount, ClosesHisChatLinkWhichHearsTheWorldNoLonger) {
    SecondPlayer b(server, "b-device");
    SecondPlayer c(server, "c-device");
    b.connect();
    c.connect();

    expectDeafOnceDeleted(c, b);

    // Nor does whatever the server pushes to his id reach the link that he left open.
    const size_t heardByB = b.pushed("push.msg").size(), heardByC = c.pushed("push.msg").size();
    for (const SecondPlayer* each : {&c, &b}) {
        server.push(each->playerId(), "push.msg", json(R"({"type": 7})"));
    }
    for (int i = 0; i < 100 && b.pushed("push.msg").size() == heardByB; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_GT(b.pushed("push.msg").size(), heardByB);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(c.pushed("push.msg").size(), heardByC) << "his link is still open";
}

TEST_F(DeletedAccount, IsHeardNoLongerOnAnotherServerOfTheFolder) {
    // His link stands at a server that did not take the deletion, and so cannot close it.
    LocalGameServer twin({.account = "veteran", .data = server.dataDirectory()});
    SecondPlayer b(twin, "b-device");
    SecondPlayer c(server, "c-device");
    b.connect();
    c.connect(twin);

    expectDeafOnceDeleted(c, b);
}

TEST_F(DeletedAccount, HandsALeagueThatHeLedToTheNextInRankAndEndsOneThatHeWasAloneIn) {
    SecondPlayer leader(server, "leader");
    SecondPlayer member(server, "member");
    SecondPlayer elder(server, "elder");
    SecondPlayer loner(server, "loner");
    SecondPlayer applicant(server, "applicant");
    for (SecondPlayer* each : {&leader, &member, &elder, &loner, &applicant}) {
        each->send("LeaveLeague");
    }

    const auto found = [](SecondPlayer& who, const char* name) {
        return who
            .send("CreateLeague",
                  JsonUtil::object({{"league_name", name}, {"logo", 0}}))["league"]["league_id"]
            .asInt();
    };
    const int league = found(leader, "Night Owls");
    found(loner, "Lone Wolf");
    for (SecondPlayer* each : {&member, &elder}) {
        each->send("JoinLeague", JsonUtil::object({{"league_id", league}}));
        leader.send("MemberAdmitYes", JsonUtil::object({{"obj_id", each->playerId()}}));
    }
    leader.send("ChangeLeagueTitle",
                JsonUtil::object({{"obj_id", elder.playerId()}, {"title", 1}}));

    applicant.send("JoinLeague", JsonUtil::object({{"league_id", league}}));

    deleteAccount(leader);
    deleteAccount(loner);
    deleteAccount(applicant);

    SecondPlayer again(server, "member");
    EXPECT_EQ(again.login()["league"]["league_id"], league);
    const Json::Value members = server.world("leagues")[std::to_string(league)]["members"];
    EXPECT_FALSE(names(members, "", leader.playerId()));
    EXPECT_EQ(members[std::to_string(elder.playerId())]["title"], 2) << "the elder leads";
    EXPECT_EQ(members[std::to_string(member.playerId())]["title"], 0);
    EXPECT_FALSE(
        names(server.world("leagues")[std::to_string(league)]["admits"], "", applicant.playerId()));
    EXPECT_FALSE(
        names(elder.send("ShowMemberAdmits")["admits"], "player_id", applicant.playerId()));

    const Json::Value leagues = server.world("leagues");
    EXPECT_TRUE(std::ranges::none_of(leagues, [](const Json::Value& each) {
        return each["name"] == "Lone Wolf";
    })) << "nobody is left in it";
}

TEST_F(DeletedAccount, WhatTheOthersWereShownOfHimIsAnsweredWithoutSendingThemToTheLogin) {
    // Their games still show what they loaded before he went: his application, his gift, his raid's
    // report, his shared replay in the chat, his request to join a league. Acting on it is answered
    // with a code that the game reads, not the negative one that ends its login.
    SecondPlayer a(server, "a-device");
    SecondPlayer b(server, "b-device");
    SecondPlayer c(server, "c-device");
    const int gone = c.playerId();
    const auto [application, gift] = leaveTraces(a, b, c);
    const Json::Value report = lastMail(server, b.playerId(), "new_defences");
    const int record = report["record_id"].asInt();
    c.send("SharePVPRecord", JsonUtil::object({{"record_id", record}, {"share_type", 2}}));
    const Json::Value world = server.world("chat")["world"];
    const Json::Value shared = world[world.size() - 1];
    ASSERT_EQ(shared["from"], gone);

    deleteAccount(c);
    const auto kept = [&] {
        return std::vector{server.account(a.playerId()), server.account(b.playerId()),
                           server.account(gone), server.world("chat"), server.world("leagues")};
    };
    const std::vector before = kept();

    const struct {
        SecondPlayer& who;
        const char* request;
        Json::Value members;
        int code;
    } asked[] = {
        {b, "ApplyFriend", JsonUtil::object({{"obj_id", gone}, {"msg", "Still there?"}}), 0},
        {a, "ApplyFriendResponse", JsonUtil::object({{"serial", application}, {"agree", 1}}), 0},
        {b, "ReceiveFriendGift", JsonUtil::object({{"serial", gift}, {"player_actionpoint", 20}}),
         61},
        {b, "LeaveMsg", JsonUtil::object({{"obj_id", gone}, {"message", "Come back!"}}), 0},
        {b, "GetPVPRecordInfo", JsonUtil::object({{"sender_id", gone}, {"record_id", record}}), 0},
        {b, "LikePVPRecord",
         JsonUtil::object({{"share_type", 2}, {"msg_seq", shared["seq"]}, {"record_id", record}}),
         0},
        {a, "MemberAdmitYes", JsonUtil::object({{"obj_id", gone}}), 39},
    };
    for (const auto& each : asked) {
        const Json::Value reply = each.who.trySend(each.request, each.members);
        EXPECT_EQ(reply["ack_code"], each.code) << each.request << ": " << reply["error"];
    }
    EXPECT_EQ(b.send("GetPVPRecordInfo", JsonUtil::object({{"sender_id", gone},
                                                           {"record_id", record}}))["data"]["code"],
              1)
        << "his reports went with him";
    EXPECT_EQ(kept(), before) << "nothing of his came back, nor was written for him";

    // An id that was never anybody's is still refused.
    EXPECT_LT(
        b.trySend("ApplyFriend", JsonUtil::object({{"obj_id", kGone}, {"msg", "Hi"}}))["ack_code"]
            .asInt(),
        0);
}

TEST_F(DeletedAccount, WhoeverIsNoLongerThereIsPassedOverWherePlayersAreListed) {
    // As a store keeps it when an account went before its player left what he shared.
    SecondPlayer b(server, "b-device");
    b.send("LeaveLeague");
    const Json::Value founded =
        b.send("CreateLeague", json(R"({"league_name": "Night Owls", "logo": 0})"))["league"];
    const std::string league = founded["league_id"].asString();
    Json::Value leagues;
    Json::Value& damaged = leagues[league];
    damaged["members"][std::to_string(kGone)] =
        json(R"({"title": 0, "soldier_out_total": 0, "soldier_in_total": 0})");
    damaged["admits"] = server.world("leagues")[league]["admits"];
    damaged["admits"].append(kGone);
    Json::Value asked = json(R"({"apply_serial": 1, "apply_msg": "", "candidate": [10],
        "apply_popu": 0, "apply_max_popu": 10, "seq": 1, "givers": []})");
    asked["player_id"] = kGone;
    asked["asked_at"] = b.send("GetUnixTimestamp")["timestamp"];
    damaged["requests"].append(asked);
    server.world("leagues", leagues);

    Json::Value kept = server.account(b.playerId());
    kept["friends"].append(kGone);
    Json::Value gift = lastMail(server, b.playerId(), "gifts");
    gift["obj_id"] = kGone;
    kept["mail"]["gifts"].append(gift);
    kept["mail"]["friend"].append(
        JsonUtil::object({{"serial", 4711},
                          {"sent_at", 0},
                          {"type", 1},
                          {"obj_id", kGone},
                          {"info", json(R"({"msg": "Hello", "dir": 0, "session": 0})")}}));
    server.patchAccount(b.playerId(), kept);

    SecondPlayer again(server, "b-device");
    expectListedNowhere(again, kGone);
    EXPECT_FALSE(names(again.send("ShowMemberAdmits")["admits"], "player_id", kGone));

    const Json::Value found = again.send("QueryRandomLeague", json(R"({"keyword": "Night Owls"})"));
    EXPECT_EQ(again.login()["league"]["member_count"], 1);
    EXPECT_EQ(found["result"][0]["count"], 1);

    // Nor does a leader who is gone hold anybody up.
    leagues = Json::objectValue;
    leagues[league]["members"][std::to_string(kGone)]["title"] = 2;
    leagues[league]["members"][std::to_string(b.playerId())]["title"] = 1;
    server.world("leagues", leagues);
    EXPECT_EQ(SecondPlayer(server, "b-device").login()["league"]["cmdr"]["name"], "");
}

/// An account that damage on disk has left unreadable reads to the others as one who has gone: what
/// their games still show of him is answered as of one who deleted his account, and nothing is
/// written to him. Only his own login fails.
class DamagedAccount : public testing::Test {
protected:
    /// His own, as the request names its sender: by default cut short.
    static void damage(SecondPlayer& who, const std::string& kind = "cut short") {
        who.send("DamageAccount", JsonUtil::object({{"kind", kind}}));
    }

    LocalGameServer server{
        {.account = "veteran", .extraFeatures = sourceDir() + "/tests/core/probe"}};
};

/// Whatever left it unreadable: damage on disk, or a version that kept it otherwise.
struct Damage {
    const char* name;
    const char* kind;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.kind;
}

class DamagedAccountOfEachKind : public DamagedAccount,
                                 public testing::WithParamInterface<Damage> {};

TEST_P(DamagedAccountOfEachKind, WhatTheOthersWereShownOfHimIsAnsweredAsOfOneWhoHasGone) {
    SecondPlayer a(server, "a-device");
    SecondPlayer b(server, "b-device");
    SecondPlayer c(server, "c-device");
    // One of b's league who asks it for troops, damaged alike.
    SecondPlayer asker(server, "asker-device");
    SecondPlayer leaver(server, "leaver-device");
    const int damaged = c.playerId();
    const auto [application, gift] = leaveTraces(a, b, c);
    asker.send("ApplySoldier", json(R"({"cost_zeus": 0, "message": "Help!"})"));

    damage(c, GetParam().kind);
    damage(asker, GetParam().kind);
    const std::string owls = a.send("ShowLeagueInfo")["league"]["league_id"].asString();
    const Json::Value applied = server.world("leagues")[owls];

    const struct {
        SecondPlayer& who;
        const char* request;
        Json::Value members;
        int code;
    } asked[] = {
        // As to a friend who deleted his account: he is one no longer.
        {b, "LeaveFriendMessage",
         JsonUtil::object({{"obj_id", damaged}, {"msg", "Still there?"}, {"session", 0}}), 62},
        {b, "PresentFriendGift", JsonUtil::object({{"obj_id", damaged}, {"type", 0}}), 62},
        {b, "ReceiveFriendGift", JsonUtil::object({{"serial", gift}, {"player_actionpoint", 20}}),
         61},
        {b, "ReceiveFriendGiftAuto", JsonUtil::object({{"player_actionpoint", 20}}), 65},
        {a, "ApplyFriendResponse", JsonUtil::object({{"serial", application}, {"agree", 1}}), 0},
        {b, "ApplyFriend", JsonUtil::object({{"obj_id", damaged}, {"msg", "Hello?"}}), 0},
        {b, "LeaveMsg", JsonUtil::object({{"obj_id", damaged}, {"message", "Come back!"}}), 0},
        {b, "PVPRevenge", JsonUtil::object({{"enemy_id", damaged}}), kRevengeGranted},
        {b, "ViewPlayerInfo", JsonUtil::object({{"obj_id", damaged}}), 49},
        {a, "MemberAdmitYes", JsonUtil::object({{"obj_id", damaged}}), 39},
        {b, "DeleteFriend", JsonUtil::object({{"obj_id", damaged}}), 0},
        // As to a call of one who has gone: the troops sent are lost, as to one already filled.
        {b, "DonateSoldier",
         JsonUtil::object({{"obj_id", asker.playerId()}, {"soldier_id", 10}, {"num", 1}}), 0},
        // Another player's leaving reads every account that names him, and passes over these.
        {leaver, "AccountDelete", json(R"({"commit_time": "2026-01-07 10:00:00"})"), kDeleted},
    };
    for (const auto& each : asked) {
        const Json::Value reply = each.who.trySend(each.request, each.members);
        EXPECT_EQ(reply["ack_code"], each.code) << each.request << ": " << reply["error"];
    }
    EXPECT_FALSE(names(b.send("ShowApplySoldierInfo")["apply_list"], "player_id", asker.playerId()))
        << "his call is listed no longer";
    EXPECT_EQ(server.world("leagues")[owls], applied) << "his application waits as it was";
    EXPECT_FALSE(names(server.account(b.playerId())["friends"], "", damaged)) << "b let go of him";
    EXPECT_FALSE(names(server.account(a.playerId())["friends"], "", damaged));
    for (const Json::Value& kept : server.account(b.playerId())["mail"]["gifts"]) {
        if (kept["serial"] == gift) {
            EXPECT_EQ(kept["info"]["accepted"], 0) << "his gift was not taken";
        }
    }
    EXPECT_THAT(server.takeDefects(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedAccountOfEachKind,
                         testing::Values(Damage{"CutShort", "cut short"},
                                         Damage{"NotUtf8", "not UTF-8"}, Damage{"AList", "a list"},
                                         Damage{"FriendsOfText", "friends of text"},
                                         Damage{"AHeroOfText", "a hero of text"},
                                         Damage{"NoPlayerInfo", "no player info"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamagedAccount, IsPassedOverByTheSearchesThatCannotTellHimBeforeTheyMeetHim) {
    // Every veteran's hero is called so, numbered after the first, and more of them match than a
    // friend search lists.
    constexpr int kListed = 20;
    std::vector<std::unique_ptr<SecondPlayer>> players;
    for (int each = 0; each < kListed + 3; ++each) {
        players.push_back(std::make_unique<SecondPlayer>(server, "device-" + std::to_string(each)));
    }
    SecondPlayer& searcher = *players.front();
    const int damaged = players[1]->playerId();
    damage(*players[1]);
    damage(*players[2]);
    server.restart();  // Which has never read them.

    // Once before the server has met the damage, and once after, when it knows it already.
    for (int search = 0; search < 2; ++search) {
        const Json::Value found = searcher.send("SearchFriend", json(R"({"keyword": "aldric"})"));
        EXPECT_EQ(found["players"].size(), kListed)
            << "the limit is filled with those who can be read, search " << search;
        EXPECT_FALSE(names(found["players"], "obj_id", damaged));
        EXPECT_FALSE(names(found["players"], "obj_id", players[2]->playerId()));
    }

    // Each raid's search finds the next in turn, and passes over him when his turn comes.
    server.restart();
    const int everybody = 6 + kListed + 1;
    for (int search = 0; search < everybody; ++search) {
        const std::string asked =
            searcher.trySend("GetPVP", json(R"({"cost_money": 0})"))["error"].asString();
        const int cost = std::stoi(asked.substr(asked.rfind(' ') + 1));
        const Json::Value reply =
            searcher.trySend("GetPVP", JsonUtil::object({{"cost_money", cost}}));
        ASSERT_EQ(reply["ack_code"], 0) << reply["error"];
        EXPECT_NE(reply["enemy_id"], damaged);
        EXPECT_NE(reply["enemy_id"], players[2]->playerId());
    }
}

TEST_F(DamagedAccount, HandsALeagueThatHeLedToTheNextInRankWhoManagesIt) {
    SecondPlayer leader(server, "leader");
    SecondPlayer member(server, "member");
    SecondPlayer elder(server, "elder");
    for (SecondPlayer* each : {&leader, &member, &elder}) {
        each->send("LeaveLeague");
    }
    const int league =
        leader
            .send("CreateLeague", JsonUtil::object({{"league_name", "Night Owls"},
                                                    {"logo", 0}}))["league"]["league_id"]
            .asInt();
    for (SecondPlayer* each : {&member, &elder}) {
        each->send("JoinLeague", JsonUtil::object({{"league_id", league}}));
        leader.send("MemberAdmitYes", JsonUtil::object({{"obj_id", each->playerId()}}));
    }
    leader.send("ChangeLeagueTitle",
                JsonUtil::object({{"obj_id", elder.playerId()}, {"title", 1}}));
    const Json::Value shown = leader.send("ShowLeagueInfo")["league"]["member"];
    const auto elderRow = std::ranges::find(
        shown, elder.playerId(), [](const Json::Value& each) { return each["player_id"].asInt(); });
    ASSERT_NE(elderRow, shown.end());
    const std::string elderName = (*elderRow)["name"].asString();
    damage(leader);

    SecondPlayer again(server, "member");
    EXPECT_EQ(again.login()["league"]["cmdr"]["name"], elderName) << "the elder leads";
    const Json::Value notice = elder.trySend("SetLeagueNotice", json(R"({"notice": "We go on."})"));
    EXPECT_EQ(notice["ack_code"], 0) << notice["error"];
    const Json::Value members = server.world("leagues")[std::to_string(league)]["members"];
    EXPECT_EQ(members[std::to_string(elder.playerId())]["title"], 2);
    EXPECT_EQ(members[std::to_string(member.playerId())]["title"], 0);
    EXPECT_EQ(members[std::to_string(leader.playerId())]["title"], 1)
        << "he stays, as one who handed over, should his account be mended";
}

TEST(DeletedAccountAtWar, LeavesTheWarMapAndAnAttackOnHisCampCountsAllTheSame) {
    LocalGameServer server{{.account = "at_war"}};
    SecondPlayer b(server, "b-device");
    const std::string league = b.login()["league"]["league_id"].asString();
    // One who is gone holds no camp at the next look at the war, nor waits for one.
    Json::Value leagues;
    leagues[league]["members"][std::to_string(kGone)] =
        json(R"({"title": 0, "soldier_out_total": 0, "soldier_in_total": 0})");
    for (const char* side : {"roster", "reserves"}) {
        Json::Value holders = server.world("leagues")[league]["war"][side];
        holders.append(kGone);
        leagues[league]["war"][side] = holders;
    }
    server.world("leagues", leagues);
    SecondPlayer c(server, "c-device");
    for (const char* side : {"roster", "reserves"}) {
        EXPECT_FALSE(names(server.world("leagues")[league]["war"][side], "", kGone)) << side;
    }

    // He holds a camp of each side, so that b may attack him.
    Json::Value war = server.world("leagues")[league]["war"];
    war["opp_roster"].append(c.playerId());
    leagues = Json::objectValue;
    leagues[league]["war"] = war;
    server.world("leagues", leagues);
    const auto lock = JsonUtil::object({{"opp_id", c.playerId()}});
    ASSERT_EQ(b.send("LBLockPlayerToBattle", lock)["data"]["code"], 0);

    deleteAccount(c);

    SecondPlayer again(server, "b-device");
    const Json::Value camps = again.login()["league_battle"]["map_enemy"];
    ASSERT_FALSE(camps.empty());
    for (const Json::Value& camp : camps) {
        EXPECT_NE(camp["league_member"]["player_id"], c.playerId());
    }
    war = server.world("leagues")[league]["war"];
    EXPECT_FALSE(names(war["roster"], "", c.playerId()));
    EXPECT_FALSE(names(war["opp_roster"], "", c.playerId()));

    const Json::Value result =
        again.trySend("MapBattleResult", JsonUtil::object({{"enemy_id", c.playerId()},
                                                           {"result", 0},
                                                           {"star", 2},
                                                           {"round", 1},
                                                           {"action_point", 10}}));
    EXPECT_EQ(result["ack_code"], 7) << result;
    const Json::Value fights = server.world("leagues")[league]["war"]["fights"];
    EXPECT_EQ(fights[fights.size() - 1]["defender_id"], c.playerId()) << "counted for the league";

    // Nor does the end of the other league stop the war: its last member may go as he did.
    leagues = Json::objectValue;
    leagues[league]["war"]["opponent"] = 4711;
    server.world("leagues", leagues);
    const Json::Value battle = SecondPlayer(server, "b-device").login()["league_battle"];
    EXPECT_EQ(battle["map_enemy"].size(), camps.size());
}

TEST(LeagueWarOnTheAtWarServer, GoesOnAsItStandsWhenAnotherDeviceComes) {
    // Every account of the server is in the one league: the second's first login finds the war
    // that the first is fighting, his attack and its replay, and its clock running.
    LocalGameServer server{{.account = "at_war"}};
    server.setClock(1'767'780'000);
    SecondPlayer first(server, "first-device");
    const std::string league = first.login()["league"]["league_id"].asString();
    const Json::Value before = server.world("leagues")[league]["war"];
    // The townsfolk have fought the first camps already.
    const int defender = before["opp_roster"][before["opp_roster"].size() - 1].asInt();
    ASSERT_EQ(first.send("LBLockPlayerToBattle",
                         JsonUtil::object({{"opp_id", defender}}))["data"]["code"],
              0);
    const Json::Value replay = json(R"({"sd": 7, "v": 5, "la": [[20, 0, 0, 1, 1, 0]]})");
    const Json::Value result =
        first.send("MapBattleResult", JsonUtil::object({{"enemy_id", defender},
                                                        {"result", 0},
                                                        {"star", 2},
                                                        {"round", 1},
                                                        {"action_point", 10},
                                                        {"record", replay}}));
    ASSERT_EQ(result["ack_code"], 7);

    server.advanceClock(600);
    SecondPlayer second(server, "second-device");
    const Json::Value war = server.world("leagues")[league]["war"];
    EXPECT_EQ(war["applied_at"], before["applied_at"]);
    EXPECT_EQ(war["opponent"], before["opponent"]);
    const Json::Value attack = war["fights"][war["fights"].size() - 1];
    EXPECT_EQ(attack["attacker_id"], first.playerId());
    EXPECT_EQ(attack["record"], replay);
    EXPECT_EQ(second.login()["league_battle"]["league_battle"]["left_time"],
              first.login()["league_battle"]["league_battle"]["left_time"].asInt() - 600);
    EXPECT_EQ(second.login()["league_battle"]["league_battle"]["stars"],
              result["league_battle"]["stars"]);

    // Both hold a camp, the first the one that he held.
    EXPECT_TRUE(names(war["roster"], "", first.playerId()));
    EXPECT_TRUE(names(war["roster"], "", second.playerId()));
    for (int index = 0; index < static_cast<int>(before["roster"].size()); ++index) {
        EXPECT_EQ(war["roster"][index], before["roster"][index]) << index;
    }
}

TEST(LeagueWithoutAHero, TakesNoPlayerWhoHasNoHeroYet) {
    // His league would describe him at every login, which it cannot do without a hero.
    LocalGameServer server;
    SecondPlayer newcomer(server, "newcomer");
    ASSERT_FALSE(newcomer.hasHero());
    EXPECT_LT(newcomer.trySend("JoinLeague", json(R"({"league_id": 1})"))["ack_code"].asInt(), 0);
    EXPECT_LT(
        newcomer
            .trySend("CreateLeague", json(R"({"league_name": "Nobody", "logo": 0})"))["ack_code"]
            .asInt(),
        0);
    EXPECT_EQ(SecondPlayer(server, "newcomer").login()["ack_code"], 0);

    // One whom a store kept as a member from before is in no league until he has a hero, and is
    // in his own again once he has one.
    Json::Value leagues;
    leagues["1"]["members"][std::to_string(newcomer.playerId())] =
        json(R"({"title": 0, "soldier_out_total": 0, "soldier_in_total": 0})");
    server.world("leagues", leagues);
    SecondPlayer kept(server, "newcomer");
    EXPECT_EQ(kept.login()["league"]["league_id"], -1);
    EXPECT_EQ(kept.login()["has_league_war"], 0);
    EXPECT_EQ(kept.trySend("ShowLeagueInfo")["ack_code"], kNotInLeague);

    kept.send("CreateHero", json(R"({"create_hero_id": 1, "name": "Late Bloomer"})"));
    const Json::Value league = SecondPlayer(server, "newcomer").login()["league"];
    EXPECT_EQ(league["league_id"], 1);
    EXPECT_EQ(league["member_count"], 5);
}

}  // namespace
}  // namespace vh::test
