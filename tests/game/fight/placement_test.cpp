/*
 * Checks the rules that turn stored formation rows into troops on the field: which columns are
 * open, which rows can be mustered and from which stock, and how a defence is put in order. The
 * functions under test read the logged-in player, and mustering also depends on
 * MapHelper::fightingID, so the tests change that shared state between calls and the order of
 * their checks matters.
 */
#include "game/fight/model/placement.h"

#include <gmock/gmock.h>

#include "config/unit_records.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/fight/model/defence.h"
#include "game/items/tables/item_configs.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "support/player_login.h"

namespace vh::test {
namespace {

using testing::ElementsAre;
using Rows = ArmyInfo::Rows;

class Placement : public testing::Test {
protected:
    void SetUp() override { logIn(game); }

    // The second cell of a row is the stock its troop came from.
    static std::vector<int> sourcesOf(const Rows& rows) {
        std::vector<int> sources;
        for (const auto& row : rows) sources.push_back(row[1]);
        return sources;
    }

    GameDriver game;
};

TEST_F(Placement, ABeginnerKeepsToTheColumnsOfHisClasses) {
    const auto unlockLevel = [](const ClassType* type) {
        return ItemConfigs::sharedConfigs().getUnitOpenConfig(type)->getUnlockLevel();
    };
    // Sets the hero's level for good, not just for the call: the Task check at the end of this
    // test runs at level 1, left by the line before it, and still gets all seven columns.
    const auto columnsAt = [](int level, const ClassType* type = ClassType::orge_none) {
        player().getHeroData()->setHeroLevel(level);
        return getOpenColumns(ControllerType::Map, type);
    };

    EXPECT_THAT(columnsAt(unlockLevel(ClassType::shooter_none)), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(columnsAt(unlockLevel(ClassType::orge_none)), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(columnsAt(unlockLevel(ClassType::mask_none)).size(), 7u);
    EXPECT_EQ(columnsAt(1, player().getHeroType()).size(), 7u);
    EXPECT_EQ(getOpenColumns(ControllerType::Task, ClassType::orge_none).size(), 7u);
}

TEST_F(Placement, ALogoutsReleasedHeroIsNoErrorWhileTheOldSceneRunsOut) {
    // Building the login scene releases the player's data; the scene on its way out may still ask.
    SceneManager::sharedManager()->runScene(SceneType::Login, TransitionType::Common);
    ASSERT_EQ(player().getHeroType(), nullptr);

    // Without a hero there is no level to limit the columns, so all seven are open.
    EXPECT_EQ(getOpenColumns(ControllerType::Map, ClassType::orge_none).size(), 7u);
    EXPECT_EQ(blackboard().getValue<std::string>(MyProtocal::kMsgErr), "");
}

TEST_F(Placement, EachKindOfFightDrawsOnItsOwnStocks) {
    ArmyData& army = *player().getArmyData();
    const UnitCounts one = {{ClassType::orge_none, 1}};
    // One troop in each of four stocks against five rows: a map fight fills four rows and drops
    // the fifth. The rows all ask for kOwn, but the result names the stock really drawn on. Each
    // muster counts the stocks afresh, so the calls below do not starve one another.
    army.armyUnits = army.donatedUnits = army.giftUnits = army.buyedUnits = one;

    Rows column;
    for (int row = 0; row < 5; ++row) column.push_back({10, UnitSource::kOwn, 0, row});
    const auto muster = [&column](ControllerType type) {
        return sourcesOf(musterFormation(column, type, false));
    };

    EXPECT_THAT(muster(ControllerType::Map), ElementsAre(0, 2, 3, 1));
    EXPECT_EQ(army.getWarAvailableGiftUnits()[ClassType::orge_none], 0);
    EXPECT_THAT(muster(ControllerType::SetLayout), ElementsAre(0));

    MapHelper::fightingID = MapHelper::kMilitaryCompeTag;
    EXPECT_THAT(muster(ControllerType::Map), ElementsAre(0, 3, 1));

    // A duel is free up to the veteran's level.
    EXPECT_THAT(muster(ControllerType::Pvp), ElementsAre(0, 0, 0, 0, 0));
    player().getHeroData()->setHeroLevel(16);
    EXPECT_THAT(muster(ControllerType::Pvp), ElementsAre(0, 3));
}

TEST_F(Placement, UnfitRowsAreSkippedAndMissingTroopsStillTakeLeadPower) {
    player().getArmyData()->armyUnits = {{ClassType::orge_none, 9}};

    // Only the first and last rows fit. The others are too short, of an unknown class, in column
    // 9, or five cells long on a place already taken. Nine troops are in stock, so none is dropped
    // for want of troops, and column 0 comes out ahead of column 1.
    const Rows odd = {{10, 0, 1, 0},    {10, 0},       {12345, 0, 2, 2}, {600, 400},
                      {10, 0, 1, 0, 7}, {10, 0, 9, 0}, {10, 0, 0, 3}};
    EXPECT_EQ(musterFormation(odd, ControllerType::Map, false),
              Rows({{10, 0, 0, 3}, {10, 0, 1, 0}}));

    // Class 11 is not in stock, yet its rows use up the lead power. With a power of 50 and a cost
    // of 3 for both classes, 16 rows take 48, and the 2 left cannot pay for the last row, though
    // its troop is in stock.
    Rows absent(player().getLeadPower() / getLeadPowerCost(ClassType::orge_none), {11, 0, 0, 0});
    absent.push_back({10, 0, 1, 1});
    ASSERT_GE(getLeadPowerCost(ClassType::orge_steal), getLeadPowerCost(ClassType::orge_none));
    EXPECT_THAT(musterFormation(absent, ControllerType::Map, false), testing::IsEmpty());
}

TEST_F(Placement, ADefenceHasExactlyOneHero) {
    // A troop's row needs five cells here: six are cut to five, and shorter ones are dropped. With
    // no usable hero among the rows, one is added at the end.
    EXPECT_EQ(toDefenceRows({{600, 400}, {10, 0, 1, 2, 3, 4}, {610, 1, 5}}),
              Rows({{10, 0, 1, 2, 3}, {510, 15, 6, 0}}));
    // The first hero stays, with his -1 raised to 1, and the second is dropped. The troop goes
    // too, having only four cells.
    EXPECT_EQ(toDefenceRows({{510, -1, 3, 3}, {500, 9, 6, 0}, {10, 0, 1, 2}}),
              Rows({{510, 1, 3, 3}}));
}

}  // namespace
}  // namespace vh::test
