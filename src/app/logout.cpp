// Everything that belongs to one login, cleared whenever the login scene is built.

#include "app/wiring.h"
#include "core/net/asynch_manager.h"
#include "core/net/http_manager.h"
#include "core/shared_map_manager.h"
#include "game/player/model/data_manager.h"
#include "game/map/model/map_data.h"

namespace vh::app {
namespace {

void resetGuides() {
    // TODO(guide): NewbieGuideMgr::SharedManager()->reset().
    // TODO(guide): GuideMapUnitNotEnoughMgr::SharedManager()->reset().
    // TODO(guide): GuideUnlockTaskMgr::SharedManager()->reset().
    // TODO(guide): PurchaseGuideMgr::SharedManager()->reset().
    // TODO(guide): GuideBuyHighLevelUnit::SharedManager()->reset().
    // TODO(guide): GuideIdentifyDialogMgr::SharedManager()->reset().
    // TODO(guide): GuideGemDialogMgr::SharedManager()->reset().
    // TODO(guide): GuideArmsInMap56::SharedManager()->reset().
    // TODO(guide): GuideMap2UseMapEyeMgr::SharedManager()->reset().
    // TODO(guide): GuideMap5UseSuperBombMgr::SharedManager()->reset().
}

}  // namespace

void releaseLoginData() {
    HttpManager::sharedHttpManager()->clearData();
    MapData::instance().showMissionTarget = false;
    MapData::instance().clearLoaded();
    player().releaseData();
    resetGuides();
    blackboard().clear();
    // TODO(fight): GuideFightController::s_guideHero = nullptr, then WarController::reset().
    AsynchManager::Instance()->reset();
    // TODO(shop): SlotsManager::destroy().
    // TODO(heroes): PetsManager::destroy().
}

}  // namespace vh::app
