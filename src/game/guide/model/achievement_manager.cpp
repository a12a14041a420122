/*
 * Keeps one record per achievement type and passes the game's reports on to it. The configuration
 * must be loaded before the server's states, since those only go into records that already exist.
 */
#include "game/guide/model/achievement_manager.h"

#include <algorithm>

#include "util/hstring.h"
#include "util/json_util.h"
#include "util/saturating.h"

namespace vh {

AchievementManager* AchievementManager::getInstance() {
    static AchievementManager instance;
    return &instance;
}

void AchievementManager::loadConfig(const Json::Value& document) {
    const Json::Value& configs = JsonUtil::member(document, "achievements");
    // The keys are expected to run from "1" without gaps, as the size serves as the last number.
    // Each number is also the AchieveType value.
    for (Json::ArrayIndex number = 1; number <= configs.size(); ++number) {
        const auto type = static_cast<AchieveType>(number);
        // Loading again replaces the record, so its progress is lost until the server's states are
        // read again, and pointers from getAchievement become invalid.
        records_[type] = AchievementData::create(type);
        records_[type]->fromJson(JsonUtil::member(configs, std::to_string(number)));
    }
}

void AchievementManager::refreshServerData(const Json::Value& states) {
    for (const std::string& name : JsonUtil::memberNames(states)) {
        if (auto* record = getAchievement(static_cast<AchieveType>(HString(name).to<int>()))) {
            // Here "level" is the number of collected levels, not an index.
            record->restore(JsonUtil::getInt(states[name], "level"),
                            JsonUtil::getInt(states[name], "var"));
        }
    }
}

void AchievementManager::setValue(AchieveType type, int value) {
    if (AchievementData* record = getAchievement(type)) record->setValue(value);
}

void AchievementManager::addValue(AchieveType type, int amount) {
    AchievementData* record = getAchievement(type);
    // Adds to the highest value so far, with a saturating sum so that a huge total does not wrap
    // round. For the league record the sum is ignored and the league is looked at again.
    if (record && amount > 0) record->setValue(saturatingAdd(record->getMaxValue(), amount));
}

// Also sends what restore took over silently.
void AchievementManager::reportProgress() const {
    for (const auto& [type, record] : records_) record->reportProgress();
}

// The map keeps ownership; callers must not delete the record.
AchievementData* AchievementManager::getAchievement(AchieveType type) const {
    const auto found = records_.find(type);
    return found == records_.end() ? nullptr : found->second.get();
}

std::string AchievementManager::getAchievementName(AchieveType type) const {
    const AchievementData* record = getAchievement(type);
    return record ? record->getName() : std::string();
}

int AchievementManager::getAchievePoints() const {
    int points = 0;
    for (const auto& [type, record] : records_) points += record->getCollectedPoints();
    return points;
}

bool AchievementManager::hasUnFetchedReward() const {
    return std::ranges::any_of(records_,
                               [](const auto& entry) { return entry.second->isRewardWaiting(); });
}

}  // namespace vh
