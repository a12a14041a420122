/*
 * Marks a won map as cleared in the shared map table and opens the maps behind it.
 */
#include "game/map/model/map_progress.h"

#include <utility>

#include "game/map/model/map_helper.h"
#include "game/player/model/data_manager.h"

namespace vh {

namespace {

/// Its first win starts the blacksmith's free trial.
constexpr int kSmithTrialMap = 3;

}  // namespace

void recordMapCleared(int mapId) {
    auto& maps = MapHelper::_mapconf;
    const auto cleared = maps.find(mapId);
    // An unknown map changes nothing, and `winOK` is not set either.
    if (cleared == maps.end()) return;

    MapUnit& map = cleared->second;
    // `exchange` hands back the old state, so winning a cleared map again does not restart the
    // trial.
    const bool isFirstWin = std::exchange(map.state, MapState::Cleared) != MapState::Cleared;
    if (isFirstWin && mapId == kSmithTrialMap) player().startFreeTryEvaluation();
    MapHelper::winOK = true;

    // Only a locked child changes, so one that is already cleared keeps its state. An id without
    // an entry is passed over.
    for (const int childId : {map.lcID, map.rcID}) {
        const auto child = maps.find(childId);
        if (child != maps.end() && child->second.state == MapState::Locked) {
            child->second.state = MapState::Open;
        }
    }
}

}  // namespace vh
