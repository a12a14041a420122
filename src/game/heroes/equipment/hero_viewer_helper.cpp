/*
 * Asks the server for another player's hero and, depending on the mode, opens a viewer or starts a
 * fight scene with his formation. ask sends one query and keeps its purpose in mode_, which is
 * Idle when nobody waits; onRequestCompleted reads the mode, resets it and chooses the way on. The
 * answer is kept in viewed_, which both ways read.
 */
#include "game/heroes/equipment/hero_viewer_helper.h"

#include "assets/strings/localized_string.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/camp/hud/camp_ui.h"
#include "game/fight/controllers/war_controller.h"
#include "game/fight/model/war_info_data.h"
#include "game/map_ui/menu/map_menu.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/hero_info_data.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "util/json_util.h"

namespace vh {

using namespace MyProtocal;

HeroViewerHelper* HeroViewerHelper::getInstance() {
    // Made on first use and never deleted, so the callback given to a request always finds its
    // object.
    static HeroViewerHelper* helper = new HeroViewerHelper();
    return helper;
}

HeroViewerHelper::HeroViewerHelper() : viewed_(std::make_shared<HeroInfoData>()) {}

void HeroViewerHelper::ask(int playerId, Mode mode) {
    // A second call during a query cancels it and sends nothing. After ask(7, Viewer) and ask(9,
    // Challenge), the answer for 7 finds Idle and opens nothing, and 9 is never asked for.
    if (mode_ != Mode::Idle) {
        // The answer to the first question will find nobody waiting.
        mode_ = Mode::Idle;
        return;
    }
    playerId_ = playerId;
    postQueryRequest(mode);
}

void HeroViewerHelper::postQueryRequest(Mode mode) {
    mode_ = mode;
    // A viewer that shows the last answer keeps it; this one is filled anew.
    viewed_ = std::make_shared<HeroInfoData>();
    loading_layer::sharedManager()->showLoading(nullptr, loading_layer::kRequestTimeout);
    Request(NetParams::kViewPlayerInfo)
        .stamp()
        .set("obj_id", playerId_)
        .tag("HeroViewerHelper")
        .commit({this, &HeroViewerHelper::onRequestCompleted});
}

void HeroViewerHelper::onRequestCompleted(const Reply& reply) {
    const Mode mode = mode_;
    // Reset before any return below, or a failed query would make the next ask look like a cancel.
    mode_ = Mode::Idle;
    hideWaitOverlay();

    // An answer of another code, or one without a hero, would open an empty viewer or fight.
    const Json::Value& hero = JsonUtil::member(reply.json(), NetParams::kHeroID);
    if (reply.code() != kViewed || !hero.isIntegral()) {
        // A cancelled query fails without a message.
        if (mode != Mode::Idle) {
            MyMessageBox::showMessage(tr("network_title"), tr("failed_to_view_player"));
        }
        return;
    }
    viewed_->fromJson(reply.json());

    switch (mode) {
        case Mode::Viewer: return openViewer();
        case Mode::Formation: return showFormation(false);
        case Mode::Challenge: return showFormation(true);
        case Mode::Idle: return;
    }
}

void HeroViewerHelper::openViewer() {
    // The viewer opens in the scene that is current when the answer comes, which need not be the
    // one that asked. Other scenes, or a missing menu or controller, show nothing.
    switch (SceneManager::sharedManager()->getCurrentSceneType()) {
        case SceneType::Camp:
            if (CampUI* hud = CampUI::current()) hud->startHeroViewer(viewed_);
            return;
        case SceneType::Map:
            if (auto* menu = dynamic_cast<PvEMapMenu*>(MapMenu::_currentMapMenu.get())) {
                menu->startHeroViewer(viewed_);
            }
            return;
        case SceneType::Fight:
            if (WarController* controller = WarController::getCurrentWarController()) {
                controller->startHeroViewer(viewed_.get());
            }
            return;
        default: return;
    }
}

void HeroViewerHelper::showFormation(bool challenge) {
    SharedMapManager& board = blackboard();
    if (challenge) {
        board.putValue(kFightMapEnemyName, viewed_->getUserName());
        board.putValue("country", viewed_->getHeroCountry());
    }
    // A challenge and a mere look run the same scene with the same fight type; this flag tells
    // them apart. The values are put on the board before runScene, so that the new scene can find
    // them.
    board.putValue(kSimuLayout_IsLook, !challenge);
    board.putValue(kBattleLayout_Look, BattleLayouts{viewed_->layout});
    board.putValue(kFightType, FightingType::SimuLayout);
    SceneManager::sharedManager()->runScene(SceneType::Fight, TransitionType::Common);
}

}  // namespace vh
