// What the map's model asks of the ground.

#include "assets/catalogue/catalogue.h"
#include "game/map/board/map_ground.h"
#include "game/map/entities/map_camp_base.h"
#include "game/map/hero/map_hero.h"
#include "game/map/hero/map_hero_followers.h"
#include "game/map/markers/map_instant_item_manager.h"
#include "game/map/scene/map_layer.h"

namespace vh {

using namespace engine;

std::optional<Vec2> MapGround::getCampStartPosition() const {
    if (!getCamp()) return std::nullopt;
    return getCamp()->getHeroInitPos();
}

Vec2 MapGround::getHeroPosition() const {
    return hero_ ? hero_->getPosition() : Vec2();
}

std::optional<HeroPose> MapGround::getHeroPoseBefore(float seconds) const {
    return hero_ ? hero_->getFollowers().getPositionInfo(seconds) : std::nullopt;
}

void MapGround::setMapTouchEnabled(bool enabled) {
    if (MapLayer::_currentInstance) MapLayer::_currentInstance->setMapTouchEnabled(enabled);
}

void MapGround::disableObject(int objId) {
    if (MapItemForHeroAction* item = findItemByID(objId)) item->setIsEnable(false);
}

void MapGround::showSuperCannonKill(int objId, const EnemyReward& reward) {
    MapItemForHeroAction* item = findItemByID(objId);
    if (!item) return;

    item->setIsEnable(false);
    item->dying();
    // TODO(map_ui): have the menu float `reward` up from the item and fly it to the resource bar,
    // as after a bomb, in place of these two.
    const Vec2 point = item->getPosition() - MapInstantItemManager::kAddEffectOffset;
    if (reward.exp > 0) instantItems_->showAddEffect(image_ui_item_exp_big, point, reward.exp, {});
    if (reward.money > 0) {
        instantItems_->showAddEffect(image_ui_item_coin_big, point, reward.money, {.delay = 1});
    }
}

void MapGround::playHeroLevelUp() {
    hero_->levelUp(true);
}

void MapGround::showPetKillNote(Vec2 /*point*/, const std::string& /*text*/) {
    // TODO(map_ui): MapInfoPopup with the text, 35 points below the board point.
}

}  // namespace vh
