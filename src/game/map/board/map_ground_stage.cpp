// What the map's model asks of the ground.

#include "game/map/board/map_ground.h"
#include "game/map/entities/map_camp_base.h"
#include "game/map/hero/map_hero.h"
#include "game/map/hero/map_hero_followers.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/boxes/map_info_popup.h"
#include "game/map_ui/menu/pve_map_menu.h"

namespace vh {

using namespace engine;

std::optional<Vec2> MapGround::getCampStartPosition() const {
    if (!getCamp()) return std::nullopt;
    return getCamp()->getHeroInitPos();
}

// The hero is made after the entities are loaded, so a call during loading gets the map's origin.
Vec2 MapGround::getHeroPosition() const {
    return hero_ ? hero_->getPosition() : Vec2();
}

std::optional<HeroPose> MapGround::getHeroPoseBefore(float seconds) const {
    return hero_ ? hero_->getFollowers().getPositionInfo(seconds) : std::nullopt;
}

// Touch belongs to the map layer; without a current one the request is dropped.
void MapGround::setMapTouchEnabled(bool enabled) {
    if (MapLayer::_currentInstance) MapLayer::_currentInstance->setMapTouchEnabled(enabled);
}

// An id that is not on the board is ignored.
void MapGround::disableObject(int objId) {
    if (MapItemForHeroAction* item = findItemByID(objId)) item->setIsEnable(false);
}

void MapGround::showSuperCannonKill(int objId, const EnemyReward& reward) {
    MapItemForHeroAction* item = findItemByID(objId);
    if (!item) return;

    // Disabled before it starts dying, so the enemy searches no longer offer it as a target during
    // the animation.
    item->setIsEnable(false);
    item->dying();
    if (PvEMapMenu* menu = PvEMapMenu::current()) menu->showReward(*item, reward);
}

void MapGround::playHeroLevelUp() {
    hero_->levelUp(true);
}

void MapGround::showPetKillNote(Vec2 point, const std::string& text) {
    // The note appears 35 below the given point.
    MapInfoPopup::showOnBoard(point - Vec2(0, 35), text);
}

}  // namespace vh
