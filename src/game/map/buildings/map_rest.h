#pragma once

#include "game/map/buildings/map_building.h"

namespace vh {

/// A tent in which the hero sleeps until he is sent on.
class MapRest : public MapBuilding {
public:
    bool init(const engine::Rect& rect);

    void onHeroStop() override;
    void onHeroLeave() override { setResting(false); }
    bool isResting() const { return isResting_; }

    void update(float dt) override;

private:
    void setResting(bool resting);

    AnimationPlayer* emptyPlayer_ = nullptr;
    AnimationPlayer* occupiedPlayer_ = nullptr;
    AnimationPlayer* touchPlayer_ = nullptr;
    bool isResting_ = false;
};

}  // namespace vh
