#pragma once

#include <array>
#include <string>

#include "assets/skeleton/skeleton_factory.h"
#include "engine/scene/node.h"

namespace vh {

/// The celebration on the overview of a map that has just been cleared: a banner, the overview's
/// own animation, and then the points of the two onward roads, lit one by one. The overview owns
/// and ticks it, and takes no touches while it plays.
class StageClearShow {
public:
    /// What it asks of the overview.
    class Overview {
    public:
        virtual void playWinAnimation() = 0;
        /// Shows the point of that key as "minimap_point2.png". False when there is none.
        virtual bool lightPoint(const std::string& key) = 0;
        virtual void winForThisMap() = 0;

    protected:
        ~Overview() = default;
    };

    /// The banner hangs at the top of `screen`.
    StageClearShow(engine::Node& screen, Overview& overview);

    /// `mapName` is the cleared map's in the overview.
    void showWinAnimation(std::string mapName);
    void clear();
    bool isPlaying() const { return playing_; }
    void update(float dt);

private:
    struct Road {
        int nextPoint = 1;
        bool done = false;
    };

    bool areRoadsLit() const { return roads_[0].done && roads_[1].done; }
    void updatePointChanged();

    Overview& overview_;
    AnimatedSkeleton banner_;
    std::string mapName_;
    std::array<Road, 2> roads_;
    bool playing_ = false;
    float elapsed_ = 0;
    float nextLightTime_ = 0;
};

}  // namespace vh
