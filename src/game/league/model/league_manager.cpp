/*
 * Holds the player's own league, his ranks and a short list of search results. Replies about his
 * league pass through getMyLeagueFromJson, which refills the record and then hands the results on
 * to the chat, Google Play and the hero on the map. The ranks are not part of that record and are
 * read by separate calls. Since the hero's bonus is derived from the league's skills, it is set
 * again after the record is read or reset.
 */
#include "game/league/model/league_manager.h"

#include <algorithm>
#include <cmath>

#include "core/event_util.h"
#include "core/services/google_play.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_hero_data.h"
#include "game/social/model/chat/chat_management.h"

namespace vh {

using JsonSource = LeagueData::JsonSource;

LeagueManager* LeagueManager::getInstance() {
    static LeagueManager manager;
    return &manager;
}

void LeagueManager::initFromJson(const Json::Value& json) {
    getMyLeagueFromJson(json, JsonSource::Login);
    readRanks(json, "league_medal");
}

void LeagueManager::release() {
    resetSearchedLeagues();

    // Not `reset`, which keeps this player's title and donations: the next may be another's.
    myLeague_ = {};
    leagueRank_ = leagueMedal_ = memberMedalRank_ = memberDonateRank_ = 0;
}

LeagueData& LeagueManager::getMyLeagueFromJson(const Json::Value& json, JsonSource source) {
    myLeague_.fromJson(json, source);
    // Comes after the read, so the chat finds the new league already in place.
    if (source != JsonSource::Login) chat().onMyLeagueChanged();

    GooglePlay::reportLeaderBoardLeague(myLeague_.medal);
    updateLeagueActionPoint();
    return myLeague_;
}

// A join reply nests the ranks under "league" and names the medals "medal", whereas the login has
// them at the top level as "league_medal".
void LeagueManager::refreshRankAfterJoin(const Json::Value& reply) {
    readRanks(JsonUtil::member(reply, "league"), "medal");
}

void LeagueManager::readRanks(const Json::Value& json, const char* medalKey) {
    leagueRank_ = JsonUtil::GetWithDefault(json, "league_rank", 0);
    leagueMedal_ = JsonUtil::GetWithDefault(json, medalKey, 0);
    memberMedalRank_ = JsonUtil::GetWithDefault(json, "member_medal_rank", 0);
    memberDonateRank_ = JsonUtil::GetWithDefault(json, "member_donate_rank", 0);
}

void LeagueManager::leaveMyLeague() {
    // Only the league is forgotten here: the player stays the same, so his donations of the day
    // must outlast it.
    myLeague_.reset();
    leagueRank_ = leagueMedal_ = memberMedalRank_ = memberDonateRank_ = 0;
    // With the league id reset the skill value is 0, so this call takes the old league's bonus
    // from the hero.
    updateLeagueActionPoint();
    chat().onMyLeagueChanged();
}

// Only posts the event; the league record stays until something else resets it.
void LeagueManager::reportPutOut() {
    EventUtil::postEvent(kPutOutEvent);
}

// The record also has entries at level 0 for skills not yet learned, so finding one is not enough.
const LeagueSpellData* LeagueManager::hasLeagueSpellByType(LeagueSpellType type) const {
    const LeagueSpellData* skill = myLeague_.findSpell(type);
    return skill && skill->level > 0 ? skill : nullptr;
}

bool LeagueManager::isSkillUpgrading(LeagueSpellType type) const {
    return std::ranges::count(myLeague_.skillUpgrades, type, &LeagueSkillUpgradingData::type) > 0;
}

// The type is captured by value because the callback runs after this call has returned. The
// upgrade is searched for at that time, so a list that was replaced meanwhile does no harm, and a
// type no longer in it changes nothing.
ReplyCallback LeagueManager::onUpgradeStartAnswered(LeagueSpellType type) {
    return {this, [this, type](const Reply& reply) {
                // Rounded up to whole seconds: 2.3 kept seconds count as 3, so 60 remaining become
                // 63.
                const int late = static_cast<int>(std::ceil(reply.delivery().keptSeconds));
                for (LeagueSkillUpgradingData& upgrade : myLeague_.skillUpgrades) {
                    if (upgrade.type == type) upgrade.remainTime += late;
                }
            }};
}

void LeagueManager::updateLeagueActionPoint() {
    // Without a hero on the map nothing is stored for later; the bonus is worked out afresh at the
    // next call.
    if (const auto& hero = MapData::instance().getHeroData()) {
        hero->setLeagueBonus(myLeague_.getLeagueSpellValue(LeagueSpellType::ActionPoint));
    }
}

std::shared_ptr<LeagueData> LeagueManager::addSearchedLeagueFromJson(const Json::Value& json) {
    auto league = std::make_shared<LeagueData>();
    league->fromJson(json, JsonSource::Search);

    // The newest result goes to the front, so the one dropped over the limit is the oldest. A
    // caller that still holds it keeps it alive.
    searchedLeagues_.push_front(league);
    if (searchedLeagues_.size() > kMaxSearchedLeagues) searchedLeagues_.pop_back();
    return league;
}

}  // namespace vh
