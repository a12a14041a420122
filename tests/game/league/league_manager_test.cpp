/*
 * Checks how league state is read from JSON and kept up to date, mostly through the game's shared
 * managers. The tests on the League fixture work with the logged-in player's league, hero and
 * donation requests, while the member test fills a LeagueData of its own. The LeagueConfig tests
 * need no login: they load price and skill tables into a local object twice, so that the second
 * load shows what is replaced.
 */
#include "game/league/model/league_manager.h"

#include "game/league/model/donate_soldier_manager.h"
#include "game/league/model/league_config.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_hero_data.h"
#include "game/social/social_fixture.h"

namespace vh::test {
namespace {

using League = SocialTest;
using JsonSource = LeagueData::JsonSource;
using MemberType = LeagueData::MemberType;

TEST_F(League, TheLoginTellsOfThePlayersLeague) {
    const LeagueData& league = leagues().getMyLeague();
    EXPECT_EQ(league.name, "Lantern Watch");
    EXPECT_EQ(league.leaderName, "Mira");
    EXPECT_EQ(league.capacity, 52);
    EXPECT_EQ(player().getLeagueDonateSilverMax(), 20000 + 10000);
    // 1800 is the exact limit: a cost equal to it can still be paid, one more cannot.
    EXPECT_TRUE(player().isLeagueAffordable(1800));
    EXPECT_FALSE(player().isLeagueAffordable(1801));
}

TEST_F(League, ItsActionPointsComeAndGoWithIt) {
    MapHeroData& hero = *MapData::instance().getHeroData();
    const int own = hero.getMaxPower();

    // Skills come here as an object keyed by type, so type 3 at level 2 adds 20 points.
    const Json::Value joined = json(R"({"league": {"league_id": 4, "skill": {"3": 2}}})");
    leagues().getMyLeagueFromJson(joined, JsonSource::Join);
    leagues().updateLeagueActionPoint();
    EXPECT_EQ(hero.getMaxPower(), own + 20);

    // A refill for the level must neither lose the league's 20 points nor add them twice.
    MapData::instance().refillForLevel(player().getLevel());
    EXPECT_EQ(hero.getMaxPower(), own + 20);

    leagues().leaveMyLeague();
    EXPECT_EQ(hero.getMaxPower(), own);
    EXPECT_FALSE(leagues().hasLeagueSpellByType(LeagueSpellType::ActionPoint));
}

TEST_F(League, ReadsMembersAndSkills) {
    LeagueData league;
    league.fromJson(json(R"({"league": {"league_id": 4, "skill": [4, 0, 2],
        "skill_upgrading": [{"type": 0}, {"type": 2}],
        "member": [{"player_id": 7, "name": "Ada", "hero_id": 9}, {"player_id": 8, "title": 2}]}})"),
                    JsonSource::View);

    EXPECT_EQ(league.getLeaderPlayerId(), 8);
    EXPECT_EQ(league.members[1].position, 2);
    // Hero 9 yields no class, so code that uses heroClass has to allow for null.
    EXPECT_EQ(league.members[0].heroClass, nullptr);
    league.setMemberTitle(7, MemberType::Leader);
    EXPECT_EQ(league.leaderName, "Ada");

    EXPECT_EQ(league.skills[4].description, "Troops are recruited 4% faster.");
    EXPECT_EQ(league.skills[0].nextCost, 12500);
    // Finishing takes MemberCount off the list of two running upgrades, and at the level reached
    // there is no next cost.
    league.spellUpgradeFinish(LeagueSpellType::MemberCount);
    EXPECT_EQ(league.getLeagueSpellValue(LeagueSpellType::MemberCount), 10);
    EXPECT_EQ(league.skills[0].nextCost, 0);
    EXPECT_EQ(league.skillUpgrades.size(), 1u);
}

TEST_F(League, RemembersTheLastTwentyThatWereFound) {
    // With 21 added, id 1 drops out as the oldest, and the newest stands at the front.
    for (int id = 1; id <= 21; ++id)
        leagues().addSearchedLeagueFromJson(JsonUtil::object({{"league_id", id}}));

    EXPECT_EQ(leagues().getSearchedLeagues().front()->leagueId, 21);
    EXPECT_EQ(leagues().getSearchedLeagues().back()->leagueId, 2);
}

TEST_F(League, ARequestForSoldiersIsOpenWhileItHasTimeAndRoom) {
    DonateSoldierManager& requests = *DonateSoldierManager::getInstance();
    EXPECT_FALSE(requests.addRequestFromJson(json(R"({"apply_max_popu": 0})")));

    const auto request = requests.addRequestFromJson(json(
        R"({"player_id": 2, "apply_serial": 6, "apply_max_popu": 9, "cd_time": 0.3, "candidate": [10]})"));
    EXPECT_TRUE(request->canDonate());
    // Five donations close the request although its time still runs, so it takes no more but stays
    // visible.
    request->times = 5;
    EXPECT_FALSE(request->canDonate() || request->shouldHide());

    // 0.5 passes the cd_time of 0.3; the request is then hidden, but it is refresh() that drops it
    // from the lookup.
    requests.update(0.5f);
    EXPECT_TRUE(request->shouldHide());
    requests.refresh();
    EXPECT_FALSE(requests.getPlayerRequest(2, 6));
}

TEST(LeagueConfig, PricesTheDailySpeedUp) {
    LeagueConfig config;
    config.loadConfig(json(R"({"league": {"silver_base": 0}})"));
    EXPECT_EQ(config.silverBase, 1000);
    // A missing zeus_base gives 11, while an explicit 0 further down gives 10.
    EXPECT_EQ(config.zeusBase, 11);
    EXPECT_EQ(config.getTimeConsumeZeusSpeedUp(10), 0);

    config.loadConfig(json(R"({"league": {"silver2contribution": 0.21, "zeus_base": 0, "speed_up": {
        "use_silver": {"base": 300}, "use_zeus": {"base": 5, "level_step": 2, "per_second": 0.5}}}})"));
    EXPECT_EQ(config.zeusBase, 10);
    // 300 silver * 0.21 = 63; use_silver has no level_step, so the 10 adds nothing.
    EXPECT_EQ(config.getContributionConsumeSilverSpeedUp(10), 63);
    EXPECT_EQ(config.getTimeConsumeSilverSpeedUp(10), 0);
    // 5 + 2 * 10 = 25, and the time is that cost divided by per_second: 25 / 0.5 = 50.
    EXPECT_EQ(config.getConsumeZeusSpeedUp(10), 25);
    EXPECT_EQ(config.getTimeConsumeZeusSpeedUp(10), 50);
}

TEST(LeagueConfig, ASkillThatAnUpdateLeavesOutIsNoLongerOffered) {
    LeagueConfig config;
    config.loadConfig(
        json(R"({"league": {"skill": {"0": {"level": {"1": {"c": 10}, "2": {"c": 20}}},
        "2": {"level": {"1": {"c": 5}}}}}})"));
    EXPECT_EQ(config.getLevelCount(LeagueSpellType::Leadership), 1);

    // The second load replaces the whole skill table: level 2 of type 0 goes, and so does type 2.
    config.loadConfig(json(R"({"league": {"skill": {"0": {"level": {"1": {"c": 12}}}}}})"));
    EXPECT_EQ(config.getLevelCount(LeagueSpellType::MemberCount), 1);
    EXPECT_EQ(config.getSpellCfg(LeagueSpellType::MemberCount, 1).cost, 12);
    EXPECT_EQ(config.getLevelCount(LeagueSpellType::Leadership), 0);
}

}  // namespace
}  // namespace vh::test
