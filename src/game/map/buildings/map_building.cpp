#include "game/map/buildings/map_building.h"

#include "assets/skeleton/skeleton.h"

namespace vh {

using engine::Rect;

bool MapBuilding::init(const MapItemType* type, const engine::Rect& rect, const ResourceData& look,
                       std::string_view idle) {
    if (!MapItemForHeroAction::init(type, rect) || !addSkeleton(look)) return false;

    currentPlayer_ = playLooping(idle);
    return currentPlayer_ != nullptr;
}

void MapBuilding::update(float dt) {
    MapItemForHeroAction::update(dt);
    currentPlayer_->update(dt);
}

// Our buildings stand on the middle of their tile and rise from there, so their roofs reach well
// above the rectangle, over the road behind them. A tap on the roof is the building's; the tile
// above keeps its own middle.
Rect MapBuilding::getSelectRect() const {
    constexpr float kRoofReach = 0.75f;
    Rect rect = MapItemForHeroAction::getSelectRect();
    if (standsOnItsTile_) rect.size.height += kRoofReach * getBoundRect().size.height;
    return rect;
}

void MapBuilding::play(AnimationPlayer* player) {
    currentPlayer_ = player;
    currentPlayer_->restart();
}

}  // namespace vh
