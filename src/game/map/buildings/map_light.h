#pragma once

#include "game/map/buildings/map_building.h"

namespace vh {

/// The lighthouse, which clears the fog far around it and then keeps watch there.
class MapLight : public MapBuilding {
public:
    bool init(const engine::Rect& rect);

    void onHeroStop() override;
    void light() override;
    bool isLit() const { return isLit_; }

private:
    void checkFogSpread();

    bool isLit_ = false;
};

}  // namespace vh
