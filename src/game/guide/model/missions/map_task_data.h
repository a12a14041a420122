#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/guide/model/missions/map_task_type.h"

namespace Json {
class Value;
}

namespace vh {

class ItemBase;
class Reward;

/// One mission of a world map, worth a star. This base never finishes: each family of kinds adds
/// its own goal and progress.
class MapTaskData {
public:
    using Items = std::vector<std::shared_ptr<ItemBase>>;
    using Rewards = std::vector<std::shared_ptr<Reward>>;

    static std::unique_ptr<MapTaskData> create(int map, MapTaskType type);

    MapTaskData(int map, MapTaskType type) : map_(map), type_(type) {}
    virtual ~MapTaskData() = default;

    void fromConfig(const Json::Value& entry);
    /// Reads the server's whole state, on entering the map.
    void fromJson(const Json::Value& state);
    /// Reads only whether it is completed and rewarded.
    void refreshStateByJson(const Json::Value& state);
    /// The map operation that reports it.
    Json::Value toJson() const;
    /// Forgets the progress and the equipment, but not the completion.
    void reset();

    virtual void addValue(int /*a*/, int /*b*/) {}
    /// A mission that can still be spoilt is finished only in the `final` judgement.
    bool isFinished(bool final = false) const;

    void onValueChange() { updateToServer(false); }
    void onMapFinished() { updateToServer(true); }

    /// Also the key of its text.
    const std::string& getName() const { return name_; }
    int getMap() const { return map_; }
    MapTaskType getType() const { return type_; }
    bool getCompleted() const { return completed_; }
    void setCompleted(bool completed) { completed_ = completed; }
    bool getRewarded() const { return rewarded_; }
    void setRewarded(bool rewarded) { rewarded_ = rewarded; }
    bool isRewardWaiting() const { return completed_ && !rewarded_; }
    /// Whether it has ever made progress that it did not report at once.
    bool isChanged() const { return changed_; }

    const Rewards& getRewards() const { return rewards_; }
    /// Hands over the pieces that the server rolled for the reward, once.
    Items fetchEquipments();

protected:
    void markChanged() { changed_ = true; }

private:
    virtual void readGoal(const Json::Value& /*entry*/) {}
    virtual void readProgress(const Json::Value& /*progress*/) {}
    /// Null for a kind that has none.
    virtual Json::Value writeProgress() const;
    virtual void resetProgress() {}
    virtual bool _isFinished() const { return false; }
    virtual bool judgedAtMapEnd() const { return false; }

    void updateToServer(bool final);

    std::string name_;
    int map_;
    MapTaskType type_;
    Rewards rewards_;
    Items equipments_;
    bool completed_ = false;
    bool rewarded_ = false;
    bool changed_ = false;
};

}  // namespace vh
