/*
 * Reads the "league" section of a configuration document into public values and private tables,
 * from which the getters answer. Until loadConfig has run, the values and tables are zero or
 * empty. It may run again: the skills are then rebuilt from nothing, while the speed-ups keep
 * their earlier figures if the new document has no such section. Prices grow linearly with the
 * level, and a speed-up's contribution and seconds are both worked out from its price.
 */
#include "game/league/model/league_config.h"

#include <cmath>
#include <cstdlib>

#include "util/json_util.h"

namespace vh {
namespace {

constexpr double kDefaultRate = 10;
// Keeps a rate like 0.21 from being stored a little short, which would cost a point when floored.
constexpr double kRateMargin = 0.000001;

// Treats a configured 0 like a missing value, so that a donation step does not end up as 0.
int unlessZero(int value, int replacement) {
    return value != 0 ? value : replacement;
}

}  // namespace

LeagueConfig* LeagueConfig::getInstance() {
    static LeagueConfig config;
    return &config;
}

void LeagueConfig::loadConfig(const Json::Value& document) {
    const Json::Value& league = JsonUtil::member(document, "league");

    // The margin is added while the rate is still a double, before the conversion to float rounds
    // it.
    silverToContribution = static_cast<float>(
        JsonUtil::getDouble(league, "silver2contribution", kDefaultRate) + kRateMargin);
    zeusToContribution = JsonUtil::getFloat(league, "zeus2contribution", kDefaultRate);
    silverBase = unlessZero(JsonUtil::getInt(league, "silver_base"), 1000);
    zeusBase = unlessZero(JsonUtil::getInt(league, "zeus_base", 11), 10);
    contributionLimitBase = JsonUtil::getInt(league, "contribution_limit_base", 50000);

    shopRefreshPrice = JsonUtil::getInt(league, "shop_refresh_price");
    shopRefreshPriceAdd = JsonUtil::getInt(league, "shop_refresh_price_add");

    if (JsonUtil::has(league, "speed_up")) {
        silverSpeedUp_ = SpeedUp::fromJson(JsonUtil::at(league, "speed_up", "use_silver"));
        zeusSpeedUp_ = SpeedUp::fromJson(JsonUtil::at(league, "speed_up", "use_zeus"));
    }
    loadSkills(JsonUtil::member(league, "skill"));
}

void LeagueConfig::loadSkills(const Json::Value& skills) {
    // An update may drop a skill: the table is the file's alone.
    skills_.clear();
    // Types and levels are the member names of JSON objects, so they arrive as text and atoi turns
    // them into numbers.
    for (const std::string& type : JsonUtil::memberNames(skills)) {
        auto& table = skills_[static_cast<LeagueSpellType>(std::atoi(type.c_str()))];
        // Two names can give the same number, as "3" and "03" do. Clearing makes the later one
        // replace the earlier table instead of mixing with it.
        table.clear();

        const Json::Value& levels = JsonUtil::at(skills, type, "level");
        for (const std::string& level : JsonUtil::memberNames(levels)) {
            const Json::Value& row = levels[level];
            table[std::atoi(level.c_str())] = {.cost = JsonUtil::getInt(row, "c"),
                                               .value = JsonUtil::getInt(row, "v"),
                                               .icon = JsonUtil::getInt(row, "icon"),
                                               .upgradeTime = JsonUtil::getInt(row, "cd")};
        }
    }
}

// Returns a copy, which stays valid when a later load clears the tables.
LeagueSpellLevelCfg LeagueConfig::getSpellCfg(LeagueSpellType type, int level) const {
    const auto table = skills_.find(type);
    if (table == skills_.end() || !table->second.contains(level)) return {};
    return table->second.at(level);
}

// Counts the configured rows, which is the highest level only if the levels run from 1 without
// gaps: rows 1, 2 and 4 give 3.
int LeagueConfig::getLevelCount(LeagueSpellType type) const {
    const auto table = skills_.find(type);
    return table == skills_.end() ? 0 : static_cast<int>(table->second.size());
}

int LeagueConfig::getContributionConsumeSilverSpeedUp(int level) const {
    return silverSpeedUp_.contribution(level, silverToContribution);
}

int LeagueConfig::getContributionConsumeZeusSpeedUp(int level) const {
    return zeusSpeedUp_.contribution(level, zeusToContribution);
}

LeagueConfig::SpeedUp LeagueConfig::SpeedUp::fromJson(const Json::Value& json) {
    return {.base = JsonUtil::getInt(json, "base"),
            .levelStep = JsonUtil::getInt(json, "level_step"),
            .perSecond = JsonUtil::getFloat(json, "per_second")};
}

int LeagueConfig::SpeedUp::contribution(int level, float rate) const {
    return static_cast<int>(std::floor(static_cast<float>(price(level)) * rate));
}

// perSecond is the price of one second saved: 160 at 0.5 per second saves 320 seconds. The test
// for 0 avoids a division by zero and also covers a table that was never loaded.
int LeagueConfig::SpeedUp::seconds(int level) const {
    if (perSecond == 0) return 0;
    return static_cast<int>(std::floor(static_cast<float>(price(level)) / perSecond));
}

}  // namespace vh
