#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/guide/model/achieve_type.h"

namespace Json {
class Value;
}

namespace vh {

/// One of the three steps of an achievement.
struct AchievementLevel {
    std::string name;
    std::string describe;
    int target = 0;
    int zeus = 0;
    int point = 0;
};

/// One long-running goal. Its value only rises, and its level moves on when a reward is collected.
class AchievementData {
public:
    static constexpr int kLevelCount = 3;

    static std::unique_ptr<AchievementData> create(AchieveType type);

    explicit AchievementData(AchieveType type) : type_(type) {}
    virtual ~AchievementData() = default;

    void fromJson(const Json::Value& config);
    /// Takes over the server's state, without telling the platform.
    void restore(int collectedLevels, int value);

    virtual void setValue(int value);
    /// From 0 to 1.
    virtual float getPercent() const;
    virtual std::string getProgressString() const;
    /// Tells the platform's games service.
    void reportProgress() const;

    bool isRewardWaiting() const { return maxValue_ >= getTarget() && gainedLevel_ < curLevel_; }
    int getCollectedPoints() const;

    AchieveType getType() const { return type_; }
    int getMaxValue() const { return maxValue_; }
    void setMaxValue(int value) { maxValue_ = value; }
    /// The index of the level that is shown and worked on.
    int getCurLevel() const { return curLevel_; }
    void setCurLevel(int index);
    /// The index of the last level whose reward was collected, or -1.
    int getGainedLevel() const { return gainedLevel_; }
    void setGainedLevel(int index);

    // Of the current level.
    std::string getID() const;
    const std::string& getName() const { return levels_[curLevel_].name; }
    const std::string& getDescribe() const { return levels_[curLevel_].describe; }
    int getTarget() const { return levels_[curLevel_].target; }
    int getZeus() const { return levels_[curLevel_].zeus; }
    int getPoint() const { return levels_[curLevel_].point; }

private:
    AchieveType type_;
    int curLevel_ = 0;
    int gainedLevel_ = -1;
    int maxValue_ = 0;
    std::array<AchievementLevel, kLevelCount> levels_;
};

/// Joining a league, holding office in it, and seeing it ranked: each is reached or it is not.
class LeagueAchieveData : public AchievementData {
public:
    LeagueAchieveData() : AchievementData(AchieveType::League) {}

    /// The stage of a league's member.
    static int stageOf(int title, int leagueRank);
    /// The best stage that the player has reached, from 0 to 3.
    int getCurrentValue() const;

    /// Looks at the league itself, whatever value it is given.
    void setValue(int ignored) override;
    float getPercent() const override;
    std::string getProgressString() const override;
};

}  // namespace vh
