#pragma once

#include <optional>
#include <vector>

#include "assets/skeleton/skeleton_factory.h"
#include "engine/base/geometry.h"

namespace vh {

class MapLayer;

/// The fingers that lead a beginner: along the first map, and to the shop of the second.
class MapGuideFingers {
public:
    /// The layer must have its ground.
    explicit MapGuideFingers(MapLayer& layer);

    /// How many stops of the first map lie behind the player, counting to the last one done.
    int getProgress() const;
    void markDone(int objId);

    /// The first map's finger waits until the player has seen the missions.
    void onMissionsSeen() { missionsPending_ = false; }

    void pointAtShop();
    void leaveShop() { shopPoint_.reset(); }

    void update(float dt);

private:
    struct Stop {
        int objId = 0;
        engine::Vec2 point;
        bool done = false;
    };

    void planTour();
    AnimatedSkeleton addFinger(int zOrder);
    /// Hides it when there is nothing to point at.
    void aim(const AnimatedSkeleton& finger, std::optional<engine::Vec2> point, float dt) const;

    MapLayer& layer_;

    std::vector<Stop> tour_;
    AnimatedSkeleton tourFinger_;
    bool missionsPending_ = false;

    std::optional<engine::Vec2> shopPoint_;
    AnimatedSkeleton shopFinger_;
};

}  // namespace vh
