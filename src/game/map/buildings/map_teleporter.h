#pragma once

#include "game/map/buildings/map_building.h"

namespace vh {

/// A gate that the hero lights by passing it, and from which he travels to any other lit one.
class MapTeleporter : public MapBuilding {
public:
    bool init(const engine::Rect& rect);

    void lightTest(engine::Vec2 heroPoint) override;
    void light() override;
    void onHeroEnter() override;
    void onHeroStop() override;

    /// Charges up, and then sends the hero there.
    void switchTo(MapTeleporter* target);

    void update(float dt) override;

private:
    void onNextPlayer();

    AnimationPlayer* bornPlayer_ = nullptr;
    AnimationPlayer* touchedPlayer_ = nullptr;
    AnimationPlayer* teleportPlayer_ = nullptr;
    WeakPtr<MapTeleporter> target_;
    bool isNear_ = false;
};

}  // namespace vh
