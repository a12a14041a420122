#pragma once

#include <memory>
#include <vector>

#include "game/map/model/tile_path_flag.h"

namespace vh {

class TileSearcher;

/// A tile by column and row. Row 0 is the bottom one; in a TMX file it is the top one.
struct MapTile {
    int x = 0;
    int y = 0;

    bool operator==(const MapTile&) const = default;
};

/// A point on a road, and the arm of its tile on which it lies.
struct PathPlace {
    engine::Vec2 walkPoint;
    WalkDirection direction = WalkDirection::None;
    /// From the tile's centre.
    float offset = 0;
};

/// The tiles of the current map and their passages.
///
/// Points are board pixels, y upwards, in one of two spaces. In *walk space* every road runs
/// straight through the centres of its tiles: walks are planned and positions stored there. `bend`
/// leads to *drawn space*, where roads curve, and where things are shown, seen and hit.
class MapGeo {
public:
    MapGeo(engine::Size mapSize, engine::Size tileSize, engine::Size contentSize);
    ~MapGeo();

    /// In tiles.
    engine::Size getMapSize() const { return mapSize_; }
    engine::Size getTileSize() const { return tileSize_; }
    engine::Size getContentSize() const { return contentSize_; }
    int getColumns() const { return static_cast<int>(mapSize_.width); }
    int getRows() const { return static_cast<int>(mapSize_.height); }
    int getTileCount() const { return static_cast<int>(flags_.size()); }
    TileSearcher& getTileSearcher() const { return *searcher_; }

    bool contains(MapTile tile) const;
    int indexOf(MapTile tile) const { return tile.y * getColumns() + tile.x; }

    // Outside the grid nothing is walkable, and nothing can be set.
    void setPathFlag(int x, int y, TilePathFlag flag);
    TilePathFlag getPathFlag(int x, int y) const;
    TilePathFlag getPathFlag(MapTile tile) const { return getPathFlag(tile.x, tile.y); }
    TilePathFlag getPathFlag(int index) const;
    TilePathFlag getPathFlagAt(engine::Vec2 point) const { return getPathFlag(points2map(point)); }

    MapTile points2map(engine::Vec2 point) const;

    // The centre of a tile.
    engine::Vec2 map2point(int x, int y) const;
    engine::Vec2 map2point(MapTile tile) const { return map2point(tile.x, tile.y); }
    engine::Vec2 map2point(int index) const;
    engine::Vec2 getTileCenter(engine::Vec2 point) const { return map2point(points2map(point)); }

    // The nearest line through tile centres.
    float getXCenter(float x) const;
    float getYCenter(float y) const;

    /// Puts any point on a road of its tile.
    PathPlace placeOnPath(engine::Vec2 point, bool preferHorizontal = false) const;
    engine::Vec2 adjustToPath(engine::Vec2 point, bool preferHorizontal = false) const {
        return placeOnPath(point, preferHorizontal).walkPoint;
    }

    /// The nearest of the five resting places along a road of the tile, in walk space.
    engine::Vec2 customToStrictV(engine::Vec2 point) const;
    /// The same in drawn space.
    engine::Vec2 customToStrict(engine::Vec2 point) const { return bend(customToStrictV(point)); }

    /// From walk space to drawn space.
    engine::Vec2 bend(engine::Vec2 walkPoint) const;

private:
    engine::Size mapSize_;
    engine::Size tileSize_;
    engine::Size contentSize_;
    std::vector<TilePathFlag> flags_;
    std::unique_ptr<TileSearcher> searcher_;
};

/// The index of the cell of size `cellSize` that holds a coordinate, safe for any stored number.
int gridCellOf(float coordinate, float cellSize);

}  // namespace vh
