#pragma once

#include "game/guide/model/missions/map_task_type.h"

namespace vh {

/// Tells the missions of the current map what has happened.
void reportMapMission(MapTaskType type, int a, int b = 0);

}  // namespace vh
