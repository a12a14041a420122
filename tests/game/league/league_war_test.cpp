#include <algorithm>
#include <vector>

#include "game/league/model/league_war_data_manage.h"
#include "game/map/model/map_helper.h"
#include "game/social/social_fixture.h"
#include "support/local_server.h"
#include "support/second_player.h"
#include "ui/notices/loading_layer.h"

namespace vh::test {
namespace {

class LeagueWar : public SocialTest {
protected:
    /// A war in which `holder` has camp 519.
    static Json::Value document(LeagueWarState state, int holder, int attacksUsed = 0) {
        Json::Value war =
            json(R"({"is_map_valid": true, "league_battle": {"left_time": 2}, "map_enemy": {
            "520": {"league_member": {"player_id": 1, "defend": {"star": 2, "defend_count": 1}}},
            "521": {"league_member": {"player_id": 2, "defend": {"star": 3, "defend_count": 1}}},
            "522": {"league_member": {"player_id": 3, "defend": {"star": 0, "defend_count": 2}}},
            "523": {}, "540": {"league_member": {"player_id": 4}}}})");
        war["league_battle"]["state"] = static_cast<int>(state);
        war["league_battle"]["player_fight_count"] = attacksUsed;
        war["map_enemy"]["519"]["league_member"]["player_id"] = holder;

        MapHelper::fightingID = MapHelper::kLeagueWarTag;
        return war;
    }

    LeagueWarDataManage& war = *LeagueWarDataManage::sharedManager();
};

TEST_F(LeagueWar, SaysWhyACampCannotBeAttacked) {
    const int me = player().getPlayerId();
    const std::tuple<Json::Value, int, const char*> cases[] = {
        {document(LeagueWarState::Apply, me), 520, "league_war_notFightingDay"},
        {document(LeagueWarState::War, kWren), 520, "league_war_notFighter"},
        {document(LeagueWarState::Prepare, kWren), 520, "league_war_prepare"},
        {document(LeagueWarState::War, me, 2), 520, "league_war_notEnoughFightCount"},
        {document(LeagueWarState::War, me), 521, "league_war_notEnoughDefenceCount"},
    };
    for (const auto& [state, campId, reason] : cases) {
        game.showEmptyScene();  // Clears the toasts.
        war.parseChangeMap(state);
        EXPECT_FALSE(war.isCanBattle(campId));
        EXPECT_TRUE(game.showsKey(reason)) << reason;
    }

    EXPECT_TRUE(war.isCanBattle(520));
    EXPECT_FALSE(war.isCanBattle(522));
    EXPECT_FALSE(war.canLeaveLeague());
    EXPECT_TRUE(war.isLockedForThisCamp(523));
    EXPECT_EQ(war.getMyselfMemeberCount(), 1);
    EXPECT_EQ(war.getOppMemeberCount(), 3);
}

TEST_F(LeagueWar, AsksOnceWhenTheTimeRunsOutAndLeavesOthersOverlayUp) {
    war.parseChangeMap(document(LeagueWarState::War, kWren));
    showWaitOverlay();
    for (int second = 0; second < 4; ++second) war.update(1);
    settleRequests(game);
    game.wait(3);

    EXPECT_EQ(game.network().count("LBGetMap"), 1);
    EXPECT_EQ(war.getState(), LeagueWarState::Idle);
    EXPECT_TRUE(loading_layer::sharedManager()->getIsShow());

    war.c2s_getNewMapInfomation(true);
    settleRequests(game);
    EXPECT_FALSE(loading_layer::sharedManager()->getIsShow());
}

TEST_F(LeagueWar, AnEmptyRosterKeepsTheOldOneUntilTheLogout) {
    war.parseWarMembers(json(R"({"members_battled": [{}, {}], "members_not_battled": [{}]})"),
                        false);
    war.parseWarMembers(json(R"({"members_battled": []})"), false);
    EXPECT_EQ(war.getRoster(false).at(1)->index, 1);
    EXPECT_EQ(war.getReserves().size(), 1u);

    logInAgain(game);
    EXPECT_TRUE(war.getRoster(false).empty() && war.getReserves().empty());
}

// Fighters who leave the league leave the roster, and their attacks still count: the attacks that
// are left are never fewer than none, which the client would show as it is told.
TEST(LeagueWarStat, LeavesNoFewerAttacksThanNone) {
    LocalGameServer server{{.account = "at_war"}};
    SecondPlayer b(server, "b-device");
    const std::string league = b.login()["league"]["league_id"].asString();
    // He attacks the last camp twice, after the townsfolk's first rounds, and then the others of
    // the roster leave.
    Json::Value war = server.world("leagues")[league]["war"];
    for (int attack = 0; attack < 2; ++attack) {
        Json::Value fight = war["fights"][0];
        fight["own_id"] = fight["attacker_id"] = b.playerId();
        fight["defender_id"] = war["opp_roster"][war["opp_roster"].size() - 1];
        fight["record_id"] = 9100 + war["fights"].size();
        war["fights"].append(fight);
    }
    war["roster"] = JsonUtil::array(b.playerId());
    Json::Value leagues;
    leagues[league]["war"] = war;
    server.world("leagues", leagues);

    const Json::Value stat = b.send("LBStat")["data"]["stat"]["self"];
    EXPECT_EQ(stat["used_count"], 4) << stat;
    EXPECT_EQ(stat["left_count"], 0) << stat;
}

constexpr int kRewarded = 7;
constexpr int kNoted = 13;
constexpr int kGranted = 0;
/// The lock's answer to an attack that the war's rules forbid, or that comes when it is not on.
constexpr int kNoFight = 2;
/// The seconds that a league waits for its match and prepares for the war, on the server.
constexpr int kPrepareSeconds = 120;
constexpr int kWarSeconds = 1800;

/// An attack of the war that the attacker won, as the server keeps it; "is_win" is the player's
/// league's.
Json::Value fight(int attacker, int defender, int star, bool ours = true) {
    return JsonUtil::object({{"record_id", 9500},
                             {"is_win", ours ? 1 : 0},
                             {"is_attack", ours ? 1 : 0},
                             {"star", star},
                             {"player_name", "A"},
                             {"opp_player_name", "B"},
                             {"own_id", ours ? attacker : defender},
                             {"attacker_id", attacker},
                             {"defender_id", defender}});
}

/// A fighter of the veteran's league in a war under way, on the server that keeps it.
class LeagueWarOnTheServer : public testing::Test {
protected:
    Json::Value stored() { return server.world("leagues")[league]["war"]; }

    void store(const Json::Value& war) {
        Json::Value leagues;
        leagues[league]["war"] = Json::nullValue;
        server.world("leagues", leagues);
        leagues[league]["war"] = war;
        server.world("leagues", leagues);
    }

    /// The lock's code, or the refusal's negative one.
    int lock(int defender) {
        const Json::Value reply =
            fighter.trySend("LBLockPlayerToBattle", JsonUtil::object({{"opp_id", defender}}));
        return reply["ack_code"].asInt() < 0 ? reply["ack_code"].asInt()
                                             : reply["data"]["code"].asInt();
    }

    /// The result of a won attack with those stars, as the war's fight sends it.
    Json::Value attack(int defender, int star) {
        return fighter.trySend("MapBattleResult", JsonUtil::object({{"enemy_id", defender},
                                                                    {"result", 0},
                                                                    {"star", star},
                                                                    {"round", 1},
                                                                    {"action_point", 10}}));
    }

    LocalGameServer server{{.account = "at_war"}};
    SecondPlayer fighter{server, "fighter"};
    const std::string league = fighter.login()["league"]["league_id"].asString();
    const Json::Value seeded = stored();
};

// The server holds the rules that the war map tells a player before it lets him attack: whatever a
// client sends, an attack that they forbid locks no camp, counts no star and uses no attack.
TEST_F(LeagueWarOnTheServer, TakesNoAttackThatTheWarsRulesForbid) {
    const int me = fighter.playerId();
    const Json::Value& theirs = seeded["opp_roster"];
    const int open = theirs[theirs.size() - 1].asInt();
    const int ally = seeded["roster"][0].asInt();
    ASSERT_NE(ally, me);
    ASSERT_TRUE(seeded["fights"].size() < 4u) << "the last camp of theirs has not been attacked";

    const auto without = [&](const char* side, int who) {
        Json::Value war = seeded;
        war[side] = Json::arrayValue;
        for (const Json::Value& each : seeded[side]) {
            if (each.asInt() != who) war[side].append(each);
        }
        return war;
    };
    const auto withFights = [&](std::initializer_list<Json::Value> fights) {
        Json::Value war = seeded;
        for (const Json::Value& each : fights) war["fights"].append(each);
        return war;
    };
    const auto at = [&](int applied) {
        Json::Value war = seeded;
        war["applied_at"] = applied;
        return war;
    };
    Json::Value reserve = without("roster", me);
    reserve["reserves"].append(me);
    const int begun = seeded["applied_at"].asInt();
    // A member of the other league whom its roster left out, if it has one, and a camp of our own.
    int benched = ally;
    for (const std::string& key :
         server.world("leagues")[seeded["opponent"].asString()]["members"].getMemberNames()) {
        const int member = std::stoi(key);
        if (std::ranges::none_of(theirs, [member](const auto& each) { return each == member; })) {
            benched = member;
        }
    }

    // A result that the war is not on for comes from a fight locked before its end: it counts
    // nothing, and keeps the player in the game.
    constexpr int kRefused = -1;
    const struct {
        const char* forbidden;
        Json::Value war;
        int defender;
        int result = kRefused;
    } cases[] = {
        {"a fighter kept in reserve", reserve, open},
        {"a member who joined during the war", without("roster", me), open},
        {"a third attack",
         withFights({fight(me, theirs[0].asInt(), 0), fight(me, theirs[1].asInt(), 0)}), open},
        {"a camp that has stood two attacks",
         withFights({fight(ally, open, 1), fight(ally, open, 1)}), open},
        {"a camp that has lost three stars", withFights({fight(ally, open, 3)}), open},
        {"a camp that lost three stars in two attacks",
         withFights({fight(ally, open, 2), fight(ally, open, 1)}), open},
        {"a war that prepares", at(begun + kPrepareSeconds / 2), open, kNoted},
        {"a war that has ended", at(begun - kWarSeconds - 10), open, kNoted},
        {"a camp of his own league", seeded, ally},
        {"a member of the other league who holds no camp", seeded, benched},
    };
    for (const auto& [forbidden, war, defender, result] : cases) {
        store(war);
        // A refusal would send the player back to the login.
        EXPECT_EQ(lock(defender), kNoFight) << forbidden;

        // Nor does a lock that the client claims to hold let the result in.
        Json::Value locked = war;
        locked["locks"][std::to_string(defender)] =
            JsonUtil::object({{"by", me}, {"until", 2'000'000'000}});
        store(locked);
        const Json::Value reply = attack(defender, 3);
        EXPECT_EQ(reply["ack_code"].asInt(), result) << forbidden << " " << reply;
        const Json::Value kept = stored();
        if (!kept.isNull()) {
            EXPECT_EQ(kept["fights"], war["fights"]) << forbidden;
        }
    }

    // What the rules allow passes: a camp that lost two stars in one attack is open, and gives
    // its league the one star that it had left.
    store(withFights({fight(ally, open, 2)}));
    const int stars = fighter.send("LBGetMap")["data"]["league_battle"]["stars"].asInt();
    ASSERT_EQ(lock(open), kGranted);
    const Json::Value taken = attack(open, 3);
    ASSERT_EQ(taken["ack_code"], kRewarded) << taken;
    EXPECT_EQ(taken["league_battle"]["player_fight_count"], 1);
    EXPECT_EQ(taken["league_battle"]["stars"], stars + 1);
    const Json::Value camps = taken["map_enemy"];
    ASSERT_FALSE(camps.empty());
    for (const std::string& id : camps.getMemberNames()) {
        const Json::Value& holder = camps[id]["league_member"];
        if (holder["player_id"] != open) continue;
        EXPECT_EQ(holder["defend"]["star"], 3);
        EXPECT_EQ(holder["defend"]["defend_count"], 2);
    }
}

// A fighter fights one battle at a time, so his lock on one camp lets go of the one before, for
// the others of his league. The league's document, which every player's requests read, keeps the
// replays that a battle of the game writes, and none that is larger than any battle writes.
TEST_F(LeagueWarOnTheServer, AFighterHoldsOneCampAndLeavesReplaysOfTheGamesOwnSize) {
    SecondPlayer ally(server, "ally");
    const Json::Value war = stored();
    ASSERT_TRUE(std::ranges::count(war["roster"], Json::Value(ally.playerId())) == 1);
    std::vector<int> open;
    for (const Json::Value& each : war["opp_roster"]) {
        if (lock(each.asInt()) == kGranted) open.push_back(each.asInt());
    }
    ASSERT_GE(open.size(), 2u);
    const auto allyLocks = [&](int camp) {
        return ally.send("LBLockPlayerToBattle",
                         JsonUtil::object({{"opp_id", camp}}))["data"]["code"];
    };
    for (std::size_t each = 0; each + 1 < open.size(); ++each) {
        EXPECT_EQ(allyLocks(open[each]), kGranted) << "camp " << open[each] << " is free again";
    }
    EXPECT_EQ(allyLocks(open.back()), 1) << "the camp that he fights for is his";

    const auto withReplay = [&](int inputs) {
        Json::Value record = JsonUtil::object({{"sd", 7}, {"v", 5}});
        record["input"] = Json::arrayValue;
        for (int input = 0; input < inputs; ++input) {
            record["input"].append(JsonUtil::toJson(std::vector<int>{1, 100 + input, 1, 3, 2}));
        }
        Json::Value result = JsonUtil::object({{"enemy_id", open.back()},
                                               {"result", 0},
                                               {"star", 1},
                                               {"round", 1},
                                               {"action_point", 10}});
        result["record"] = record;
        EXPECT_EQ(fighter.send("MapBattleResult", result)["ack_code"], kRewarded);
        return stored()["fights"][stored()["fights"].size() - 1];
    };
    const Json::Value flooded = withReplay(20'000);
    EXPECT_FALSE(flooded.isMember("record")) << "some 400 kB";
    EXPECT_EQ(flooded["star"], 1) << "the attack counts all the same";
    ASSERT_EQ(lock(open.back()), kGranted);
    EXPECT_EQ(withReplay(200)["record"]["input"].size(), 200u);
}

// A store may keep a war from before these rules, in which one camp fell again and again: it
// counts three stars for its league.
TEST_F(LeagueWarOnTheServer, ACampGivesThreeStarsAtMost) {
    const int ally = seeded["roster"][0].asInt();
    const int camp = seeded["opp_roster"][0].asInt();
    Json::Value war = seeded;
    war["fights"] = Json::arrayValue;
    const int attacks = 2 * static_cast<int>(seeded["roster"].size()) + 4;
    for (int each = 0; each < attacks; ++each) war["fights"].append(fight(ally, camp, 3));
    // And the other league's on a camp of ours, as often.
    for (int each = 0; each < attacks; ++each) {
        war["fights"].append(fight(camp, fighter.playerId(), 2, false));
    }
    store(war);

    const Json::Value battle = fighter.send("LBGetMap")["data"]["league_battle"];
    EXPECT_EQ(battle["stars"], 3);
    EXPECT_EQ(battle["opp_stars"], 3);
    EXPECT_EQ(fighter.send("LBStat")["data"]["stat"]["self"]["used_count"], attacks);
}

// The other league is gone once its last member has left it: the map keeps its camps but names no
// league, and the roster of its tab, which the game asks for by the id that the map names, is
// theirs.
TEST_F(LeagueWarOnTheServer, TheRosterOfAnOpponentThatIsGoneIsItsCampsHolders) {
    Json::Value war = seeded;
    war["opponent"] = 987'654;
    store(war);

    const Json::Value opponent = fighter.send("LBGetMap")["data"]["league_battle"]["opp_league"];
    EXPECT_FALSE(opponent.isMember("id")) << opponent;
    const Json::Value reply =
        fighter.trySend("LBMembers", JsonUtil::object({{"league_id", opponent["id"].asInt()}}));
    ASSERT_EQ(reply["ack_code"], 0) << reply;
    EXPECT_EQ(reply["data"]["members_battled"].size(), seeded["opp_roster"].size());
}

}  // namespace
}  // namespace vh::test
