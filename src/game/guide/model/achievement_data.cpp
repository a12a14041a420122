/*
 * Turns an achievement's configuration into three levels and tracks the player's way through them.
 * The levels must be filled by fromJson before restore lays the saved state over them, because
 * restore reads the current target. After that setValue raises the value and reports progress to
 * Google Play. The league achievement reads its value from the player's league instead of taking
 * it from the caller.
 */
#include "game/guide/model/achievement_data.h"

#include <algorithm>

#include "assets/strings/localized_string.h"
#include "core/services/google_play.h"
#include "game/league/model/league_manager.h"
#include "game/player/model/data_manager.h"
#include "util/hstring.h"
#include "util/json_util.h"

namespace vh {
namespace {

std::string achievementText(AchieveType type, int number) {
    return tr(HString::format("achievement_%02d_%d", type, number));
}

// Texts are numbered in pairs, description first: level 1 uses 1 and 2, level 3 uses 5 and 6.
AchievementLevel readLevel(AchieveType type, int number, const Json::Value& config) {
    AchievementLevel level{.name = achievementText(type, 2 * number),
                           .describe = achievementText(type, 2 * number - 1),
                           .target = JsonUtil::getInt(config, "val", -1),
                           .zeus = JsonUtil::getInt(config, "zeus", -1),
                           .point = JsonUtil::getInt(config, "point", -1)};
    // Only a text with a placeholder goes through the formatter; others stay as they are.
    if (level.describe.find("%d") != std::string::npos) {
        level.describe = HString::format(level.describe, level.target);
    }
    return level;
}

}  // namespace

std::unique_ptr<AchievementData> AchievementData::create(AchieveType type) {
    if (type == AchieveType::League) return std::make_unique<LeagueAchieveData>();
    return std::make_unique<AchievementData>(type);
}

void AchievementData::fromJson(const Json::Value& config) {
    for (int number = 1; number <= kLevelCount; ++number) {
        levels_[number - 1] =
            readLevel(type_, number, JsonUtil::at(config, "level", std::to_string(number)));
    }
}

// The count of collected levels becomes two indexes. With 0 collected, level 0 is current and the
// gained index is -1; with 3, the current index is clamped to 2 and equals the gained one, so no
// reward is waiting. The value is assigned directly, so it may also fall.
void AchievementData::restore(int collectedLevels, int value) {
    collectedLevels = std::clamp(collectedLevels, 0, kLevelCount);
    setCurLevel(collectedLevels);
    setGainedLevel(collectedLevels - 1);

    // What is all collected must not look unfinished, even if its target has since been raised.
    maxValue_ = collectedLevels == kLevelCount ? std::max(value, getTarget()) : value;
}

void AchievementData::setCurLevel(int index) {
    curLevel_ = std::clamp(index, 0, kLevelCount - 1);
}

void AchievementData::setGainedLevel(int index) {
    gainedLevel_ = std::clamp(index, -1, kLevelCount - 1);
}

// A value that is not higher is dropped, which also avoids a repeated report.
void AchievementData::setValue(int value) {
    if (value <= maxValue_) return;

    maxValue_ = value;
    reportProgress();
}

// A target below 1 counts as reached, which also prevents a division by zero. A value of 30 for a
// target of 40 gives 0.75, and 50 gives 1.
float AchievementData::getPercent() const {
    if (getTarget() < 1) return 1;
    return static_cast<float>(std::min(maxValue_, getTarget())) / static_cast<float>(getTarget());
}

std::string AchievementData::getProgressString() const {
    return HString::format("%d/%d", std::min(maxValue_, getTarget()), getTarget());
}

void AchievementData::reportProgress() const {
    GooglePlay::reportAchievement(getID(), getPercent());
}

int AchievementData::getCollectedPoints() const {
    int points = 0;
    // With nothing collected the index is -1 and the loop does not run.
    for (int index = 0; index <= gainedLevel_; ++index) points += levels_[index].point;
    return points;
}

std::string AchievementData::getID() const {
    // The games service knows these ids in every language.
    return HString::format("%02d_%d_cn", type_, 2 * (curLevel_ + 1));
}

// Without a title the stage is 1 whatever the rank. With one, rank 4999 gives 3, while 5000 or 0
// gives 2.
int LeagueAchieveData::stageOf(int title, int leagueRank) {
    constexpr int kLastCountedRank = 4999;

    if (title < 1) return 1;
    return leagueRank >= 1 && leagueRank <= kLastCountedRank ? 3 : 2;
}

// Outside a league the stage is 0, but the stored maximum keeps what was reached before.
int LeagueAchieveData::getCurrentValue() const {
    const int title = static_cast<int>(leagues().getMyLeague().ownTitle);
    const int stage = leagues().isInLeague() ? stageOf(title, player().getLeagueRank()) : 0;
    return std::max(stage, getMaxValue());
}

void LeagueAchieveData::setValue(int /*ignored*/) {
    AchievementData::setValue(getCurrentValue());
}

// Stages are not fractions of a goal: stage 1 towards target 3 gives 0, not a third.
float LeagueAchieveData::getPercent() const {
    return getCurrentValue() < getTarget() ? 0 : 1;
}

std::string LeagueAchieveData::getProgressString() const {
    return getCurrentValue() < getTarget() ? "0/1" : "1/1";
}

}  // namespace vh
