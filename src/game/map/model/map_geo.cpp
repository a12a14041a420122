/*
 * Translates between board points and tiles, puts points on roads and turns straight walk paths
 * into drawn curves. A point is first mapped to its tile, whose path flag tells which arms can be
 * walked. Placement projects the point onto such an arm, snapping then picks a resting place on
 * it, and bending comes last, because it expects a point in walk space.
 */
#include "game/map/model/map_geo.h"

#include "game/map/model/tile_searcher.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kRestingPlacesPerTile = 5;

/// How far an arch bulges, and where a corner is cut, in half tiles.
constexpr float kBulge = 0.3f;

/// The centre of the nearest of the cells of size `step`.
float nearestCenter(float coordinate, float step) {
    // For coordinates from 0 up, with a step of 10: 12 gives trunc(2.2) * 10 - 5 = 15, the middle
    // of the cell from 10 to 20.
    return std::trunc((coordinate + step / 2) / step + 0.5f) * step - step / 2;
}

/// From -1 at a tile's lower edge to 1 at its upper one.
float placeInTile(float coordinate, int tile, float tileSide) {
    const float place = (coordinate - tile * tileSide) / (tileSide * 0.5f) - 1;
    // Rounding errors near the centre line become an exact 0, which arched and cutCorner compare
    // against.
    return std::abs(place) < 0.001f ? 0 : place;
}

/// Stretches a side road so that the tile's centre lands on top of the arch.
float bendEase(float t) {
    // Keeps -1 and 1 in place and moves 0 to 0.3. The factors 0.7 and 1.3 are 1 minus and plus
    // kBulge, so they must change with it or the side road no longer meets the arch.
    return t > 0 ? 1 - 0.7f * (1 - t) : 1.3f * (t + 1) - 1;
}

/// One axis of a point within its tile.
struct Axis {
    float coordinate;
    float center;
    float half;
    float place;
};

/// The coordinate on the axis that bulges towards `sign`.
float arched(const Axis& bulging, const Axis& along, float sign) {
    // A place of 0 along the arch means the side road or the crossing itself, which is stretched.
    // Elsewhere the through road is lifted by a parabola that is 0 at the tile's edges, so it
    // joins the neighbouring tiles; halfway out the lift is 0.75 * 0.3 = 0.225 half tiles.
    if (along.place == 0) {
        return bulging.center + sign * bendEase(sign * bulging.place) * bulging.half;
    }
    return bulging.coordinate + sign * (1 - along.place * along.place) * kBulge * bulging.half;
}

Vec2 cutCorner(const Axis& x, const Axis& y, TilePathFlag flag) {
    const bool nearCenter = std::abs(x.place) < kBulge && std::abs(y.place) < kBulge;
    if (!nearCenter || (x.place != 0 && y.place != 0)) return {x.coordinate, y.coordinate};

    const bool horizontal = y.place == 0;
    // Replaces the last 0.3 half tiles of both arms by a diagonal. At 0.3 from the centre,
    // alongArm is 0.3 and the point stays put; at the centre it is 0.15, so both arms meet at
    // (0.15, 0.15).
    const float alongArm = (std::abs(horizontal ? x.place : y.place) + kBulge) * 0.5f;
    const float across = horizontal ? alongArm : kBulge - alongArm;
    const float up = horizontal ? kBulge - alongArm : alongArm;

    // The signs come from the flag because at the centre the place is 0 and shows no side.
    const float signX = flag.leads(WalkDirection::Left) ? -1 : 1;
    const float signY = flag.leads(WalkDirection::Down) ? -1 : 1;
    return {x.center + across * signX * x.half, y.center + up * signY * y.half};
}

Vec2 path_bend(const MapGeo& geo, Vec2 point) {
    const MapTile tile = geo.points2map(point);
    const Vec2 center = geo.map2point(tile);
    const auto [width, height] = geo.getTileSize();
    const Axis x{point.x, center.x, width * 0.5f, placeInTile(point.x, tile.x, width)};
    const Axis y{point.y, center.y, height * 0.5f, placeInTile(point.y, tile.y, height)};

    const TilePathFlag flag = geo.getPathFlag(tile);
    // An arch moves one coordinate only and takes precedence over a corner. Tiles with neither
    // return the point as it is.
    switch (flag.arch()) {
        case PathArch::Up: return {point.x, arched(y, x, 1)};
        case PathArch::Down: return {point.x, arched(y, x, -1)};
        case PathArch::Left: return {arched(x, y, -1), point.y};
        case PathArch::Right: return {arched(x, y, 1), point.y};
        case PathArch::None: break;
    }
    return flag.isCorner() ? cutCorner(x, y, flag) : point;
}

}  // namespace

int gridCellOf(float coordinate, float cellSize) {
    constexpr float kFarOutside = 1e6f;
    // floor puts -0.5 into cell -1, where a plain cast would give 0. The limits keep the cast
    // within int, and fmax turns NaN into -1000000.
    const float cell = std::floor(coordinate / cellSize);
    return static_cast<int>(std::fmin(std::fmax(cell, -kFarOutside), kFarOutside));
}

MapGeo::MapGeo(Size mapSize, Size tileSize, Size contentSize)
    : mapSize_(mapSize),
      tileSize_(tileSize),
      contentSize_(contentSize),
      flags_(getColumns() * getRows()),
      searcher_(std::make_unique<TileSearcher>(*this)) {}

// Defined here, where TileSearcher is complete, as the header only declares it and unique_ptr
// needs the full type to delete it.
MapGeo::~MapGeo() = default;

bool MapGeo::contains(MapTile tile) const {
    return tile.x >= 0 && tile.x < getColumns() && tile.y >= 0 && tile.y < getRows();
}

void MapGeo::setPathFlag(int x, int y, TilePathFlag flag) {
    if (contains({x, y})) flags_[indexOf({x, y})] = flag;
}

TilePathFlag MapGeo::getPathFlag(int x, int y) const {
    return contains({x, y}) ? flags_[indexOf({x, y})] : TilePathFlag();
}

TilePathFlag MapGeo::getPathFlag(int index) const {
    return index >= 0 && index < getTileCount() ? flags_[index] : TilePathFlag();
}

MapTile MapGeo::points2map(Vec2 point) const {
    return {gridCellOf(point.x, tileSize_.width), gridCellOf(point.y, tileSize_.height)};
}

Vec2 MapGeo::map2point(int x, int y) const {
    return {(x + 0.5) * tileSize_.width, (y + 0.5) * tileSize_.height};
}

Vec2 MapGeo::map2point(int index) const {
    // The inverse of indexOf: with 5 columns, index 7 is column 2 of row 1.
    return map2point(index % getColumns(), index / getColumns());
}

float MapGeo::getXCenter(float x) const {
    return nearestCenter(x, tileSize_.width);
}

float MapGeo::getYCenter(float y) const {
    return nearestCenter(y, tileSize_.height);
}

PathPlace MapGeo::placeOnPath(Vec2 point, bool preferHorizontal) const {
    using enum WalkDirection;

    const Vec2 center = getTileCenter(point);
    const TilePathFlag flag = getPathFlagAt(point);
    const WalkDirection sideways = point.x > center.x ? Right : Left;
    const WalkDirection upright = point.y > center.y ? Up : Down;
    // An arm that the tile lacks counts as distance 0 and so cannot win. With dx 30, dy 20 and no
    // arm to the right, the point goes to the upright arm; with neither arm it goes to the centre.
    const float dx = flag.leads(sideways) ? std::abs(point.x - center.x) : 0;
    const float dy = flag.leads(upright) ? std::abs(point.y - center.y) : 0;

    if (dx > 0 && (preferHorizontal || dx >= dy)) return {{point.x, center.y}, sideways, dx};
    if (dy > 0) return {{center.x, point.y}, upright, dy};
    return {center};
}

Vec2 MapGeo::customToStrictV(Vec2 point) const {
    const Vec2 onPath = adjustToPath(point);
    const Vec2 center(getXCenter(onPath.x), getYCenter(onPath.y));

    // The axis with the smaller deviation is the one across the road, so it takes the centre line
    // and the other is snapped. On a tile 100 wide the places are 10, 30, 50, 70 and 90.
    if (std::abs(center.x - onPath.x) < std::abs(center.y - onPath.y)) {
        return {center.x, nearestCenter(onPath.y, tileSize_.height / kRestingPlacesPerTile)};
    }
    return {nearestCenter(onPath.x, tileSize_.width / kRestingPlacesPerTile), center.y};
}

Vec2 MapGeo::bend(Vec2 walkPoint) const {
    return path_bend(*this, walkPoint);
}

}  // namespace vh
