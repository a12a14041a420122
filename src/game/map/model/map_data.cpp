// How a map arrives, is built and is dropped.

#include "game/map/model/map_data.h"

#include "config/battle_configs.h"
#include "core/my_protocal.h"
#include "core/net/http_manager.h"
#include "core/net/request.h"
#include "core/shared_map_manager.h"
#include "game/guide/model/missions/map_task_manager.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/map/model/map_geo.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_hero_data.h"
#include "game/map/model/map_local_data.h"
#include "game/map/model/map_units_data.h"
#include "game/map/model/war_fog_data.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/map_entries.h"
#include "util/log.h"

namespace vh {

using namespace engine;

namespace {

// Keeps a member as JSON text, because the map objects are built from text later by their
// fromString.
std::string memberText(const Json::Value& object, std::string_view key) {
    return JsonUtil::toStyledString(JsonUtil::member(object, key));
}

bool isOnGroupBossMap() {
    return MapHelper::fightingID == MapHelper::kMapGroupBossTag;
}

constexpr int kLevelUpPoints = 35;
constexpr int kLevelUpPointsPerLevel = 5;

int maxActionPoints(int level) {
    const auto* config = BattleConfigs::sharedConfigs().getHeroClassConfig(player().getHeroType());
    return config ? config->getMapmoveRecover(level) : 0;
}

}  // namespace

// Constructor and destructor are defined here, where MapLocalData is a complete type; the
// unique_ptr that holds it could not be destroyed from the header's forward declaration.
MapData::MapData() = default;
MapData::~MapData() = default;

MapData& MapData::instance() {
    static MapData data;
    return data;
}

void MapData::fromJson(const Json::Value& map) {
    logInfo("map: %s", JsonUtil::toFastString(map).c_str());

    texts_.explore = memberText(map, "explored");
    texts_.hero = memberText(map, "hero_position");
    loginPower_ = JsonUtil::getInt(map, "action_point");
    // The hero is built from loginPower_ and the hero text, so both must be read before this line.
    // A hero who already exists is kept.
    if (!hero_) createHeroData();

    mapValid_ = JsonUtil::getBool(map, "is_map_valid");
    outOfCamp_ = !JsonUtil::getBool(map, "is_in_camp");
    pvpMapState_ = JsonUtil::getInt(map, "pvp_map_state");
    tables_.load(map);
    tables_.loadInjuries(JsonUtil::member(map, "injured_npc"));

    MapHelper::loadConfig();
    MapHelper::loadMissionConfig();
    MapHelper::setCurrentMap(JsonUtil::getInt(map, "map_id"));

    // The units must exist before the group boss state is loaded, since loadGroupBossMap writes
    // into them.
    if (!units_) {
        units_ = std::make_shared<MapUnitsData>();
        units_->fromString(texts_.explore);
    }
    if (isOnGroupBossMap()) loadGroupBossMap(map);

    curCommonMapId_ = JsonUtil::getInt(map, "current_common_map_id", -1);
    if (curCommonMapId_ == -1) curCommonMapId_ = MapHelper::kFirstMap;
}

void MapData::keepLoginPower() {
    // Without a hero the earlier value stands, and createHeroData will start the next hero with
    // it.
    if (hero_) loginPower_ = hero_->getPower();
}

void MapData::createHeroData() {
    hero_ = std::make_shared<MapHeroData>(loginPower_, maxActionPoints(player().getLevel()));
    hero_->fromString(texts_.hero);
}

void MapData::refillForLevel(int level) {
    if (!hero_) return;

    hero_->setMaxPower(maxActionPoints(level));
    // Reaching level 10 gives 35 + 5 * 10 = 85 points.
    hero_->addPower(static_cast<float>(kLevelUpPoints + kLevelUpPointsPerLevel * level));
}

// Needs units_: fromJson makes them when absent, and loadMapfromSever replaces them just before
// the call.
void MapData::loadGroupBossMap(const Json::Value& map) {
    player().getOwnData()->getGveBossData()->setClose(JsonUtil::getBool(map, "hgvg_closed"));

    const Json::Value& state = JsonUtil::member(map, "hgvg_state");
    units_->readUnitStates(JsonUtil::member(state, "obj_state"));
    tables_.loadGroupBossState(state);
    hgvgFogText_ = JsonUtil::getString(state, "fog");
}

void MapData::changeMapToSever(int mapId, bool isInCamp) {
    mapEntered_ = false;
    serverDataReady_ = false;

    Request request("ChangeMap", {{"map_id", mapId},
                                  {"action_point", hero_ ? hero_->getPower() : loginPower_},
                                  {"is_in_camp", isInCamp},
                                  {"log", createMovePowerLog()}});
    // A ticketed map is reset when it is no longer valid; loadMapfromSever marks it valid again
    // once the reply is in.
    if (const TicketedMap* tickets = MapHelper::getTickets(mapId)) {
        request.set("reset_map", !tickets->getIsMapValid());
    }
    // Reading the flag also removes it, so it resets one map only. It comes second in order to
    // override the answer of the tickets.
    if (blackboard().getAndRemoveValue<bool>(MyProtocal::kFromClearMiniMap)) {
        request.set("reset_map", 1);
    }
    request.tag("MapDatachangeMapToSeverSyncMap").send({this, &MapData::loadMapfromSever});
}

void MapData::uploadtoServerCallBack(const Reply& reply) {
    if (reply.json().isNull()) {
        HttpManager::sharedHttpManager()->showErrorMsg(JsonUtil::toStyledString(reply));
    }
}

void MapData::loadMapfromSever(const Reply& reply) {
    logInfo("map: %s", JsonUtil::toFastString(reply).c_str());
    if (reply.json().isNull()) return uploadtoServerCallBack(reply);

    // The reply is filed under the map being fought on now, not under the id that was sent, so
    // fightingID must already name the destination.
    const int mapId = MapHelper::fightingID;
    tables_.load(reply);
    if (TicketedMap* tickets = MapHelper::getTickets(mapId)) tickets->setIsMapValid(true);
    // A special map leaves the id alone, which keeps the common map the player came from.
    if (!MapHelper::isSpecialMap(mapId)) curCommonMapId_ = mapId;
    readProgress(reply);

    if (isOnGroupBossMap()) {
        // Fresh units, so that no state of the previous map mixes with those in this reply.
        units_ = std::make_shared<MapUnitsData>();
        loadGroupBossMap(reply);
    }
    // Set only after tables, texts and group boss state are read, so code that waits for the flag
    // finds them in place.
    serverDataReady_ = true;

    if (reply.has("map_missions")) {
        MapTaskManager::getInstance()->enterMap(mapId, reply["map_missions"]);
    }
    if (isOnGroupBossMap()) player().getOwnData()->getGveBossData()->Enter();
}

void MapData::readProgress(const Reply& reply) {
    // A member that the reply lacks leaves the earlier value standing; this holds for each of
    // these fields.
    if (reply.has("hero_position")) texts_.hero = memberText(reply, "hero_position");
    if (reply.has("explored")) texts_.explore = memberText(reply, "explored");
    if (reply.has("fog")) texts_.fog = reply.get<std::string>("fog");
    if (reply.has("is_old_map")) isOldMap_ = reply.get<bool>("is_old_map");
    if (reply.has("league_battle")) {
        LeagueWarDataManage::sharedManager()->parseChangeMap(reply["league_battle"]);
    }

    // Left on the blackboard because the units may not exist yet; loadFromFile takes the states
    // when it creates them.
    if (const Json::Value& bosses = reply["map_state"]; bosses.isObject() && !bosses.empty()) {
        blackboard().putValue(MyProtocal::kMsgBossMapState, bosses);
    }
}

void MapData::initGeo(Size mapSize, Size tileSize, Size contentSize) {
    geo_ = std::make_shared<MapGeo>(mapSize, tileSize, contentSize);
}

void MapData::loadFromFile() {
    // Repeated calls do nothing until setNotSave, clearLoaded or cleanMsg lowers the flag.
    if (loaded_) return;
    if (!geo_) return logError("The map's state is built before its geometry");

    if (!fog_) fog_ = std::make_shared<WarFogData>(*geo_);
    if (!units_) {
        units_ = std::make_shared<MapUnitsData>();
        units_->readLightedTeles("");
        // The value is removed as it is read, so these boss states can't reach the units of a
        // later map.
        units_->readUnitStates(
            blackboard().getAndRemoveValue<Json::Value>(MyProtocal::kMsgBossMapState));
    }
    if (!hero_) createHeroData();

    // The hero and the local data may have been made before this map's texts arrived, so the texts
    // are read into them again even when the objects are not new.
    hero_->fromString(texts_.hero);
    getLocalData().fromString(texts_.local);
    units_->fromString(texts_.explore);

    // Undoes the setNotSave of the map that was left.
    saveEnabled_ = true;
    parseContent();
    loaded_ = true;
}

void MapData::parseContent() {
    // The group boss map gets its fog inside its own state, so that text is kept apart from the
    // one readProgress fills.
    fog_->fromString(isOnGroupBossMap() ? hgvgFogText_ : texts_.fog);
    MapHelper::refreshWinOK();
}

MapLocalData& MapData::getLocalData() {
    if (!local_) {
        // Built on first use from the text, which must therefore still be there.
        local_ = std::make_unique<MapLocalData>();
        local_->fromString(texts_.local);
    }
    return *local_;
}

bool MapData::hasHeroPosition() const {
    // The zero point stands for no position; setFightResult passes it after a lost fight.
    return loaded_ && hero_ && hero_->getVPosition() != Vec2();
}

void MapData::ClearLocalData() {
    if (hero_) hero_->setGoHome(true);
}

void MapData::setNotSave() {
    // What outlasts a map must be out of its text before that is forgotten.
    getLocalData();

    // Only the texts go here; the objects built from them stay until cleanup.
    texts_ = {};
    saveEnabled_ = false;
    loaded_ = false;
    foughtEntity.reset();
    lastFoughtId = kNoFoughtId;
}

// Hero and geometry survive this, so the hero carries his points on to the next map.
void MapData::cleanup() {
    operations_.clear();
    leftoverItems.clear();
    fog_.reset();
    units_.reset();
    getLocalData().clearData();
    tables_.clearPumpkinTasks();
}

void MapData::cleanMsg() {
    // Must come before local_ is reset: cleanup calls getLocalData, which would create the object
    // anew.
    cleanup();
    hero_.reset();
    local_.reset();
    texts_ = {};
    hgvgFogText_.clear();
    tables_ = {};
    powerPrices_.clear();

    broughtArmy.clear();
    fightRewards.clear();
    foughtEntity.reset();
    lastFoughtId = kNoFoughtId;
    loaded_ = false;
    // A logout between "ChangeMap" and its reply would otherwise leave this false, and fromJson
    // does not raise it.
    serverDataReady_ = true;
    MapHelper::clearPetKills();
}

}  // namespace vh
