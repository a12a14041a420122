/*
 * Shows a given formation on the battle grid or lets the player fight it as a trial. init reads
 * the mode from the blackboard, initWarData sets up the field and the formation, and the start
 * message begins the battle. Scrolls are made free on entry and normal again in quitToPreScene,
 * which both the result dialog and a quit before the battle use.
 */
#include "game/fight/simulation/simu_layout_controller.h"

#include "assets/sound/sound_manager.h"
#include "battle/battle_manager.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/war_helper.h"
#include "game/fight/model/player_battle_host.h"
#include "game/fight/model/war_info_data.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/army_data.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "ui/dialogs/box_result.h"

namespace vh {

using namespace MyProtocal;

SimuLayoutController::SimuLayoutController() : FightController(ControllerType::SimuLayout) {}

bool SimuLayoutController::init() {
    if (!FightController::init()) return false;

    SharedMapManager& board = blackboard();
    // With no entry on the board the formation is only looked at; a trial fight needs an explicit
    // false.
    viewOnly_ = board.getAndRemoveValue<bool>(kSimuLayout_IsLook, true);
    // Read only to take them off the board.
    board.getAndRemoveValue(kFightMapEnemyName);
    board.getAndRemoveValue("country");
    getMode().isLook = viewOnly_;
    return true;
}

void SimuLayoutController::initWarData(std::shared_ptr<WarInfoData> info) {
    // A trial spends no scrolls.
    player().getSpellData()->setScrollsFree(true);
    // The formation is the only army here. An enemy that another fight left waiting would stand
    // in the common preparation's battle, whose figures would outlive it.
    std::static_pointer_cast<FightInfoData>(info)->enemyLayouts.clear();
    FightController::initWarData(std::move(info));

    // The battle of the common preparation had nobody to fight; this one waits for the drum.
    getRenderArmy()->preapreSetLayout();

    const auto looked = blackboard().getAndRemoveValue<BattleLayouts>(kBattleLayout_Look);
    // Without a formation the grid stays as the preparation left it, and neither hero nor wall is
    // placed.
    if (looked.empty() || !looked.front() || !looked.front()->getArmyInfo()) return;

    const ArmyInfo& formation = *looked.front()->getArmyInfo();
    if (viewOnly_) return WarHelper::createArmy(formation, true, true);

    // The first flag is the one difference from the view-only call: true there, false for a
    // formation to be fought.
    WarHelper::createArmy(formation, false, true);
    placeHero(kHeroCell);
    // A level without a wall entry gives the player no wall.
    if (const auto* wall = ItemConfigs::sharedConfigs().getWallConfig(player().getLevel())) {
        getRenderArmy()->createWall(wall->getHP(), true);
    }
}

void SimuLayoutController::setUILayout(WarScene* scene) {
    FightController::setUILayout(scene);
    hideAllUI();
}

void SimuLayoutController::onMsg_WarStart() {
    getRenderArmy()->startFight();
    showFightingUILayout();
}

void SimuLayoutController::showWarResultDialog() {
    // A trial costs nobody.
    s_deadUnitMap.clear();
    std::unique_ptr<WarResultData> result = createResultData();
    result->isSimulation = true;
    openResultDialog(std::move(result), {this, &SimuLayoutController::quitToPreScene});
}

void SimuLayoutController::onMsg_WarQuit() {
    // Quitting asks no question and acts as if Ok had been chosen.
    onQuitDialogCallback(BoxResult::Ok);
}

void SimuLayoutController::onQuitDialogCallback(BoxResult result) {
    if (result == BoxResult::Ok) {
        // A battle that has begun is only told to retreat, and the scene is not left here. Before
        // the start there is nothing to retreat from, so the war is closed and the scene changes
        // at once.
        if (getBattleManager()->getState() != BattleState::NotStarted) {
            getBattleManager()->postBattleRetreatInput();
        } else {
            player().getArmyData()->quitWar();
            quitToPreScene();
        }
        SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
    }
    // Runs for every answer, so a declined quit lets the fight go on.
    getRenderArmy()->pauseFight(false);
}

void SimuLayoutController::quitToPreScene() {
    // Undoes what initWarData switched on. A new way out of the trial has to pass here too, or the
    // flag stays set on the player's spell data.
    player().getSpellData()->setScrollsFree(false);
    SceneManager& scenes = *SceneManager::sharedManager();
    scenes.runScene(scenes.getPreSceneType(), TransitionType::Common);
}

}  // namespace vh
