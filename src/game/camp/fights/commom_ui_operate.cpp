/*
 * Leads from a tap on the fight button to the fight scene. pvpBtnCallback passes the player
 * through protection, the state of the last player fight and the day's attempts. Questions asked
 * on the way answer through callbacks, where a result other than Ok changes nothing. The accepted
 * path writes the fight's settings to the blackboard, then enters the fight directly from the camp
 * or first waits for the search message.
 */
#include "game/camp/fights/commom_ui_operate.h"

#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/fight/model/war_info_data.h"
#include "game/fight/pvp/search_pvp_or_mine.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/last_pvp_info_data.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/dialogs/box_result.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"

namespace vh {

using namespace MyProtocal;

namespace {

constexpr int kSearchWaitSeconds = 180;
/// The camp reopens on its second page after the fight.
constexpr int kCampPageAfterPvp = 2;

}  // namespace

CommomUIOperate* CommomUIOperate::getInstance() {
    static CommomUIOperate instance;
    return &instance;
}

void CommomUIOperate::pvpBtnCallback() {
    if (player().protectRemain > 0) {
        MyMessageBox::showConfirm(tr("network_title"), tr("pvp_cancel_protect"),
                                  {this, &CommomUIOperate::confirmToCancelPvpProtectCallback});
        return;
    }

    LastPvpInfoData& last = *player().getPvpInfoData();
    // Any state but Idle counts as confirmed, so both the attempts check and the purchase helper
    // are skipped.
    if (last.state != LastPvpInfoData::State::Idle) return confirmToPVPCallback(BoxResult::Ok);

    if (last.curtimesCanPvp()) {
        purchases().pvpFindEnemy({this, &CommomUIOperate::confirmToPVPCallback});
    } else {
        last.buyTimesPvp();
    }
}

void CommomUIOperate::confirmToCancelPvpProtectCallback(BoxResult result) {
    if (result != BoxResult::Ok) return;

    // Cleared before the second call, because pvpBtnCallback tests it first and would otherwise
    // ask the same question again.
    player().protectRemain = 0;
    pvpBtnCallback();
}

void CommomUIOperate::confirmToPVPCallback(BoxResult result) {
    if (result != BoxResult::Ok) return;

    SharedMapManager& board = blackboard();
    board.putValue(kFightType, FightingType::Pvp);
    board.putValue(kFightPVPFirstRound, true);
    board.putValue(kCampPage, kCampPageAfterPvp);

    SceneManager& scenes = *SceneManager::sharedManager();
    if (scenes.getCurrentSceneType() == SceneType::Camp) {
        scenes.runScene(SceneType::Fight, TransitionType::AirShip);
    } else {
        // The listener is registered before the request goes out, so the reply cannot arrive
        // unheard; onPVPSearchCompelte removes it again.
        EventUtil::addListener(this, &CommomUIOperate::onPVPSearchCompelte, kMsg_PVP_Search);
        showWaitOverlay(kSearchWaitSeconds);
        SearchPVPorMine::Instance()->c2s_findPVPEnemy();
        player().getPvpInfoData()->release();
    }
    SoundManager::sharedManager()->playCampSfx(CampSfx::ToMap);

    if (startedFromMap) board.putValue(MsgEnterMineFromMap, true);
}

void CommomUIOperate::onPVPSearchCompelte() {
    EventUtil::removeListener(this, kMsg_PVP_Search);
    SceneManager::sharedManager()->runScene(SceneType::Fight, TransitionType::Common);
}

}  // namespace vh
