/*
 * Turns a member's JSON into one row of the member list and a rank into its localized text. The
 * row's rank goes through setTitle, which sets the number and the text together, while getTitleStr
 * gives the text without a row.
 */
#include "game/league/model/league_member_data.h"

#include "assets/strings/localized_string.h"
#include "game/player/model/hero_data.h"

namespace vh {
namespace {

using MemberType = LeagueMemberData::MemberType;

const char* titleKey(MemberType title) {
    switch (title) {
        case MemberType::Member: return "league_member";
        case MemberType::Elder: return "league_elder";
        case MemberType::Leader: return "league_leader";
    }
    // Reached by a number outside the enum, since fromJson converts the integer it reads without a
    // range check.
    return nullptr;
}

}  // namespace

std::string LeagueMemberData::getTitleStr(MemberType title) {
    if (const char* key = titleKey(title)) return tr(key);
    return "positon";
}

void LeagueMemberData::fromJson(const Json::Value& json) {
    playerId = JsonUtil::GetWithDefault(json, "player_id", -1);
    setTitle(MemberType{JsonUtil::GetWithDefault(json, "title", 0)});
    name = JsonUtil::GetWithDefault(json, "name", "Empty");
    // The present value is the default here, so a reply without a country keeps the one already
    // known, while the other fields fall back to fixed values.
    country = JsonUtil::GetWithDefault(json, "country", country);

    heroId = JsonUtil::GetWithDefault(json, "hero_id", 0);
    heroClass = findHeroClass(heroId);
    heroLevel = JsonUtil::GetWithDefault(json, "level", 0);

    medal = JsonUtil::GetWithDefault(json, "medal", 0);
    change = JsonUtil::GetWithDefault(json, "change", 1);
    soldiersGiven = JsonUtil::GetWithDefault(json, "soldier_out_total", 0);
    soldiersReceived = JsonUtil::GetWithDefault(json, "soldier_in_total", 0);
}

void LeagueMemberData::setTitle(MemberType newTitle) {
    title = newTitle;
    if (const char* key = titleKey(title)) titleText = tr(key);
}

}  // namespace vh
