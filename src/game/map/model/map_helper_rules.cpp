// The rules and the story of the current map.

#include <algorithm>

#include "assets/loading/tmx_resource_unit.h"
#include "assets/strings/localized_string.h"
#include "config/global_type.h"
#include "config/table_util.h"
#include "core/net/request.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_geo.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_local_data.h"
#include "game/map/model/map_units_data.h"
#include "util/hstring.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kToolChoices = 3;
constexpr float kOrcScale = 0.54f;
constexpr float kFigureScale = 0.65f;
constexpr float kPetKillReach = 0.3f;

// Packs a tile into one number: x 12, y 7 becomes 1207. Keys are distinct as long as y stays
// between 0 and 99; x 1, y 100 would share the key 200 with x 2, y 0. The product is taken in 64
// bits so that it cannot overflow.
int triggerKey(int tileX, int tileY) {
    return static_cast<int>(int64_t{tileX} * 100 + tileY);
}

MapInfo::Range readRange(const Json::Value& global, const char* lower, const char* upper) {
    const Json::Value& ranges = JsonUtil::member(global, "range");
    return {JsonUtil::getInt(ranges, lower), JsonUtil::getInt(ranges, upper)};
}

int draw(MapInfo::Range range) {
    return randomInt(range.lower, range.upper);
}

/// The enemy camps, the enemy heroes and the creeps.
std::vector<int> allEnemies() {
    std::vector<int> ids;
    // Camps come from the map file, where other kinds of object are passed over. Without a loaded
    // map file only the heroes and creeps from the tables remain.
    if (const TmxResourceUnit* map = TmxResourceUnit::find(MapHelper::currentMapPath())) {
        for (const auto& [id, object] : map->getServerObjects()) {
            if (object.typeId == TmxServerObject::Type::Camp) ids.push_back(id);
        }
    }

    const MapTables& tables = MapData::instance().tables();
    for (const Json::Value* table : {&tables.mapEnemy, &tables.mapNpc}) {
        for (const NumberedMember& enemy : numberedMembers(*table)) ids.push_back(enemy.number);
    }
    return ids;
}

// Before the units' data is there, nobody counts as defeated.
bool isDefeated(int id) {
    const auto& units = MapData::instance().getUnitsData();
    return units && units->isDefeated(id);
}

}  // namespace

// Takes over the settings of a new map. Each of the four loaders replaces what the previous map
// left, either by assigning the whole value or by clearing its table first, so none of them may be
// dropped when the map changes.
void MapHelper::loadSideFile(const Json::Value& mapConf) {
    loadMapGlobleInfo(JsonUtil::member(mapConf, "global"));
    loadMapTrigger(JsonUtil::at(mapConf, "talk", "point"));
    loadMapDialog(JsonUtil::at(mapConf, "talk", "content"));
    loadMapUnitLevelInfo(JsonUtil::member(mapConf, "global"));
}

void MapHelper::loadMapGlobleInfo(const Json::Value& global) {
    const Json::Value& ratio = JsonUtil::member(global, "ratio");
    const Json::Value& award = JsonUtil::member(global, "passAward");
    // The whole struct is assigned, which also resets the win conditions; the loop that fills them
    // therefore has to come after it.
    _mapInfo = {.barrackExpense = JsonUtil::getFloat(ratio, "barrackSpendSilver"),
                .speedRestore = JsonUtil::getFloat(ratio, "speedRestore"),
                .speedUse = JsonUtil::getFloat(ratio, "speedUse"),
                .zeus = readRange(global, "zeusL", "zeusU"),
                .bigPurse = readRange(global, "bigPurseL", "bigPurseU"),
                .smallPurse = readRange(global, "smallPurseL", "smallPurseU"),
                .speed = readRange(global, "speedL", "speedU"),
                .passAward = {.exp = JsonUtil::getInt(award, "exp"),
                              .silver = JsonUtil::getInt(award, "silver"),
                              .zeus = JsonUtil::getInt(award, "zeus")}};

    // A condition's place in the list is its kind: isWinCondition turns the index back into one of
    // the goals of MapInfo.
    for (int goal = 0; goal < MapInfo::kGoalCount; ++goal) {
        const Json::Value& condition = JsonUtil::at(global, "winCondition", goal);
        _mapInfo.winConditions[goal] = {
            JsonUtil::getBool(condition, "flag"),
            JsonUtil::AsVector<int>(JsonUtil::member(condition, "troopID"))};
    }
}

void MapHelper::loadMapTrigger(const Json::Value& points) {
    _mapTrigger.clear();
    for (const std::string& name : JsonUtil::memberNames(points)) {
        for (const Json::Value& point : JsonUtil::elements(points, name)) {
            const int key = triggerKey(JsonUtil::getInt(point, "x"), JsonUtil::getInt(point, "y"));
            // emplace keeps the first entry, so of two points on one tile the later is ignored.
            _mapTrigger.emplace(key, JsonUtil::getInt(point, "groupID"));
        }
    }
}

void MapHelper::loadMapDialog(const Json::Value& content) {
    _mapDialog.clear();
    for (const std::string& name : JsonUtil::memberNames(content)) {
        const Json::Value& lines = JsonUtil::elements(content, name);
        // The dialog's id is taken from its first line, which an empty group does not have.
        if (lines.empty()) continue;

        dailog dialog;
        for (const Json::Value& line : lines) {
            dialog.push_back({JsonUtil::getInt(line, "head"), JsonUtil::getString(line, "string")});
        }
        // The key is the groupID inside the first line, not the member's name, because the
        // triggers refer to that number.
        _mapDialog.emplace(JsonUtil::getInt(lines[0], "groupID"), std::move(dialog));
    }
}

void MapHelper::loadMapUnitLevelInfo(const Json::Value& global) {
    // An arm without a grade counts as grade 1, the same level that getUnitLevel gives a class
    // missing from the table.
    s_mapUnitLevelInfo =
        readNumberedTable(JsonUtil::member(global, "arms"),
                          [](const Json::Value& arm) { return JsonUtil::getInt(arm, "grade", 1); });
}

// Tells whether the map's goal is met now. Once winOK is set the answer is false unless ignoreWon
// is passed, so a victory already noted is not announced again.
bool MapHelper::isWinCondition(bool ignoreWon) {
    if (winOK && !ignoreWon) return false;

    const auto& conditions = _mapInfo.winConditions;
    // The first condition with its flag set decides, and later ones are ignored. With the flags
    // false, true, true the index is 1; with no flag set it equals the size, and the default case
    // answers false.
    const auto condition = std::ranges::find(conditions, true, &MapInfo::WinCondition::flag);
    switch (condition - conditions.begin()) {
        // all_of holds for an empty list and any_of does not: without listed troops this goal is
        // met at once, while the two goals that need any one of them cannot be met.
        case MapInfo::kDefeatAllListed: return std::ranges::all_of(condition->troopIds, isDefeated);
        case MapInfo::kDefeatEverything: return std::ranges::all_of(allEnemies(), isDefeated);
        case MapInfo::kDefeatAnyListed:
        case MapInfo::kReachAnyListed: return std::ranges::any_of(condition->troopIds, isDefeated);
        default: return false;
    }
}

void MapHelper::refreshWinOK() {
    // Needs both the recorded victory and a goal that is met with the units as they now stand. The
    // argument must be true: otherwise a winOK that is already set would make the check fail and
    // clear itself.
    winOK = isWinForThisMap() && isWinCondition(true);
}

// Draws anew at each call, as do the three getters after it, so a caller that both shows and pays
// out an amount has to keep the number.
int MapHelper::getBigMoney() {
    return draw(_mapInfo.bigPurse);
}

int MapHelper::getSmallMoney() {
    return draw(_mapInfo.smallPurse);
}

int MapHelper::getPower() {
    return draw(_mapInfo.speed);
}

int MapHelper::getZeus() {
    return draw(_mapInfo.zeus);
}

int MapHelper::getToolType() {
    return draw({0, kToolChoices});
}

int MapHelper::getUnitLevel(int classId) {
    return entryOr(s_mapUnitLevelInfo, classId, 1);
}

int MapHelper::getFightActionPoint() {
    // The cost follows from the kind of fight, so fightingID must be set before switch2FightAt
    // puts the cost on the blackboard.
    return fightingID == kMapWorldBossTag ? kBossrushActionPointCost : kNormalActionPointCost;
}

float MapHelper::getPowerRestoreInterval() {
    // Seconds for one point: a _powerRestore of 300 at a speedRestore of 1.5 gives 200. Zero means
    // that nothing is restored, and callers must test for it before they divide.
    return _mapInfo.speedRestore > 0 ? _powerRestore / _mapInfo.speedRestore : 0;
}

float MapHelper::getPowerRestoreRate() {
    // The inverse of the interval, in points per second: 1.5 / 300 is 0.005. Each of the two
    // functions guards its own divisor.
    return _powerRestore > 0 ? _mapInfo.speedRestore / _powerRestore : 0;
}

// Finding a dialog also marks it as seen, so the same group is returned once and then gives
// kNoDialog. Call it only when the dialog will really be shown. On a map already won nothing is
// returned and nothing is marked.
int MapHelper::lookupDialog(int groupId) {
    MapLocalData& local = MapData::instance().getLocalData();
    if (isWinForThisMap() || !_mapDialog.contains(groupId) || local.getDialogData(groupId)) {
        return kNoDialog;
    }

    local.setDialogData(groupId);
    return groupId;
}

int MapHelper::lookupDialog(int tileX, int tileY) {
    const int* groupId = findEntry(_mapTrigger, triggerKey(tileX, tileY));
    return groupId ? lookupDialog(*groupId) : kNoDialog;
}

// Turns a length in tiles into map units by the tile's width. Without the map's geometry it is 0,
// which leaves checkPetKillPot no spot within reach.
float MapHelper::getMapTileGridSize(float tiles) {
    const auto& geo = MapData::instance().getGeo();
    return geo ? tiles * geo->getTileSize().width : 0;
}

float MapHelper::getMapSkeletonScale(const GlobalType* heroKind) {
    return heroKind == GlobalType::hero_orc ? kOrcScale : kFigureScale;
}

std::optional<PetKiller> MapHelper::getPetKillerIcon(int objId) {
    // The first pet in the list that has killed this enemy is named, even if others have too.
    for (const PlayerPetPtr& pet : PetsManager::getAllPlayerPets()) {
        if (std::ranges::count(pet->killedEnemies, objId) == 0) continue;
        return PetKiller{pet->getBasePet()->name, pet->getIconFileName()};
    }
    return std::nullopt;
}

void MapHelper::addPetKill(Vec2 point, const PetKiller& killer) {
    _petKillPot.emplace_back(point, killer);
}

void MapHelper::clearPetKills() {
    _petKillPot.clear();
}

bool MapHelper::checkPetKillPot(Vec2 point) {
    for (const auto& [place, killer] : _petKillPot) {
        // With tiles 64 wide the reach is 0.3 * 64 = 19.2 units, and a point at exactly that
        // distance is already outside.
        if (place.distanceTo(point) >= getMapTileGridSize(kPetKillReach)) continue;

        if (MapStage* stage = MapData::instance().getStage()) {
            stage->showPetKillNote(point, HString::format(tr("killed_by_pet"), killer.name));
        }
        // A spot within reach counts as found even when there is no stage to show the note. Only
        // the first such spot is used.
        return true;
    }
    return false;
}

void MapHelper::notifyServerPlayerWatchAd() {
    Request("OnWatchAd").send();
}

}  // namespace vh
