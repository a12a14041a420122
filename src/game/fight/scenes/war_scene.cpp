/*
 * Keeps the pointer to the running controller for the battle scenes and gives them a common way
 * out when a hand-over cannot be shown. turnBack returns at once, so its caller must stop there
 * too.
 */
#include "game/fight/scenes/war_scene.h"

#include "core/scene/scene_manager.h"
#include "engine/actions/actions.h"
#include "game/battle_ui/boards/top_tip_borads.h"
#include "util/log.h"

namespace vh {

WarScene::WarScene(SceneType type) : MyScene(type) {
    BattleTipHeroLeadPowerBorad::Instance()->enterFight();
}

void WarScene::turnBack(SceneType returnScene, const char* reason) {
    logError("Cannot show the battle: %s", reason);

    // The switch that brought this scene must finish first.
    runAction(engine::call(
        {this, [returnScene] { SceneManager::sharedManager()->runScene(returnScene); }}));
}

void WarScene::onExit() {
    controller_ = nullptr;
    MyScene::onExit();
}

}  // namespace vh
