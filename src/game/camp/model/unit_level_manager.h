#pragma once

#include <map>
#include <vector>

#include "core/net/time_away_unanswered.h"
#include "game/camp/model/unit_level_status.h"
#include "util/weak_ptr.h"

namespace Json {
class Value;
}

namespace vh {

/// The levels of the player's troops. Unlocking a class is its upgrade to level 1, and one upgrade
/// runs at a time. Changes apply at once and go out through the commit queue.
class UnitLevelManager : public Trackable {
public:
    enum class PostType { Normal = 0, Forced = 1, FinishNow = 2, TimerEnded = 3 };

    static constexpr int kNoUpgrade = 0;

    static UnitLevelManager* getInstance();

    /// Reads the login reply's "soldier_levels".
    void fromJson(const Json::Value& levels);
    void release();
    void update(float dt);
    /// Time away counts from when the start reached the server: at once if it was answered, else
    /// once it is.
    void appEnterForeground(int seconds);

    /// Null for what is no troop class.
    const UnitLevelStatus* getUnitLevelStatus(int id) const;
    /// 1 for heroes, monsters and bosses.
    int getUnitLevel(int id) const;
    bool isUnitUnlocked(int id) const;
    bool isUnitTopmostLevel(int id) const;
    std::vector<int> getUnlockedUnits() const;

    // These go by levels alone, whatever the price.
    bool canUnlockUnit(int id) const;
    bool canUpgradeUnit(int id) const;
    bool canUnlockUnit() const;
    bool canUpgradeUnit() const;

    /// The class whose upgrade runs or awaits its report.
    int getCurrentUpgradeId() const { return currentUpgradeId_; }
    float getCurrentUpgradeRemain() const;

    // The rules and the price are the caller's to check.

    /// For coins and souls; what is missing of either is bought with zeus.
    void normalUpgrade(int id) { postQuest(PostType::Normal, id); }
    void zeusUpgrade(int id) { postQuest(PostType::Forced, id); }
    void speedupUpgrade(int id) { postQuest(PostType::FinishNow, id); }
    void postQuest(PostType type, int id);
    /// The day's shared post shortens the running upgrade, which then ends by its timer.
    void speedupByShare(int id);

    /// Starts the unlock that level 2 brings, unless that has been done.
    void level2AutoSendUnlockMsg();

    /// The class that was unlocked last, once; then -1.
    int fetchLastUnlockCategory();
    void setLastUnlockCategory(int id) { lastUnlockCategory_ = id; }

private:
    UnitLevelManager();

    UnitLevelStatus* find(int id);
    void runUpgrade(float dt);
    void startUpgrade(UnitLevelStatus& status, bool forced);
    void finishUpgrade(UnitLevelStatus& status, bool early);
    void fieldUnlockedUnit(int id);

    std::map<int, UnitLevelStatus> statuses_;
    int currentUpgradeId_ = kNoUpgrade;
    /// Starts that the server has not answered yet: their upgrade's time does not run meanwhile.
    int unansweredStarts_ = 0;
    TimeAwayUnanswered awayUnanswered_;
    int lastUnlockCategory_ = -1;
};

}  // namespace vh
