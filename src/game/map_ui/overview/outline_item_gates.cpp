// When the special maps may be entered, and when they call for attention.

#include "assets/strings/localized_string.h"
#include "core/scene/scene_manager.h"
#include "game/league/model/league_manager.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_ids.h"
#include "game/map_ui/overview/outline_item.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/map_entries.h"
#include "ui/dialogs/my_message_box.h"
#include "util/hstring.h"

namespace vh {

namespace {

// A map's name is its id in decimal digits, so id 3 matches "3" and not "03".
bool isNamed(const std::string& name, int mapId) {
    return name == std::to_string(mapId);
}

// Empty means that the player may go in. Before the war has got past applying, the state alone
// refuses him; after that, only being on its map already does.
std::optional<std::string> findLeagueWarRefusal() {
    const LeagueWarState state = LeagueWarDataManage::sharedManager()->getState();
    if (state == LeagueWarState::Idle) return tr("apply_for_league_war");
    if (state == LeagueWarState::Apply) return tr("is_matching");

    const bool onMap = SceneManager::sharedManager()->getCurrentSceneType() == SceneType::Map;
    if (onMap && MapHelper::isLeagueWarMap()) return tr("you_haved_in_this_map");
    return std::nullopt;
}

// Holds just the maps with a condition of their own; ordinary maps and the group boss fall through
// and are never refused.
std::optional<std::string> findRefusal(const std::string& name) {
    if (isNamed(name, MapHelper::kMilitaryCompeTag) && !MapHelper::isWinforID(map_id::kArena)) {
        return HString::format(tr("map_open_when"), std::to_string(map_id::kArena));
    }
    if (isNamed(name, MapHelper::kMapWorldBossTag) && !MapHelper::isWinforID(map_id::kBossRush)) {
        return tr("clear_map3_can_enter");
    }
    if (isNamed(name, MapHelper::kLeagueWarTag)) return findLeagueWarRefusal();
    return std::nullopt;
}

}  // namespace

// Opens a box on refusal, so it belongs in answers to a tap, not in code that runs at each update.
bool OutlineItem::filterSpecialMaps(const std::string& name) {
    const std::optional<std::string> refusal = findRefusal(name);
    if (refusal) MyMessageBox::showMessage(tr("network_title"), *refusal);
    return !refusal;
}

// Asks for news, not for permission, and must stay silent because OutlineItem::update() calls it
// again and again. The league war still counts as news while the player is on its map, where
// filterSpecialMaps() refuses him.
bool OutlineItem::filterSpecialMapsNoMessage(const std::string& name) {
    if (isNamed(name, MapHelper::kMilitaryCompeTag)) {
        return MapHelper::isWinforID(map_id::kArenaNews) && player().getJiaoDouData()->firstEnter();
    }
    if (isNamed(name, MapHelper::kMapWorldBossTag)) {
        return MapHelper::isWinforID(map_id::kBossRush) &&
               player().getWorldBossData()->firstEnter();
    }
    if (isNamed(name, MapHelper::kLeagueWarTag)) {
        // Relies on the order of the enum: each state after Apply counts.
        return LeagueWarDataManage::sharedManager()->getState() > LeagueWarState::Apply;
    }
    // The league is asked before the boss data, and a name that matches no special map ends here
    // with false.
    return isNamed(name, MapHelper::kMapGroupBossTag) && leagues().isInLeague() &&
           player().getOwnData()->getGveBossData()->isEnter();
}

}  // namespace vh
