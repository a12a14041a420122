// The world's maps, and which of them is the current one.

#include "game/map/model/map_helper.h"

#include <algorithm>

#include "assets/loading/configs_loader.h"
#include "assets/loading/tmx_resource_unit.h"
#include "assets/strings/localized_string.h"
#include "config/table_util.h"
#include "engine/services/file_utils.h"
#include "game/guide/model/achievement_manager.h"
#include "game/guide/model/missions/map_task_manager.h"
#include "game/league/model/league_manager.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_ids.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "game/player/model/map_entries.h"
#include "game/shop/model/operations/operation_config.h"
#include "util/files.h"
#include "util/hstring.h"
#include "util/string_util.h"

namespace vh {
namespace {

constexpr const char* kWorldFile = "maps/map.conf";
constexpr const char* kDefaultMapName = "maplevle2";

// Entries with this id are left out of _mapconf.
constexpr int kSkippedMap = -1;
constexpr size_t kMaxShopItems = 10;
constexpr float kDefaultPowerRestore = 1;

// What opens the special maps.
constexpr int kFirstPvpLevel = 15;

Json::Value readConfigFile(const char* path) {
    Json::Value document;
    ConfigsLoader::loadFile(path, document);
    return document;
}

MapUnit readMapUnit(const Json::Value& json) {
    return {.id = JsonUtil::getInt(json, "id"),
            .tmx = JsonUtil::getString(json, "tmx"),
            .conf = JsonUtil::getString(json, "conf"),
            .x = JsonUtil::getInt(json, "x"),
            .y = JsonUtil::getInt(json, "y"),
            .kind = HString(JsonUtil::getString(json, "kind")).to<int>(),
            .ptID = JsonUtil::getInt(json, "ptID"),
            .lcID = JsonUtil::getInt(json, "lcID"),
            .rcID = JsonUtil::getInt(json, "rcID"),
            .lv_up = JsonUtil::getInt(json, "lv_up"),
            .lv_down = JsonUtil::getInt(json, "lv_down"),
            .desc = JsonUtil::getString(json, "desc"),
            .name = JsonUtil::getString(json, "name"),
            .boss_type = JsonUtil::getInt(json, "boss_type"),
            .enter_pvp_cost = JsonUtil::getInt(json, "enter_pvp_cost")};
}

std::vector<MapShopLimit> readShopLimits(const Json::Value& property) {
    std::vector<MapShopLimit> limits;
    for (const auto& [itemId, json] : numberedMembers(property)) {
        // Entries beyond the tenth are dropped, in the order that numberedMembers yields them.
        if (limits.size() == kMaxShopItems) break;
        limits.push_back({itemId, JsonUtil::getInt(json, "num"), JsonUtil::getInt(json, "cd")});
    }
    return limits;
}

bool isCompetitionNew() {
    // The arena and the boss rush depend on a cleared map and on a first entry still to come,
    // whereas PvP depends on the player's level and the closePvp switch.
    return MapHelper::isWinforID(map_id::kArenaNews) && player().getJiaoDouData()->firstEnter();
}

bool isBossRushNew() {
    return MapHelper::isWinforID(map_id::kBossRush) && player().getWorldBossData()->firstEnter();
}

bool isPvpOpen() {
    return !MapHelper::_closePvp && player().getLevel() >= kFirstPvpLevel;
}

bool isLeagueWarOn() {
    return LeagueWarDataManage::sharedManager()->isMatched();
}

bool isGroupBossWaiting() {
    return leagues().isInLeague() && player().getOwnData()->getGveBossData()->isEnter() &&
           player().getLevel() >= kFirstPvpLevel;
}

std::string englishName(int mapId) {
    // Asks for the "en" text explicitly, while the sentences around the name go through tr.
    return LocalizedString::Instance()->getLocalStringByLocalCode(
        HString::format("map%d_name", mapId), "en");
}

std::string entriesNotice(int mapId, const TicketedMap& tickets) {
    return englishName(mapId) + "\n" +
           HString::format("%d/%d", tickets.enterTimes, tickets.limitTimes);
}

std::string openNotice(const std::string& mapName) {
    return HString::format(tr("new_map_can_enter"), mapName);
}

std::string groupBossNotice() {
    const BiwuData& zone = *player().getOwnData()->getGveBossData();
    // The same remaining time counts down to the closing of an open zone or to the opening of a
    // closed one, so only the label differs.
    return openNotice("MULTIPLAYER BATTLEGROUND") + "\n" +
           tr(zone.isOpen() ? "close_countdown" : "open_countdown") +
           StringUtil::toHourMinOrMinSecString(static_cast<int>(zone.getRemainTime()));
}

}  // namespace

// Has to run before loadConfig, which marks maps as cleared from this set. A new list replaces the
// old one entirely.
void MapHelper::loadOutline(const Json::Value& clearedIds) {
    const auto ids = JsonUtil::AsVector<int>(clearedIds);
    _mapOutLine = {ids.begin(), ids.end()};
}

void MapHelper::loadConfig() {
    loadConfig(readConfigFile(kWorldFile));
}

// Rebuilds the map table from the document and works out each map's state anew, so states set in
// the old table do not carry over.
void MapHelper::loadConfig(const Json::Value& document) {
    _closePvp = JsonUtil::getBool(document, "closePvp");
    _shopItem = readShopLimits(JsonUtil::member(document, "property"));

    // Starting from the default keeps the halving below from piling up over repeated loads when
    // the document has no "move". _powerEx has no such reset and keeps its last value.
    _powerRestore = kDefaultPowerRestore;
    if (JsonUtil::has(document, "move")) {
        _powerEx = JsonUtil::getFloat(document["move"], "move_expend");
        _powerRestore = JsonUtil::getFloat(document["move"], "move_recover");
    }
    if (OperationConfig::isRunning(OperateType::FasterActionPoints)) _powerRestore /= 2;

    _mapconf.clear();
    for (const Json::Value& json : JsonUtil::elements(document, "map")) {
        const MapUnit map = readMapUnit(json);
        // emplace keeps the first entry when an id occurs twice.
        if (map.id != kSkippedMap) _mapconf.emplace(map.id, map);
    }

    // Cleared maps must all be marked before the next loop asks about predecessors, since a map
    // may depend on one with a higher id.
    for (auto& [id, map] : _mapconf) {
        if (_mapOutLine.contains(id)) map.state = MapState::Cleared;
    }
    for (auto& [id, map] : _mapconf) {
        // The first map is always reachable, and a ptID of 0 opens nothing by itself. If map 2 is
        // cleared and map 3 has ptID 2, map 3 goes from Locked to Open, while cleared maps keep
        // their state.
        const bool reached = id == kFirstMap || (map.ptID != 0 && isWinforID(map.ptID));
        if (map.state == MapState::Locked && reached) map.state = MapState::Open;
    }
}

void MapHelper::loadMapIdIndex() {
    const Json::Value document = readConfigFile(kWorldFile);

    _mapIdIndex.clear();
    int position = 0;
    for (const Json::Value& map : JsonUtil::elements(document, "map")) {
        // Counts every entry, including those that loadConfig skips, so the positions are those in
        // the file.
        _mapIdIndex[JsonUtil::getInt(map, "id")] = position++;
    }
}

void MapHelper::loadMissionConfig() {
    MapTaskManager::getInstance()->loadConfig(readConfigFile("maps/missions.conf"));
}

const MapUnit& MapHelper::getMapUnit(int id) {
    return entryOrEmpty(_mapconf, id);
}

bool MapHelper::isSpecialMap(int id) {
    // kMapPvpTag is not among these ids.
    return id == kMilitaryCompeTag || id == kMapWorldBossTag || id == kMapGroupBossTag ||
           id == kLeagueWarTag;
}

bool MapHelper::hasNewMapCanEnter() {
    return std::ranges::any_of(_mapconf, [](const auto& entry) {
        const MapUnit& map = entry.second;
        // Only maps with a boss_type below 1 count, and an entry in mapEnters rules a map out even
        // while it is still open.
        return map.state == MapState::Open && map.boss_type < 1 &&
               !LocalServer::Instance()->mapEnters.contains(map.id);
    });
}

bool MapHelper::hasNewSpecialMapCanEnter() {
    return isCompetitionNew() || isBossRushNew() || isPvpOpen() || isGroupBossWaiting();
}

std::string MapHelper::getNewSpecialMapCanEnterContent() {
    // The order is a priority: only the first match is announced, even if several maps are open.
    // With no match the text is "none" and not an empty string.
    if (isCompetitionNew()) return entriesNotice(kMilitaryCompeTag, *player().getJiaoDouData());
    if (isBossRushNew()) return entriesNotice(kMapWorldBossTag, *player().getWorldBossData());
    if (isPvpOpen()) return openNotice(englishName(kMapPvpTag));
    if (isLeagueWarOn()) return openNotice(englishName(kLeagueWarTag));
    if (isGroupBossWaiting()) return groupBossNotice();
    return "none";
}

void MapHelper::handleAchivment() {
    // Counts all cleared maps afresh and passes the total, not an increment.
    const auto cleared =
        std::ranges::count_if(_mapconf, [](const auto& entry) { return isWinforID(entry.first); });
    AchievementManager::getInstance()->setValue(AchieveType::MapsCleared,
                                                static_cast<int>(cleared));
}

void MapHelper::setCurrentMap(int id) {
    // An unknown id has an empty file name, which leaves _currentMapName empty, and currentMapName
    // then falls back to its file.
    const std::string& file = getMapUnit(id).tmx;
    fightingID = id;
    // "forest.tmx" becomes "forest". Without a dot rfind returns npos, so the whole name is kept.
    _currentMapName = file.substr(0, file.rfind('.'));
}

void MapHelper::loadFirtDataFrom(const Json::Value& json) {
    fightingID = kFirstMap;
    winOK = false;
    // With no current map name there is nothing to replace, so only the id and the win flag are
    // reset.
    if (_currentMapName.empty()) return;

    setCurrentMap(kFirstMap);
    MapData& data = MapData::instance();
    data.setNotSave();
    data.ClearLocalData();

    MapTables& tables = data.tables();
    tables.mapItems = JsonUtil::member(json, "map_items");
    tables.mapEnemy = JsonUtil::member(json, "map_enemy");
    tables.mapNpc = JsonUtil::member(json, "map_npc");
    // mapCommon keeps its old content when the key is absent, while the other tables are assigned
    // on every call.
    if (JsonUtil::has(json, "map_common")) tables.mapCommon = json["map_common"];
    tables.showInRandom = JsonUtil::member(json, "show_in_random");
}

const std::string& MapHelper::currentMapName() {
    // A name set by setCurrentMap wins. Otherwise the name comes from the file, or from the
    // default, and is kept for later calls.
    if (!_currentMapName.empty()) return _currentMapName;

    const std::string path = engine::FileUtils::instance().getWritablePath() + "map_info.dat";
    const std::optional<std::string> stored = readWholeFile(path);
    _currentMapName = stored.value_or(kDefaultMapName);
    // Written only when nothing could be read, so later map changes are not recorded here.
    if (!stored) writeFileAtomically(path, _currentMapName);
    return _currentMapName;
}

std::string MapHelper::currentMapPath() {
    return "maps/" + currentMapName() + ".tmx";
}

const TmxServerObject* MapHelper::findMapObject(int objId) {
    // Looks the map up by the current name, so the result follows setCurrentMap, and a first call
    // may read or create map_info.dat.
    const TmxResourceUnit* map = TmxResourceUnit::find(currentMapPath());
    return map ? map->findServerObject(objId) : nullptr;
}

}  // namespace vh
