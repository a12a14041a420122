#pragma once

#include <json/value.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "game/map/model/map_stage.h"

namespace vh {

class ItemEquip;

/// What the server has put into a box or a tool pick-up.
struct PickContents {
    enum class Kind { UsedItem = 0, Scroll = 1, Equipment = 2, Money = 3, Gem = 4 };

    Kind kind = Kind::UsedItem;
    /// Of money: 0 for coins, anything else for zeus.
    int typeId = 0;
    int count = 0;
};

/// The server's tables of the current map. Most are keyed by object id: read them with `entry`.
class MapTables {
public:
    using ShopEquips = std::vector<std::shared_ptr<ItemEquip>>;

    static constexpr int kFullHealth = 100;

    /// Null for an object that the table does not have.
    static const Json::Value& entry(const Json::Value& table, int objId);
    static EnemyReward readReward(const Json::Value& json);

    /// From the login's "map" or a "ChangeMap" reply. Every enemy is at full health after it.
    void load(const Json::Value& map);
    void loadInjuries(const Json::Value& injured);
    void loadGroupBossState(const Json::Value& state);

    std::optional<PickContents> getMapPickItemData(int objId) const;
    /// Whether the pick-up looks like a closed box.
    bool isMapShowRandom(int objId) const;

    EnemyReward getEnemyReward(int objId) const { return readReward(entry(enemyRewards, objId)); }

    /// In percent; full until it has been set.
    int getEnemyHealth(int objId) const;
    void setEnemyHealth(int objId, int percent) { injuries_[objId] = percent; }

    /// What the shop still offers.
    ShopEquips refreshEquipFromJson(int shopId) const;
    void confirmBuyMapEquipItem(int shopId, const ItemEquip* item);

    void finishePumpkinTask(int type, int id) { pumpkinTasks_.emplace(type, id); }
    bool isPumpkinTaskFinished(int type, int id) const {
        return pumpkinTasks_.contains({type, id});
    }
    void clearPumpkinTasks() { pumpkinTasks_.clear(); }

    // The group-boss map, whose enemies and allies change while the player is on it.
    void changeMapHero(const Json::Value& enemies);
    void updateGveMember(const Json::Value& allies);
    Json::Value getHgvgCachedPlayerIds() const;
    /// Whether every boss of the shared state has fallen, whoever brought him down.
    bool isGroupBossDefeated() const;

    /// The equipment of each equipment pick-up.
    Json::Value mapItems;
    /// Enemy heroes, as player data.
    Json::Value mapEnemy;
    /// The formation ids of each creep.
    Json::Value mapNpc;
    Json::Value shopItems;
    Json::Value shopEquips;
    /// [kind, type id or equipment, count] for each box and tool pick-up.
    Json::Value mapCommon;
    Json::Value showInRandom;
    Json::Value enemyRewards;
    Json::Value bossStates;
    Json::Value allyStates;

private:
    void getMapEquipDataFromJson();

    std::map<int, int> injuries_;
    std::map<int, ShopEquips> offeredEquips_;
    std::set<std::pair<int, int>> pumpkinTasks_;
};

}  // namespace vh
