#pragma once

#include <limits>
#include <map>
#include <optional>
#include <set>

#include "game/guide/model/missions/map_task_data.h"

// The missions that must remember more than a count.

namespace vh {

/// A mission whose progress is a set of numbers.
class CollectingMission : public MapTaskData {
public:
    using MapTaskData::MapTaskData;

protected:
    int collectedCount() const { return static_cast<int>(collected_.size()); }

    std::set<int> collected_;

private:
    void readProgress(const Json::Value& progress) override;
    Json::Value writeProgress() const override;
    void resetProgress() override { collected_.clear(); }
};

/// See or visit one object, or so many different ones of a type.
class FindBuildingData : public CollectingMission {
public:
    using CollectingMission::CollectingMission;

    void addValue(int objectType, int objectId) override;

private:
    void readGoal(const Json::Value& entry) override;
    bool _isFinished() const override;

    /// Empty when any object of the type will do.
    std::optional<int> objectId_;
    int objectType_ = 0;
    int count_ = 0;
};

/// Clear as many fog cells as the map has road tiles.
class ExploreAllData : public CollectingMission {
public:
    using CollectingMission::CollectingMission;

    void addValue(int x, int y) override;

private:
    bool _isFinished() const override;

    /// Counted at the first event, when the map is sure to be loaded.
    std::optional<int> roadTileCount_;
};

/// Do without some items, units or spells, use one sparingly, or use one often enough.
class UseThingsData : public MapTaskData {
public:
    using MapTaskData::MapTaskData;

    void addValue(int id, int uses) override;

private:
    /// Whether it bans a list of things, as opposed to counting one.
    bool isBan() const;

    void readGoal(const Json::Value& entry) override;
    void readProgress(const Json::Value& progress) override;
    Json::Value writeProgress() const override;
    void resetProgress() override { used_.clear(); }
    bool _isFinished() const override;
    bool judgedAtMapEnd() const override { return true; }

    // By id.
    std::map<int, int> limits_;
    std::map<int, int> used_;
};

/// Win the map within so many seconds. Its progress is the time of the start.
class FinishMapData : public MapTaskData {
public:
    using MapTaskData::MapTaskData;

    void addValue(int a, int b) override;

private:
    static constexpr int kNever = std::numeric_limits<int>::max();

    void readGoal(const Json::Value& entry) override;
    void readProgress(const Json::Value& progress) override;
    Json::Value writeProgress() const override;
    void resetProgress() override;
    bool _isFinished() const override;
    bool judgedAtMapEnd() const override { return true; }

    int allowedSeconds_ = 0;
    int startTime_ = 0;
    int finishTime_ = kNever;
};

}  // namespace vh
