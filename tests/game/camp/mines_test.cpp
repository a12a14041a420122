/*
 * Feeds JSON rows into the mine manager of a logged-in player, moves time on by calling its update
 * and checks the prices, owners, monster levels, events and defender lists that result. A page
 * number picks the mine, and the tests read it back through the manager or its page data. They
 * share one fixture, whose constructor logs in before a test body runs.
 */
#include <gtest/gtest.h>

#include "config/class_type.h"
#include "core/event_util.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/player/model/data_manager.h"
#include "support/player_login.h"

namespace vh::test {
namespace {

class Mines : public testing::Test, public Trackable {
protected:
    Mines() { logIn(game); }

    void occupy(int page, int playerId) {
        const Json::Value owner = JsonUtil::object({{"player_id", playerId}, {"hero_id", 1}});
        mines.setMineDataByJson(page, JsonUtil::object({{"player", owner},
                                                        {"defender_formation_base_id", 5},
                                                        {"left_time", 10},
                                                        {"taken_time", 100}}));
    }

    // Members are built in this order and before the constructor's body, so the driver exists when
    // the manager is fetched, and the login comes after both.
    GameDriver game;
    MineDataManage& mines = *MineDataManage::sharedManager();
};

TEST_F(Mines, SearchesCostCoinsAndThenZeus) {
    const Price expected[] = {{50, 0}, {100, 0}, {200, 0}, {400, 0}, {0, 10},
                              {0, 15}, {0, 20},  {0, 25},  {0, 30},  {0, 30}};
    for (const Price& price : expected) {
        // The price is read before the search is counted, so row n holds the price after n
        // searches: coins double from 50 to 400, then zeus rises by 5 from 10 and stays at 30.
        EXPECT_EQ(mines.calcuMineSearchZeusAndCoin(), price) << mines.getSearchTimes();
        mines.countSearch();
    }
}

TEST_F(Mines, TimeRunsOnlyForPlayers) {
    occupy(1, player().getPlayerId());
    occupy(2, player().getPlayerId() + 1);
    const float untouched = mines.getMineDataByPage(0)->leftTime;

    mines.update(4);
    EXPECT_EQ(mines.getMineDataByPage(0)->leftTime, untouched);
    EXPECT_EQ(mines.getMineDataByPage(1)->takenTime, 100);
    EXPECT_EQ(mines.getMineDataByPage(2)->takenTime, 104);
    EXPECT_EQ(mines.getMIneOwerType(0), MineOwnerType::Creeps);
    EXPECT_TRUE(mines.isMySelfOwnMine(1));
    EXPECT_TRUE(mines.showRobMineResBtnVisible(2));

    // With the 4 seconds before, 11 have passed, more than the 10 that were left.
    mines.update(7);
    EXPECT_EQ(mines.getMIneOwerType(2), MineOwnerType::Exhausted);
    EXPECT_FALSE(mines.showRobMineResBtnVisible(2));

    EXPECT_EQ(mines.getMineMainType(3), 4);
    EXPECT_EQ(mines.getMineMainType(2), -1);
    EXPECT_EQ(mines.getMineMainType(4), 0);
}

/// The board and the fight agree on it: the monsters grow with each loss, up to level 10.
TEST_F(Mines, TheMonstersOfAMineGrowWithEachLossUpToALimit) {
    mines.loadConfig(JsonUtil::parse(R"({"mine_conf": {"mines": [
        {"type": 21, "creep_base_level": 3}, {"type": 31, "creep_base_level": 15}]}})")
                         .value());
    struct Case {
        int mineType;
        int robbedTimes;
        int level;
    };
    // Level is base plus losses, held between 1 and 10: 3 + 4 = 7, 3 + 40 stops at 10, and a loss
    // count of -1 adds nothing. The unlisted type 999 counts from zero: 0 is raised to 1, and five
    // losses give 5.
    const Case cases[] = {{21, 0, 3},  {21, 4, 7},  {21, 40, 10}, {21, -1, 3},
                          {31, 0, 10}, {999, 0, 1}, {999, 5, 5}};
    for (const Case& each : cases) {
        mines.setMineDataByJson(0, JsonUtil::object({{"mine_type", each.mineType},
                                                     {"robbed_times", each.robbedTimes}}));
        EXPECT_EQ(mines.getCreepLevel(*mines.getMineDataByPage(0)), each.level)
            << each.mineType << " robbed " << each.robbedTimes;
    }
}

TEST_F(Mines, TheProductCheckFiresOnceForEachArming) {
    mines.update(1);
    int checks = 0;
    EventUtil::addListener(
        this, [&checks] { ++checks; }, "check_have_product_rece_1");

    // A time of 0 arms nothing. Armed with 3, the check is still silent after 2 seconds, fires
    // within the next 2 and then stays quiet.
    mines.getMineDataByPage(1)->setTimeCheckHaveRece(0);
    mines.update(1);
    mines.getMineDataByPage(1)->setTimeCheckHaveRece(3);
    mines.update(2);
    EXPECT_EQ(checks, 0);

    mines.update(2);
    mines.update(2);
    EXPECT_EQ(checks, 1);
}

TEST_F(Mines, DefendersAreListedHeroFirst) {
    // Only the row of exactly four numbers survives in defenceRows, with its 7 turned into 0;
    // those of three and five are dropped.
    mines.setMineDataByJson(0, JsonUtil::parse(R"({"creep_formation_id": 1179,
        "formation": [[60, 7, 2, 3], [20, 0, 1], [20, 0, 1, 2, 3]]})")
                                   .value());

    std::vector<int> ids;
    for (const ClassType* kind : mines.getFormationClassTypes(0)) ids.push_back(kind->id());
    EXPECT_EQ(ids, (std::vector{510, 30, 11, 10, 60}));
    EXPECT_EQ(mines.getMineDataByPage(0)->defenceRows,
              (std::vector<std::array<int, 4>>{{60, 0, 2, 3}}));
    EXPECT_FALSE(enemyDataSortFunc(ClassType::hero_orc_none, ClassType::hero_elf_none));
}

}  // namespace
}  // namespace vh::test
