#pragma once

#include <map>

#include "game/league/model/league_spell_type.h"

namespace Json {
class Value;
}

namespace vh {

/// One level of a league skill.
struct LeagueSpellLevelCfg {
    /// The contribution that reaching this level takes.
    int cost = 0;
    int value = 0;
    int icon = 0;
    int upgradeTime = 0;
};

/// The league's tables: what donations are worth, and what its skills cost and give.
class LeagueConfig {
public:
    static LeagueConfig* getInstance();

    void loadConfig(const Json::Value& document);

    /// All zeros for what is not configured.
    LeagueSpellLevelCfg getSpellCfg(LeagueSpellType type, int level) const;
    int getLevelCount(LeagueSpellType type) const;

    // The daily speed-up of a skill's upgrade, by hero level: its price, the contribution that it
    // earns, and the seconds that it saves.
    int getConsumeSilverSpeedUp(int level) const { return silverSpeedUp_.price(level); }
    int getConsumeZeusSpeedUp(int level) const { return zeusSpeedUp_.price(level); }
    int getContributionConsumeSilverSpeedUp(int level) const;
    int getContributionConsumeZeusSpeedUp(int level) const;
    int getTimeConsumeSilverSpeedUp(int level) const { return silverSpeedUp_.seconds(level); }
    int getTimeConsumeZeusSpeedUp(int level) const { return zeusSpeedUp_.seconds(level); }

    int shopRefreshPrice = 0;
    int shopRefreshPriceAdd = 0;

    float silverToContribution = 0;
    float zeusToContribution = 0;
    // Donations are made in steps of these.
    int silverBase = 0;
    int zeusBase = 0;
    /// The coins that a member may donate in a day, before the skill that raises it.
    int contributionLimitBase = 0;

private:
    struct SpeedUp {
        static SpeedUp fromJson(const Json::Value& json);

        int price(int level) const { return base + level * levelStep; }
        int contribution(int level, float rate) const;
        int seconds(int level) const;

        int base = 0;
        int levelStep = 0;
        float perSecond = 0;
    };

    void loadSkills(const Json::Value& skills);

    std::map<LeagueSpellType, std::map<int, LeagueSpellLevelCfg>> skills_;
    SpeedUp silverSpeedUp_;
    SpeedUp zeusSpeedUp_;
};

}  // namespace vh
