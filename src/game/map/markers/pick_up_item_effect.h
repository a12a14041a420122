#pragma once

#include "assets/looks/map_manual_configs.h"
#include "game/map/markers/map_instant_item.h"

namespace vh {

/// Something gained floats up, with its amount if that is above 0.
class PickUpItemEffect : public MapInstantItem {
public:
    bool init(PickupRenderConfig::Effect kind, int number);
    bool init(const ImageData& image, int number, float speed);

    /// It stays hidden meanwhile.
    void setDelay(float seconds);
    /// The mark of a doubled reward.
    void setDouble(bool on);

    void update(float dt) override;

private:
    bool initAmount(int number, float x, float scale);

    float delay_ = 0;
    float speed_ = 1;
    float amountX_ = 0;
    float amountScale_ = 1;
};

}  // namespace vh
