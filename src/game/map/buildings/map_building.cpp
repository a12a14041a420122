#include "game/map/buildings/map_building.h"

#include "assets/skeleton/skeleton.h"

namespace vh {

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

void MapBuilding::play(AnimationPlayer* player) {
    currentPlayer_ = player;
    currentPlayer_->restart();
}

}  // namespace vh
