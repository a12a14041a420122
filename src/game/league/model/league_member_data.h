#pragma once

#include <string>

#include "util/json_serializable.h"

namespace vh {

class ClassType;

/// One row of a league's member list.
class LeagueMemberData : public JsonSerializable {
public:
    enum class MemberType { Member = 0, Elder = 1, Leader = 2 };

    static std::string getTitleStr(MemberType title);

    void fromJson(const Json::Value& json) override;
    void setTitle(MemberType newTitle);

    /// The league that lists the member.
    int leagueId = -1;
    /// In that list, from 1.
    int position = -1;
    int change = 1;

    int playerId = -1;
    MemberType title = MemberType::Member;
    std::string titleText;
    std::string name;
    std::string country;
    int heroId = -1;
    /// Null for an unknown hero id.
    const ClassType* heroClass = nullptr;
    int heroLevel = -1;
    int medal = -1;

    // Populations, over the whole membership.
    int soldiersGiven = -1;
    int soldiersReceived = -1;
};

}  // namespace vh
