/*
 * Missions that record more than a counter: sets of numbers, uses by id, or a start time. The goal
 * comes from the mission's entry, while `readProgress` and `writeProgress` carry the record from
 * and to JSON. Events arrive through `addValue`, and `_isFinished` compares the record with the
 * goal without changing either. An object or cell already on record announces no change.
 */
#include "game/guide/model/missions/recording_missions.h"

#include <algorithm>
#include <ranges>

#include "core/login_state.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_geo.h"
#include "util/json_util.h"
#include "util/saturating.h"

namespace vh {
namespace {

int countRoadTiles(const MapGeo& geo) {
    int count = 0;
    for (int index = 0; index < geo.getTileCount(); ++index) {
        if (geo.getPathFlag(index).isWalkable()) ++count;
    }
    return count;
}

}  // namespace

void CollectingMission::readProgress(const Json::Value& progress) {
    for (const int number : JsonUtil::AsVector<int>(progress)) collected_.insert(number);
}

Json::Value CollectingMission::writeProgress() const {
    return JsonUtil::toJson(collected_);
}

void FindBuildingData::readGoal(const Json::Value& entry) {
    if (getType() == MapTaskType::FindObject || getType() == MapTaskType::VisitObject) {
        objectId_ = JsonUtil::getInt(entry, "object_id");
    } else {
        objectType_ = JsonUtil::getInt(entry, "object_type");
        count_ = JsonUtil::getInt(entry, "count");
    }
}

void FindBuildingData::addValue(int objectType, int objectId) {
    const bool wanted = objectId_ ? objectId == *objectId_ : objectType == objectType_;
    if (wanted && collected_.insert(objectId).second) onValueChange();
}

bool FindBuildingData::_isFinished() const {
    return objectId_ ? collected_.contains(*objectId_) : collectedCount() >= count_;
}

void ExploreAllData::addValue(int x, int y) {
    const auto& geo = MapData::instance().getGeo();
    if (!geo) return;

    // Counting walks the whole map, so it is done once and the result kept for later events.
    if (!roadTileCount_) roadTileCount_ = countRoadTiles(*geo);
    if (collected_.insert(geo->indexOf({x, y})).second) markChanged();
}

bool ExploreAllData::_isFinished() const {
    // Any cleared cell counts, road or not: 120 road tiles need 120 different cells. Until an
    // event has counted the tiles the mission is unfinished, whatever progress was restored.
    return roadTileCount_.value_or(0) > 0 && collectedCount() >= *roadTileCount_;
}

bool UseThingsData::isBan() const {
    return getType() != MapTaskType::UseItemSparingly && getType() != MapTaskType::UseItem;
}

void UseThingsData::readGoal(const Json::Value& entry) {
    if (isBan()) {
        for (const Json::Value& id : JsonUtil::elements(entry, "limit")) {
            limits_[JsonUtil::asInt(id)] = 0;
        }
    } else {
        limits_[JsonUtil::getInt(entry, "item_type")] = JsonUtil::getInt(entry, "count");
    }
}

void UseThingsData::readProgress(const Json::Value& progress) {
    if (isBan()) {
        for (const int id : JsonUtil::AsVector<int>(progress)) used_[id] = 1;
    } else if (!limits_.empty()) {
        // The stored number carries no id, so the goal must be read first to supply it.
        used_[limits_.begin()->first] = JsonUtil::asInt(progress);
    }
}

Json::Value UseThingsData::writeProgress() const {
    // A ban stores ids alone. They come back as one use each, which is enough against a limit of
    // 0.
    if (isBan()) return JsonUtil::toJson(std::views::keys(used_));
    return used_.empty() ? 0 : used_.begin()->second;
}

void UseThingsData::addValue(int id, int uses) {
    // A use of 0 must leave no record, as it would already reach a ban's limit of 0.
    if (uses <= 0 || !limits_.contains(id)) return;

    used_[id] = saturatingAdd(used_[id], uses);
    onValueChange();
}

bool UseThingsData::_isFinished() const {
    const bool mustReachLimit = getType() == MapTaskType::UseItem;

    // Only what is on record can fail it.
    return std::ranges::all_of(limits_, [&](const auto& limit) {
        // With a limit of 3, two recorded uses pass `UseItemSparingly` and three fail it; for
        // `UseItem` it is the other way round.
        const auto uses = used_.find(limit.first);
        return uses == used_.end() || (uses->second >= limit.second) == mustReachLimit;
    });
}

void FinishMapData::readGoal(const Json::Value& entry) {
    allowedSeconds_ = JsonUtil::getInt(entry, "count");
}

void FinishMapData::readProgress(const Json::Value& progress) {
    startTime_ = JsonUtil::asInt(progress);
}

Json::Value FinishMapData::writeProgress() const {
    return startTime_;
}

void FinishMapData::resetProgress() {
    startTime_ = 0;
    finishTime_ = kNever;
}

void FinishMapData::addValue(int /*a*/, int /*b*/) {
    finishTime_ = getServerTimeInSec();
    onValueChange();
}

bool FinishMapData::_isFinished() const {
    // Started at 1000 with 600 seconds allowed, a win at 1600 passes and one at 1601 fails. The
    // subtraction is in 64 bits because `kNever` less a negative start would overflow an int.
    return int64_t{finishTime_} - startTime_ <= allowedSeconds_;
}

}  // namespace vh
