#pragma once

#include <json/value.h>

#include <map>
#include <optional>
#include <set>

#include "engine/base/geometry.h"
#include "game/map/model/map_records.h"

namespace vh {

class GlobalType;
class TicketedMap;
struct TmxServerObject;

/// The pet that killed a creep while the player was away.
struct PetKiller {
    std::string name;
    std::string iconFile;
};

/// Which maps there are, the rules of the current one, and the ways off it: to another map, or
/// into a fight.
class MapHelper {
public:
    static constexpr int kFirstMap = 1;
    static constexpr int kMilitaryCompeTag = 2000;
    static constexpr int kMapPvpTag = 3000;
    static constexpr int kMapWorldBossTag = 4000;
    static constexpr int kMapGroupBossTag = 5000;
    static constexpr int kLeagueWarTag = 6000;

    static constexpr int kNormalActionPointCost = 20;
    static constexpr int kBossrushActionPointCost = 30;

    static constexpr int kNoDialog = -1;
    /// The type id of a creep, for `getArmyId`.
    static constexpr int kCreepTypeId = 124;

    // The world

    static void loadOutline(const Json::Value& clearedIds);
    static void loadConfig();
    static void loadConfig(const Json::Value& document);
    static void loadMapIdIndex();
    static void loadMissionConfig();

    /// An empty record for an unknown id.
    static const MapUnit& getMapUnit(int id);
    static int getLevelUp(int id) { return getMapUnit(id).lv_up; }
    static int getLevelLow(int id) { return getMapUnit(id).lv_down; }
    /// Whether the login has listed the map as finished.
    static bool isInOutLine(int id) { return _mapOutLine.contains(id); }
    static bool isWinforID(int id) { return getMapUnit(id).state == MapState::Cleared; }
    static bool isSpecialMap(int id);
    static bool isLeagueWarMap(int id = fightingID) { return id == kLeagueWarTag; }
    /// Null for a map that can be entered any number of times.
    static TicketedMap* getTickets(int id);

    /// Whether an open map without a boss has never been entered.
    static bool hasNewMapCanEnter();
    static bool hasNewSpecialMapCanEnter();
    static std::string getNewSpecialMapCanEnterContent();
    static void handleAchivment();

    // The current map

    static void setCurrentMap(int id);
    /// Starts a new hero on the first map.
    static void loadFirtDataFrom(const Json::Value& json);
    static const MapUnit& getFightItemData() { return getMapUnit(fightingID); }
    static const std::string& currentMapName();
    static std::string currentMapPath();
    /// Null unless its tile map is loaded and has the record.
    static const TmxServerObject* findMapObject(int objId);

    /// Reads the "map_conf" of a side file, through the four below.
    static void loadSideFile(const Json::Value& mapConf);
    static void loadMapGlobleInfo(const Json::Value& global);
    static void loadMapTrigger(const Json::Value& points);
    static void loadMapDialog(const Json::Value& content);
    static void loadMapUnitLevelInfo(const Json::Value& global);

    static bool isWinForThisMap() { return isWinforID(fightingID); }
    /// Unless `ignoreWon`, false once the win has been recorded.
    static bool isWinCondition(bool ignoreWon = false);
    static void refreshWinOK();

    // What a pick-up holds, drawn anew on every call.
    static int getBigMoney();
    static int getSmallMoney();
    static int getPower();
    static int getZeus();
    static int getToolType();

    static float getBarrackExpense() { return _mapInfo.barrackExpense; }
    static int getUnitLevel(int classId);
    static int getFightActionPoint();

    // Both are 0 when the tables allow no recovery.
    /// Seconds for one action point.
    static float getPowerRestoreInterval();
    /// Action points in one second.
    static float getPowerRestoreRate();

    // The group to show now, or `kNoDialog`. Each is given once, and none on a cleared map.
    static int lookupDialog(int groupId);
    static int lookupDialog(int tileX, int tileY);

    static float getMapTileGridSize(float tiles);
    static float getMapSkeletonScale(const GlobalType* heroKind = nullptr);
    static bool fastIntersects(const engine::Rect& a, const engine::Rect& b) {
        return a.intersects(b);
    }

    // Its enemies

    static int getBossLeve(int objId);
    /// The class ids of the object's last formation.
    static std::vector<int> getArmyId(int objId, int typeId);

    // JSON texts of unit classes to their numbers, and of heroes to their levels.
    static std::string getCreepBattleTipByObjectID(int objId);
    static std::string getEnemyBattleTipByObjectID(int objId);
    static std::string getNPCBattleTipByObjectID(int objId);

    static std::optional<PetKiller> getPetKillerIcon(int objId);
    static void addPetKill(engine::Vec2 point, const PetKiller& killer);
    static void clearPetKills();
    /// Shows who killed the creep at a tapped point, if a pet did.
    static bool checkPetKillPot(engine::Vec2 point);

    // Leaving it

    /// May stop to ask the player something; whoever asks calls this again. `point` is where the
    /// flash starts.
    static void changeMap(int id, engine::Vec2 point = {}, bool flash = false);
    static void switch2FightAt(int objId, engine::Vec2 worldPoint);

    // What the last fight has left on the blackboard. Asking takes it.
    static std::optional<int> isBossLevelup();
    static bool isLevelup();

    static void notifyServerPlayerWatchAd();

    static inline int fightingID = 0;
    /// The current map counts as won.
    static inline bool winOK = false;

    static inline std::map<int, MapUnit> _mapconf;
    /// Each map's position in the file, by which lists are sorted.
    static inline std::map<int, int> _mapIdIndex;
    static inline bool _closePvp = false;
    static inline std::vector<MapShopLimit> _shopItem;

    /// Times the map's "speedUse": the points for one tile.
    static inline float _powerEx = 3;
    static inline float _powerRestore = 1;

    static inline MapInfo _mapInfo;
    static inline std::map<int, dailog> _mapDialog;

    // An advertisement box that has yet to drop.
    static inline Json::Value _adsBoxJsonData;
    static inline bool _willShowAdsBox = false;

    /// The zeus that missions have paid out so far.
    static inline int s_mapRewardZeus = 0;

private:
    static bool mayLeaveFor(int id, engine::Vec2 point, bool flash);
    static void leaveCurrentMap(int nextId);
    static void forgetLeftMap();

    static inline std::string _currentMapName;
    static inline std::set<int> _mapOutLine;
    static inline std::map<int, int> _mapTrigger;
    static inline std::map<int, int> s_mapUnitLevelInfo;
    static inline std::vector<std::pair<engine::Vec2, PetKiller>> _petKillPot;
};

}  // namespace vh
