// What the features do when the player leaves for another application and comes back.

#include "app/wiring.h"
#include "assets/sound/sound_manager.h"
#include "core/net/http_manager.h"
#include "core/realtime/pvp_connector.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/camp/model/recruiting_manager.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/heroes/model/identify_manager.h"
#include "game/league/model/donate_soldier_manager.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_hero_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/facebook_manager.h"
#include "game/player/model/play_info_data.h"
#include "game/social/model/chat/chat_management.h"
#include "game/social/model/mail/war_report_manager.h"

namespace vh::app {

void suspendFeatures() {
    SoundManager::sharedManager()->appEnterBackground();
    PvPconnector::SharedManager()->destoryClient();
    if (const auto& hero = MapData::instance().getHeroData()) {
        MapData::instance().sync();
        hero->pausePower();
    }
    // A phone's GL thread stops as a minimised window does, and the queue sends its next request
    // only from a frame: what is left would reach the server a whole pause late.
    HttpManager::sharedHttpManager()->finishRequests(kLeavingSeconds);
}

void resumeFeatures() {
    SoundManager::sharedManager()->appEnterForeground();
    chat().appEnterForeground();
    FacebookManager::SharedManager()->appEnterForeground();
}

void catchUp(int elapsedSeconds) {
    if (const auto& hero = MapData::instance().getHeroData()) hero->restartPower();
    IdentifyManager::getInstance()->appEnterForeground(elapsedSeconds);
    RecruitingManager::getInstance()->appEnterForeground(elapsedSeconds);
    UnitLevelManager::getInstance()->appEnterForeground(elapsedSeconds);
    DonateSoldierManager::getInstance()->appEnterForeground(elapsedSeconds);
    chat().catchUp(elapsedSeconds);
    // The mines' times run on the server's clock: a mine that ran out meanwhile is searched for
    // nothing there.
    MineDataManage::sharedManager()->update(static_cast<float>(elapsedSeconds));
    WarReportManager::getInstance()->appEnterForeground(elapsedSeconds);
    player().appEnterForeground(elapsedSeconds);
}

void markBackInFront() {
    player().setBackFrontState();
}

PendingWaits pendingWaits() {
    PendingWaits waits;
    if (const auto& hero = MapData::instance().getHeroData()) {
        waits.actionPoints = hero->getRestoreTime();
    }
    waits.recruits = RecruitingManager::getInstance()->getTotalRemainTime();
    waits.adsBox = player().getPlayInfoData()->getAdsRedmainToRefreshTime();
    waits.unitUpgrade =
        static_cast<int>(UnitLevelManager::getInstance()->getCurrentUpgradeRemain());
    return waits;
}

}  // namespace vh::app
