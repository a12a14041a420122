#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/net/reply.h"
#include "game/map/model/map_tables.h"
#include "ui/dialogs/box_result.h"
#include "util/json_serializable.h"

namespace vh {

class ItemBase;
class MapGeo;
class MapHeroData;
class MapItemForHeroAction;
class MapLocalData;
class MapUnitsData;
class Operation;
class WarFogData;

/// A map switch, kept while something asks the player about it.
struct MapChange {
    int mapId = 0;
    engine::Vec2 point;
    bool flash = false;
};

/// The map that the player stands on, and its link to the server.
///
/// Progress arrives as four texts, from which the map objects are built, and leaves as a list of
/// operations. A map switch or a logout drops the objects while the old board is still on screen,
/// so a view keeps a share of each object that it uses.
class MapData : public JsonSerializable, public Trackable {
public:
    /// As the result of a fight that was left before it began.
    static constexpr const char* kNoFight = "NoFight";
    static constexpr int kNoFoughtId = -100;
    static constexpr const char* kSyncTag = "MapDatauploadtoServerSyncMap";

    static MapData& instance();

    // Coming and going

    /// From the login's "map".
    void fromJson(const Json::Value& map) override;
    std::string toJsonForServer() const override { return {}; }

    /// Asks for the map `MapHelper::fightingID`. To travel, call `MapHelper::changeMap`.
    void changeMapToSever(int mapId, bool isInCamp);

    /// Asks whether to give up the current common map, and then travels to one or the other.
    void tipChangeCommonMap(int mapId, engine::Vec2 point, bool flash);
    void leftBtnCallBack();
    void rightBtnCallBack();

    void initGeo(engine::Size mapSize, engine::Size tileSize, engine::Size contentSize);

    /// Builds the map objects from the texts, once for each map. Call `initGeo` first.
    void loadFromFile();

    /// The action points the hero takes to the next map, until its state arrives.
    void keepLoginPower();
    /// Forgets the texts, and skips the next `save`.
    void setNotSave();
    /// Drops what belongs to the map that is being left.
    void cleanup();
    /// Drops what belongs to the login.
    void cleanMsg();
    /// Makes the hero start at his camp.
    void ClearLocalData();

    // The map objects. Hero and units exist from the login on, geometry and fog once a board has
    // been built; between two maps there are no units and no fog.

    const std::shared_ptr<MapGeo>& getGeo() const { return geo_; }
    const std::shared_ptr<WarFogData>& getFogData() const { return fog_; }
    const std::shared_ptr<MapHeroData>& getHeroData() const { return hero_; }
    const std::shared_ptr<MapUnitsData>& getUnitsData() const { return units_; }
    /// Do not keep it: the next login replaces it.
    MapLocalData& getLocalData();
    MapTables& tables() { return tables_; }

    bool hasHeroPosition() const;

    /// Null while no map is on screen.
    MapStage* getStage() const { return stage_.get(); }
    void setStage(WeakPtr<MapStage> stage) { stage_ = std::move(stage); }

    // Reporting

    /// Queues an operation for the next `sync`.
    void addOpList(const Operation& operation);
    void addOpList(Json::Value operation);
    const std::vector<Json::Value>& getOpList() const { return operations_; }

    /// Saves and commits. A `light` one leaves the client's document alone, and sends nothing
    /// unless an operation waits.
    void sync(bool light = false);
    void save(bool skipUpload);
    void uploadtoServer(bool skipIfEmpty);
    /// Commits the operations that wait, if any, ahead of a request that is about to carry the
    /// player's totals: those totals count what the operations earned or spent.
    void uploadPending();
    /// Sends a request that was built elsewhere.
    void uploadtoServer(const Json::Value& body);

    // The map's share of the client's saved document.
    void uploadLocalDatatoServer(Json::Value& document);
    void loadLocalData(const Json::Value& document);

    // Action points

    /// A new level raises the limit, and gives points.
    void refillForLevel(int level);

    void loadPower(const Json::Value& prices);
    bool canPurchasePower() const { return !powerPrices_.empty(); }
    /// The zeus for a refill; -1 when there is none to be had.
    float PowerPrice() const;
    /// That in whole zeus: a fraction is dropped, but nothing is free.
    int getPowerCost() const;
    int getRefillsLeft() const { return static_cast<int>(powerPrices_.size()); }
    /// The answer of the refill box. `share` takes the reward for sharing instead of paying.
    void purchasePower(BoxResult result, bool share = false);

    // Fights and shots

    /// The map's members of a fight's result request.
    Json::Value getDataForFighting(const std::string& objId) const;
    /// `result` is the fight's attachment, or `kNoFight`.
    void setFightResult(const std::string& result, bool won, bool unitDefeated);

    /// Fires a tool from the bag at a hostile object. True when the hero has gained a level.
    bool addMapConnonOp(int targetId, int toolItemType);
    /// The reply to "CaclSpecifiedObjsReward".
    void onCreepRewardFromServerForSuperCannon(const Reply& reply);
    /// Fetches the rewards for the hero's new level, and then lets him celebrate.
    void caclObjsRewardForleveup();

    /// Where a lost fight puts the hero back; x is negative before the first fight.
    engine::Vec2 getLastHeroPos() const { return lastHeroPose_.position; }
    void setLastHeroPos(engine::Vec2 point) { lastHeroPose_.position = point; }
    /// True when he faced left.
    bool getLastHeroTurn() const { return lastHeroPose_.facesLeft; }
    void setLastHeroTurn(bool left) { lastHeroPose_.facesLeft = left; }

    // Flags

    /// The last map entered that is not a special one.
    int getCurCommonMapId() const { return curCommonMapId_; }
    void setCurCommonMapId(int id) { curCommonMapId_ = id; }

    bool isLoaded() const { return loaded_; }
    void clearLoaded() { loaded_ = false; }

    /// False between "ChangeMap" and its reply.
    bool getServerDataReady() const { return serverDataReady_; }
    void setServerDataReady(bool ready) { serverDataReady_ = ready; }

    /// After a "ChangeMap" nothing is committed until the new board says this.
    void setMapEntered() { mapEntered_ = true; }

    bool getIsOldMap() const { return isOldMap_; }
    bool getMapValid() const { return mapValid_; }
    void setMapValid(bool valid) { mapValid_ = valid; }

    // As of the login.
    bool isOutOfCamp() const { return outOfCamp_; }
    int getPvpMapState() const { return pvpMapState_; }

    // What one screen leaves for the next

    /// Items that did not fit into the bag.
    std::vector<std::shared_ptr<ItemBase>> leftoverItems;
    /// The troops that came along from the camp, by class id, until the map has shown them.
    std::map<int, int> broughtArmy;
    /// (item type, count) of the last fight, likewise.
    std::vector<std::pair<int, int>> fightRewards;
    /// The coins that the purse took of the last shot's kill, until the shot's effect shows them.
    int shotCoinsTaken = 0;
    /// The object that the last won fight was against, and its entity, which has yet to die.
    int lastFoughtId = kNoFoughtId;
    WeakPtr<MapItemForHeroAction> foughtEntity;
    bool showMissionTarget = false;
    /// Finishing the map has raised the hero's level.
    bool levelUpAfterMap = false;

private:
    /// "HERO", "EXPLORE", "LOCAL" and "FOG_FLAG".
    struct StateTexts {
        std::string hero;
        std::string explore;
        std::string local;
        std::string fog;
    };

    MapData();
    ~MapData() override;

    /// The map's requests are answered with an object: a null reply is a failure that the
    /// server did not name, and ends the login like a refusal.
    static void uploadtoServerCallBack(const Reply& reply);
    void loadMapfromSever(const Reply& reply);
    void readProgress(const Reply& reply);
    void loadGroupBossMap(const Json::Value& map);
    void createHeroData();
    void parseContent();
    bool serializeContent();
    Json::Value createMapOpsMessage();
    Json::Value createMovePowerLog();

    void buyPower();
    void takeSharingReward();
    void onCreepRewardFromServer(const Reply& reply);

    StateTexts texts_;
    std::string hgvgFogText_;
    MapTables tables_;
    std::vector<Json::Value> operations_;

    std::shared_ptr<MapGeo> geo_;
    std::shared_ptr<WarFogData> fog_;
    std::shared_ptr<MapHeroData> hero_;
    std::shared_ptr<MapUnitsData> units_;
    std::unique_ptr<MapLocalData> local_;
    WeakPtr<MapStage> stage_;

    int loginPower_ = 0;
    std::vector<float> powerPrices_;
    HeroPose lastHeroPose_{{-1, -1}};
    MapChange pendingChange_;

    int curCommonMapId_ = -1;
    int pvpMapState_ = 0;
    bool loaded_ = false;
    bool saveEnabled_ = true;
    bool serverDataReady_ = true;
    bool mapEntered_ = true;
    bool isOldMap_ = false;
    bool mapValid_ = false;
    bool outOfCamp_ = false;
};

}  // namespace vh
