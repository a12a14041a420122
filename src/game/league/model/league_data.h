#pragma once

#include <string>
#include <vector>

#include "game/league/model/league_member_data.h"
#include "game/league/model/league_spell_data.h"

namespace vh {

/// One league, as far as the reply that filled it tells. Every read replaces the members and the
/// skills, so a row copies its record or looks it up by id.
class LeagueData : public JsonSerializable {
public:
    using MemberType = LeagueMemberData::MemberType;

    /// Which reply is being read; they differ in shape.
    enum class JsonSource { None = 0, Login = 1, Create = 2, Join = 3, View = 4, Search = 5 };

    static constexpr int kNoLeague = -1;
    static constexpr int kBaseCapacity = 50;

    void fromJson(const Json::Value& json) override { fromJson(json, JsonSource::None); }
    void fromJson(const Json::Value& json, JsonSource source);
    /// Forgets the league, but not what only the login tells about the player's part in it.
    void reset();

    /// -1 when no member leads.
    int getLeaderPlayerId() const;
    MemberType getMemberTitle(int playerId) const;
    void setMemberTitle(int playerId, MemberType title);

    /// Null before the skills have been read, and for an unknown type.
    const LeagueSpellData* findSpell(LeagueSpellType type) const;
    /// 0 for a skill that is not learned.
    int getLeagueSpellValue(LeagueSpellType type) const;
    void setTypeAndLevel(LeagueSpellType type, int spellLevel);
    void spellUpgradeFinish(LeagueSpellType type);

    int leagueId = kNoLeague;
    std::string name;
    std::string leaderName;
    std::string notice;
    int banner = 0;
    int medal = 0;
    /// Whether joining takes the leader's approval.
    int needAdmit = 1;

    int memberCount = 0;
    int capacity = 0;
    std::vector<LeagueMemberData> members;

    /// What there is to spend on skills and in the shop.
    int contribution = 0;
    /// In the order of their types.
    std::vector<LeagueSpellData> skills;
    std::vector<LeagueSkillUpgradingData> skillUpgrades;

    // From the login only.
    MemberType ownTitle = MemberType::Member;
    // The player's day, which the login tells in a league or outside one, and the replies about
    // his own league too.
    int coinContributed = 0;
    bool canBoostSkill = true;

    // From a search only.
    int rank = 0;
    int rankChange = 0;
    int level = 0;

private:
    void readLogin(const Json::Value& json);
    void readDayMarks(const Json::Value& json);
    void readDetails(const Json::Value& json);
    void readSearchRow(const Json::Value& json);
    void readCommon(const Json::Value& json, const char* nameKey);
    void readSkills(const Json::Value& json);
};

}  // namespace vh
