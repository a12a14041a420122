/*
 * Creates the mission object for a kind, fills it from the configuration and the server's state,
 * and writes the operation that reports it. fromConfig comes first, since it sets the name by
 * which the manager later finds the mission for fromJson. The shared steps live here and call
 * virtual hooks for the goal and the progress of each kind. Reports leave through updateToServer,
 * which queues the operation in MapData before it asks MapTaskManager for an upload.
 */
#include "game/guide/model/missions/map_task_data.h"

#include <utility>

#include "game/guide/model/missions/counting_missions.h"
#include "game/guide/model/missions/map_task_manager.h"
#include "game/guide/model/missions/recording_missions.h"
#include "game/items/item_base.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_operations.h"
#include "game/player/model/reward.h"
#include "util/hstring.h"
#include "util/json_util.h"
#include "util/time_util.h"

namespace vh {
namespace {

/// An object of counts whose member names are ids.
std::vector<std::pair<int, int>> countsById(const Json::Value& reward, const char* key) {
    const Json::Value& counts = JsonUtil::member(reward, key);

    std::vector<std::pair<int, int>> pairs;
    for (const std::string& id : JsonUtil::memberNames(counts)) {
        // A member "12" with the value 3 becomes the pair (12, 3).
        pairs.emplace_back(HString(id).to<int>(), JsonUtil::getInt(counts, id));
    }
    return pairs;
}

MapTaskData::Rewards readRewards(const Json::Value& reward) {
    MapTaskData::Rewards rewards;
    // Returns the new reward so that the caller can still set an id that the constructor does not
    // take, as the spells and soldiers below do.
    const auto add = [&rewards](auto... arguments) -> Reward& {
        return *rewards.emplace_back(std::make_shared<Reward>(arguments...));
    };

    for (const auto& [key, type] :
         {std::pair{"money", Reward::kCoin}, {"zeus", Reward::kZeus}, {"exp", Reward::kExp}}) {
        // An amount of zero or less makes no reward, so the list holds no empty entries of these
        // three kinds.
        if (const int amount = JsonUtil::getInt(reward, key); amount > 0) add(type, 0, amount);
    }

    for (const auto& [type, count] : countsById(reward, "items")) add(type, 0, count);
    for (const auto& [id, count] : countsById(reward, "spells")) add(id, count).spellId = id;
    for (const auto& [id, count] : countsById(reward, "soldiers")) add(id, count).soldierId = id;

    for (const Json::Value& piece : JsonUtil::elements(reward, "equipments")) {
        add(JsonUtil::getInt(piece, "type"), JsonUtil::getInt(piece, "look_id", -1),
            JsonUtil::getInt(piece, "color"), JsonUtil::getInt(piece, "level"),
            JsonUtil::getInt(piece, "count"));
    }
    return rewards;
}

}  // namespace

// Picks the class by how the kind is judged, so several kinds share one. The main goal and any
// number outside the cases become the plain base, whose own test never succeeds; such a mission is
// completed only through setCompleted or the server's state.
std::unique_ptr<MapTaskData> MapTaskData::create(int map, MapTaskType type) {
    using enum MapTaskType;

    switch (type) {
        case FindObject:
        case FindObjectsOfType:
        case VisitObject:
        case VisitObjectsOfType: return std::make_unique<FindBuildingData>(map, type);
        case VisitRepeatedly: return std::make_unique<ActWithRepeatableBuildingData>(map, type);
        case HeroLosses:
        case UnitLosses:
        case BossFightLosses: return std::make_unique<UnitDeadData>(map, type);
        case UseItemSparingly:
        case AvoidUnits:
        case AvoidSpells:
        case AvoidItems:
        case UseItem: return std::make_unique<UseThingsData>(map, type);
        case KillHeroes:
        case KillCreeps:
        case FinishMap:
        case WinTaskFight: return std::make_unique<KillEnemy>(map, type);
        case KillBoss: return std::make_unique<KillBossData>(map, type);
        case ActionPoints: return std::make_unique<ActionPointData>(map, type);
        case PickUpEquip:
        case BuyEquip:
        case WinBossEquip:
        case GetAnyEquip: return std::make_unique<GetEquipData>(map, type);
        case FightMoney:
        case PickUpMoney:
        case AnyMoney: return std::make_unique<GetMoneyData>(map, type);
        case BackToCamp: return std::make_unique<Back2CampData>(map, type);
        case FinishInTime: return std::make_unique<FinishMapData>(map, type);
        case ExploreAll: return std::make_unique<ExploreAllData>(map, type);
        case MainGoal: break;
    }
    return std::make_unique<MapTaskData>(map, type);
}

void MapTaskData::fromConfig(const Json::Value& entry) {
    name_ = JsonUtil::getString(entry, "name");
    rewards_ = readRewards(JsonUtil::member(entry, "reward"));
    readGoal(entry);
}

// Pieces are appended to those already held, so a caller has to reset the mission first or a
// second reading would double them. MapTaskManager::enterMap does so.
void MapTaskData::fromJson(const Json::Value& state) {
    const Json::Value& pieces = JsonUtil::at(state, "reward", "equipments");
    for (const std::string& guid : JsonUtil::memberNames(pieces)) {
        if (ItemPtr piece = ItemBase::createItemFromJson(guid, pieces[guid])) {
            equipments_.push_back(std::move(piece));
        }
    }

    refreshStateByJson(state);
    readProgress(JsonUtil::member(state, "progress"));
}

void MapTaskData::refreshStateByJson(const Json::Value& state) {
    completed_ = JsonUtil::getBool(state, "completed");
    rewarded_ = JsonUtil::getBool(state, "rewarded");
}

Json::Value MapTaskData::toJson() const {
    Json::Value op = JsonUtil::object({{"op", MapOp::MissionProgress},
                                       {"commit_time", getCurrentTime()},
                                       {"mission_name", name_},
                                       {"completed", isFinished()}});
    // A kind without progress writes null, and its operation then has no "progress" member at all.
    if (Json::Value progress = writeProgress(); !progress.isNull()) {
        op["progress"] = std::move(progress);
    }
    return op;
}

Json::Value MapTaskData::writeProgress() const {
    return {};
}

void MapTaskData::reset() {
    equipments_.clear();
    resetProgress();
}

// A limit of 10 action points with 4 spent already passes _isFinished, yet this answers false
// until the final judgement, because later moves may still overstep the limit.
bool MapTaskData::isFinished(bool final) const {
    return (final || !judgedAtMapEnd()) && _isFinished();
}

MapTaskData::Items MapTaskData::fetchEquipments() {
    return std::exchange(equipments_, {});
}

void MapTaskData::updateToServer(bool final) {
    Json::Value op = toJson();
    // toJson judges without `final`, so its answer is replaced here; otherwise a kept limit would
    // be reported as not completed even at the end of the map.
    op["completed"] = isFinished(final);
    MapData::instance().addOpList(op);

    // This test is not the final one, so a limit mission is not completed here;
    // MapTaskManager::syncAfterFinish sets its flag before it calls onMapFinished. The flag is
    // only ever raised at this point, never cleared.
    if (isFinished()) completed_ = true;
    MapTaskManager::getInstance()->uploadDataToServer();
}

}  // namespace vh
