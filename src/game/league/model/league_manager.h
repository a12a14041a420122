#pragma once

#include <deque>
#include <memory>

#include "core/net/reply.h"
#include "game/league/model/league_data.h"
#include "util/weak_ptr.h"

namespace vh {

/// The player's own league, and those that the last searches found. The server decides every rule;
/// this mirrors what it says.
class LeagueManager : public Trackable {
public:
    using SearchedLeagues = std::deque<std::shared_ptr<LeagueData>>;

    static constexpr std::size_t kMaxSearchedLeagues = 20;

    /// The server's answer to whatever a player asks of a league that no longer counts him.
    static constexpr int kNotInLeague = 38;
    /// Posted by `reportPutOut`. Its one listener tells the player, if the game still had him in a
    /// league, and leaves it.
    static constexpr const char* kPutOutEvent = "league_put_out";

    static LeagueManager* getInstance();

    /// Reads the login reply's "league".
    void initFromJson(const Json::Value& json);
    void release();

    // The player's league

    /// Always the same object, which is refilled.
    LeagueData& getMyLeague() { return myLeague_; }
    int getMyLeagueId() const { return myLeague_.leagueId; }
    bool isInLeague() const { return getMyLeagueId() != LeagueData::kNoLeague; }

    LeagueData& getMyLeagueFromJson(const Json::Value& json, LeagueData::JsonSource source);
    void refreshRankAfterJoin(const Json::Value& reply);
    void leaveMyLeague();
    /// A reply has said `kNotInLeague`: what the player sees and the league he leaves follow from
    /// `kPutOutEvent`, so that every request answers it alike.
    void reportPutOut();

    /// Null unless the skill is learned.
    const LeagueSpellData* hasLeagueSpellByType(LeagueSpellType type) const;
    bool isSkillUpgrading(LeagueSpellType type) const;
    /// For the report of the leader's upgrade, which the camp's batch carries: the server's
    /// countdown begins as the report arrives, so the time for which a failed transfer held it back
    /// is added to the game's.
    ReplyCallback onUpgradeStartAnswered(LeagueSpellType type);
    /// Brings the map hero's limit of action points in line with the league's skill.
    void updateLeagueActionPoint();

    int getLeagueRank() const { return leagueRank_; }
    void setLeagueRank(int rank) { leagueRank_ = rank; }
    int getLeagueMedal() const { return leagueMedal_; }
    void setLeagueMedal(int medal) { leagueMedal_ = medal; }
    int getMemberMedalRank() const { return memberMedalRank_; }
    void setMemberMedalRank(int rank) { memberMedalRank_ = rank; }
    int getMemberDonateRank() const { return memberDonateRank_; }
    void setMemberDonateRank(int rank) { memberDonateRank_ = rank; }

    // Other leagues

    /// Newest first.
    const SearchedLeagues& getSearchedLeagues() const { return searchedLeagues_; }
    std::shared_ptr<LeagueData> addSearchedLeagueFromJson(const Json::Value& json);
    void resetSearchedLeagues() { searchedLeagues_.clear(); }

private:
    void readRanks(const Json::Value& json, const char* medalKey);

    SearchedLeagues searchedLeagues_;
    LeagueData myLeague_;

    int leagueRank_ = 0;
    int leagueMedal_ = 0;
    int memberMedalRank_ = 0;
    int memberDonateRank_ = 0;
};

/// Short for `*LeagueManager::getInstance()`.
inline LeagueManager& leagues() {
    return *LeagueManager::getInstance();
}

}  // namespace vh
