/*
 * Checks the map's rules on its data classes directly, without opening a scene; waiting is done by
 * moving a virtual clock. Config, map info and outline go in as JSON through MapHelper, which
 * keeps the results in static state, while the current map's records hang on MapData's single
 * instance. Tests therefore load what they depend on before they check it.
 */
#include <gtest/gtest.h>

#include "core/login_state.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_hero_data.h"
#include "game/map/model/map_local_data.h"
#include "game/map/model/map_operations.h"
#include "game/map/model/map_units_data.h"
#include "support/json_text.h"
#include "support/virtual_clock.h"
#include "support/writable_directory.h"

namespace vh {
namespace {

using engine::Vec2;
using test::json;

class MapRules : public testing::Test {
protected:
    /// One action point in five seconds.
    MapRules() {
        // A point takes move_recover / speedRestore = 10 / 2 = 5 seconds.
        MapHelper::loadConfig(json(R"({"move": {"move_expend": 1, "move_recover": 10}})"));
        MapHelper::loadMapGlobleInfo(json(R"({"ratio": {"speedRestore": 2}})"));
    }

    test::WritableDirectory files;
    test::VirtualClock clock;
};

TEST_F(MapRules, ActionPointsStayBetweenNoneAndFull) {
    MapHeroData hero(90, 100);
    EXPECT_EQ(hero.addPower(30), 100);
    // The log keeps what was really gained: 90 + 30 stops at 100, which leaves 10 of the 30.
    EXPECT_EQ(hero.getPowerLog()["add"][0]["add"].asFloat(), 10);

    hero.usePower(120);
    EXPECT_EQ(hero.power(), 0);
    EXPECT_EQ(hero.getRestoreTime(), 500);

    hero.updatePower(2.5f);
    EXPECT_EQ(hero.power(), 1);
    hero.updatePower(0);
    hero.updatePower(0);
    EXPECT_EQ(hero.power(), 2);

    MapHelper::fightingID = MapHelper::kLeagueWarTag;
    hero.usePower(1);
    EXPECT_EQ(hero.power(), 2);
}

TEST_F(MapRules, TimeAwayIsCreditedOnce) {
    MapHeroData hero(10, 100);
    hero.pausePower();
    clock.advance(300);
    hero.restartPower();
    EXPECT_EQ(hero.getPower(), 70);

    clock.advance(10);
    // No new pause comes first, so the count starts at the last credit and 10 seconds give 2
    // points. Counting from the old pause again would fill the hero up to 100.
    hero.restartPower();
    EXPECT_EQ(hero.getPower(), 72);

    // Without a ratio nothing is restored, and the restore time is 0 although 28 points are
    // missing.
    MapHelper::loadMapGlobleInfo({});
    clock.advance(10);
    hero.restartPower();
    EXPECT_EQ(hero.getPower(), 72);
    EXPECT_EQ(hero.getRestoreTime(), 0);
}

TEST_F(MapRules, UnitsAndLocalRecordsSurviveAsText) {
    MapUnitsData units;
    // The text lists ids in ascending order, whatever the order of adding, and leaves the hero's
    // id out.
    for (const int id : {12, MapUnitsData::kHeroId, 3}) units.addExplored(id);
    units.setUnitState(7, MapUnitState::Defeated);
    units.setUnitState(MapUnitsData::kAdsBoxId, MapUnitState::Defeated);
    EXPECT_EQ(json(units.toString()), json(R"({"explored":"3,12,","lighted":"","state":{"7":1}})"));

    MapLocalData local;
    local.setShopData(520, 201, 100, 4);
    local.setShopData(520, 201, 200, 3);
    local.setTombData({100.5f, 40.25f});
    local.setLightData(0, "4,9,");
    local.setInvisibleCd(120);
    LoginState::instance().setServerTime(20);

    // The records go into MapData's own local data because the units fall back on it when their
    // text is broken: 4 and 9 come from the light text set above.
    MapLocalData& loaded = MapData::instance().getLocalData();
    loaded.fromString(local.toString());
    EXPECT_EQ(*loaded.getShopData(520), (MapShop{{201, 200, 3}}));
    EXPECT_EQ(loaded.getTombData(), Vec2(100, 40));
    EXPECT_EQ(loaded.getInvisibleCd(), 100);

    units.fromString("{broken");
    EXPECT_EQ(units.getLighted(), (std::set{4, 9}));
}

TEST_F(MapRules, DamagedTextsLeaveAUsableMap) {
    MapData& map = MapData::instance();
    for (const char* text :
         {"", "[1]", "null", "{\"x", "\xff\xfe\x01\x80",
          R"({"vposition": "1e99,x", "state": [1], "shop": {"a": [7]}, "tomb": 3})"}) {
        map.cleanMsg();
        map.loadLocalData(JsonUtil::object({{"FOG_FLAG", text}, {"LOCAL", text}}));
        map.initGeo({1, 1}, {128, 128}, {128, 128});
        map.loadFromFile();
        map.getHeroData()->fromString(text);
        map.getUnitsData()->fromString(text);

        EXPECT_FALSE(map.hasHeroPosition()) << text;
        EXPECT_EQ(map.getLocalData().getTombData(), MapLocalData::kNowhere) << text;
        map.getHeroData()->setVPosition({9000, -5});
        EXPECT_EQ(map.getHeroData()->getVPosition(), Vec2(64, 64));
    }
}

TEST_F(MapRules, ClearedMapsOpenTheirChildren) {
    MapHelper::loadOutline(json("[3]"));
    MapHelper::loadConfig(json(R"({"map": [{"id": 1}, {"id": 2, "ptID": 3, "kind": "4"},
        {"id": 3, "ptID": 9}, {"id": 4, "ptID": 2}, {"id": -1}]})"));

    std::vector<MapState> states;
    for (const auto& [id, map] : MapHelper::_mapconf) states.push_back(map.state);
    using enum MapState;
    // Map 1 has no ptID and is open; 2 is open because its ptID 3 is in the outline; 3 is cleared
    // although no map 9 exists; 4 stays locked since 2 is open but not cleared. The id -1 is
    // dropped.
    EXPECT_EQ(states, (std::vector{Open, Open, Cleared, Locked}));
    EXPECT_EQ(MapHelper::getMapUnit(2).kind, 4);
    EXPECT_EQ(MapHelper::_powerRestore, 1);
}

TEST_F(MapRules, TheFirstFlaggedConditionDecidesTheWin) {
    MapData& map = MapData::instance();
    map.initGeo({1, 1}, {128, 128}, {128, 128});
    map.loadFromFile();
    map.getUnitsData()->setUnitState(5, MapUnitState::Defeated);
    map.tables().mapNpc = json(R"({"5": [1], "6": [1]})");

    // A condition's place in the list decides its meaning: the first place needs all its troops
    // beaten, the second just one. With only 5 beaten, the first case fails on 6, and its later
    // entry is not consulted because the first flagged one has decided.
    const std::pair<const char*, bool> cases[] = {
        {R"([{"flag": true, "troopID": [5, 6]}, {"flag": true, "troopID": [5]}])", false},
        {R"([{}, {"flag": true, "troopID": [5, 6]}])", true},
        {R"([{}])", false},  // Nothing is left over from the map before.
        {R"([{}, {}, {"flag": true}])", false},
        {R"([{"flag": true}])", true},
    };
    for (const auto& [conditions, won] : cases) {
        MapHelper::loadMapGlobleInfo(JsonUtil::object({{"winCondition", json(conditions)}}));
        EXPECT_EQ(MapHelper::isWinCondition(), won) << conditions;
    }
}

TEST_F(MapRules, AStoryIsToldOnce) {
    MapHelper::loadSideFile(json(R"({"talk": {"point": {"a": [{"x": 3, "y": 7, "groupID": 5}]},
        "content": {"a": [{"groupID": 5, "head": 1, "string": "line"}]}}})"));

    EXPECT_EQ(MapHelper::lookupDialog(7, 3), MapHelper::kNoDialog);
    EXPECT_EQ(MapHelper::lookupDialog(3, 7), 5);
    // Finding the dialog by its place has already used it up for its group.
    EXPECT_EQ(MapHelper::lookupDialog(5), MapHelper::kNoDialog);
}

TEST_F(MapRules, OperationsLeaveOutWhatIsUnset) {
    shopOperation purchase(MapOp::BuyUsable);
    EXPECT_EQ(
        purchase.toJsonValue().getMemberNames(),
        (std::vector<std::string>{"commit_time", "item_ops", "op", "player_money", "player_zeus"}));

    MapClearOperation cleared;
    // A count of 0 drops the whole member; a count of 60 is written under the soldiers' id, as
    // "20": 60.
    cleared.earnings.bonusSoldiers = {20, 0};
    EXPECT_TRUE(cleared.toJsonValue()["bonus_soldier"].isNull());
    cleared.earnings.bonusSoldiers.count = 60;
    EXPECT_EQ(cleared.toJsonValue()["bonus_soldier"]["20"].asInt(), 60);
}

}  // namespace
}  // namespace vh
