#pragma once

#include <string>

namespace vh {

class UnitLevelOpenConfig;
class UnitOpenConfig;

/// The level of one troop class, and its running upgrade. Level 0 is locked.
class UnitLevelStatus {
public:
    enum class State { Idle, Upgrading, AwaitingReport };

    explicit UnitLevelStatus(int id) : id_(id) {}

    void reset() { *this = UnitLevelStatus(id_); }
    void update(float dt);
    void finishUpgrade();

    /// The class id.
    int getId() const { return id_; }
    std::string getName() const;
    int getLevel() const { return level_; }
    void setLevel(int level) { level_ = level; }
    State getState() const { return state_; }
    int getUpgradeLevel() const { return upgradeLevel_; }
    /// Starts the upgrade to that level.
    void setUpgradeLevel(int level);
    float getRemain() const { return remain_; }
    void setRemain(float seconds) { remain_ = seconds; }

    /// Null for a class that the hero's race does not have; every rule is then false.
    const UnitOpenConfig* getUnitOpenConfig() const;
    /// The step to the next level; null at the top.
    const UnitLevelOpenConfig* getNextStep() const;
    /// The upgrade line within the family, or -1.
    int getGroup() const;
    /// The class before it in that line, or -1.
    int getPreUnit() const;

    bool isUnlock() const { return level_ > 0; }
    bool isTopmost() const;

    bool reachUnlockLevel() const { return !isUnlock() && heroReachesStep(); }
    bool reachUnlockPreCond() const { return !isUnlock() && predecessorReachesStep(); }
    bool canUnlock() const { return reachUnlockLevel() && reachUnlockPreCond(); }

    bool reachUpgradeLevel() const { return isUnlock() && heroReachesStep(); }
    bool reachUpgradePreCond() const { return isUnlock() && predecessorReachesStep(); }
    bool canUpgrade() const { return reachUpgradeLevel() && reachUpgradePreCond(); }

private:
    bool heroReachesStep() const;
    bool predecessorReachesStep() const;

    int id_;
    int level_ = 0;
    int upgradeLevel_ = 0;
    float remain_ = 0;
    State state_ = State::Idle;
};

}  // namespace vh
