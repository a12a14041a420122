/*
 * Formats the boss rush's entry count and changes to its map, unless `fightingID` says that the
 * player is already there.
 */
#include "game/camp/sources/boss_rush_way.h"

#include "assets/strings/localized_string.h"
#include "game/map/model/map_helper.h"
#include "game/map_ui/overview/outline_item.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/map_entries.h"
#include "ui/notices/toast.h"
#include "util/hstring.h"

namespace vh {

std::string bossRushEntriesText() {
    const WorldBossData& entries = *player().getWorldBossData();
    return HString::format("%d/%d", entries.enterTimes, entries.limitTimes);
}

void goToBossRush() {
    if (MapHelper::fightingID == MapHelper::kMapWorldBossTag) {
        return Toast::showWarning(tr("have_been_bossrush_map"));
    }
    // The filter takes the map id as text; when it returns false, nothing more is done here.
    if (OutlineItem::filterSpecialMaps(std::to_string(MapHelper::kMapWorldBossTag))) {
        MapHelper::changeMap(MapHelper::kMapWorldBossTag);
    }
}

}  // namespace vh
