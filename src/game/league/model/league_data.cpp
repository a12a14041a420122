/*
 * Turns replies of several shapes into one league record and answers questions about its members
 * and skills. Each read starts from a reset record, then the source picks the reader. Login and
 * detail replies share the readers for the day marks and the skills, while a search row brings its
 * own capacity and rank instead. The league id has to be read before the skills, because skill
 * values count as 0 without a league. Those values come from LeagueConfig, which must be loaded
 * before a reply is read for the capacity to include its bonus.
 */
#include "game/league/model/league_data.h"

#include <algorithm>

#include "game/items/tables/item_configs.h"
#include "game/league/model/league_config.h"
#include "util/log.h"

namespace vh {
namespace {

// Several callers pass the field's present value as the fallback, so a key that the reply leaves
// out keeps what was known before.
int readInt(const Json::Value& json, const char* key, int fallback = 0) {
    return JsonUtil::GetWithDefault(json, key, fallback);
}

/// The last of the league ranking's bands that reaches down to this rank, counted from 1.
int levelOfRank(int rank) {
    const std::vector<MedalSalaryConfig>& bands = ItemConfigs::sharedConfigs().leagueSalaries;

    int level = 1;
    // Runs through all bands without stopping, so a later match replaces an earlier one, and a
    // last rank of 0 matches any rank. With last ranks 0, 10 and 3, rank 5 matches the first two
    // and gives level 2, while rank 2 matches all three and gives 3. No match, or an empty table,
    // gives 1.
    for (int index = 0; index < std::ssize(bands); ++index) {
        const int last = bands[index].getMaxRank();
        if (last == 0 || last >= rank) level = index + 1;
    }
    return level;
}

}  // namespace

void LeagueData::fromJson(const Json::Value& json, JsonSource source) {
    logInfo("league: %s", JsonUtil::toFastString(json).c_str());
    // The readers append members, skills and upgrades and count members upwards, so without this a
    // second read would add to the first.
    reset();

    switch (source) {
        case JsonSource::Login: return readLogin(json);
        case JsonSource::Create:
        case JsonSource::Join:
        case JsonSource::View: return readDetails(JsonUtil::member(json, "league"));
        case JsonSource::Search: return readSearchRow(json);
        case JsonSource::None: return;
    }
}

// The day marks are left alone on purpose of readDayMarks, which falls back on them when a reply
// is silent.
void LeagueData::reset() {
    leagueId = kNoLeague;
    name.clear();
    leaderName.clear();
    banner = memberCount = capacity = medal = 0;
    members.clear();
    skills.clear();
    skillUpgrades.clear();
}

// The login calls the league's name "league_name" and the other replies "name", hence the key as a
// parameter.
void LeagueData::readCommon(const Json::Value& json, const char* nameKey) {
    leagueId = readInt(json, "league_id", kNoLeague);
    name = JsonUtil::GetWithDefault(json, nameKey, "");
    banner = readInt(json, "logo");
    medal = readInt(json, "medal");
    needAdmit = readInt(json, "need_admit", needAdmit);
}

void LeagueData::readLogin(const Json::Value& json) {
    readCommon(json, "league_name");
    notice = JsonUtil::GetWithDefault(json, "notice", "");
    leaderName = JsonUtil::GetWithDefault(JsonUtil::member(json, "cmdr"), "name", "");
    memberCount = readInt(json, "member_count");

    ownTitle = MemberType{readInt(json, "title")};
    readDayMarks(json);
    readSkills(json);
}

void LeagueData::readDayMarks(const Json::Value& json) {
    // The player keeps his day in and out of leagues, and a reply that tells it is the latest word.
    coinContributed = readInt(json, "contribute_silver", coinContributed);
    // The flag serves as its own fallback by way of int: true becomes 1, which reads back as true
    // when the key is missing.
    canBoostSkill = readInt(json, "can_boost_skill", canBoostSkill) != 0;
}

void LeagueData::readDetails(const Json::Value& json) {
    readCommon(json, "name");
    notice = JsonUtil::GetWithDefault(json, "notice", "");
    readDayMarks(json);

    // Positions follow the order of the reply and start at 1. reset has set memberCount to 0, so
    // ten rows get positions 1 to 10 and leave a count of 10.
    for (const Json::Value& row : JsonUtil::elements(json, "member")) {
        // The reference holds only until the next emplace_back, which may move the vector's
        // storage.
        LeagueMemberData& member = members.emplace_back();
        member.fromJson(row);
        member.leagueId = leagueId;
        member.position = ++memberCount;
        if (member.title == MemberType::Leader) leaderName = member.name;
    }
    readSkills(json);
}

void LeagueData::readSearchRow(const Json::Value& json) {
    readCommon(json, "name");
    memberCount = readInt(json, "count");
    // Search rows do not go through readSkills, so the capacity is taken from the row itself.
    capacity = readInt(json, "count_max", kBaseCapacity);
    rank = readInt(json, "rank", -1);
    rankChange = readInt(json, "state");
    level = levelOfRank(rank);
}

void LeagueData::readSkills(const Json::Value& json) {
    contribution = readInt(json, "contribution");

    // The levels come as an array, or as an object when some types are left out.
    const Json::Value& levels = JsonUtil::member(json, "skill");
    // Adds an entry for each type in either shape, so unlearned skills are present too. Type 3 is
    // read from index 3 of an array or from the member "3" of an object.
    for (int type = 0; type < LeagueSpellData::kTypeCount; ++type) {
        const Json::Value& learned = levels.isArray()
                                         ? JsonUtil::element(levels, type)
                                         : JsonUtil::member(levels, std::to_string(type));
        skills.emplace_back().setTypeAndLevel(LeagueSpellType{type}, JsonUtil::asInt(learned));
    }
    // Has to follow the loop, as the bonus is looked up in the skills just added. A bonus of 10
    // makes room for 60.
    capacity = kBaseCapacity + getLeagueSpellValue(LeagueSpellType::MemberCount);

    for (const Json::Value& upgrade : JsonUtil::elements(json, "skill_upgrading")) {
        skillUpgrades.push_back({.type = LeagueSpellType{readInt(upgrade, "type")},
                                 .level = readInt(upgrade, "level"),
                                 .totalTime = readInt(upgrade, "total_cd"),
                                 .remainTime = readInt(upgrade, "remain")});
    }
}

int LeagueData::getLeaderPlayerId() const {
    const auto leader = std::ranges::find(members, MemberType::Leader, &LeagueMemberData::title);
    return leader == members.end() ? -1 : leader->playerId;
}

// A player who is not in the list counts as an ordinary member, so the result does not prove
// membership.
LeagueData::MemberType LeagueData::getMemberTitle(int playerId) const {
    const auto member = std::ranges::find(members, playerId, &LeagueMemberData::playerId);
    return member == members.end() ? MemberType::Member : member->title;
}

void LeagueData::setMemberTitle(int playerId, MemberType title) {
    for (LeagueMemberData& member : members) {
        if (member.playerId != playerId) continue;

        // Changes this member alone: a former leader keeps his title until another call changes
        // it.
        member.setTitle(title);
        if (title == MemberType::Leader) {
            leaderName = member.name;
            return;
        }
    }
}

const LeagueSpellData* LeagueData::findSpell(LeagueSpellType type) const {
    const auto skill = std::ranges::find(skills, type, &LeagueSpellData::type);
    return skill == skills.end() ? nullptr : &*skill;
}

// The record stores the level and the value is looked up on each call, so a newly loaded
// configuration takes effect at once.
int LeagueData::getLeagueSpellValue(LeagueSpellType type) const {
    const LeagueSpellData* skill = findSpell(type);
    if (leagueId < 1 || !skill || skill->level < 1) return 0;

    return LeagueConfig::getInstance()->getSpellCfg(type, skill->level).value;
}

// Does nothing outside a league or for a type without an entry; it changes entries and never adds
// one.
void LeagueData::setTypeAndLevel(LeagueSpellType type, int spellLevel) {
    const auto skill = std::ranges::find(skills, type, &LeagueSpellData::type);
    if (leagueId >= 1 && skill != skills.end()) skill->setTypeAndLevel(type, spellLevel);
}

void LeagueData::spellUpgradeFinish(LeagueSpellType type) {
    // The number of entries removed is also the number of levels gained. At level 3 with one
    // upgrade running, the skill goes to 4; a second report of the same finish removes nothing and
    // leaves it at 4.
    const auto finished = std::erase_if(
        skillUpgrades, [&](const LeagueSkillUpgradingData& each) { return each.type == type; });

    if (const LeagueSpellData* skill = findSpell(type)) {
        setTypeAndLevel(type, skill->level + static_cast<int>(finished));
    }
}

}  // namespace vh
