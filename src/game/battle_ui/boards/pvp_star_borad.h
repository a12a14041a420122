#pragma once

#include <vector>

#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_factory.h"

namespace vh {

/// The stars won so far in a fight against a player. Its controller calls `update`.
class PvpStarBorad : public engine::Node {
public:
    static PvpStarBorad* create() { return engine::create<PvpStarBorad>(); }
    bool init();

    void fadeIn();
    void fadeOut();
    /// Fills the next of the three places. `kind`, 1 to 3, says what the star was won for.
    void addStart(int kind);
    int getStarCount() const { return static_cast<int>(stars_.size()); }

    void update(float dt) override;

private:
    /// A star appears in a flash above the field, and flies to its place.
    struct StarAni {
        void update(float dt);

        engine::Node* star = nullptr;
        engine::Vec2 place;
        AnimatedSkeleton flash;
    };

    engine::Node* board_ = nullptr;
    std::vector<StarAni> stars_;
};

}  // namespace vh
