/*
 * Turns a task into a fight: it gathers the enemy layouts, leaves them on the blackboard with the
 * scene to return to, and switches to the fight scene.
 */
#include "game/guide/tasks/pumpkin_task_tab_item.h"

#include "assets/sound/sound_manager.h"
#include "config/configs_manager.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/fight/model/war_info_data.h"
#include "game/guide/model/tasks/task_config.h"
#include "game/player/model/battle_layout.h"
#include "util/log.h"

namespace vh {

void PumpkinTaskTabItem::startTask(SceneType returnTo, const TaskConfig& task) {
    // A formation that the tables lack has no army to fight, and a task without any is no fight.
    BattleLayouts enemies;
    for (const int formation : task.getFormations()) {
        auto layout = ConfigsManager::sharedInstance().getBattleLayoutByformationId(formation);
        // Of three formations with one unknown, the two known ones are fought, in their order.
        if (layout) enemies.push_back(std::move(layout));
    }
    if (enemies.empty()) {
        logInfo("task %d has no enemy that the tables know; it is not fought", task.getID());
        return;
    }

    // Only the address is stored, so the task must stay alive for as long as the fight reads it.
    blackboard().putValue(MyProtocal::kTasks, &task);
    blackboard().putValue(MyProtocal::kFightType, FightingType::Task);
    blackboard().putValue(MyProtocal::kFightLayout, enemies);
    blackboard().putValue(MyProtocal::kScene, returnTo);

    // Runs last of the two steps, so the fight scene finds its values already in place.
    SceneManager::sharedManager()->runScene(SceneType::Fight, TransitionType::Common);
    SoundManager::sharedManager()->playCampSfx(CampSfx::ToMap);
}

}  // namespace vh
