/*
 * Reads a growth task from the server's JSON and words it for the screen. The type picks a
 * `Wording`, which gives the ending of both text keys and tells which of the task's numbers go
 * into the description. `getDescribe` then fills the pattern accordingly.
 */
#include "game/guide/model/tasks/growth_task_data.h"

#include <array>

#include "assets/strings/localized_string.h"
#include "util/hstring.h"
#include "util/json_util.h"

namespace vh {
namespace {

/// What a description's pattern is filled with.
enum class Fill { Nothing, Target, Extra, TargetAndExtra, TargetAndColor, Group };

// The position in the table is the numeric value of the type, so the entries must stay in the
// order of the enum, without gaps.
struct Wording {
    const char* name;
    Fill fill;
};

/// By `GrowthTaskType`.
constexpr std::array<Wording, 14> kWordings = {{
    {"", Fill::Nothing},
    {"get_equip_level", Fill::TargetAndExtra},
    {"get_equip_color", Fill::TargetAndColor},
    {"get_gem", Fill::Extra},
    {"get_crystal", Fill::Extra},
    {"upgrade_soldier", Fill::TargetAndExtra},
    {"upgrade_spell", Fill::TargetAndExtra},
    {"upgrade_pet_skill", Fill::TargetAndExtra},
    {"win_in_arena", Fill::Target},
    {"win_in_bossrush", Fill::Extra},
    {"clear_map", Fill::Extra},
    {"pvp_reach_group", Fill::Group},
    {"own_pet", Fill::Target},
    {"pet_level", Fill::TargetAndExtra},
}};

const Wording& wordingOf(GrowthTaskType type) {
    // One comparison catches both ends: 14 is past the table, and -1 turns into a huge unsigned
    // number. Both fall back to entry 0, which has no name and fills nothing.
    const auto index = static_cast<std::size_t>(type);
    return kWordings[index < kWordings.size() ? index : 0];
}

/// A newer server may set goals that this version has no text for.
std::string textOrKey(const std::string& key) {
    return LocalizedString::Instance()->getLocalStringOrKey(key);
}

std::string colorName(int color) {
    constexpr std::array kKeys = {"white", "green", "blue", "gold", "purple", "red"};
    // The server's number is checked before it is used as an index; outside 0 to 5 the colour is
    // left blank.
    return color >= 0 && color < std::ssize(kKeys) ? tr(kKeys[color]) : "";
}

}  // namespace

void GrowthTaskData::fromJson(const Json::Value& task) {
    id_ = JsonUtil::getInt(task, "task_id");
    // An unknown number is kept as it came, so every use as an index has to go through
    // `wordingOf`.
    type_ = static_cast<GrowthTaskType>(JsonUtil::getInt(task, "task_type"));
    target_ = JsonUtil::getInt(task, "total");
    extra_ = JsonUtil::getInt(task, "require_y");
    progress_ = JsonUtil::getInt(task, "progress");
    reward_ = JsonUtil::getInt(task, "reward");
    rewardZeus_ = JsonUtil::getInt(task, "reward_zeus");
    rewarded_ = JsonUtil::getBool(task, "rewarded");
}

std::string GrowthTaskData::getName() const {
    return textOrKey(HString::format("growth_task_%s", wordingOf(type_).name));
}

std::string GrowthTaskData::getDescribe() const {
    const auto& [name, fill] = wordingOf(type_);
    std::string pattern = textOrKey(HString::format("growth_task_describe_%s", name));

    // The pattern's placeholders must match the arguments in number, order and type. For type 2
    // with a total of 3 and an extra of 2 they are the number 3 and the text for `blue`.
    switch (fill) {
        case Fill::Target: return HString::format(pattern, target_);
        case Fill::Extra: return HString::format(pattern, extra_);
        case Fill::TargetAndExtra: return HString::format(pattern, target_, extra_);
        case Fill::TargetAndColor: return HString::format(pattern, target_, colorName(extra_));
        case Fill::Group:
            return HString::format(pattern, textOrKey(HString::format("cups_%d", extra_)));
        case Fill::Nothing: break;
    }
    return pattern;
}

}  // namespace vh
