/*
 * Checks how a map's roads are read, searched and walked, and how its fog is lifted. Small grids
 * are drawn as passage letters and turned into a MapGeo, which places points on roads, bends them
 * for drawing and owns the tile searcher. WalkControler turns a route on that grid into straight
 * steps and moves a point along them, and WarFogData takes its dimensions from the same grid.
 */
#include <gtest/gtest.h>

#include "game/map/model/tile_searcher.h"
#include "game/map/model/walk_controler.h"
#include "game/map/model/war_fog_data.h"

namespace vh {
namespace {

using engine::Vec2;
using enum WalkDirection;
using Steps = std::deque<WalkStep>;
using Tiles = std::vector<MapTile>;

/// Tiles of 100 pixels, top row first.
std::shared_ptr<MapGeo> makeGeo(const std::vector<std::vector<const char*>>& rows) {
    const engine::Size tiles(rows[0].size(), rows.size());
    auto geo = std::make_shared<MapGeo>(tiles, engine::Size(100, 100), tiles * 100);
    for (int y = 0; y < geo->getRows(); ++y) {
        for (int x = 0; x < geo->getColumns(); ++x) {
            // Text rows run from the top but tile rows from the bottom, so the last text row
            // becomes y = 0.
            geo->setPathFlag(x, y, TilePathFlag(rows[rows.size() - 1 - y][x]));
        }
    }
    return geo;
}

testing::AssertionResult isNear(Vec2 point, Vec2 expected) {
    if (point.distanceTo(expected) < 0.01f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << point.x << ", " << point.y;
}

TEST(MapGeo, ReadsPassageLetters) {
    EXPECT_EQ(TilePathFlag("T?Bt").bits(), 0x13);
    EXPECT_EQ(TilePathFlag("l").getOpposite(), TilePathFlag("r"));
    EXPECT_FALSE(TilePathFlag("TB").getOpposite().isWalkable());
}

TEST(MapGeo, NothingOutsideTheGridIsWalkable) {
    const auto geo = makeGeo({{"R", "L"}, {"R", "L"}});
    // Column 2 lies outside the grid. Stored row by row, index 2 + 0 * 2 would be tile 0, 1, which
    // must keep its R.
    geo->setPathFlag(2, 0, TilePathFlag("T"));

    EXPECT_EQ(geo->getPathFlag(0, 1), TilePathFlag("R"));
    for (const Vec2 point : {Vec2(250, 50), Vec2(-1, 150), Vec2(50, 3e38f), Vec2(NAN, 0)}) {
        EXPECT_FALSE(geo->getPathFlagAt(point).isWalkable());
    }
}

TEST(MapGeo, PutsPointsOnTheRoadsOfTheirTile) {
    const auto geo = makeGeo({{"TR"}});

    EXPECT_EQ(geo->placeOnPath({70, 70}).direction, Right);
    EXPECT_EQ(geo->adjustToPath({60, 80}), Vec2(50, 80));
    EXPECT_EQ(geo->adjustToPath({60, 80}, true), Vec2(60, 50));
    EXPECT_EQ(geo->adjustToPath({10, 60}), Vec2(50, 60));
    EXPECT_EQ(geo->placeOnPath({10, 10}).direction, None);
    EXPECT_EQ(geo->customToStrictV({83, 55}), Vec2(90, 50));
    EXPECT_EQ(geo->customToStrictV({52, 64}), Vec2(50, 70));
}

TEST(MapGeo, BendsArchesAndCorners) {
    const struct {
        const char* tile;
        // An arch lifts the road by 15 * (1 - (d / 50)²) at distance d from the centre: 15 in the
        // middle, 11.25 at 25 and 0 at the edge. A branch leaving it fades evenly instead, to 7.5
        // at 25.
        Vec2 walked;
        Vec2 drawn;
    } cases[] = {
        {"LRt", {50, 50}, {50, 65}},    {"LRt", {25, 50}, {25, 61.25}},
        {"LRt", {0, 50}, {0, 50}},      {"LRTt", {50, 75}, {50, 82.5}},
        {"LRTb", {50, 75}, {50, 67.5}}, {"TBl", {50, 25}, {38.75, 25}},
        {"TBr", {50, 50}, {65, 50}},    {"TL", {50, 50}, {42.5, 57.5}},
        {"BR", {50, 45}, {55, 40}},     {"TL", {30, 50}, {30, 50}},
        {"TLR", {50, 50}, {50, 50}},
    };
    // A corner is cut by a straight line between the points 15 from the centre on both arms. That
    // moves the centre of TL by 7.5 each way and leaves a point 20 away alone.
    for (const auto& [tile, walked, drawn] : cases) {
        EXPECT_TRUE(isNear(makeGeo({{tile}})->bend(walked), drawn)) << tile;
    }
}

TEST(TileSearcher, GoesRoundObstaclesAndRespectsOneWayRoads) {
    const auto geo = makeGeo({{"BR", "LR", "BRT"},  //
                              {"TR", "", "T"}});
    TileSearcher& searcher = geo->getTileSearcher();

    EXPECT_EQ(searcher.findPath({50, 50}, {250, 50}), (Tiles{{0, 1}, {1, 1}, {2, 1}, {2, 0}}));
    // Only the tile being left needs the passage: the top right one is entered from the left
    // without an L, but cannot be left that way, so the road back is closed.
    EXPECT_EQ(searcher.findPath({250, 50}, {50, 50}), Tiles());
    EXPECT_EQ(searcher.findPath({50, 50}, {150, 50}), Tiles());
    EXPECT_EQ(searcher.findPath({-50, 50}, {50, 50}), Tiles());
}

TEST(WalkControler, FitsTheStepsToBothEnds) {
    const auto geo = makeGeo({{"TLR", "LRT"}});
    const struct {
        Vec2 from;
        Vec2 to;
        Steps steps;
    } cases[] = {
        {{60, 50}, {90, 50}, {{Right, 30}}},
        {{90, 50}, {60, 50}, {{Left, 30}}},
        {{30, 50}, {50, 80}, {{Right, 20}, {Up, 30}}},
        {{70, 50}, {140, 50}, {{Right, 70}}},
        {{50, 60}, {150, 90}, {{Down, 10}, {Right, 100}, {Up, 40}}},
    };
    for (const auto& [from, to, steps] : cases) {
        WalkControler walk(geo);
        walk.findPath(from, to);
        EXPECT_EQ(walk.getSteps(), steps);

        Vec2 walker = from;
        // Asking for more than the route holds returns its length and stops exactly on the goal.
        EXPECT_EQ(walk.advance(walker, 1000), walk.getTotal());
        EXPECT_EQ(walker, to);
    }
}

TEST(WalkControler, TurnsCornersAndCanBeCutShort) {
    const auto geo = makeGeo({{"", "BR", "L"},  //
                              {"R", "LT", "T"}});
    WalkControler walk(geo);
    walk.findPath({50, 50}, {250, 150});
    walk.cut(230);
    EXPECT_EQ(walk.getSteps(), (Steps{{Right, 100}, {Up, 100}, {Right, 30}}));

    Vec2 walker(50, 50);
    EXPECT_EQ(walk.advance(walker, 120), 120);
    EXPECT_EQ(walker, Vec2(150, 70));
    // The cut left 230, of which 120 are walked, so 110 remain of the 500 asked for.
    EXPECT_EQ(walk.advance(walker, 500), 110);
    EXPECT_EQ(walker, Vec2(180, 150));

    walk.findPath({50, 50}, {250, 50});
    EXPECT_FALSE(walk.isReachable());
}

TEST(WarFog, ACornerIsSharedByFourCells) {
    WarFogData fog(*makeGeo({{"", ""}}));
    fog.changeFlag(2, 1, WarFogData::kLowerLeft);
    fog.changeFlag(3, 1, WarFogData::kUpperRight);

    // Each letter is 'a' plus the bits of a cell's lit corners, bottom row first. The lower left
    // of cell 2, 1 is also a corner of three neighbours, which gives e and i below and c and b
    // above. The last e is at the map's edge and has no neighbours to share with.
    EXPECT_EQ(fog.toString(), "aeiaacbe");
    EXPECT_FALSE(fog.isInFog({110, 60}));
    EXPECT_TRUE(fog.isInFog({140, 60}));
    EXPECT_TRUE(fog.isInFog({210, 110}));
}

TEST(WarFog, SightRevealsACircleThatSurvivesAsText) {
    const auto geo = makeGeo({{"", ""}, {"", ""}});
    WarFogData fog(*geo);
    fog.spread({100, 100}, 45);

    // The centre of the grid and the four corners next to it; the diagonal ones are too far.
    const std::string text = "aeiaeonichlbacba";
    EXPECT_EQ(fog.toString(), text);

    WarFogData loaded(*geo);
    // One letter short of the 16 cells, the text is refused as a whole and the fog stays complete.
    loaded.fromString(text.substr(1));
    EXPECT_EQ(loaded.toString(), std::string(16, 'a'));
    loaded.fromString(text);
    EXPECT_FALSE(loaded.isInFog({90, 55}));
    EXPECT_TRUE(loaded.isInFog({55, 55}));
}

}  // namespace
}  // namespace vh
