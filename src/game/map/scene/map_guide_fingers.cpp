/*
 * Shows a beginner where to go next with two pointing fingers, one for a fixed tour of the first
 * map and one for a shop on the second. The tour is planned once, in the constructor, from what is
 * already done; after that markDone has to report each stop. Every frame update picks the target
 * of each finger, and aim places the finger there or hides it.
 */
#include "game/map/scene/map_guide_fingers.h"

#include "assets/catalogue/catalogue.h"
#include "assets/loading/tmx_objects.h"
#include "assets/skeleton/skeleton.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/map/board/map_ground.h"
#include "game/map/entities/map_item_for_hero_action.h"
#include "game/map/entities/map_item_trimmings.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_local_data.h"
#include "game/map/model/map_units_data.h"
#include "game/map/scene/map_layer.h"
#include "util/time_util.h"

namespace vh {
namespace {

// The order is the player's route, and getProgress relies on it.
constexpr std::array kFirstMapTour = {508, 510, 507, 511, 500};
constexpr int kTourFingerOrder = 2;

constexpr int kShopMap = 2;
constexpr int kShopId = 520;
constexpr int kShopFingerOrder = 1999;

constexpr int kOpeningStory = 1;

bool isFirstVisitOf(int mapId) {
    // Holds until the map is won, so coming back after a defeat still counts.
    return MapHelper::fightingID == mapId && !MapHelper::isWinforID(mapId);
}

bool isDealtWith(const MapItemWithType& item) {
    MapData& map = MapData::instance();
    if (item.getItemType() != MapItemType::barrack) {
        return map.getUnitsData()->isDefeated(item.getID());
    }

    // A barrack is never defeated; it counts as done while it cools down. Hired at 1000 with a
    // cooldown of 3600, it is done at 2800, but no longer at 4600, as 3600 is not below 3600.
    const TmxServerObject* barrack = MapHelper::findMapObject(item.getID());
    // The hire is written in the device's seconds, so it is read against the same clock.
    const int sinceHire = getCurrentTimeInSec() - map.getLocalData().getBarrackData(item.getID());
    return barrack && sinceHire < barrack->cooldownTime;
}

}  // namespace

MapGuideFingers::MapGuideFingers(MapLayer& layer) : layer_(layer) {
    missionsPending_ = !MapData::instance().getLocalData().getDialogData(kOpeningStory);
    if (isFirstVisitOf(MapHelper::kFirstMap)) planTour();
}

void MapGuideFingers::planTour() {
    for (const int objId : kFirstMapTour) {
        const MapItemWithType* item = layer_.getMapGround()->findItemByID(objId);
        // A stop that is not on the map counts as done, so the finger never waits for it.
        tour_.push_back(
            {objId, item ? item->getPosition() : engine::Vec2(), !item || isDealtWith(*item)});
    }
    tourFinger_ = addFinger(kTourFingerOrder);
}

AnimatedSkeleton MapGuideFingers::addFinger(int zOrder) {
    AnimatedSkeleton finger =
        playMapSkeleton(spine_ui_guide_finger, SkeletonFactory::kDefaultAni, true);
    if (!finger.skeleton) return {};

    if (Bone* bone = finger.skeleton->findBone("bone3")) bone->setEnable(false);
    finger.skeleton->setVisible(false);
    layer_.addChild(finger.skeleton, zOrder);
    return finger;
}

// Searches from the end, so a skipped stop does not hold the tour back. With only 508 and 507 done
// the result is 3, and the finger goes on to 511, not back to 510.
int MapGuideFingers::getProgress() const {
    int progress = static_cast<int>(tour_.size());
    while (progress > 0 && !tour_[progress - 1].done) --progress;
    return progress;
}

void MapGuideFingers::markDone(int objId) {
    for (Stop& stop : tour_) stop.done |= stop.objId == objId;
}

void MapGuideFingers::pointAtShop() {
    // The finger is made only once, so after leaveShop another call does not bring it back.
    if (!isFirstVisitOf(kShopMap) || shopFinger_.skeleton) return;

    const MapItemWithType* shop = layer_.getMapGround()->findItemByID(kShopId);
    if (!shop || shop->getItemType() != MapItemType::pumpkin_store) return;

    shopFinger_ = addFinger(kShopFingerOrder);
    shopPoint_ = shop->getPosition();
}

void MapGuideFingers::update(float dt) {
    const int next = getProgress();
    // The lesson of the first enemy points with a finger of its own.
    const bool touring = next < std::ssize(tour_) && !missionsPending_ &&
                         !NewbieGuideMgr::SharedManager()->isActive(GuideSlot::HitEnemy);
    aim(tourFinger_, touring ? std::optional(tour_[next].point) : std::nullopt, dt);
    aim(shopFinger_, shopPoint_, dt);
}

void MapGuideFingers::aim(const AnimatedSkeleton& finger, std::optional<engine::Vec2> point,
                          float dt) const {
    if (!finger.skeleton) return;

    finger.skeleton->setVisible(point.has_value());
    if (!point) return;

    // The finger hangs on the layer and not on the ground, so its place is worked out anew each
    // frame to follow the scrolling map.
    finger.skeleton->setPosition(layer_.mapPos2Win(*point));
    finger.player->update(dt);
}

}  // namespace vh
