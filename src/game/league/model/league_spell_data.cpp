/*
 * Derives everything that is shown of a league skill from its type and level. The limit, the price
 * of the next level and the value in the description come from LeagueConfig, and the tag links the
 * type to its text keys.
 */
#include "game/league/model/league_spell_data.h"

#include <algorithm>

#include "assets/strings/localized_string.h"
#include "game/league/model/league_config.h"
#include "util/hstring.h"

namespace vh {

std::string LeagueSpellData::getTag(LeagueSpellType type) {
    constexpr const char* kTags[kTypeCount] = {
        "member_count", "donate_popu",      "leadership",
        "action_point", "recruit_boost",    "donate_promotion",
        "league_store", "attack_promotion", "vitality_promotion"};

    const int index = static_cast<int>(type);
    return index >= 0 && index < kTypeCount ? kTags[index] : "";
}

void LeagueSpellData::setTypeAndLevel(LeagueSpellType newType, int newLevel) {
    const LeagueConfig& config = *LeagueConfig::getInstance();
    type = newType;
    level = newLevel;
    maxLevel = config.getLevelCount(type);

    // At level 3 of 5 the cost and time are those of level 4, while the description uses the value
    // of level 3. At the top there is no further row to ask for, so an empty one stands in.
    const auto next =
        level >= maxLevel ? LeagueSpellLevelCfg{} : config.getSpellCfg(type, level + 1);
    nextCost = next.cost;
    nextUpgradeTime = next.upgradeTime;

    // One that is not learned yet tells what its first level will give.
    const int value = config.getSpellCfg(type, std::max(level, 1)).value;
    name = tr("league_spell_name_" + getTag(type));
    description = HString::format(tr("league_spell_des_" + getTag(type)), value);
}

}  // namespace vh
