#pragma once

#include "engine/sprites/sprite.h"
#include "game/fight/model/war_info_data.h"

namespace vh {

class FieldController;

/// The scenery behind the field. The picture repeats sideways, and each round moves on by half of
/// it.
class WarBackGround : public engine::Sprite {
public:
    bool init(FieldController& controller);
    FieldController& getWarController() const { return *controller_; }

    /// `swapHalves` is true in every second round.
    void setImageData(FightingType type, bool swapHalves);

    // Half a screen more to the right, or to the left, for the scene to scroll to.
    void showNextBackGround() { showsNext_ = true; }
    void showBossNextBackGround() { showsBossNext_ = true; }

    void setColorGray(bool gray);

    void draw(engine::Renderer& renderer, const engine::Affine& toWorld) override;

private:
    FieldController* controller_ = nullptr;
    engine::Size visibleSize_;
    bool swapHalves_ = false;
    bool showsNext_ = false;
    bool showsBossNext_ = false;
};

}  // namespace vh
