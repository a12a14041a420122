#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/json_text.h"
#include "support/local_server.h"
#include "support/second_player.h"

// What the local server does with the requests of the chat, the mailbox and the rankings, as two
// veterans of one league see it from devices of their own.

namespace vh::test {
namespace {

constexpr int kWorldChannel = 1, kWorldType = 1;
constexpr int kLeagueShare = 1, kWorldShare = 2;
constexpr int kFound = 0, kNotKept = 1;
constexpr int kFriendNotice = 64;
constexpr int kTroopsCalled = 45;

/// The entries of one folder of an account that came from that player.
int countFrom(const Json::Value& entries, const char* member, int playerId) {
    return static_cast<int>(std::ranges::count_if(
        entries, [&](const Json::Value& each) { return each[member] == playerId; }));
}

class SocialServer : public testing::Test {
protected:
    /// The code of the reply, refusals included.
    static int code(SecondPlayer& who, const std::string& name, const Json::Value& members) {
        return who.trySend(name, members)["ack_code"].asInt();
    }

    /// The report that the last raid left the defender, with the record id that it was given.
    Json::Value lastDefence(const SecondPlayer& defender) {
        const Json::Value waiting = server.account(defender.playerId())["mail"]["new_defences"];
        return waiting[waiting.size() - 1];
    }

    /// Whether the world takes the player's line.
    static bool sayToTheWorld(SecondPlayer& who, const std::string& text) {
        const Json::Value sent =
            who.request("chat.chatHandler.send", JsonUtil::object({{"channelType", kWorldType},
                                                                   {"channelId", kWorldChannel},
                                                                   {"msgType", 0},
                                                                   {"content", text}}));
        return sent["seq"].isInt();
    }

    static int share(SecondPlayer& who, int record, int shareType) {
        return code(who, "SharePVPRecord",
                    JsonUtil::object({{"record_id", record}, {"share_type", shareType}}));
    }

    LocalGameServer server{{.account = "veteran"}};
    SecondPlayer b{server, "b-device"};
    SecondPlayer c{server, "c-device"};
};

TEST_F(SocialServer, AWorldLineStartsAWaitThatZeusEndsOnlyWhileItRuns) {
    server.setClock(b.send("GetUnixTimestamp")["timestamp"].asInt());
    b.connect();
    int zeus = b.login()["player_info"]["zeus"].asInt();
    // The game counts the wait down by itself: a purchase that comes when the wait is over, or
    // priced for less than is left, buys nothing, costs nothing, and tells the wait that is left.
    const auto buysNothing = [&](const char* what, int cost, int left) {
        const Json::Value reply = b.trySend("WorldChat", JsonUtil::object({{"cost_zeus", cost}}));
        EXPECT_EQ(reply["ack_code"], 0) << what;
        EXPECT_EQ(reply["world_chat_cd"], left) << what;
        EXPECT_EQ(reply["player_zeus"], zeus) << what;
    };
    buysNothing("no wait runs", 1, 0);

    ASSERT_TRUE(sayToTheWorld(b, "Anyone?"));
    server.advanceClock(3);
    buysNothing("a veteran pays for it", 0, 7);
    const Json::Value bought = b.send("WorldChat", json(R"({"cost_zeus": 1})"));
    EXPECT_EQ(bought["ack_code"], 80);
    EXPECT_EQ(bought["player_zeus"], --zeus);
    EXPECT_TRUE(sayToTheWorld(b, "Anyone at all?")) << "the wait is over";
    server.advanceClock(10);
    buysNothing("the next wait is over too", 1, 0);
    EXPECT_EQ(SecondPlayer(server, "b-device").login()["world_chat_cd"], 0);

    // A young hero ends each wait for nothing, as his game lets him, and keeps only a few lines.
    c.connect();
    server.patchAccount(c.playerId(), json(R"({"hero": {"level": 1}})"));
    const Json::Value before = server.world("chat")["world"];
    for (int line = 0; line < 120; ++line) {
        ASSERT_TRUE(sayToTheWorld(c, "Spam")) << line;
        ASSERT_EQ(code(c, "WorldChat", json(R"({"cost_zeus": 0})")), 80) << line;
    }
    const Json::Value after = server.world("chat")["world"];
    EXPECT_EQ(countFrom(after, "from", c.playerId()), 20);
    for (const Json::Value& other : before) {
        if (other["from"] != c.playerId()) {
            EXPECT_EQ(countFrom(after, "seq", other["seq"].asInt()), 1) << other["content"];
        }
    }
}

TEST_F(SocialServer, AWorldLineAndASharedReplayWaitAsTheGameDoesBeforeTheNext) {
    server.setClock(b.send("GetUnixTimestamp")["timestamp"].asInt());
    b.connect();
    b.raid(c.playerId(), JsonUtil::object({{"result", 0}, {"star", 2}}));
    const int record = lastDefence(c)["record_id"].asInt();
    const struct {
        const char* what;
        std::function<bool()> send;
        int wait;
    } cases[] = {
        {"a world line", [&] { return sayToTheWorld(b, "Anyone?"); }, 10},
        // The game's commit queue may hold a share for ten seconds before it sends it.
        {"a shared replay", [&] { return share(b, record, kLeagueShare) == 0; }, 20 - 10},
        // A zeus buys the last two minutes of the half hour's wait, less a minute that the
        // server lets go for the client's clock.
        {"a call for troops that pays a zeus",
         [&] {
             return code(b, "ApplySoldier", json(R"({"message": "Archers?", "cost_zeus": 1})")) ==
                    kTroopsCalled;
         },
         1800 - 120 - 60},
    };
    for (const auto& each : cases) {
        const int lines = static_cast<int>(server.world("chat")["world"].size());
        ASSERT_TRUE(each.send()) << each.what;
        for (int burst = 0; burst < 5; ++burst) EXPECT_FALSE(each.send()) << each.what;
        server.advanceClock(each.wait - 2);
        EXPECT_FALSE(each.send()) << each.what << " two seconds early";
        server.advanceClock(2);
        EXPECT_TRUE(each.send()) << each.what << " once the wait is over";
        if (std::string_view(each.what) == "a world line") {
            EXPECT_EQ(server.world("chat")["world"].size(), lines + 2u) << "the others' lines stay";
        }
    }
}

TEST_F(SocialServer, AReplayIsGivenToItsOwnerAndToWhoeverReadsALineThatSharesIt) {
    const Json::Value battle = json(R"({"sd": 7, "la": [[10, 0, 0, 1]], "ra": [[20, 0, 0, 1]]})");
    b.raid(c.playerId(), JsonUtil::object({{"result", 0}, {"star", 2}, {"record", battle}}));
    const int kept = lastDefence(c)["record_id"].asInt();
    b.raid(c.playerId(), JsonUtil::object({{"result", 0}, {"star", 1}}));
    const int lost = lastDefence(c)["record_id"].asInt();
    SecondPlayer outsider(server, "outsider-device");
    outsider.send("LeaveLeague");

    const auto replay = [&](SecondPlayer& reader, const SecondPlayer& sender, int record) {
        return reader.send("GetPVPRecordInfo", JsonUtil::object({{"sender_id", sender.playerId()},
                                                                 {"record_id", record}}))["data"];
    };
    const Json::Value found = replay(c, c, kept);
    EXPECT_EQ(found["code"], kFound);
    EXPECT_EQ(found["record_type"], 2) << "a defence";
    EXPECT_EQ(found["record_data"]["record"], battle);
    EXPECT_EQ(replay(b, b, kept)["record_type"], 1) << "the raider's attack";
    EXPECT_EQ(replay(c, c, lost)["code"], kNotKept) << "a report without its battle";
    EXPECT_EQ(replay(c, c, kept + 100)["code"], kNotKept) << "no such report";
    EXPECT_EQ(b.send("LBRecord", json(R"({"record_id": 4711})"))["data"]["code"], kNotKept);

    // Another's report, by its id, as it is shared.
    const struct {
        SecondPlayer& reader;
        int expected;
        const char* what;
    } readers[] = {{b, kFound, "b, of c's league"}, {outsider, kNotKept, "an outsider"}};
    for (const auto& each : readers) {
        EXPECT_EQ(replay(each.reader, c, kept)["code"], kNotKept) << each.what << ", unshared";
    }
    ASSERT_EQ(share(c, kept, kLeagueShare), 0);
    for (const auto& each : readers) {
        EXPECT_EQ(replay(each.reader, c, kept)["code"], each.expected) << each.what;
    }
    server.advanceClock(20);
    ASSERT_EQ(share(c, kept, kWorldShare), 0);
    EXPECT_EQ(replay(outsider, c, kept)["code"], kFound) << "shared with the world";
    EXPECT_EQ(replay(outsider, b, kept)["code"], kNotKept) << "the raider's own is not shared";
}

TEST_F(SocialServer, ARaidTakesFromTheDefenderNoMoreThanHisCampHolds) {
    const struct {
        int steal, coins, medals;
        int lostCoins, lostMedals;
    } cases[] = {
        {120, 5000, 300, 120, 3},
        {2147483647, 5000, 300, 5000, 3},
        {40, 0, 1, 0, 1},
    };
    for (const auto& each : cases) {
        Json::Value held;
        held["player_info"] = JsonUtil::object({{"money", each.coins}, {"medal", each.medals}});
        server.patchAccount(c.playerId(), held);
        b.raid(c.playerId(),
               JsonUtil::object({{"result", 0}, {"star", 3}, {"steal_money", each.steal}}));
        const Json::Value report = lastDefence(c);
        EXPECT_EQ(report["money"], -each.lostCoins) << each.steal << " of " << each.coins;
        EXPECT_EQ(report["medal"], -each.lostMedals) << each.medals << " medals";
    }
}

// The wait after a call for troops is the player's, as his game keeps it: a league joined since
// hears no call before it is over, and the login tells of it there.
TEST_F(SocialServer, ACallForTroopsWaitsAsLongInALeagueJoinedSince) {
    c.send("LeaveLeague");
    const Json::Value founded =
        c.send("CreateLeague", json(R"({"league_name": "Second Watch", "logo": 1})"));
    c.send("ResetNeedAdmit", json(R"({"need_admit": 0})"));
    const Json::Value call = json(R"({"message": "Archers?", "cost_zeus": 0})");
    ASSERT_EQ(code(b, "ApplySoldier", call), kTroopsCalled);

    b.send("LeaveLeague");
    b.send("JoinLeague", JsonUtil::object({{"league_id", founded["league"]["league_id"]}}));
    EXPECT_LT(code(b, "ApplySoldier", call), 0) << "the wait goes on";
    SecondPlayer again(server, "b-device");
    const Json::Value league = again.login()["league"];
    EXPECT_EQ(league["league_id"], founded["league"]["league_id"]);
    EXPECT_GT(league["apply_cd"].asInt(), 1700) << "the login tells of it";
    server.advanceClock(1800);
    EXPECT_EQ(code(again, "ApplySoldier", call), kTroopsCalled) << "once it is over";
}

// The medals rank a player among all the others, so they are the server's: a defence is booked as
// its report says, whatever total the settling operation names. Nor does a raider fill the
// defender's reports with a replay larger than any battle writes.
TEST_F(SocialServer, ADefenceIsBookedAsItsReportSaysAndKeepsNoOversizedReplay) {
    Json::Value held;
    held["player_info"] = JsonUtil::object({{"money", 5000}, {"medal", 300}});
    server.patchAccount(c.playerId(), held);
    Json::Value flood = JsonUtil::object({{"sd", 7}, {"v", 5}});
    for (int unit = 0; unit < 20'000; ++unit) {
        flood["la"].append(JsonUtil::toJson(std::vector<int>{10, 0, unit % 7, unit % 6, 1, 0}));
    }
    const Json::Value small = json(R"({"sd": 7, "la": [[10, 0, 0, 1]]})");
    // Before the last is settled, the defender has lost medals of his own: its loss leaves him
    // none.
    const struct {
        int result;
        Json::Value record;
        int medals;
        int heldWhenSettled = -1;
    } raids[] = {{0, flood, 297}, {1, small, 300}, {0, small, 0, 1}};
    for (const auto& [result, record, medals, heldWhenSettled] : raids) {
        b.raid(
            c.playerId(),
            JsonUtil::object({{"result", result}, {"star", 3 * (1 - result)}, {"record", record}}));
        const Json::Value report = lastDefence(c);
        EXPECT_EQ(report.isMember("record"), record != flood) << "kept only as the game writes it";
        if (heldWhenSettled >= 0) {
            held["player_info"]["medal"] = heldWhenSettled;
            server.patchAccount(c.playerId(), held);
        }

        Json::Value settle = JsonUtil::object({{"op", 0},
                                               {"record_id", report["record_id"]},
                                               {"player_medal", 2147483647},
                                               {"player_money", 5000},
                                               {"player_zeus", 1200}});
        c.send("HandleMailOps", JsonUtil::object({{"operations", JsonUtil::array(settle)}}));
        EXPECT_EQ(server.account(c.playerId())["player_info"]["medal"], medals);
        EXPECT_EQ(c.send("PvpRanking")["self_medal"], medals);
    }
}

// The game counts each defence that held, and books each report's medals, as its poll brings them,
// and settles them after: a raid in between that pushes the oldest out of a full folder leaves the
// server counting and booking what the game did, so that the achievement that the game shows
// reached is one that the server pays.
TEST_F(SocialServer, AReportPushedOutBeforeItIsSettledCountsAsTheGameCountedIt) {
    const auto defences = [&] {
        return server.account(b.playerId())["achievement"]["13"]["var"].asInt();
    };
    const auto medals = [&] {
        return server.account(b.playerId())["player_info"]["medal"].asInt();
    };
    for (int raid = 0; raid < 20; ++raid) {
        c.raid(b.playerId(), JsonUtil::object({{"result", 1}, {"star", 0}}));
    }
    const int defencesBefore = defences(), medalsBefore = medals();
    const Json::Value polled = b.send("GetNewMail")["mails"];
    ASSERT_EQ(polled.size(), 20u);
    int polledMedals = 0;
    for (const Json::Value& report : polled) polledMedals += report["medal"].asInt();
    ASSERT_GT(polledMedals, 0) << "a defence that holds wins medals";

    c.raid(b.playerId(), JsonUtil::object({{"result", 1}, {"star", 0}}));
    for (const Json::Value& report : polled) {
        const Json::Value settle =
            JsonUtil::object({{"op", 0}, {"record_id", report["record_id"]}});
        EXPECT_EQ(
            code(b, "HandleMailOps", JsonUtil::object({{"operations", JsonUtil::array(settle)}})),
            0);
    }
    EXPECT_EQ(defences(), defencesBefore + 20);
    EXPECT_EQ(medals(), medalsBefore + polledMedals);
}

// A camp's defence is fought and looked at by others, whose game fields every row: one that a store
// kept from before the server refused them shows one fighter on a cell.
TEST_F(SocialServer, AStoredDefenceShowsOneFighterOnACell) {
    const Json::Value kept = server.account(b.playerId())["hero"]["formation"];
    Json::Value crowded = kept;
    for (int again = 0; again < 500; ++again) crowded.append(kept[kept.size() - 1]);
    // And a row that no game reads, which no game wrote.
    crowded.append(7);
    Json::Value stored;
    stored["hero"]["formation"] = crowded;
    server.patchAccount(b.playerId(), stored);

    const Json::Value viewed =
        c.send("ViewPlayerInfo", JsonUtil::object({{"obj_id", b.playerId()}}));
    EXPECT_EQ(viewed["formation"], kept);
    b.raid(c.playerId(), JsonUtil::object({{"result", 0}, {"star", 3}}));
    const Json::Value avenged =
        c.send("PVPRevenge", JsonUtil::object({{"enemy_id", b.playerId()}}));
    EXPECT_EQ(avenged["enemy"]["formation"], kept) << "the camp that the revenge raids";

    // His own game fields every row as well: in his camp's defence, and in a mine that he takes,
    // which keeps his formation.
    SecondPlayer again(server, "b-device");
    EXPECT_EQ(again.login()["hero"]["formation"], kept);
    ASSERT_EQ(again.send("LockMine", json(R"({"mine_id": 1})"))["code"], 0);
    const Json::Value taken =
        again.send("RobMineBattle", json(R"({"mine_id": 1, "pet_id": -1, "result": 0})"));
    EXPECT_EQ(taken["mine"]["formation"], kept) << taken["mine"];
}

// A defence saved without the hero gets him on (6, 0) from the game, whatever troop stands there:
// the hero keeps the cell, as he does in one that a store kept so.
TEST_F(SocialServer, AHeroAddedOnATroopsCellKeepsIt) {
    const Json::Value hero = server.account(b.playerId())["hero"]["formation"][0];
    ASSERT_GE(hero[0].asInt(), 500) << hero;
    const Json::Value added = JsonUtil::toJson(std::vector<int>{hero[0].asInt(), 15, 6, 0});
    Json::Value sent = json("[[20, 0, 0, 1], [40, 0, 6, 0]]");
    sent.append(added);
    ASSERT_EQ(code(b, "CommitFormation", JsonUtil::object({{"formation", sent}})), 0);
    Json::Value kept = json("[[20, 0, 0, 1]]");
    kept.append(added);
    EXPECT_EQ(server.account(b.playerId())["hero"]["formation"], kept);

    Json::Value stored;
    stored["hero"]["formation"] = json("[[40, 0, 6, 0]]");
    stored["hero"]["formation"].append(added);
    server.patchAccount(b.playerId(), stored);
    EXPECT_EQ(c.send("ViewPlayerInfo", JsonUtil::object({{"obj_id", b.playerId()}}))["formation"],
              JsonUtil::array(added));
}

// A player likes a shared replay once, however many like it after him: the line shows only the
// latest few.
TEST_F(SocialServer, AReplayIsLikedOnceByEachPlayerHoweverManyLikeItAfterHim) {
    b.raid(c.playerId(), JsonUtil::object({{"result", 0}, {"star", 2}}));
    const int record = lastDefence(c)["record_id"].asInt();
    ASSERT_EQ(share(c, record, kLeagueShare), 0);
    const std::string league = c.login()["league"]["league_id"].asString();
    const Json::Value lines = server.world("chat")[league];
    const Json::Value seq = lines[lines.size() - 1]["seq"];
    const auto like = [&](SecondPlayer& who) {
        return code(who, "LikePVPRecord",
                    JsonUtil::object(
                        {{"share_type", kLeagueShare}, {"msg_seq", seq}, {"record_id", record}}));
    };

    ASSERT_EQ(like(b), 0);
    EXPECT_LT(like(b), 0) << "liked already";
    std::vector<std::unique_ptr<SecondPlayer>> others;
    for (int other = 0; other < 5; ++other) {
        others.push_back(std::make_unique<SecondPlayer>(server, "liker-" + std::to_string(other)));
        ASSERT_EQ(like(*others.back()), 0) << other;
    }
    // His game offers the like again once the line no longer shows him, as after a restart: it is
    // taken, since a refusal would send him back to the login, and it counts nothing.
    EXPECT_EQ(like(b), 0) << "with five who liked it since";

    // The newcomers' welcomes have followed it.
    const Json::Value after = server.world("chat")[league];
    const auto shared =
        std::ranges::find(after, seq, [](const Json::Value& each) { return each["seq"]; });
    ASSERT_NE(shared, after.end());
    const Json::Value& params = (*shared)["params"];
    EXPECT_EQ(params["liked_count"], 6);
    EXPECT_EQ(params["liked_players"].size(), 5u);
}

TEST_F(SocialServer, WhatOthersLetGoSinceTheGameShowedItIsAnsweredWithoutEndingItsLogin) {
    // A line of the chat that the channel has let go, pushed out by a hundred newer ones, still
    // shows in b's chat: his like of it counts nothing and is taken.
    c.raid(b.playerId(), JsonUtil::object({{"result", 0}, {"star", 2}}));
    const int record = lastDefence(b)["record_id"].asInt();
    ASSERT_EQ(share(b, record, kLeagueShare), 0);
    const std::string league = b.login()["league"]["league_id"].asString();
    const Json::Value said = server.world("chat")[league];
    const Json::Value seq = said[said.size() - 1]["seq"];
    b.connect();
    for (int line = 0; line < 100; ++line) b.say("Line " + std::to_string(line));
    const Json::Value lines = server.world("chat")[league];
    ASSERT_TRUE(
        std::ranges::none_of(lines, [&](const Json::Value& each) { return each["seq"] == seq; }));
    EXPECT_EQ(code(c, "LikePVPRecord",
                   JsonUtil::object(
                       {{"share_type", kLeagueShare}, {"msg_seq", seq}, {"record_id", record}})),
              0);
    EXPECT_EQ(server.world("chat")[league], lines);

    // A raid between the game's poll and its settling of the reports that it brought pushes the
    // oldest of a full folder out. The game keeps every defence report that it was shown, also
    // d's, of which the folders keep none by then.
    SecondPlayer d(server, "d-device");
    d.raid(b.playerId(), JsonUtil::object({{"result", 0}, {"star", 2}}));
    const int pushedOut = lastDefence(b)["record_id"].asInt();
    for (int raid = 0; raid < 20; ++raid) {
        c.raid(b.playerId(), JsonUtil::object({{"result", 1}, {"star", 0}}));
    }
    const Json::Value polled = b.send("GetNewMail")["mails"][0u]["record_id"];
    c.raid(b.playerId(), JsonUtil::object({{"result", 1}, {"star", 0}}));
    const Json::Value settle = JsonUtil::object({{"op", 0}, {"record_id", polled}});
    EXPECT_EQ(code(b, "HandleMailOps", JsonUtil::object({{"operations", JsonUtil::array(settle)}})),
              0);
    const auto kept = [&] {
        return std::vector{server.account(b.playerId()), server.account(d.playerId()),
                           server.world("chat")};
    };
    const std::vector before = kept();
    const struct {
        const char* request;
        Json::Value members;
    } fromItsRow[] = {
        {"SharePVPRecord",
         JsonUtil::object({{"record_id", pushedOut}, {"share_type", kWorldShare}})},
        {"PVPRevenge", JsonUtil::object({{"enemy_id", d.playerId()}})},
        {"LeaveMsg", JsonUtil::object({{"obj_id", d.playerId()}, {"message", "gg"}})},
    };
    for (const auto& [request, members] : fromItsRow) {
        const Json::Value reply = b.trySend(request, members);
        EXPECT_GE(reply["ack_code"].asInt(), 0) << request << ": " << reply["error"];
        EXPECT_FALSE(reply.isMember("enemy")) << request << ": there is nothing to avenge";
    }
    EXPECT_EQ(kept(), before) << "nothing was shared, fought or written";

    // The townsfolk who drift ask every new league to take them, and the first to admit one ends
    // his other applications while the other leader's list still shows him.
    constexpr int kIsolde = 5, kInOtherLeague = 93, kAdmitted = 94;
    for (SecondPlayer* leader : {&b, &c}) {
        leader->send("LeaveLeague");
        leader->send(
            "CreateLeague",
            JsonUtil::object(
                {{"league_name", "League of " + std::to_string(leader->playerId())}, {"logo", 0}}));
    }
    const Json::Value admit = JsonUtil::object({{"obj_id", kIsolde}});
    ASSERT_EQ(code(b, "MemberAdmitYes", admit), kAdmitted);
    const Json::Value leagues = server.world("leagues");
    EXPECT_EQ(code(c, "MemberAdmitYes", admit), kInOtherLeague);
    EXPECT_EQ(server.world("leagues"), leagues);
    EXPECT_LT(code(b, "MemberAdmitYes", admit), 0) << "nobody asks to join his own league";
}

TEST_F(SocialServer, AnotherPlayerLeavesOneApplicationAndAFewLinesAndNothingOfNoShare) {
    c.connect();
    for (int again = 0; again < 5; ++again) {
        b.send("ApplyFriend", JsonUtil::object({{"obj_id", c.playerId()}, {"msg", "Allies?"}}));
    }
    const Json::Value kept = server.account(c.playerId());
    EXPECT_EQ(countFrom(kept["mail"]["friend"], "obj_id", b.playerId()), 1) << "one application";
    EXPECT_EQ(std::ranges::count_if(
                  kept["notices"]["unread"],
                  [](const Json::Value& each) { return each["content"]["type"] == kFriendNotice; }),
              1)
        << "and one notice of it";

    const Json::Value word = JsonUtil::object({{"obj_id", c.playerId()}, {"message", "gg"}});
    // Nor does a word from a report that does not name him: it reaches nobody.
    EXPECT_EQ(code(b, "LeaveMsg", word), 0);
    EXPECT_EQ(countFrom(server.account(c.playerId())["mail"]["friend"], "obj_id", b.playerId()), 1)
        << "no report names c for b";
    b.raid(c.playerId(), JsonUtil::object({{"result", 0}, {"star", 1}}));
    for (int line = 0; line < 30; ++line) EXPECT_EQ(code(b, "LeaveMsg", word), 0);
    EXPECT_EQ(countFrom(server.account(c.playerId())["mail"]["friend"], "obj_id", b.playerId()), 10)
        << "a few of the latest";
    // A word of spaces, as the game sends it when that is all that was typed, says nothing.
    const Json::Value spaces = JsonUtil::object({{"obj_id", c.playerId()}, {"message", "   "}});
    const Json::Value before = server.account(c.playerId())["mail"]["friend"];
    EXPECT_EQ(code(b, "LeaveMsg", spaces), 0);
    EXPECT_EQ(server.account(c.playerId())["mail"]["friend"], before);

    // A healer is claimed only from the world's line that shares it.
    const Json::Value claim = JsonUtil::object({{"shared_id", c.playerId()}, {"msg_seq", 4711}});
    EXPECT_EQ(b.send("GetSharedHealer", claim)["code"], 1);
    EXPECT_TRUE(server.world("shared_healers").empty());
    Json::Value chat;
    Json::Value line = json(R"({"channelType": 1, "msgType": 135, "seq": 4711, "dt": 0,
        "content": "", "params": {"healer_point": 1}})");
    line["from"] = c.playerId();
    chat["world"].append(line);
    server.world("chat", chat);
    EXPECT_EQ(b.send("GetSharedHealer", claim)["code"], 0);
}

TEST_F(SocialServer, WhatOthersWriteIntoAnAccountIsKeptToTheLatestFew) {
    const int id = c.playerId();
    const auto entries = [](int count, const char* entry) {
        Json::Value list(Json::arrayValue);
        for (int serial = 1; serial <= count; ++serial) {
            Json::Value each = json(entry);
            each["serial"] = each["seq"] = each["record_id"] = serial;
            each["patched"] = true;
            list.append(each);
        }
        return list;
    };
    const Json::Value friends = json(R"({"friends": []})");
    Json::Value friendOfC = friends;
    friendOfC["friends"].append(id);
    server.patchAccount(b.playerId(), friendOfC);
    Json::Value friendOfB = friends;
    friendOfB["friends"].append(b.playerId());
    server.patchAccount(id, friendOfB);

    const struct {
        const char* part;
        const char* folder;
        const char* entry;
        std::function<void()> write;
        unsigned kept;
    } cases[] = {
        {"mail", "friend", R"({"sent_at": 0, "type": 1, "obj_id": 1, "info": {"msg": "Hi"}})",
         [&] {
             b.send("LeaveFriendMessage",
                    JsonUtil::object({{"obj_id", id}, {"msg", "Hi"}, {"session", 0}}));
         },
         50},
        {"mail", "new_defences", R"({"sent_at": 0, "enemy_id": 1, "star": 1, "money": 0})",
         [&] {
             b.raid(id, JsonUtil::object({{"result", 0}, {"star", 1}}));
         },
         20},
        {"notices", "unread", R"({"dt": 0, "content": {"type": 64, "params": {}}})",
         [&] {
             b.send("LeaveFriendMessage",
                    JsonUtil::object({{"obj_id", id}, {"msg", "Hi"}, {"session", 0}}));
         },
         50},
        {"mail", "gifts", R"({"sent_at": 0, "obj_id": 1, "info": {"type": 0, "accepted": 0}})",
         [&] {
             b.send("PresentFriendGift", JsonUtil::object({{"obj_id", id}, {"type", 0}}));
         },
         1},
    };
    for (const auto& each : cases) {
        Json::Value stored;
        stored[each.part][each.folder] = entries(60, each.entry);
        if (std::string_view(each.part) == "notices") stored["notices"]["last_seq"] = 60;
        server.patchAccount(id, stored);
        each.write();
        const Json::Value folder = server.account(id)[each.part][each.folder];
        EXPECT_EQ(folder.size(), each.kept) << each.folder;
        EXPECT_FALSE(folder[folder.size() - 1].isMember("patched"))
            << each.folder << ": the latest";
    }
}

TEST_F(SocialServer, ALostDefenceIsAvengedOnceAndAWonOneNever) {
    b.raid(c.playerId(), JsonUtil::object({{"result", 1}, {"star", 0}}));
    const Json::Value avenge = JsonUtil::object({{"enemy_id", b.playerId()}});
    // Whether the revenge gives that raider's camp to fight: one that it does not is told as
    // failed, which the game shows without leaving for the login.
    const auto fights = [&](const Json::Value& enemy) {
        const Json::Value reply = c.trySend("PVPRevenge", JsonUtil::object({{"enemy_id", enemy}}));
        EXPECT_EQ(reply["ack_code"], 19) << reply;
        return reply["enemy"].isObject();
    };
    EXPECT_FALSE(fights(b.playerId())) << "c held his camp";

    b.raid(c.playerId(), JsonUtil::object({{"result", 0}, {"star", 3}}));
    const Json::Value granted = c.send("PVPRevenge", avenge);
    EXPECT_EQ(granted["ack_code"], 19);
    EXPECT_EQ(granted["enemy_id"], b.playerId());
    EXPECT_TRUE(granted["enemy"].isObject());
    // The game marks the report avenged once the battle starts: left from the preparation, it
    // offers the revenge again, which a refusal would answer with the login.
    EXPECT_TRUE(fights(b.playerId())) << "not fought yet";
    c.send("PVPResult", JsonUtil::object({{"enemy_id", b.playerId()}, {"result", 1}, {"star", 0}}));
    EXPECT_FALSE(fights(b.playerId())) << "avenged already";

    // A won revenge may go on as a run, whose rounds avenge nothing: c keeps his revenge on the
    // next opponent, whom he meets in the run.
    b.raid(c.playerId(), JsonUtil::object({{"result", 0}, {"star", 2}}));
    ASSERT_TRUE(fights(b.playerId()));
    c.send("PVPResult", JsonUtil::object({{"enemy_id", b.playerId()}, {"result", 0}, {"star", 2}}));
    const Json::Value next = c.send("PVPContinue")["enemy_id"];
    EXPECT_EQ(server.account(c.playerId())["pvp"]["revenge"], 0)
        << "a login resumes the round as a run's";
    // As a store kept a run after a revenge before, with the revenge's mark.
    Json::Value lost = json(R"({"pvp": {"revenge": 1}, "mail": {"pvp_defend": [{"record_id": 7,
        "star": 2, "revenge": 0, "sent_at": 0}]}})");
    lost["mail"]["pvp_defend"][0u]["enemy_id"] = next;
    server.patchAccount(c.playerId(), lost);
    c.send("PVPResult", JsonUtil::object({{"enemy_id", next}, {"result", 0}, {"star", 1}}));
    EXPECT_TRUE(fights(next));
}

// Of two defences lost to one raider the game marks the one whose revenge it fought, and the
// server the same, so that the next login shows the other still open.
TEST_F(SocialServer, ARevengeAvengesTheDefenceThatItWasTakenFor) {
    for (int raid = 0; raid < 2; ++raid) {
        b.raid(c.playerId(), JsonUtil::object({{"result", 0}, {"star", 2}}));
    }
    const int newer = lastDefence(c)["record_id"].asInt();
    ASSERT_EQ(code(c, "PVPRevenge", JsonUtil::object({{"enemy_id", b.playerId()}})), 19);
    c.send("PVPResult", JsonUtil::object({{"enemy_id", b.playerId()},
                                          {"result", 1},
                                          {"star", 0},
                                          {"is_revenge", 1},
                                          {"revenge_record_id", newer}}));
    const Json::Value reports = server.account(c.playerId())["mail"]["new_defences"];
    ASSERT_EQ(reports.size(), 2u);
    for (const Json::Value& report : reports) {
        EXPECT_EQ(report["revenge"], report["record_id"] == newer ? 1 : 0) << report["record_id"];
    }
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
    // What the helper's chat may still offer counts nothing: a call that he has helped, one that
    // the league no longer keeps, one that others have filled.
    const auto countsNothing = [&](const Json::Value& body, const char* what) {
        const Json::Value before = server.world("chat")[league.asString()];
        EXPECT_EQ(code(b, "HelpMember", body), 0) << what;
        EXPECT_EQ(server.world("chat")[league.asString()], before) << what;
    };
    countsNothing(help, "once each");
    countsNothing(JsonUtil::object({{"obj_id", c.playerId()}, {"guid", "x"}}), "no such work");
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
    countsNothing(help, "five have helped");
}

TEST_F(SocialServer, AShareForWorkThatHasJustEndedShortensNothingAndKeepsTheDaysShare) {
    const int now = b.send("GetUnixTimestamp")["timestamp"].asInt();
    server.setClock(now);
    const Json::Value share = json(R"({"target_type": 4, "soldier_id": 10})");
    const auto upgradeEndingAt = [&](int endsAt) {
        server.patchAccount(
            b.playerId(),
            JsonUtil::object(
                {{"soldier_upgrade",
                  JsonUtil::object({{"id", 10}, {"level", 2}, {"ends_at", endsAt}})}}));
    };
    const auto sharedToday = [&] {
        return SecondPlayer(server, "b-device")
            .login()["player_info"]["share_speedup"]["is_today_shared"]
            .asBool();
    };

    upgradeEndingAt(now);
    EXPECT_EQ(code(b, "ShareSpeedup", share), 0);
    EXPECT_EQ(server.account(b.playerId())["soldier_upgrade"]["ends_at"], now);

    upgradeEndingAt(now + 5000);
    EXPECT_EQ(code(b, "ShareSpeedup", share), 0) << "the day's share was not spent";
    EXPECT_EQ(server.account(b.playerId())["soldier_upgrade"]["ends_at"], now + 1400);
    EXPECT_TRUE(sharedToday());
}

TEST_F(SocialServer, TheRankingsAndTheSignatureAnswerWithTheirCodes) {
    EXPECT_EQ(code(b, "PvpRanking", {}), 71);
    EXPECT_EQ(code(b, "LeagueRanking", {}), 73);
    EXPECT_EQ(code(b, "LeagueRankingLastWeek", {}), 74);
    EXPECT_EQ(code(b, "UpdateSignature", json(R"({"signature": "Feared by ogres"})")), 0);
    EXPECT_EQ(server.account(b.playerId())["player_info"]["signature"], "Feared by ogres");
}

// A veteran's account and then one at war, made by two servers of one folder as two windows of
// the game make them: each hero has a name of his own, as the server gives any name only once, and
// both are in the sample league, whose chat tells of each who joined and welcomes only the first.
TEST(SampleWorld, TwoVeteransOfOneFolderHaveNamesOfTheirOwnAndOneWelcome) {
    LocalGameServer veterans({.account = "veteran"});
    SecondPlayer first(veterans, "first-phone");
    LocalGameServer atWar({.account = "at_war", .data = veterans.dataDirectory()});
    SecondPlayer second(atWar, "second-phone");

    const std::string firstName = veterans.account(first.playerId())["hero"]["name"].asString();
    const std::string secondName = veterans.account(second.playerId())["hero"]["name"].asString();
    EXPECT_EQ(firstName, "Aldric");
    EXPECT_NE(secondName, firstName);
    EXPECT_FALSE(secondName.empty());
    EXPECT_EQ(second.trySend("ModifyName", JsonUtil::object({{"name", firstName}}))["ack_code"], 85)
        << "the first's name is his";

    const Json::Value league = first.login()["league"];
    EXPECT_EQ(second.login()["league"]["league_id"], league["league_id"]);
    const Json::Value chat = veterans.world("chat");
    int joined = 0, welcomes = 0;
    for (const Json::Value& line : chat[league["league_id"].asString()]) {
        joined += line["msgType"].asInt() == 100;
        welcomes += line["content"].asString().starts_with("Welcome!");
    }
    EXPECT_EQ(joined, 2);
    EXPECT_EQ(welcomes, 1);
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
        {"LeaveMsg", R"({"obj_id": 1, "message": 7})"},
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
