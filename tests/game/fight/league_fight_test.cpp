/*
 * Plays league war fights through the running game, from the war map to the result screen. A test
 * logs in, opens a camp, waits for the preparation screen, starts the battle and brings down the
 * enemy's wall; it then reads the requests that went out and the shared LeagueWarDataManage. The
 * lock request belongs to the start of a battle and MapBattleResult to its end, so a prepared
 * answer has to be in place before the step that asks for it. The last test prepares no answers
 * and checks the replies of the test server.
 */
#include <gmock/gmock.h>

#include "battle/units/unit_army.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "game/battle_ui/result/war_result_dialog.h"
#include "game/fight/league/league_fight_controller.h"
#include "game/fight/map_fights.h"
#include "game/heroes/equipment/hero_viewer_dialog.h"
#include "game/heroes/equipment/hero_viewer_helper.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/data_manager.h"
#include "support/expected_error.h"
#include "support/scene_stand_ins.h"
#include "support/screen_test.h"
#include "util/json_util.h"

namespace vh::test {
namespace {

constexpr int kOwnCamp = kLeagueWarOwnCamp;
constexpr int kEnemyCamp = kLeagueWarEnemyCamp;
constexpr int kDefender = kLeagueWarDefender;

// Two codes travel in one answer: ack_code stays 0 because the request itself succeeded, and
// data.code tells how the lock went. Here 0 lets the battle start and 1 means that another player
// holds the camp.
Json::Value lockAnswer(int code) {
    return JsonUtil::object({{"ack_code", 0}, {"data", JsonUtil::object({{"code", code}})}});
}

SCREEN_TEST(LeagueFight, TheLockStartsTheAttackAndItsStarsCountForTheLeague) {
    logIn(game);
    game.network().reply("LBLockPlayerToBattle", lockAnswer(0));
    game.network().reply("MapBattleResult",
                         JsonUtil::parse(R"({"ack_code": 7, "bonus_money": 30, "bonus_exp": 9,
        "league_battle": {"state": 3, "left_time": 3500, "stars": 5, "opp_stars": 1,
                          "player_fight_count": 1}})")
                             .value());
    goToLeagueWar();
    auto& fight = awaitPreparation<LeagueFightController>(game);
    game.screenshot("fight/league_prepare");

    startBattle(game, fight);
    EXPECT_EQ(game.network().last("LBLockPlayerToBattle").body["opp_id"], kDefender);
    breakWall(game, fight.getEnemyArmy());
    awaitResult(game);
    game.screenshot("fight/league_result");

    const Json::Value result = game.network().last("MapBattleResult").body;
    EXPECT_EQ(result["enemy_id"], kDefender);
    EXPECT_EQ(result["round"], 1);
    EXPECT_GE(result["star"].asInt(), 1);
    // The war's total comes from the reply's "stars", not from adding up this fight's own: the
    // report is only held to at least one star, while the total must be exactly 5.
    EXPECT_EQ(LeagueWarDataManage::sharedManager()->getStars(), 5);
    EXPECT_EQ(LeagueWarDataManage::sharedManager()->getPlayerFightCount(), 1);
}

TEST(LeagueFight, OnlyTheWarItselfShowsTheLeadPowerTip) {
    GameDriver game;
    logIn(game);
    goToLeagueWar(kEnemyCamp, LeagueWarState::Prepare);
    // Entering the war map again replaces this fight, so a plain reference would dangle. The weak
    // pointer turns empty when the controller is destroyed.
    const WeakPtr<LeagueFightController> look = &awaitPreparation<LeagueFightController>(game);
    EXPECT_TRUE(look->isLook());
    EXPECT_FALSE(game.showsKey("hero_leadpower_tip")) << "while the war prepares";

    goToLeagueWar(kEnemyCamp, LeagueWarState::War);
    // Without this wait awaitPreparation could still find the fight of the preparing war, and the
    // tip would be looked for on the wrong screen.
    game.waitUntil([&look] { return !look; }, "the fight in the war");
    awaitPreparation<LeagueFightController>(game);
    EXPECT_TRUE(game.showsKey("hero_leadpower_tip")) << "in the war";
}

TEST(LeagueFight, ACampUnderAttackOrABadLockStartsNothing) {
    GameDriver game;
    logIn(game);
    goToLeagueWar();
    auto& fight = awaitPreparation<LeagueFightController>(game);

    game.network().reply("LBLockPlayerToBattle", lockAnswer(1));
    fight.requestStart();
    game.waitForKey("league_war_lockByOther");

    // A well-formed answer without its data object: there is no lock code to read, which must not
    // pass for a granted lock.
    game.network().reply("LBLockPlayerToBattle", JsonUtil::object({{"ack_code", 0}}));
    fight.requestStart();
    // The refused first request is counted too, hence 2. The second of waiting after it gives a
    // battle time to start by mistake before the state is checked.
    game.waitUntil([&game] { return game.network().count("LBLockPlayerToBattle") == 2; },
                   "the second lock");
    game.wait(1);
    EXPECT_EQ(fight.getBattleManager()->getState(), BattleState::NotStarted);
}

// A hero asked for during the fight, as the defender's, opens over it.
TEST(LeagueFight, AHeroLookedAtDuringTheFightShowsOverIt) {
    GameDriver game;
    logIn(game);
    goToLeagueWar();
    awaitPreparation<LeagueFightController>(game);

    HeroViewerHelper::getInstance()->viewPlayer(kDefender);
    EXPECT_EQ(game.waitForRequest("ViewPlayerInfo").reply["ack_code"], 48);
    auto* viewer = game.waitFor<HeroViewerDialog>();
    viewer->closeCallback();
    game.waitUntilGone<HeroViewerDialog>();
}

TEST(LeagueFight, ACampThatIsNoLongerThereLeadsBackToTheMap) {
    GameDriver game;
    logIn(game);
    // The map is entered without its state, whose ground this test does not load.
    ToleratedError unloadedGround("missing sprite frame ground");
    goToLeagueWar(kEnemyCamp + 9);
    waitForScene(game, SceneType::Map, 40);
}

TEST(LeagueFight, TheServerSeedsAWarUnderWayThatTheVeteranFightsIn) {
    GameDriver game;
    logIn(game, {.account = "at_war"});
    LeagueWarDataManage& war = *LeagueWarDataManage::sharedManager();
    ASSERT_EQ(war.getState(), LeagueWarState::War);
    MapHelper::fightingID = MapHelper::kLeagueWarTag;
    war.c2s_getNewMapInfomation(false);
    game.waitForRequest("LBGetMap");
    settleRequests(game);
    EXPECT_TRUE(war.getIsMapValid());

    // The map's own camps are 500 on, the other league's 520 on, as the server numbers them.
    const auto holder = [&war](int camp) {
        // An empty camp and one without a member both read as 0, so a range of camps can be
        // scanned without checking each for null.
        const auto member = war.getLeagueMapItemData(camp);
        return member ? member->playerId : 0;
    };
    std::vector<int> ownHolders;
    for (int camp = kOwnCamp; camp < kEnemyCamp; ++camp) {
        if (holder(camp) > 0) ownHolders.push_back(holder(camp));
    }
    EXPECT_THAT(ownHolders, testing::Contains(player().getPlayerId()));
    EXPECT_GT(holder(kEnemyCamp + 4), 0) << "the other league has five fighters at least";

    // The townsfolk have fought the first rounds; the server takes an attack on a camp that is
    // still open, and counts it for the league.
    int camp = kEnemyCamp;
    while (camp < kEnemyCamp + 10 && openCampDefender(camp) == 0) ++camp;
    // The search stops at the first open camp or ten past the first enemy camp. The defender is
    // asked for once more, so that a search without success ends at the assertion.
    const int defender = openCampDefender(camp);
    ASSERT_GT(defender, 0);
    // The seeded war may already have stars, so the total is compared with its value before the
    // fight.
    const int stars = war.getStars();
    startLeagueFight(camp);
    auto& fight = awaitPreparation<LeagueFightController>(game);
    startBattle(game, fight);
    EXPECT_EQ(game.network().last("LBLockPlayerToBattle").body["opp_id"], defender);
    breakWall(game, fight.getEnemyArmy());
    awaitResult(game);

    const SentRequest result = game.network().last("MapBattleResult");
    EXPECT_EQ(result.body["enemy_id"], defender);
    EXPECT_GE(result.reply["ack_code"].asInt(), 0);
    EXPECT_GT(war.getStars(), stars);
    EXPECT_EQ(war.getPlayerFightCount(), 1);
}

}  // namespace
}  // namespace vh::test
