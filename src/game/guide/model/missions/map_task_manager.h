#pragma once

#include <map>
#include <optional>

#include "game/guide/model/missions/map_task_data.h"
#include "util/weak_ptr.h"

namespace vh {

class ImageData;

/// The missions of all maps: it passes the game's events to them, sees that their reports reach the
/// server, settles them when a map is won, and turns their rewards into items.
class MapTaskManager : public Trackable {
public:
    /// Posted when `getPendingRewards` do not fit. The map has the player make room in the bag, and
    /// then calls `tryPickRewards` again.
    static constexpr const char* kMsgRewardsNeedRoom = "map_task_rewards_need_room";

    static constexpr int kStarsPerMap = 3;

    struct MapTaskStruct {
        int mapId = 0;
        /// The most missions that were ever completed together.
        int stars = 0;
        std::vector<std::unique_ptr<MapTaskData>> missions;
    };

    struct FlyReward {
        const ImageData* icon = nullptr;
        int amount = 0;
    };

    static MapTaskManager* getInstance();

    void loadConfig(const Json::Value& document);
    /// Reads the whole login reply.
    void refreshServerData(const Json::Value& reply);
    void enterMap(int mapId, const Json::Value& missions);
    void update(float dt);
    void release();

    // Progress

    /// `MapTaskType` says what `a` and `b` are.
    void addValue(int mapId, MapTaskType type, int a, int b = 0);
    /// Reports the kinds that count too often to report each change.
    void syncChangedMapTaskData(int mapId, MapTaskType type);
    void uploadDataToServer() { uploadPending_ = true; }
    /// Judges the missions of a map that has been won.
    void syncAfterFinish(int mapId);

    // Lookups

    /// Null for a map without an entry.
    const MapTaskStruct* getMapTasks(int mapId) const;
    std::vector<MapTaskData*> getMapTasksByType(int mapId, MapTaskType type) const;
    MapTaskData* getMapTaskByName(int mapId, const std::string& name) const;
    int getMaxStars() const { return kStarsPerMap * static_cast<int>(maps_.size()); }
    int getCurrentStars() const;

    // Rewards. With `sellWhenFull`, what finds no room in the bag is sold.

    int getUnRewaredExp(int mapId) const;
    /// Collects the rewards of the map's completed missions.
    void onMapFinished(int mapId, bool sellWhenFull = false);
    /// Marks the missions as rewarded.
    MapTaskData::Items getRewardedItems(int mapId);
    void tryPickRewards(bool sellWhenFull = false);
    void pickRewards(bool sellWhenFull = false);

    const MapTaskData::Items& getPendingRewards() const { return pendingRewards_; }
    /// The coins and the experience to show flying to the player after a collection.
    const std::vector<FlyReward>& getFlyRewards() const { return flyRewards_; }
    /// The coins of the map's award that the purse took when the map was won, which the next
    /// collection shows in place of the whole award.
    void noteAwardCoinsTaken(int coins) { awardCoinsTaken_ = coins; }

private:
    std::vector<MapTaskData*> missionsOf(int mapId) const;
    void forgetAccount();
    void listFlyRewards();

    std::map<int, MapTaskStruct> maps_;
    MapTaskData::Items pendingRewards_;
    std::vector<FlyReward> flyRewards_;
    std::optional<int> awardCoinsTaken_;
    float uploadTimer_ = 0;
    bool uploadPending_ = false;
};

}  // namespace vh
