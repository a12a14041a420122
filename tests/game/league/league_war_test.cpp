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

}  // namespace
}  // namespace vh::test
