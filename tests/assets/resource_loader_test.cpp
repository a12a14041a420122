/*
 * Drives group loading with units that the test completes by hand, with damaged or absent files,
 * and with a tile map that has a side file. A group holds units with costs; an asynchronous load
 * starts one after another, each reporting through its callback, and progress is the finished cost
 * over the total, plus an estimate for the running unit. A map unit is found by its path, and its
 * objects come from the map itself and from the .conf file beside it.
 */
#include "assets/loading/resource_loader.h"
#include "assets/loading/configs_loader.h"

#include "assets/catalogue/catalogue.h"
#include "assets/fixtures.h"
#include "assets/loading/tmx_resource_unit.h"
#include "engine/scene/director.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "support/expected_error.h"
#include "util/json_util.h"

namespace vh::test {
namespace {

using State = ResourceLoader::State;
using testing::ElementsAre;

/// A unit that completes when the test says so.
class ManualUnit : public ResourceUnit {
public:
    bool init(const char* name, float cost) {
        name_ = name;
        cost_ = cost;
        return true;
    }

    std::string uniqName() const override { return name_; }
    float getCost() const override { return cost_; }
    void load() override {}
    void resycle() override {}
    // Keeps the callback and does nothing more, so the loader waits until the test calls complete,
    // which needs this to have run first.
    void asyncLoadStart(Completion onLoaded) override { onLoaded_ = onLoaded; }

    bool hasStarted() const { return static_cast<bool>(onLoaded_); }
    void complete() { onLoaded_(this); }

private:
    std::string name_;
    float cost_ = 0;
    Completion onLoaded_;
};

class Loader : public AssetTest {
protected:
    ManualUnit* addUnit(const char* name, float cost) {
        auto* unit = engine::create<ManualUnit>(name, cost);
        loader.findOrCreateGroup("scene")->addUnit(unit);
        return unit;
    }

    ResourceLoader loader;
};

TEST_F(Loader, ProgressRunsAtTheSpeedSoFarUpToTheEndOfTheUnit) {
    ManualUnit* first = addUnit("first", 10);
    ManualUnit* second = addUnit("second", 20);
    ManualUnit* third = addUnit("third", 10);
    // A name that the group already has is ignored, so the total cost stays 10 + 20 + 10 = 40 and
    // the 1000 does not count.
    addUnit("first", 1000);

    ASSERT_TRUE(loader.asyncLoadGroup("scene"));
    // Nothing is finished yet, so there is no speed to estimate from and progress stays at 0.
    EXPECT_EQ(loader.loadingProcess(0.5f), 0);
    first->complete();
    // A cost of 10 took 0.5 seconds, a speed of 20 a second. Another 0.5 seconds add 10, giving 20
    // / 40 = 0.5. Nine more would go far beyond, but the estimate stops where the second unit
    // ends, at 30 / 40 = 0.75.
    EXPECT_EQ(loader.loadingProcess(0), 0.25f);
    EXPECT_EQ(loader.loadingProcess(0.5f), 0.5f);
    EXPECT_EQ(loader.loadingProcess(9), 0.75f);

    // A running load refuses a second one of either kind.
    EXPECT_FALSE(loader.loadGroup("scene"));
    EXPECT_FALSE(loader.asyncLoadGroup("scene"));

    // Completing a unit starts the next within the same call, so the third already has its
    // callback on the following line.
    second->complete();
    third->complete();
    EXPECT_EQ(loader.loadingProcess(0), 1);
    EXPECT_EQ(loader.getState(), State::Idle);
    EXPECT_FALSE(loader.loadGroup("unknown"));
}

TEST_F(Loader, SurvivesAUnitThatTakesNoTimeOrIsRemovedMeanwhile) {
    ManualUnit* instant = addUnit("instant", 10);
    ManualUnit* removed = addUnit("removed", 10);
    ManualUnit* last = addUnit("last", 20);
    loader.asyncLoadGroup("scene");

    instant->complete();
    // The first unit took no time, which gives no usable speed, so progress stays at its 10 of 40.
    EXPECT_EQ(loader.loadingProcess(0.1f), 0.25f);

    // The removed unit is the one being loaded. It has to outlive both its removal and the drain,
    // because its completion still arrives, and after that the last unit must have started.
    loader.removeResource("scene", "removed");
    engine::ReleasePool::drain();
    removed->complete();
    EXPECT_TRUE(last->hasStarted());
}

TEST_F(Loader, CompletesEveryKindOfUnitWhoseFileIsDamaged) {
    const ToleratedError anyOtherComplaint;
    const ExpectedError damagedSheet("ui_war.plist");
    writePicture("image/ui_war.png", 4, 4);
    // This sheet breaks off in the middle; the other units added below have no file in the
    // temporary directory.
    files.write("image/ui_war.plist", "<plist><dict><key>frames");

    loader.addPListImage("scene", plist_ui_war);
    loader.addPListImage("scene", plist_pets);
    loader.addPListImage("scene", plist_ui_shop_zeus);
    loader.addTmxMap("scene", "maps/nowhere.tmx");
    loader.addSound("scene", sound_ogre_death);
    loader.addSingleImage("scene", image_war_back);

    std::string unreadable;
    ConfigsLoader::setHooks(
        {.reportFailure = [&unreadable](const std::string& path) { unreadable = path; }});

    // The loop below ends only when the units have reported completion, whether or not their files
    // could be read. One silent failure would keep the state at Loading for good.
    ASSERT_TRUE(loader.asyncLoadGroup("scene"));
    while (loader.getState() == State::Loading) engine::Director::get().stepWithoutDrawing(0.1f);

    // The unit can still be found although its map could not be read.
    EXPECT_EQ(TmxResourceUnit::find("maps/nowhere.tmx")->getMapInfo(), nullptr);
    EXPECT_EQ(unreadable, "maps/nowhere.conf");
    loader.unloadGroup("scene");
}

class TileMap : public Loader {
protected:
    static constexpr const char* kPath = "maps/isle.tmx";

    TileMap() {
        // Tile numbers start at firstgid 5, so gid 6 is the tile with id 1, which carries a unit
        // type. The object called note has neither a tile nor a unit type and is dropped, while 13
        // is kept for its own unittype.
        files.write(kPath, R"(<map orientation="orthogonal" width="4" height="4" tilewidth="10"
                                   tileheight="10">
            <tileset firstgid="5" name="units" tilewidth="30" tileheight="40">
              <image source="units.png"/>
              <tile id="1"><properties><property name="unittype" value="creep"/>
                <property name="towards" value="left"/></properties></tile>
            </tileset>
            <objectgroup name="objects">
              <object name="12" gid="6" x="10" y="20"><properties>
                <property name="objid" value="3"/><property name="mood" value="cross"/>
              </properties></object>
              <object name="note" x="0" y="0"/>
              <object name="13" x="0" y="0" width="5" height="5"><properties>
                <property name="unittype" value="camp"/></properties></object>
            </objectgroup>
            <objectgroup name="top"><object gid="5" x="0" y="0"/></objectgroup></map>)");
        // Belongs to the map through its path, with .conf in place of .tmx. Id 1 occurs twice, and
        // the later entry must not wipe the formations of the first; id 5 leaves no object, so 4
        // remain of 6 entries.
        files.write("maps/isle.conf", R"({"map_conf": {"global": 77, "objs": [
            {"typeID": 124, "id": 1, "ex": {"formations": [{"id": 8}, {"id": 9}],
                                            "boss": {"level": 3}}},
            {"typeID": 103, "id": 1},
            {"typeID": 106, "id": 2, "ex": {"units": [{"id": 20, "num": 4}],
                                            "employeeInfo": {"cooldownTime": 60, "expU": 1.5}}},
            {"typeID": 115, "id": 3, "ex": {"units": [{"id": 216, "prob": 30}]}},
            {"typeID": 151, "id": 4, "ex": {"id": 901}},
            {"typeID": 100, "id": 5}]}})");

        loader.addTmxMap("map", kPath);
    }
};

TEST_F(TileMap, KeepsTheObjectsThatAreTilesOrHaveAUnitType) {
    loader.loadGroup("map");
    const TmxResourceUnit& map = *TmxResourceUnit::find(kPath);
    ASSERT_EQ(map.getObjects().size(), 2u);

    const TmxObjInfo& creep = map.getObjects()[0];
    // The id comes from the object's name, not from objid. Unit type and direction come from the
    // tile, and the size from its tileset, since the object gives none. Properties used up in this
    // way are left out, so mood alone remains.
    EXPECT_EQ(creep.objectId, 12);
    EXPECT_EQ(creep.unitType, "creep");
    EXPECT_TRUE(creep.facesLeft);
    EXPECT_EQ(creep.rect.size, engine::Size(30, 40));
    EXPECT_EQ(creep.properties, (engine::TmxProperties{{"mood", "cross"}}));

    EXPECT_EQ(map.getObjects()[1].unitType, "camp");
    EXPECT_EQ(map.getTopObjects().size(), 1u);
}

TEST_F(TileMap, ReadsItsSideFile) {
    int global = 0;
    // Has to be set before the load, which is when it is called. It receives what stands under
    // map_conf, not the whole file.
    TmxResourceUnit::setMapConfigReceiver(
        {loader.findGroup("map"),
         [&global](const Json::Value& conf) { global = JsonUtil::getInt(conf, "global"); }});
    loader.loadGroup("map");
    EXPECT_EQ(global, 77);

    const TmxServerObjects& objects = TmxResourceUnit::find(kPath)->getServerObjects();
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_THAT(objects.at(1).formationIds, ElementsAre(8, 9));
    EXPECT_EQ(objects.at(1).bossLevel, 3);
    EXPECT_EQ(objects.at(2).unitCount, 4);
    EXPECT_EQ(objects.at(2).expU, 1.5f);
    EXPECT_EQ(objects.at(3).tools[0].prob, 30);
    EXPECT_EQ(objects.at(4).itemId, 901);
}

TEST_F(TileMap, SkipsAnObjectWhoseTileNoTilesetHas) {
    engine::TmxInfo map;
    // The map has no tilesets, so tile number 3 belongs to none.
    map.objectGroups.push_back({"objects", {}, {{"stray", "", {}, 3, {}}}});

    const ExpectedError logged("stray");
    EXPECT_TRUE(readTmxObjects(map, "objects").empty());
}

TEST_F(TileMap, IsFoundAgainAfterItWasForgottenAndReloaded) {
    TmxResourceUnit::remove(kPath);
    engine::ReleasePool::drain();
    EXPECT_EQ(TmxResourceUnit::find(kPath), nullptr);

    // The group still holds the unit, so loading it registers the path again. Removing the unit
    // from the group below takes the path out at once, without a drain.
    loader.loadGroup("map");
    EXPECT_NE(TmxResourceUnit::find(kPath), nullptr);

    loader.removeResource("map", kPath);
    EXPECT_EQ(TmxResourceUnit::find(kPath), nullptr);
}

}  // namespace
}  // namespace vh::test
