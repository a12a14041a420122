// Maps as the map editor saves them, with what it offers that hand-written maps never had.

#include <gmock/gmock.h>

#include <sstream>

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
        for (const char* name :
             {"vale.tmx", "vale.tsx", "endless.tmx", "plain.tmx", "plain_resaved.tmx",
              "plain_resaved_zstd.tmx", "grouped.tmx", "templated.tmx", "creep.tx"}) {
            files.write(std::string("maps/") + name,
                        readWholeFile(sourceDir() + "/tests/assets/tiled/" + name).value());
        }
    }
};

/// All that the board and the map's objects take from a map, one line each.
std::string describe(const engine::TmxInfo& map) {
    std::ostringstream out;
    const auto properties = [&](const engine::TmxProperties& all) {
        for (const auto& [key, value] : all) out << ' ' << key << '=' << value;
        out << '\n';
    };
    out << map.columns << 'x' << map.rows << ' ' << map.tileSize.width << 'x'
        << map.tileSize.height;
    properties(map.properties);
    for (const engine::TmxTileset& set : map.tilesets) {
        out << "tileset " << set.name << ' ' << set.firstGid << ' ' << set.tileSize.width << 'x'
            << set.tileSize.height << ' ' << set.spacing << ' ' << set.margin << ' '
            << set.imageFile << '\n';
    }
    for (const auto& [gid, tile] : map.tileProperties) {
        out << "tile " << gid;
        properties(tile);
    }
    for (const engine::TmxLayer& layer : map.layers) {
        out << "layer " << layer.name << ' ' << layer.columns << 'x' << layer.rows << ' '
            << layer.visible << ' ' << layer.opacity << ':';
        for (const uint32_t gid : layer.tiles) out << ' ' << gid;
        properties(layer.properties);
    }
    for (const engine::TmxObjectGroup& group : map.objectGroups) {
        out << "group " << group.name;
        properties(group.properties);
        for (const TmxObjInfo& object : readTmxObjects(map, group.name)) {
            out << object.name << ' ' << object.type << ' ' << object.rect.origin.x << ','
                << object.rect.origin.y << ' ' << object.rect.size.width << 'x'
                << object.rect.size.height << ' ' << object.gid << ' ' << object.unitType << ' '
                << object.objectId << ' ' << object.facesLeft << object.flippedX;
            properties(object.properties);
        }
    }
    return out.str();
}

TEST_F(TiledMap, AMapOfOursReadsTheSameOnceTheEditorHasSavedIt) {
    const auto ours = engine::TmxInfo::load("maps/plain.tmx");
    ASSERT_TRUE(ours);
    ASSERT_THAT(ours->objectGroups, testing::Not(testing::IsEmpty()));

    // As it saves it by default (CSV on several lines, ids everywhere, the map's own id gone),
    // and with its layers in zstd.
    for (const char* file : {"maps/plain_resaved.tmx", "maps/plain_resaved_zstd.tmx"}) {
        const auto saved = engine::TmxInfo::load(file);
        ASSERT_TRUE(saved) << file;
        EXPECT_EQ(describe(*saved), describe(*ours)) << file;
    }
}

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

TEST_F(TiledMap, WhatNoBoardHereCouldShowIsRefusedAsSuch) {
    for (const auto& [file, complaint] :
         {std::pair{"maps/endless.tmx", "infinite maps are not supported"},
          // Its path layer inside a group: left out, it would fail later as a missing layer.
          std::pair{"maps/grouped.tmx", "group layers are not supported"},
          // A creep placed from a template, whose picture and size are in the template's file.
          std::pair{"maps/templated.tmx", "object templates are not supported"}}) {
        const ExpectedError error(std::string(file) + ": " + complaint);
        EXPECT_EQ(engine::TmxInfo::load(file), nullptr) << file;
    }
}

}  // namespace
}  // namespace vh::test
