#pragma once

#include <map>

#include "game/guide/model/achievement_data.h"

namespace vh {

/// The player's achievements. The game reports to it wherever something counts; a report for a type
/// that the configuration lacks is ignored.
class AchievementManager {
public:
    using Records = std::map<AchieveType, std::unique_ptr<AchievementData>>;

    static AchievementManager* getInstance();

    void loadConfig(const Json::Value& document);
    /// Reads the login reply's "achievement".
    void refreshServerData(const Json::Value& states);
    void release() { records_.clear(); }

    /// Raises the value to this one.
    void setValue(AchieveType type, int value);
    void addValue(AchieveType type, int amount);
    void reportProgress() const;

    const Records& getAchievements() const { return records_; }
    /// Null for an unknown type.
    AchievementData* getAchievement(AchieveType type) const;
    /// Empty for an unknown type.
    std::string getAchievementName(AchieveType type) const;
    int getAchievePoints() const;
    bool hasUnFetchedReward() const;

private:
    Records records_;
};

}  // namespace vh
