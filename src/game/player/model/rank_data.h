/*
 * Holds the rows of the player and league rankings. `RankRow` keeps the columns both share and
 * reads them in `readStanding`, which the `fromJson` of each derived class calls before reading
 * its own. The setters allow a row to be built without JSON.
 */
#pragma once

#include <string>

#include "util/json_serializable.h"

namespace vh {

class ClassType;

/// What the rows of the players' and of the leagues' rankings have in common.
class RankRow : public JsonSerializable {
public:
    /// Places gained since the last settlement; negative when they were lost.
    using RankChange = int;

    RankChange getChange() const { return change_; }
    void setChange(RankChange change) { change_ = change; }
    int getRank() const { return rank_; }
    void setRank(int rank) { rank_ = rank; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getCountry() const { return country_; }
    void setCountry(std::string country) { country_ = std::move(country); }
    int getMedal() const { return medal_; }
    void setMedal(int medal) { medal_ = medal; }

protected:
    // Doesn't check the type of `row`; the derived `fromJson` methods make sure it is an object
    // first. It replaces all five shared fields.
    void readStanding(const Json::Value& row);

private:
    RankChange change_ = 0;
    int rank_ = 0;
    std::string name_;
    std::string country_;
    int medal_ = 0;
};

/// One player in a ranking.
class RankData : public RankRow {
public:
    // Gives the row a placeholder name until `setName` or `readStanding` replaces it.
    RankData() { setName("NAME"); }

    void fromJson(const Json::Value& row) override;

    int getPlayerID() const { return playerID_; }
    void setPlayerID(int id) { playerID_ = id; }
    int getLevel() const { return level_; }
    void setLevel(int level) { level_ = level; }
    const std::string& getLeague() const { return league_; }
    void setLeague(std::string name) { league_ = std::move(name); }
    const ClassType* getHeroType() const { return heroType_; }
    // Leaves `heroID_` alone, just as `setHeroID` leaves the type alone. Only `fromJson` derives
    // one from the other, so code setting them by hand must keep them in step.
    void setHeroType(const ClassType* type) { heroType_ = type; }
    int getHeroID() const { return heroID_; }
    void setHeroID(int id) { heroID_ = id; }

private:
    int playerID_ = 0;
    int level_ = 1;
    std::string league_;
    // Not owned. Null until `fromJson` reads an object or `setHeroType` is called, so check it on
    // a row that was only default-constructed.
    const ClassType* heroType_ = nullptr;
    int heroID_ = -1;
};

/// One league in a ranking.
class LeagueRankData : public RankRow {
public:
    void fromJson(const Json::Value& row) override;

    int getLeagueId() const { return leagueId_; }
    void setLeagueId(int id) { leagueId_ = id; }
    int getMember() const { return member_; }
    void setMember(int count) { member_ = count; }
    int getBanner() const { return banner_; }
    void setBanner(int banner) { banner_ = banner; }
    int getCapacity() const { return capacity_; }
    void setCapacity(int capacity) { capacity_ = capacity; }

private:
    int leagueId_ = -1;
    int member_ = 0;
    int banner_ = 0;
    // Also the capacity of a fresh row whose JSON has no "count_max".
    int capacity_ = 50;
};

}  // namespace vh
