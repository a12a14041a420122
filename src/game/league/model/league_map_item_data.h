#pragma once

#include <json/value.h>

#include <string>

namespace vh {

/// A member who fights in a league war, and that member's camp on the war's map.
struct LeagueMapItemData {
    /// 0 or less for a camp that nobody holds.
    int playerId = 0;
    int heroId = 0;
    std::string name = "none";
    std::string country;
    int medal = 0;
    int level = 0;
    int title = 0;
    /// The place in the roster, from 0.
    int index = 0;

    /// The member's two attacks, each {"enemy_name", "star"}.
    Json::Value attackDetails;

    Json::Value formation;
    /// The stars that the other league has taken from the camp, and in how many attacks.
    int defenceStars = 0;
    int defenceCount = 0;
    // Of the last of those.
    std::string defenceEnemyName;
    int defenceRecordId = 0;
};

}  // namespace vh
