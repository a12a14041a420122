#pragma once

#include <limits>

#include "game/guide/model/missions/map_task_data.h"

namespace vh {

/// A mission whose progress is one number, measured against its "count". As it stands, every event
/// adds its first value and the count is to be reached.
class CountingMission : public MapTaskData {
public:
    using MapTaskData::MapTaskData;

    void addValue(int amount, int /*b*/) override { advance(amount); }

protected:
    void readGoal(const Json::Value& entry) override;
    /// Counts and reports.
    void advance(int amount);

    int progress_ = 0;
    int count_ = 0;

private:
    void readProgress(const Json::Value& progress) override;
    Json::Value writeProgress() const override;
    void resetProgress() override { progress_ = 0; }
    bool _isFinished() const override { return progress_ >= count_; }
};

/// A count that must not be overstepped, which only the end of the map can tell.
class LimitMission : public CountingMission {
public:
    using CountingMission::CountingMission;

private:
    bool judgedAtMapEnd() const override { return true; }
};

/// Gain so many coins.
using GetMoneyData = CountingMission;

/// Win so many fights of a kind.
class KillEnemy : public CountingMission {
public:
    using CountingMission::CountingMission;

private:
    void readGoal(const Json::Value& entry) override;
};

/// Get so many pieces of equipment of at least a colour, perhaps of one type.
class GetEquipData : public CountingMission {
public:
    using CountingMission::CountingMission;

    void addValue(int equipType, int color) override;

private:
    static constexpr int kAnyType = -1;

    void readGoal(const Json::Value& entry) override;

    int color_ = 0;
    int equipType_ = kAnyType;
};

/// Stop so many times at objects of a type, be it always the same one.
class ActWithRepeatableBuildingData : public CountingMission {
public:
    using CountingMission::CountingMission;

    void addValue(int objectType, int objectId) override;

private:
    void readGoal(const Json::Value& entry) override;

    int objectType_ = 0;
};

/// Lose fewer than so many heroes or units.
class UnitDeadData : public LimitMission {
public:
    /// The losses until the server has told them, which fail the mission.
    static constexpr int kUnknown = std::numeric_limits<int>::max();

    UnitDeadData(int map, MapTaskType type) : LimitMission(map, type) { progress_ = kUnknown; }

    void addValue(int losses, int b) override;

private:
    void readGoal(const Json::Value& entry) override;
    void resetProgress() override { progress_ = kUnknown; }
    bool _isFinished() const override { return progress_ < count_; }
};

/// Beat the boss within so many fights.
class KillBossData : public LimitMission {
public:
    using LimitMission::LimitMission;

    void addValue(int /*a*/, int fights) override { advance(fights); }

private:
    bool _isFinished() const override { return progress_ >= 1 && progress_ <= count_; }
};

/// Spend no more than so many action points.
class ActionPointData : public LimitMission {
public:
    using LimitMission::LimitMission;

    void addValue(int points, int b) override;

private:
    bool _isFinished() const override { return progress_ <= count_; }
};

/// Return to the camp fewer than so many times.
class Back2CampData : public LimitMission {
public:
    using LimitMission::LimitMission;

private:
    bool _isFinished() const override { return progress_ < count_; }
};

}  // namespace vh
