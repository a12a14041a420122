/*
 * Reads one fight of the campaign from the configuration: its enemy formations, two sets of
 * rewards and the limits on the player's side. Only the fixed data is stored here. Whether the
 * fight is finished is asked of the play info each time, and the texts are looked up by key on
 * demand.
 */
#include "game/guide/model/tasks/task_config.h"

#include "assets/strings/localized_string.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"
#include "game/player/model/reward.h"
#include "util/hstring.h"
#include "util/json_util.h"

namespace vh {
namespace {

// The item, if there is one, comes first, then exp, zeus and coins, with amounts of 0 or less left
// out. With no item, an exp of 50 and a purse of 200, the list holds two rewards.
TaskConfig::Rewards readRewards(const Json::Value& item, const Json::Value& global) {
    TaskConfig::Rewards rewards;
    // An entry without an item brings none: a reward of no type would be an empty picture.
    if (const int type = JsonUtil::getInt(item, "itemType"); type > 0) {
        rewards.push_back(std::make_shared<Reward>(type, JsonUtil::getInt(item, "lookID", -1),
                                                   JsonUtil::getInt(item, "colorID", -1),
                                                   JsonUtil::getInt(item, "lvID", -1), 1));
    }

    for (const auto& [key, type] :
         {std::pair{"exp", Reward::kExp}, {"zeus", Reward::kZeus}, {"purse", Reward::kCoin}}) {
        const int amount = JsonUtil::getInt(global, key);
        if (amount > 0) rewards.push_back(std::make_shared<Reward>(type, 0, amount));
    }
    return rewards;
}

}  // namespace

void TaskConfig::RestrictData::fromJson(const Json::Value& self) {
    // A missing field means true; any number other than 1 means false.
    exHero = JsonUtil::getInt(self, "exHero", 1) == 1;
    formation = JsonUtil::getInt(self, "formation", -1);

    for (const Json::Value& troop : JsonUtil::elements(self, "t")) {
        const int count = JsonUtil::getInt(troop, "num");
        // A later troop with the same id replaces the earlier count: 2 and then 5 leave 5, not 7.
        // A count of 0 or less is skipped and does not remove an earlier one.
        if (count > 0) units[JsonUtil::getInt(troop, "id", -1)] = count;
    }
    for (const Json::Value& cell : JsonUtil::elements(self, "pos")) {
        positions.emplace(JsonUtil::getInt(cell, "x", -1), JsonUtil::getInt(cell, "y", -1));
    }
}

void TaskConfig::fromJson(const Json::Value& entry) {
    key_ = JsonUtil::GetWithDefault(entry, "key", -1);
    preId_ = JsonUtil::GetWithDefault(entry, "pre_id", -1);
    type_ = JsonUtil::GetWithDefault(entry, "type", -1);

    // Formations, and the units and positions below, are added to what is there, so call this once
    // on a new object.
    for (const Json::Value& formation : JsonUtil::elements(entry, "formations")) {
        formations_.push_back(JsonUtil::getInt(formation, "id"));
    }

    rewards_ = readRewards(JsonUtil::member(entry, "item"), JsonUtil::member(entry, "global"));
    rewards2_ = readRewards(JsonUtil::member(entry, "item2"), JsonUtil::member(entry, "global2"));
    restrictData_.fromJson(JsonUtil::member(entry, "self"));
}

TaskStatus TaskConfig::getStatus() const {
    // Progress is stored under the category's number and the position in its list, not under the
    // key. Reordering the entries or inserting one would therefore move the finished marks to
    // other fights.
    const bool done = player().getPlayInfoData()->isTaskFinished(static_cast<int>(category_), id_);
    return done ? TaskStatus::Finished : TaskStatus::Offered;
}

std::string TaskConfig::getName() const {
    return tr(HString::format("task%d_name", key_));
}

std::string TaskConfig::getDescribe() const {
    return tr(HString::format("task%d_dis", key_));
}

std::string TaskConfig::getAim() const {
    return tr(HString::format("task%d_aim", key_));
}

}  // namespace vh
