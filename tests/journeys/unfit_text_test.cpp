#include <gmock/gmock.h>

#include <string>

#include "support/local_server.h"
#include "support/paths.h"
#include "support/second_player.h"
#include "util/hstring.h"

// Text that is not whole Unicode, such as a lone half of a surrogate pair written as its escape,
// makes the client's readers refuse the whole reply that carries it: whatever another player's
// text reaches, a league's notice, a hero's name in the rankings or a line in the chat's history,
// would lock everybody out. A client that writes its own JSON can send it, through any door, in a
// value or in a key at any depth; the server refuses it and keeps nothing of the request. A store
// that kept such text before reads it back repaired. Nor does the server take a hero's or a
// league's name that holds a control character, which the game's name boards refuse, and which
// would show to everybody as nothing or as a box.

namespace vh::test {
namespace {

using testing::HasSubstr;

constexpr const char* kDevice = "tablet";
constexpr const char* kOtherDevice = "phone";
constexpr const char* kNotWhole = "not whole Unicode";
constexpr const char* kNotUtf8 = "not UTF-8";
constexpr const char* kTooDeep = "nested too deeply";
constexpr const char* kControl = "control character";
/// U+FFFD, which a lone half reads as once repaired.
constexpr const char* kReplacement = "\xEF\xBF\xBD";

enum class Door { Http, Realtime };

struct Unfit {
    const char* name;
    Door door;
    const char* request;  ///< Or the route on the real-time link.
    /// JSON text, where OTHER stands for the other player's id and LEAGUE for the sender's league.
    std::string members;
    const char* reason = kNotWhole;
    const char* account = "veteran";
    /// What the sender does first, so that the request would otherwise be taken.
    void (*prepare)(SecondPlayer& sender) = nullptr;
};

void PrintTo(const Unfit& unfit, std::ostream* out) {
    *out << unfit.name;
}

void leadALeague(SecondPlayer& sender) {
    sender.send("LeaveLeague");
    sender.send("CreateLeague", JsonUtil::object({{"league_name", "Owls"}, {"logo", 0}}));
}

void leaveTheLeague(SecondPlayer& sender) {
    sender.send("LeaveLeague");
}

/// A line of the league's chat, or of the world's (1, 1), of any text.
std::string chatLine(const std::string& content, int type = 3, const char* channel = "LEAGUE") {
    return HString::format(R"({"channelType": %d, "channelId": %s, "msgType": 0, "content": "%s"})",
                           type, channel, content);
}

/// A saved document whose one member is nested that deep.
std::string nestedDocument(int depth) {
    return R"({"data": {"saveLayout": )" + std::string(depth, '[') + std::string(depth, ']') + "}}";
}

std::string replaced(std::string text, const std::string& name, const std::string& value) {
    for (size_t at; (at = text.find(name)) != std::string::npos;)
        text.replace(at, name.size(), value);
    return text;
}

/// Everything that is stored, and that another player's text may have reached.
Json::Value stored(LocalGameServer& server, const SecondPlayer& sender, const SecondPlayer& other) {
    return JsonUtil::object({{"sender", server.account(sender.playerId())},
                             {"other", server.account(other.playerId())},
                             {"leagues", server.world("leagues")},
                             {"chat", server.world("chat")}});
}

/// The device logs in again and asks for what shows the others' doings: each reply must be
/// readable, or the call throws. Gives the login.
Json::Value expectReadable(LocalGameServer& server, const std::string& device) {
    SecondPlayer again(server, device);
    const Json::Value keyword = JsonUtil::object({{"keyword", ""}});
    for (const char* request : {"PvpRanking", "SearchFriend", "ShowLeagueInfo", "LoadSystemMails",
                                "ShowApplySoldierInfo", "QueryRandomLeague"}) {
        again.trySend(request, keyword);
    }
    again.connect();
    const int league = JsonUtil::getInt(again.login()["league"], "league_id");
    for (const auto& [type, channel] : {std::pair{1, 1}, std::pair{3, league}}) {
        if (channel == 0) continue;
        again.request(
            "chat.chatHandler.getHistory",
            JsonUtil::object({{"channelType", type}, {"channelId", channel}, {"count", 50}}));
    }
    return again.login();
}

class UnfitText : public testing::TestWithParam<Unfit> {};

TEST_P(UnfitText, IsRefusedAndKeptNowhereAndEverybodyLogsIn) {
    const Unfit& unfit = GetParam();
    LocalGameServer server({.account = unfit.account});
    SecondPlayer other(server, kOtherDevice);
    SecondPlayer sender(server, kDevice);
    if (unfit.prepare) unfit.prepare(sender);
    SecondPlayer entered(server, kDevice);  // Whose login tells the league that he has now.
    const int league = JsonUtil::getInt(entered.login()["league"], "league_id");
    const Json::Value before = stored(server, entered, other);

    const std::string members =
        replaced(replaced(unfit.members, "OTHER", std::to_string(other.playerId())), "LEAGUE",
                 std::to_string(league));
    if (unfit.door == Door::Http) {
        const Json::Value reply = entered.trySendText(unfit.request, members);
        EXPECT_EQ(JsonUtil::getInt(reply, "ack_code"), -1) << JsonUtil::toFastString(reply);
        EXPECT_THAT(JsonUtil::getString(reply, "error"), HasSubstr(unfit.reason));
    } else {
        const Json::Value reply = entered.tryRequestText(unfit.request, members);
        EXPECT_EQ(JsonUtil::getInt(reply["err"], "code"), -1) << JsonUtil::toFastString(reply);
        EXPECT_THAT(JsonUtil::getString(reply["err"], "msg"), HasSubstr(unfit.reason));
    }
    EXPECT_EQ(stored(server, entered, other), before);

    EXPECT_EQ(JsonUtil::getInt(expectReadable(server, kDevice), "player_id"), sender.playerId());
    EXPECT_EQ(JsonUtil::getInt(expectReadable(server, kOtherDevice), "player_id"),
              other.playerId());
}

INSTANTIATE_TEST_SUITE_P(
    Doors, UnfitText,
    testing::Values(
        Unfit{"Device", Door::Http, "AccountLogin", R"({"device_id": "x\ud800"})"},
        Unfit{"LeagueNotice", Door::Http, "SetLeagueNotice", R"({"notice": "x\ud800"})", kNotWhole,
              "veteran", leadALeague},
        Unfit{"LeagueName", Door::Http, "CreateLeague", R"({"league_name": "x\ud800", "logo": 0})",
              kNotWhole, "veteran", leaveTheLeague},
        Unfit{"HeroName", Door::Http, "CreateHero", R"({"create_hero_id": 0, "name": "x\ud800"})",
              kNotWhole, "new"},
        Unfit{"HeroNameWithANul", Door::Http, "CreateHero",
              R"({"create_hero_id": 0, "name": "a\u0000b"})", kControl, "new"},
        Unfit{"NewNameWithAControl", Door::Http, "ModifyName", R"({"name": "Al\u0085dric"})",
              kControl},
        Unfit{"LeagueNameWithAControl", Door::Http, "CreateLeague",
              R"({"league_name": " Owls\u0007 ", "logo": 0})", kControl, "veteran", leaveTheLeague},
        Unfit{"Signature", Door::Http, "UpdateSignature", R"({"signature": "\udc00\ud800"})"},
        Unfit{"MessageToAnother", Door::Http, "LeaveMsg",
              R"({"obj_id": OTHER, "message": "\ud800\u0041"})"},
        Unfit{"FriendRequest", Door::Http, "ApplyFriend", R"({"obj_id": OTHER, "msg": "x\uDBFF"})"},
        Unfit{"SoldierRequest", Door::Http, "ApplySoldier",
              R"({"cost_zeus": 0, "message": "x\ud800"})"},
        Unfit{"SavedDocumentKey", Door::Http, "SaveData", R"({"data": {"x\ud800": 1}})"},
        Unfit{"SavedDocumentDeepKey", Door::Http, "SaveData",
              R"({"data": {"saveLayout": [[{"name": {"\udfff": 1}}]]}})"},
        // Which the store would take, and then fail each of its player's logins.
        Unfit{"SavedDocumentNestedDeep", Door::Http, "SaveData", nestedDocument(500), kTooDeep},
        // The body, its document and 63 arrays: a level past the 64 that a body may nest.
        Unfit{"SavedDocumentNestedALevelTooDeep", Door::Http, "SaveData", nestedDocument(63),
              kTooDeep},
        Unfit{"SignatureOfASurrogatesBytes", Door::Http, "UpdateSignature",
              "{\"signature\": \"x\xED\xA0\x80\"}", kNotUtf8},
        Unfit{"SignatureCutInALetter", Door::Http, "UpdateSignature",
              "{\"signature\": \"x\xE2\x82\"}", kNotUtf8},
        Unfit{"LeagueChatLine", Door::Realtime, "chat.chatHandler.send", chatLine(R"(x\ud800)")},
        Unfit{"WorldChatLine", Door::Realtime, "chat.chatHandler.send",
              chatLine(R"(x\ud800)", 1, "1")},
        Unfit{"ChatKey", Door::Realtime, "chat.chatHandler.send",
              R"({"channelType": 1, "channelId": 1, "msgType": 0, "content": "hi", "\udc00": 0})"},
        Unfit{"ChatLineOfASurrogatesBytes", Door::Realtime, "chat.chatHandler.send",
              chatLine("x\xED\xA0\x80", 1, "1"), kNotUtf8},
        Unfit{"ChatLineCutInALetter", Door::Realtime, "chat.chatHandler.send",
              chatLine("x\xC3", 1, "1"), kNotUtf8}),
    [](const auto& info) { return std::string(info.param.name); });

// The name board judges a league's name without the white space around it and sends it as typed;
// a tab or U+0085 among that white space is no character that anybody should see of the name.
TEST(LeagueName, KeepsTheSpacesAroundItButNoControl) {
    const std::string kept = " Owls ";
    LocalGameServer server({.account = "veteran"});
    SecondPlayer founder(server, kDevice);
    leaveTheLeague(founder);
    const Json::Value created = founder.send(
        "CreateLeague", JsonUtil::object({{"league_name", "\t Owls \xC2\x85"}, {"logo", 0}}));
    EXPECT_EQ(created["league"]["name"], kept);

    SecondPlayer other(server, kOtherDevice);
    const Json::Value found =
        other.send("QueryRandomLeague", JsonUtil::object({{"keyword", "owls"}}))["result"];
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]["name"], kept);
}

TEST(OldStoreText, ReadsRepairedAndEverybodyLogsIn) {
    LocalGameServer server({.account = "veteran",
                            .extraFeatures = sourceDir() + "/tests/journeys/old_store",
                            .keepLog = true});
    SecondPlayer other(server, kOtherDevice);
    SecondPlayer sender(server, kDevice);
    const std::string league = sender.login()["league"]["league_id"].asString();
    // Where another's text reaches everybody, and where his own locks him out.
    server.world("leagues",
                 JsonUtil::object({{league, JsonUtil::object({{"notice", "Hail MARK"}})}}));
    server.patchAccount(other.playerId(),
                        JsonUtil::object({{"hero", JsonUtil::object({{"name", "Ser MARK"}})}}));
    sender.send("SaveData", JsonUtil::object({{"data", JsonUtil::object({{"MARK", 1}})}}));
    sender.connect();
    sender.say("league MARK");
    sender.request("chat.chatHandler.send",
                   JsonUtil::parse(chatLine("world MARK", 1, "1")).value());
    sender.send("KeepAsBefore", JsonUtil::object({{"marker", "MARK"}}));

    const std::string repaired = kReplacement;
    const Json::Value login = expectReadable(server, kDevice);
    EXPECT_EQ(login["league"]["notice"], "Hail " + repaired);
    EXPECT_EQ(login["save"]["data"][repaired], 1);
    expectReadable(server, kOtherDevice);

    SecondPlayer again(server, kDevice);
    const Json::Value found =
        again.send("SearchFriend", JsonUtil::object({{"keyword", "ser"}}))["players"];
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]["name"], "Ser " + repaired);
    again.connect();
    const Json::Value lines = again.request(
        "chat.chatHandler.getHistory",
        JsonUtil::object({{"channelType", 1}, {"channelId", 1}, {"count", 1}}))["msgs"];
    EXPECT_EQ(lines[0]["content"], "world " + repaired);
    EXPECT_THAT(server.log(), HasSubstr("lone surrogates, which now read U+FFFD"));
}

}  // namespace
}  // namespace vh::test
