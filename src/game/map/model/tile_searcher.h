#pragma once

#include <optional>

#include "game/map/model/map_geo.h"

namespace vh {

/// Finds a chain of tiles between two points. It tries first the tiles that lie between the two,
/// however long the way to them was, so the chain need not be the shortest. Only the tile being
/// left decides a passage, so roads can be one-way.
class TileSearcher {
public:
    explicit TileSearcher(const MapGeo& geo) : geo_(geo) {}

    /// From the tile after the start's to the target's. Empty when there is no way.
    std::vector<MapTile> findPath(engine::Vec2 startPoint, engine::Vec2 targetPoint);

private:
    struct OpenNode {
        MapTile tile;
        float estimate = 0;
    };

    bool getOpenNodes(MapTile tile, MapTile target);
    bool checkInsertOpenNode(MapTile current, MapTile neighbour, MapTile target);
    MapTile takeBestOpenNode();
    float get_dis(MapTile tile) const;
    std::vector<MapTile> traceBack(MapTile start, MapTile target) const;

    const MapGeo& geo_;
    /// A tile has a parent once it is open or closed.
    std::vector<std::optional<MapTile>> parents_;
    std::vector<OpenNode> open_;
    engine::Vec2 startPoint_;
    engine::Vec2 targetPoint_;
};

}  // namespace vh
