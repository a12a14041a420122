/*
 * Turns game events into a mission's number. Most overrides of addValue filter the event and pass
 * it to advance, which reports every step at once, while action points only mark the change and
 * wait for MapTaskManager::syncChangedMapTaskData.
 */
#include "game/guide/model/missions/counting_missions.h"

#include "util/json_util.h"
#include "util/saturating.h"

namespace vh {

void CountingMission::readGoal(const Json::Value& entry) {
    count_ = JsonUtil::getInt(entry, "count");
}

void CountingMission::readProgress(const Json::Value& progress) {
    progress_ = JsonUtil::asInt(progress);
}

Json::Value CountingMission::writeProgress() const {
    return progress_;
}

void CountingMission::advance(int amount) {
    // Unknown losses stand at the largest int, where a plain addition would overflow.
    progress_ = saturatingAdd(progress_, amount);
    onValueChange();
}

void KillEnemy::readGoal(const Json::Value& entry) {
    CountingMission::readGoal(entry);
    // One victory is enough here, whatever count the entry gives.
    if (getType() == MapTaskType::WinTaskFight) count_ = 1;
}

void GetEquipData::readGoal(const Json::Value& entry) {
    CountingMission::readGoal(entry);
    color_ = JsonUtil::getInt(entry, "color");
    equipType_ = JsonUtil::getInt(entry, "equip_type", kAnyType);
}

void GetEquipData::addValue(int equipType, int color) {
    if (color >= color_ && (equipType_ == kAnyType || equipType == equipType_)) advance(1);
}

void ActWithRepeatableBuildingData::readGoal(const Json::Value& entry) {
    CountingMission::readGoal(entry);
    objectType_ = JsonUtil::getInt(entry, "object_type");
}

void ActWithRepeatableBuildingData::addValue(int objectType, int /*objectId*/) {
    if (objectType == objectType_) advance(1);
}

// The finish test is progress_ < count_, so a boss count of 3 becomes 4: three losses pass and
// four fail.
void UnitDeadData::readGoal(const Json::Value& entry) {
    CountingMission::readGoal(entry);

    // Against a boss, the count itself may be lost.
    if (getType() == MapTaskType::BossFightLosses) count_ = saturatingAdd(count_, 1);
}

void UnitDeadData::addValue(int losses, int /*b*/) {
    if (losses > 0) advance(losses);
}

void ActionPointData::addValue(int points, int /*b*/) {
    progress_ = saturatingAdd(progress_, points);
    markChanged();
}

}  // namespace vh
