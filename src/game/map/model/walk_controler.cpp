/*
 * Plans a walk as straight steps and then moves a point along them. findPath turns the tile chain
 * into steps from centre to centre, and adjustWalkStep fits both ends to where the walk really
 * starts and stops. `advance` then uses up the steps from the front.
 */
#include "game/map/model/walk_controler.h"

#include "game/map/model/tile_searcher.h"

namespace vh {

using namespace engine;
using enum WalkDirection;

void WalkControler::findPath(Vec2 from, Vec2 to) {
    // Of the exits below, only a failed tile search turns this false. `clear` leaves it alone.
    reachable_ = true;
    if (!geo_->getPathFlagAt(to).isWalkable()) return;

    clear();
    // The old steps are gone by now, so a target more than a tile's width from the road leaves no
    // walk at all.
    if (geo_->bend(geo_->adjustToPath(to)).distanceTo(to) > geo_->getTileSize().width) return;

    if (const MapTile fromTile = geo_->points2map(from); fromTile != geo_->points2map(to)) {
        const std::vector<MapTile> tiles = geo_->getTileSearcher().findPath(from, to);
        posListToSteps(fromTile, tiles);
        reachable_ = !tiles.empty();
    }

    adjustWalkStep(from, to);
    // Summed last, because fitting the ends changes lengths and adds steps.
    for (const WalkStep& step : steps_) total_ += step.length;
}

void WalkControler::posListToSteps(MapTile from, const std::vector<MapTile>& tiles) {
    const Size tileSize = geo_->getTileSize();
    for (const MapTile tile : tiles) {
        if (tile.y != from.y) {
            steps_.push_back({tile.y > from.y ? Up : Down, tileSize.height});
        } else if (tile.x != from.x) {
            steps_.push_back({tile.x > from.x ? Right : Left, tileSize.width});
        }
        from = tile;
    }
}

/// The steps so far run from centre to centre; the walk's ends need not lie on one.
void WalkControler::adjustWalkStep(Vec2 from, Vec2 to) {
    if (from == to) return;

    const PathPlace start = geo_->placeOnPath(from);
    const PathPlace end = geo_->placeOnPath(to);
    if (steps_.empty()) {
        walkWithinTile(start, end);
    } else {
        fitEnds(start, end);
    }
}

// A place is a direction from the tile's centre and an offset that way. From Left 10 to Right 20
// the walk goes Right 10 to the centre, then Right 20. From Up 10 to Up 25 it is a single step Up
// 15.
void WalkControler::walkWithinTile(const PathPlace& from, const PathPlace& to) {
    if (from.direction != to.direction) {
        if (from.direction != None) steps_.push_back({opposite(from.direction), from.offset});
        if (to.direction != None) steps_.push_back({to.direction, to.offset});
    } else if (from.offset < to.offset) {
        steps_.push_back({to.direction, to.offset - from.offset});
    } else if (from.offset > to.offset) {
        steps_.push_back({opposite(to.direction), from.offset - to.offset});
    }
}

// An end that lies on the road already covered shortens its step; otherwise a step to or from the
// centre is added. With one step Right of 100, a start at Right 15 and a target at Left 10 leave
// 100 - 10 - 15 = 75.
void WalkControler::fitEnds(const PathPlace& from, const PathPlace& to) {
    if (to.direction == opposite(steps_.back().direction)) {
        steps_.back().length -= to.offset;
    } else if (to.direction != None) {
        steps_.push_back({to.direction, to.offset});
    }

    if (from.direction == steps_.front().direction) {
        steps_.front().length -= from.offset;
    } else if (from.direction != None) {
        steps_.push_front({opposite(from.direction), from.offset});
    }
}

float WalkControler::advance(Vec2& walkPoint, float distance) {
    if (steps_.empty()) return 0;

    WalkStep& step = steps_.front();
    const bool ends = step.walked + distance >= step.length;
    // `move` and `rest` are worked out before pop_front, after which `step` no longer refers to
    // anything. With 7 of 10 walked and a distance of 5, the move is 3 and the rest of 2 goes into
    // the next step.
    const float move = ends ? step.length - step.walked : distance;
    const float rest = step.walked + distance - step.length;

    step.walked += move;
    walked_ += move;
    walkPoint += unitVector(step.direction) * move;
    if (!ends) return move;

    // Every step but the last ends on a centre; snapping there keeps rounding from adding up.
    steps_.pop_front();
    if (!steps_.empty()) walkPoint = geo_->getTileCenter(walkPoint);
    return rest != 0 ? move + advance(walkPoint, rest) : move;
}

// Unwalked steps of 40, 40 and 40 cut to 60 become 40 and 20. A length beyond their sum changes
// nothing.
void WalkControler::cut(float length) {
    float left = length;
    for (size_t i = 0; i < steps_.size(); ++i) {
        if (left <= steps_[i].length) {
            steps_[i].length = left;
            steps_.resize(i + 1);
            total_ = length;
            return;
        }
        left -= steps_[i].length;
    }
}

void WalkControler::clear() {
    steps_.clear();
    walked_ = 0;
    total_ = 0;
}

}  // namespace vh
