// Maps as the map editor saves them, with what it offers that hand-written maps never had.

#include <gmock/gmock.h>

#include "assets/fixtures.h"
#include "assets/loading/tmx_objects.h"
#include "engine/tilemap/tmx_info.h"
#include "support/expected_error.h"
#include "support/paths.h"
#include "util/files.h"

namespace vh::test {
namespace {

class TiledMap : public AssetTest {
protected:
    TiledMap() {
        for (const char* name : {"vale.tmx", "vale.tsx", "endless.tmx"}) {
            files.write(std::string("maps/") + name,
                        readWholeFile(sourceDir() + "/tests/assets/tiled/" + name).value());
        }
    }
};

TEST_F(TiledMap, ReadsZstdLayersAndPropertiesOfSeveralLines) {
    const auto map = engine::TmxInfo::load("maps/vale.tmx");
    ASSERT_TRUE(map);

    EXPECT_EQ(map->findLayer("path")->tiles, (std::vector<uint32_t>{1, 2, 0, 0x80000003}));
    EXPECT_EQ(map->properties.at("notes"), "The path runs north.\nCreeps guard the ford.");
    EXPECT_EQ(map->properties.at("music"), "vale");
    EXPECT_EQ(map->tileProperty(3, "lore"), "Keeps to the river.\nFlees from fire.");
    EXPECT_EQ(map->tileProperty(2, "pathinfo"), "TB");
    // The editor writes no id, and nothing needs one.
    EXPECT_EQ(map->mapId, "");
}

TEST_F(TiledMap, AMirroredCreepFacesTheOtherWay) {
    const auto map = engine::TmxInfo::load("maps/vale.tmx");
    ASSERT_TRUE(map);

    const std::vector<TmxObjInfo> objects = readTmxObjects(*map, "objects");
    ASSERT_EQ(objects.size(), 3u);
    for (const TmxObjInfo& creep : objects) {
        EXPECT_EQ(creep.gid, 3u);
        EXPECT_EQ(creep.unitType, "creep");
    }
    EXPECT_TRUE(objects[0].facesLeft);
    EXPECT_FALSE(objects[0].flippedX);
    EXPECT_FALSE(objects[1].facesLeft);
    EXPECT_TRUE(objects[1].flippedX);
    // Upside down is no turn.
    EXPECT_TRUE(objects[2].facesLeft);
    EXPECT_FALSE(objects[2].flippedX);
}

TEST_F(TiledMap, AnInfiniteMapIsRefusedAsSuch) {
    const ExpectedError error("maps/endless.tmx: infinite maps are not supported");
    EXPECT_EQ(engine::TmxInfo::load("maps/endless.tmx"), nullptr);
}

}  // namespace
}  // namespace vh::test
