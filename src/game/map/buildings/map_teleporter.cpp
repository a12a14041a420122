/*
 * Lights the gate when the hero comes near, shows the minimap when he stops, and carries him to
 * another gate after a charging animation. lightTest turns positions into a single entry event,
 * and switchTo stores the target and starts the charge. The jump itself waits until update finds
 * that animation finished.
 */
#include "game/map/buildings/map_teleporter.h"

#include <cmath>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "game/map/effects/teleport.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_units_data.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/minimap/mini_map.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kNearTiles = 0.4f;

}  // namespace

bool MapTeleporter::init(const Rect& rect) {
    if (!MapBuilding::init(MapItemType::teleporter, rect, spine_map_teleporter, "stand")) {
        return false;
    }
    setCentred();

    bornPlayer_ = skeleton_->createAnimationPlayer(SkeletonFactory::kBornAni);
    touchedPlayer_ = skeleton_->createAnimationPlayer(SkeletonFactory::kTouchedAni, true);
    teleportPlayer_ = skeleton_->createAnimationPlayer(SkeletonFactory::kTeleportAni);
    if (!bornPlayer_ || !touchedPlayer_ || !teleportPlayer_) return false;

    update(0.1f);
    return true;
}

// The zone is a square around the gate, with both offsets below the reach. The exchange keeps the
// previous answer, so onHeroEnter runs once on crossing in, not on each test while he stays, and
// again only after he has left.
void MapTeleporter::lightTest(Vec2 heroPoint) {
    const float reach = MapHelper::getMapTileGridSize(kNearTiles);
    const Vec2 offset = heroPoint - getPosition();
    const bool near = std::abs(offset.x) < reach && std::abs(offset.y) < reach;

    if (!std::exchange(isNear_, near) && near) onHeroEnter();
}

void MapTeleporter::onHeroEnter() {
    light();
    if (const auto& units = MapData::instance().getUnitsData()) units->addLighted(getID());
}

void MapTeleporter::light() {
    if (currentPlayer_ != bornPlayer_) play(bornPlayer_);
}

void MapTeleporter::onHeroStop() {
    MapBuilding::onHeroStop();
    if (MapLayer::_currentInstance) MapLayer::_currentInstance->getMiniMap()->show(true, getID());
}

void MapTeleporter::switchTo(MapTeleporter* target) {
    // The target is replaced even during a charge, so the latest choice counts, while the
    // animation is not restarted.
    target_ = target;
    if (currentPlayer_ != teleportPlayer_) play(teleportPlayer_);
}

void MapTeleporter::update(float dt) {
    MapBuilding::update(dt);
    if (!currentPlayer_->isPlaying()) onNextPlayer();
}

// Whatever animation has ended, the touched one follows. The target is held weakly: if it vanished
// during the charge, the hero stays where he is.
void MapTeleporter::onNextPlayer() {
    if (currentPlayer_ == teleportPlayer_ && target_) {
        Teleport::showTeleport(getStepPoint(), target_->getStepPoint());
    }
    play(touchedPlayer_);
}

}  // namespace vh
