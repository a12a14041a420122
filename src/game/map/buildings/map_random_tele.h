#pragma once

#include <optional>

#include "game/map/buildings/map_building.h"
#include "ui/dialogs/box_result.h"

namespace vh {

/// A gate that, after asking, throws the hero onto any free stretch of road.
class MapRandomTele : public MapBuilding {
public:
    bool init(const engine::Rect& rect);
    void onHeroStop() override;

private:
    void ConfirmCallBack(BoxResult result);
    std::optional<engine::Vec2> chooseDestination() const;

    bool isPending_ = false;
};

}  // namespace vh
