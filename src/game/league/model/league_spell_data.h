#pragma once

#include <string>

#include "game/league/model/league_spell_type.h"

namespace vh {

/// One league skill at its level, with its texts and what the next level takes.
struct LeagueSpellData {
    static constexpr int kTypeCount = 9;

    /// The skill's part of its text keys; empty for an unknown type.
    static std::string getTag(LeagueSpellType type);

    void setTypeAndLevel(LeagueSpellType newType, int newLevel);
    void reset() { *this = {}; }

    LeagueSpellType type{};
    /// 0 until it is learned.
    int level = 0;
    int maxLevel = 0;
    std::string name;
    std::string description;

    // Both are 0 at the highest level.
    int nextCost = 0;
    int nextUpgradeTime = 0;
};

/// A skill's upgrade in progress. The times are seconds, as of the reply that told of it.
struct LeagueSkillUpgradingData {
    LeagueSpellType type{};
    int level = 0;
    int totalTime = 0;
    int remainTime = 0;
};

}  // namespace vh
