/*
 * Searches the tile grid greedily, expanding the open tile with the smallest estimate until the
 * target turns up as a neighbour. Each tile remembers the one it was reached from, and traceBack
 * follows these parents home. The search state lives in members that findPath resets, so one
 * searcher handles one search at a time.
 */
#include "game/map/model/tile_searcher.h"

#include <algorithm>

namespace vh {

using namespace engine;

// The result is also empty when both points lie in one tile, so WalkControler::findPath handles
// that case before calling.
std::vector<MapTile> TileSearcher::findPath(Vec2 startPoint, Vec2 targetPoint) {
    const MapTile start = geo_.points2map(startPoint);
    const MapTile target = geo_.points2map(targetPoint);
    if (!geo_.contains(start) || !geo_.getPathFlag(target).isWalkable()) return {};

    startPoint_ = startPoint;
    targetPoint_ = targetPoint;
    parents_.assign(geo_.getTileCount(), std::nullopt);
    // The start is its own parent, which marks it as visited so that it is not opened again.
    parents_[geo_.indexOf(start)] = start;
    open_.assign({{start}});

    while (!open_.empty()) {
        if (getOpenNodes(takeBestOpenNode(), target)) return traceBack(start, target);
    }
    return {};
}

/// True when the target is among the tile's neighbours.
bool TileSearcher::getOpenNodes(MapTile tile, MapTile target) {
    using enum WalkDirection;

    bool metTarget = false;
    for (const WalkDirection direction : {Up, Down, Left, Right}) {
        const Vec2 step = unitVector(direction);
        const MapTile next{tile.x + static_cast<int>(step.x), tile.y + static_cast<int>(step.y)};
        if (geo_.getPathFlag(tile).leads(direction) && geo_.contains(next)) {
            metTarget |= checkInsertOpenNode(tile, next, target);
        }
    }
    return metTarget;
}

bool TileSearcher::checkInsertOpenNode(MapTile current, MapTile neighbour, MapTile target) {
    // The first parent stays, even if a shorter way to the tile is met later.
    if (std::optional<MapTile>& parent = parents_[geo_.indexOf(neighbour)]; !parent) {
        parent = current;
        open_.push_back({neighbour, get_dis(neighbour)});
    }
    return neighbour == target;
}

/// Of equals the oldest, so that a walk costs the same on every device.
MapTile TileSearcher::takeBestOpenNode() {
    const auto best = std::ranges::min_element(open_, {}, &OpenNode::estimate);
    const MapTile tile = best->tile;
    // Erasing in place keeps `open_` in order of age, on which the choice among equals depends.
    open_.erase(best);
    return tile;
}

// The sum is equal for all tiles in the rectangle between the two points and grows outside it.
// From (0,0) to (4,0), a centre at (2,0) gives 2 + 2 = 4, and one at (2,1) gives 3 + 3 = 6.
float TileSearcher::get_dis(MapTile tile) const {
    const Vec2 center = geo_.map2point(tile);
    const auto blocksTo = [&](Vec2 point) {
        return std::abs(double{center.x} - point.x) + std::abs(double{center.y} - point.y);
    };
    return static_cast<float>(blocksTo(startPoint_) + blocksTo(targetPoint_));
}

std::vector<MapTile> TileSearcher::traceBack(MapTile start, MapTile target) const {
    std::vector<MapTile> tiles;
    for (MapTile tile = target; tile != start; tile = *parents_[geo_.indexOf(tile)]) {
        tiles.push_back(tile);
    }
    std::ranges::reverse(tiles);
    return tiles;
}

}  // namespace vh
