/*
 * Fills ranking rows from JSON. Both `fromJson` methods leave the row untouched unless the value
 * is an object, then read the shared columns through `readStanding` and their own columns after
 * it.
 */
#include "game/player/model/rank_data.h"

#include "config/class_type.h"

namespace vh {

void RankRow::readStanding(const Json::Value& row) {
    change_ = JsonUtil::getInt(row, "state");
    rank_ = JsonUtil::getInt(row, "index");
    name_ = JsonUtil::getString(row, "name");
    country_ = JsonUtil::getString(row, "country");
    medal_ = JsonUtil::getInt(row, "medal");
}

void RankData::fromJson(const Json::Value& row) {
    if (!row.isObject()) return;

    readStanding(row);
    playerID_ = JsonUtil::getInt(row, "player_id");
    level_ = JsonUtil::getInt(row, "level");
    league_ = JsonUtil::getString(row, "league_name");
    heroID_ = JsonUtil::getInt(row, "hero_id");

    const std::vector<const ClassType*> races = ClassType::getHeroClassTypeArray();
    // The id is an index into the hero types: with four types, 0 to 3 are known, while -1 or 4
    // gives `hero_orc_none`. `heroID_` keeps the number as read.
    const bool known = heroID_ >= 0 && heroID_ < std::ssize(races);
    heroType_ = known ? races[heroID_] : ClassType::hero_orc_none;
}

void LeagueRankData::fromJson(const Json::Value& row) {
    if (!row.isObject()) return;

    readStanding(row);
    leagueId_ = JsonUtil::getInt(row, "league_id");
    member_ = JsonUtil::getInt(row, "count");
    banner_ = JsonUtil::getInt(row, "logo");
    // Passing the current capacity as the fallback keeps it when "count_max" is missing.
    capacity_ = JsonUtil::getInt(row, "count_max", capacity_);
}

}  // namespace vh
