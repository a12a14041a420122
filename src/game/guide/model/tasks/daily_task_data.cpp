/*
 * Reads the day's tasks and chests from the server's JSON and turns a task's type number into the
 * keys of its texts. The manager fills new records through `fromJson` and marks them rewarded once
 * they are paid. Name and description share one table of key endings, so a new type needs one
 * entry there and a string under each of the two prefixes.
 */
#include "game/guide/model/tasks/daily_task_data.h"

#include <map>

#include "assets/strings/localized_string.h"
#include "util/json_util.h"

namespace vh {
namespace {

/// A newer server may know more types than this, so a text can be missing.
std::string taskText(const std::string& keyPrefix, DailyTaskType type) {
    // clang-format off
    static const std::map<DailyTaskType, const char*> kNames = {
        {1, "win_in_pve"}, {2, "clear_map"}, {3, "find_restzone"}, {4, "kill_npc"},
        {5, "use_spell"},
        {10, "get_money"}, {11, "get_zeus"}, {12, "get_medal"}, {13, "get_equip"},
        {14, "steel_money"},
        {20, "kill_hero_0_wpve"}, {21, "kill_hero_1_wpve"}, {22, "kill_hero_2_wpve"},
        {23, "donate_soldier"}, {24, "slot_times"}, {25, "global_times"},
        {30, "identify_times"}, {31, "recruit"}, {32, "donate"}, {33, "compose"},
        {34, "recruit_boost"},
        {40, "use_hp"}, {41, "use_mp"}, {42, "use_map_bomb"}, {43, "exchange_money"},
        {44, "use_action_point"}, {45, "compose_crystal"}, {46, "dismantle_equip"},
        {47, "level_up_equip"}, {48, "level_up_soldier"}, {49, "level_up_spell"},
        {50, "level_up_pet"}, {51, "enter_arena"}, {52, "enter_boss_rush"}, {53, "rob_mine"},
        {54, "get_league_contrib"},
    };
    // clang-format on

    const auto name = kNames.find(type);
    // A type outside the table looks up the bare prefix: type 15 asks for `daily_task_`, while
    // type 2 asks for `daily_task_clear_map`.
    return LocalizedString::Instance()->getLocalStringOrKey(
        keyPrefix + (name == kNames.end() ? "" : name->second));
}

}  // namespace

void DailyTaskData::fromJson(const Json::Value& task) {
    type_ = JsonUtil::getInt(task, "type");
    target_ = JsonUtil::getInt(task, "total");
    progress_ = JsonUtil::getInt(task, "progress");
    rewarded_ = JsonUtil::getBool(task, "rewarded");
    // The task holds its own JSON value, so the rewards outlive the reply they came in.
    rewards_ = JsonUtil::member(task, "reward");
}

std::string DailyTaskData::getName() const {
    return taskText("daily_task_", type_);
}

std::string DailyTaskData::getDescribe() const {
    return taskText("daily_task_describe_", type_);
}

void DailyTaskAccReward::fromJson(const Json::Value& chest) {
    num_ = JsonUtil::getInt(chest, "num", -1);
    reward_ = JsonUtil::getInt(chest, "reward");
    rewarded_ = JsonUtil::getBool(chest, "rewarded");
}

}  // namespace vh
