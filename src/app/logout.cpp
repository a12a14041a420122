// Everything that belongs to one login: sent, then cleared, whenever the login scene is built.

#include "app/wiring.h"
#include "core/net/asynch_manager.h"
#include "core/net/http_manager.h"
#include "core/shared_map_manager.h"
#include "game/fight/guide/guide_fight_controller.h"
#include "game/guide/lessons/back_to_camp_lessons.h"
#include "game/guide/lessons/finger_lessons.h"
#include "game/guide/lessons/gem_inlay_lesson.h"
#include "game/guide/lessons/guide_unlock_task_mgr.h"
#include "game/guide/lessons/leave_protect_guide_mgr.h"
#include "game/guide/lessons/purchase_guide_mgr.h"
#include "game/guide/model/lessons/guide_arms_in_map56.h"
#include "game/guide/model/lessons/guide_buy_high_level_unit.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/heroes/equipment/hero_viewer_helper.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/map/model/map_data.h"
#include "game/player/model/data_manager.h"
#include "game/shop/model/slots/slots_manager.h"
#include "game/shop/model/store/provider_helper.h"

namespace vh::app {
namespace {

void resetGuides() {
    NewbieGuideMgr::SharedManager()->reset();
    GuideMapUnitNotEnoughMgr::SharedManager()->reset();
    GuideUnlockTaskMgr::SharedManager()->reset();
    LeaveProtectGuideMgr::SharedManager()->reset();
    PurchaseGuideMgr::SharedManager()->reset();
    GuideBuyHighLevelUnit::SharedManager()->reset();
    GuideIdentifyDialogMgr::SharedManager()->reset();
    GuideGemDialogMgr::SharedManager()->reset();
    GuideArmsInMap56::SharedManager()->reset();
    GemInlayLesson::SharedManager()->reset();
    GuideMap2UseMapEyeMgr::SharedManager()->reset();
    GuideMap5UseSuperBombMgr::SharedManager()->reset();
    GuideMap2WearEquip::SharedManager()->reset();
}

}  // namespace

void sendHeldForLogin() {
    // The store's hold on the commit queue ends with the login: the receipt's check is queued ahead
    // of what it held, and the next login hands an unconfirmed receipt over again. The map's
    // operations that wait go too, behind the commit queue, as at a pause.
    AsynchManager::Instance()->reset();
    MapData::instance().uploadPending();
    AsynchManager::Instance()->flush();
}

void releaseLoginData() {
    HttpManager::sharedHttpManager()->keepForNextLogin();
    MapData::instance().showMissionTarget = false;
    MapData::instance().clearLoaded();
    player().releaseData();
    resetGuides();
    blackboard().clear();
    GuideFightController::forgetGuideHero();
    WarController::reset();
    AsynchManager::Instance()->reset();
    SlotsManager::destroy();
    ProviderHelper::getMainStoreHelper()->stopPolling();
    PetsManager::destroy();
    HeroViewerHelper::getInstance()->reset();
}

}  // namespace vh::app
