#pragma once

#include <deque>

#include "game/map/model/map_geo.h"

namespace vh {

/// One straight move, in pixels.
struct WalkStep {
    WalkDirection direction = WalkDirection::None;
    float length = 0;
    float walked = 0;

    bool operator==(const WalkStep&) const = default;
};

/// A walk as a list of straight steps in walk space. Copy it to try a walk out.
class WalkControler {
public:
    explicit WalkControler(std::shared_ptr<const MapGeo> geo) : geo_(std::move(geo)) {}

    /// Plans the walk. A target on a tile without a road leaves the old steps in place.
    void findPath(engine::Vec2 from, engine::Vec2 to);

    /// Moves the point by up to `distance`, and returns how far it went.
    float advance(engine::Vec2& walkPoint, float distance);

    /// Shortens the remaining steps to `length`.
    void cut(float length);

    /// Removes the steps.
    void clear();

    /// Null when there are no steps.
    const WalkStep* curStep() const { return steps_.empty() ? nullptr : &steps_.front(); }
    const std::deque<WalkStep>& getSteps() const { return steps_; }
    bool hasSteps() const { return !steps_.empty(); }
    float getWalked() const { return walked_; }
    float getTotal() const { return total_; }
    bool isReachable() const { return reachable_; }

private:
    void posListToSteps(MapTile from, const std::vector<MapTile>& tiles);
    void adjustWalkStep(engine::Vec2 from, engine::Vec2 to);
    void walkWithinTile(const PathPlace& from, const PathPlace& to);
    void fitEnds(const PathPlace& from, const PathPlace& to);

    std::shared_ptr<const MapGeo> geo_;
    std::deque<WalkStep> steps_;
    float walked_ = 0;
    float total_ = 0;
    bool reachable_ = false;
};

}  // namespace vh
