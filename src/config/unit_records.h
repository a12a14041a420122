#pragma once

#include <vector>

#include "config/price.h"

namespace Json {
class Value;
}

namespace vh {

class ClassType;

/// What one level of a troop class needs and costs. Level 1 unlocks the class.
class UnitLevelOpenConfig {
public:
    explicit UnitLevelOpenConfig(int level) : level_(level) {}

    void fromJson(const Json::Value& entry);

    int getLevel() const { return level_; }
    int getPreId() const { return preId_; }
    int getPreLevel() const { return preLevel_; }
    int getHeroLevel() const { return heroLevel_; }
    int getSilver() const { return silver_; }
    int getSoul() const { return soul_; }
    int getTime() const { return time_; }
    int getZeus() const { return zeus_; }

private:
    int level_ = 0;
    int preId_ = 0;
    int preLevel_ = 0;
    int heroLevel_ = 0;
    int silver_ = 0;
    int soul_ = 0;
    int time_ = 0;
    int zeus_ = 0;
};

/// The way of one troop class from its unlocking to its last level.
class UnitOpenConfig {
public:
    explicit UnitOpenConfig(int unit) : unit_(unit) {}

    void fromJson(const Json::Value& entry);

    /// The class id.
    int getUnit() const { return unit_; }
    int getGroup() const { return group_; }
    const ClassType* getClassType() const;

    int getLevelCount() const { return static_cast<int>(levels_.size()); }
    /// Index 0 is level 1. Null outside the table.
    const UnitLevelOpenConfig* getLevelConfig(int index) const;
    int getUnlockLevel() const { return levels_.empty() ? 0 : levels_.front().getHeroLevel(); }
    int getUnlockCoin() const { return levels_.empty() ? 0 : levels_.front().getSilver(); }

    /// The family, from 0 to 8.
    int getCategory() const { return getCategory(unit_); }
    static int getCategory(int classId) { return classId / 10 - 1; }
    /// 0 for a family's base class, 1 for its next two, 2 for its last three.
    static int getGrade(int classId);

private:
    std::vector<UnitLevelOpenConfig> levels_;
    int unit_;
    int group_ = 0;
};

/// What recruiting one unit of a class takes.
class UnitRecruitConfig {
public:
    void fromJson(const Json::Value& entry);

    int getTimeInSeconds() const { return timeInSeconds_; }
    int getCoin() const { return coin_; }
    int getPopu() const { return popu_; }
    int getPreUnit() const { return preUnit_; }
    int getZeus() const { return zeus_; }
    void setZeus(int zeus) { zeus_ = zeus; }

    const ClassType* getClassType() const { return classType_; }
    /// Time, coins and population.
    Price getCost() const;

private:
    int timeInSeconds_ = 0;
    int coin_ = 0;
    int popu_ = 0;
    int preUnit_ = -1;
    int zeus_ = 0;
    const ClassType* classType_ = nullptr;
};

/// One step of strengthening units.
struct ArmsStengthenConfig {
    void fromJson(const Json::Value& entry);

    int id = 0;
    float ap = 0;
    float dp = 0;
    float hp = 0;
};

}  // namespace vh
