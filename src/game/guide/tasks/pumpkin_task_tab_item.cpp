#include "game/guide/tasks/pumpkin_task_tab_item.h"

#include "assets/sound/sound_manager.h"
#include "config/configs_manager.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/fight/model/war_info_data.h"
#include "game/guide/model/tasks/task_config.h"
#include "game/player/model/battle_layout.h"

namespace vh {

void PumpkinTaskTabItem::startTask(SceneType returnTo, const TaskConfig& task) {
    BattleLayouts enemies;
    for (const int formation : task.getFormations()) {
        enemies.push_back(ConfigsManager::sharedInstance().getBattleLayoutByformationId(formation));
    }

    blackboard().putValue(MyProtocal::kTasks, &task);
    blackboard().putValue(MyProtocal::kFightType, FightingType::Task);
    blackboard().putValue(MyProtocal::kFightLayout, enemies);
    blackboard().putValue(MyProtocal::kScene, returnTo);

    SceneManager::sharedManager()->runScene(SceneType::Fight, TransitionType::Common);
    SoundManager::sharedManager()->playCampSfx(CampSfx::ToMap);
}

}  // namespace vh
