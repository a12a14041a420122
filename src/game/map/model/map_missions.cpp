/*
 * Passes a map event to the mission manager, filed under the map in `MapHelper::fightingID`.
 */
#include "game/map/model/map_missions.h"

#include "game/guide/model/missions/map_task_manager.h"
#include "game/map/model/map_helper.h"

namespace vh {

void reportMapMission(MapTaskType type, int a, int b) {
    MapTaskManager::getInstance()->addValue(MapHelper::fightingID, type, a, b);
}

}  // namespace vh
