#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/local_server.h"
#include "support/second_player.h"

// A league is gone with its last member, whether he leaves it or deletes his account, and so is
// its chat. A league founded after it gets an id of its own: what others keep may still name the
// one that is gone, and the new one inherits none of it.

namespace vh::test {
namespace {

constexpr int kLeagueChannel = 3;
constexpr int kDeleted = 24;

/// Leaves the league of the veteran's server, founds one alone, and logs in again, as a player
/// does: the login tells him of the new league.
std::unique_ptr<SecondPlayer> foundAlone(LocalGameServer& server, const std::string& device,
                                         const char* name) {
    SecondPlayer(server, device).send("LeaveLeague");
    SecondPlayer(server, device)
        .send("CreateLeague", JsonUtil::object({{"league_name", name}, {"logo", 0}}));
    auto founder = std::make_unique<SecondPlayer>(server, device);
    founder->connect();
    return founder;
}

int leagueOf(const SecondPlayer& who) {
    return who.login()["league"]["league_id"].asInt();
}

Json::Value leagueLines(SecondPlayer& who) {
    return who.request("chat.chatHandler.getHistory",
                       JsonUtil::object({{"channelType", kLeagueChannel},
                                         {"channelId", leagueOf(who)},
                                         {"count", 50}}))["msgs"];
}

TEST(GoneLeague, TakesItsChatAlongAndItsIdIsNeverGivenAgain) {
    LocalGameServer server{{.account = "veteran"}};

    const auto leaver = foundAlone(server, "leaver", "Night Owls");
    leaver->say("Is anybody out there?");
    ASSERT_EQ(leagueLines(*leaver).size(), 1u);
    leaver->send("LeaveLeague");

    const auto deleter = foundAlone(server, "deleter", "Night Owls");
    EXPECT_GT(leagueOf(*deleter), leagueOf(*leaver));
    EXPECT_TRUE(leagueLines(*deleter).empty()) << leagueLines(*deleter);
    deleter->say("Mine alone");
    ASSERT_EQ(deleter->send("AccountDelete",
                            JsonUtil::object({{"commit_time", "2026-01-07"}}))["ack_code"],
              kDeleted);

    const auto third = foundAlone(server, "third", "Night Owls");
    EXPECT_GT(leagueOf(*third), leagueOf(*deleter));
    EXPECT_TRUE(leagueLines(*third).empty()) << leagueLines(*third);

    const Json::Value chat = server.world("chat");
    const Json::Value seqs = server.world("chat_seqs");
    for (const SecondPlayer* gone : {leaver.get(), deleter.get()}) {
        const std::string channel = std::to_string(leagueOf(*gone));
        EXPECT_FALSE(server.world("leagues").isMember(channel));
        EXPECT_FALSE(chat.isMember(channel) || seqs.isMember(channel)) << channel;
    }
    EXPECT_EQ(SecondPlayer(server, "leaver").login()["league"]["league_id"], -1);
    EXPECT_EQ(leagueOf(SecondPlayer(server, "third")), leagueOf(*third));
}

}  // namespace
}  // namespace vh::test
