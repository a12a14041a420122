/*
 * Feeds map documents to TmxInfo::parse and checks what comes back, then has TileMap draw the
 * result and compares pixels. smallMap wraps a data element in a fixed document, so a test varies
 * the tiles and their encoding alone. kTiles serves both halves: it is packed in several ways,
 * spoiled for the failure cases and finally drawn. The drawing tests also need the pictures that
 * the TileMapTest constructor writes.
 */
#include "engine/tilemap/tile_map.h"

#include <zlib.h>

#include "drawing_fixture.h"
#include "support/expected_error.h"
#include "util/buf_lib.h"
#include "util/bytes.h"
#include "util/gzip.h"

namespace engine {
namespace {

// The explicit length keeps the zero bytes, at the first of which a plain C string would end.
const std::string kTiles("\1\0\0\0\2\0\0\0\0\0\0\0\3\0\0\x80", 16);

std::string zlibbed(const std::string& bytes) {
    std::string packed(256, '\0');
    // compress takes this as the room available and overwrites it with the packed size.
    uLongf length = packed.size();
    compress(vh::writableBytesOf(packed), &length, vh::bytesOf(bytes), bytes.size());
    return packed.substr(0, length);
}

std::string base64Data(const std::string& compression, const std::string& bytes) {
    return "<data encoding='base64' compression='" + compression + "'>\n  " +
           vh::KtLib::BufLib::strBase64(bytes) + "\n</data>";
}

/// Two by two tiles of two pixels, with a tileset for the ground, one for a sign and one for
/// objects.
std::string smallMap(const std::string& data, const std::string& more = "") {
    // A tile id counts from 0 within its set, so id 1 in the set that starts at 1 is tile 2 of the
    // map.
    return R"(<map id="vale" orientation="orthogonal" width="2" height="2" tilewidth="2" tileheight="2">
        <tileset firstgid="1" tilewidth="2" tileheight="2" margin="1" spacing="1">
            <image source="../image/ground.png"/>
            <tile id="1"><properties><property name="pathinfo" value="TB"/></properties></tile>
        </tileset>
        <tileset firstgid="3" tilewidth="2" tileheight="2"><image source="sign.png"/></tileset>
        <tileset firstgid="9" tilewidth="5" tileheight="5"><image source="unused.png"/></tileset>
        <layer name="path" width="2" height="2">)" +
           data + "</layer>" + more + "</map>";
}

class TileMapTest : public DrawingTest {
protected:
    TileMapTest() {
        // The white border and gap match the tileset's margin and spacing: tile 1 is the red
        // square, tile 2 the green one, and white in a drawn map would mean a wrong offset.
        writePng("image/ground.png", {"WWWWWWW", "WRRWGGW", "WRRWGGW", "WWWWWWW"});
        writePng("maps/sign.png", {"BY", "BB"});
    }
};

TEST(TmxTest, EveryEncodingGivesTheSameTiles) {
    for (const std::string& data : {
             // 2147483651 is 0x80000003, tile 3 with the top bit set to mirror it. A tile element
             // without a gid reads as 0, an empty cell.
             std::string(
                 "<data><tile gid='1'/><tile gid='2'/><tile/><tile gid='2147483651'/></data>"),
             std::string("<data encoding='csv'>\n1,2,\n0,2147483651\n</data>"),
             base64Data("", kTiles),
             base64Data("zlib", zlibbed(kTiles)),
             base64Data("gzip", vh::CA2GZIPT(kTiles)),
         }) {
        const auto map = TmxInfo::parse(smallMap(data), "maps/vale.tmx");
        ASSERT_TRUE(map) << data;
        EXPECT_EQ(map->findLayer("path")->tiles, (std::vector<uint32_t>{1, 2, 0, 0x80000003}));
    }
}

TEST(TmxTest, ReadsTilesetsPropertiesAndObjects) {
    const auto map = TmxInfo::parse(smallMap(base64Data("", kTiles), R"(
        <objectgroup name="objects">
            <object name="7" x="1" y="1" width="2" height="1">
                <properties><property name="unittype" value="camp"/></properties>
            </object>
            <object name="3" gid="9" x="2" y="3" width="5" height="5"/>
        </objectgroup>)"),
                                    "maps/vale.tmx");
    ASSERT_TRUE(map);

    EXPECT_EQ(map->mapId, "vale");
    EXPECT_EQ(map->findLayer("path")->gidAt(1, 1), 3u);
    EXPECT_EQ(map->findLayer("path")->gidAt(2, 0), 0u);
    EXPECT_EQ(map->tileProperty(2, "pathinfo"), "TB");
    EXPECT_EQ(map->tileProperty(1, "pathinfo"), "");
    EXPECT_EQ(map->tilesetForGid(0), nullptr);
    EXPECT_EQ(map->tilesetForGid(2)->imageFile, "image/ground.png");
    // The set with the highest first number not above the tile wins: 8 is below 9, so it falls to
    // 3.
    EXPECT_EQ(map->tilesetForGid(8)->firstGid, 3u);

    const auto& objects = map->findObjectGroup("objects")->objects;
    ASSERT_EQ(objects.size(), 2u);
    // Object heights are turned over within the map's 4 pixels: 4 - 1 - 1 = 2. The second object
    // has a gid, so its y is already the bottom edge: 4 - 3 = 1.
    EXPECT_EQ(objects[0].rect, Rect(1, 2, 2, 1));
    EXPECT_EQ(objects[0].properties.at("unittype"), "camp");
    EXPECT_EQ(objects[1].rect.origin, Vec2(2, 1));
}

TEST(TmxTest, MalformedMapsGiveNothing) {
    for (const std::string& xml : {
             smallMap(base64Data("", kTiles)).substr(0, 400),
             smallMap(""),
             smallMap("<data encoding='csv'>1,2,3</data>"),
             smallMap("<data encoding='csv'>1,2,x,4</data>"),
             smallMap("<data encoding='base64'>A*==</data>"),
             smallMap(base64Data("", kTiles.substr(1))),
             smallMap(base64Data("zlib", zlibbed(kTiles).substr(0, 12))),
             smallMap(base64Data("zlib", zlibbed(kTiles + kTiles))),
             smallMap(base64Data("zstd", kTiles)),
             std::string("<map width='99999' height='99999' tilewidth='1' tileheight='1'/>"),
             std::string("<map width='1' height='1' tilewidth='0' tileheight='1'/>"),
         }) {
        const vh::test::ExpectedError error("malformed tile map");
        EXPECT_EQ(TmxInfo::parse(xml, "bad.tmx"), nullptr) << xml;
    }
}

TEST_F(TileMapTest, DrawsVisibleLayersFromSeveralTilesets) {
    files.write("maps/vale.tmx", smallMap(base64Data("", kTiles), R"(
        <layer name="hidden" visible="0" width="2" height="2">
            <data encoding="csv">9,9,9,9</data>
        </layer>)"));

    auto* map = place(create<TileMap>("maps/vale.tmx"));
    map->findLayer("path")->setTextureFilter(TextureFilter::Nearest);
    EXPECT_EQ(map->getContentSize(), Size(4, 4));
    // The third cell is empty, and the fourth shows the sign mirrored, with BY turned into YB.
    EXPECT_EQ(look(4, 4), (Sketch{"RRGG", "RRGG", "..YB", "..BB"}));
}

TEST_F(TileMapTest, DrawsOnlyTheTilesInViewAndLeavesNoSeams) {
    auto info = TmxInfo::parse(smallMap(base64Data("", kTiles)), "maps/vale.tmx");
    info->columns = info->rows = 200;
    info->layers = {{.columns = 200, .rows = 200, .tiles = std::vector<uint32_t>(40000, 1)}};

    auto* map = place(create<TileMap>(info), {-100.3f, -200.6f});
    map->setScale(1.7f);
    EXPECT_EQ(look(10, 10), Sketch(10, "RRRRRRRRRR"));
    // A tile measures 2 x 1.7 = 3.4 pixels, so 10 pixels touch at most 4 tiles each way: 16 quads
    // out of 40000 tiles.
    EXPECT_LE(renderer.getQuadCount(), 16);

    // A scale of 0 has no inverse with which to map the screen back to tiles; nothing may be
    // drawn.
    map->setScale(0);
    EXPECT_EQ(look(1, 1), Sketch{"."});
}

}  // namespace
}  // namespace engine
