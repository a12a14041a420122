/*
 * Mirrors the league war from the server's replies and answers what the player may do in it. Each
 * reply passes through parseChangeMap, which renews the state, the score and the countdown, and on
 * the war's map also the camps. When update has run the countdown down, it requests a new map, and
 * a successful reply is parsed and announced with kBoardChangedEvent. The camps decide whether the
 * player has joined, and the rules on leaving and attacking rest on that; the rosters are filled
 * separately by parseWarMembers.
 */
#include "game/league/model/league_war_data_manage.h"

#include <cstdlib>

#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/net/request.h"
#include "core/shared_map_manager.h"
#include "game/league/model/league_manager.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/data_manager.h"
#include "ui/notices/loading_layer.h"
#include "ui/notices/toast.h"

namespace vh {
namespace {

// A camp closes when either this limit or that of the stars is reached, as findAttackObstacle
// checks.
constexpr int kDefencesPerCamp = 2;
constexpr int kStarsPerCamp = 3;
/// A league that has signed up must keep this many.
constexpr int kSmallestWarLeague = 5;

bool isOnSide(int campId, bool opponent) {
    using War = LeagueWarDataManage;
    // The ranges are half open: own camps are 500 to 519, the opponent's 520 to 539, and any other
    // id is on neither side.
    const int first = opponent ? War::kFirstOpponentCamp : War::kFirstOwnCamp;
    return campId >= first && campId < first + War::kCampsPerSide;
}

void refillRoster(LeagueWarDataManage::Roster& roster, const Json::Value& members) {
    if (members.empty()) return;

    roster.clear();
    for (const Json::Value& member : members) {
        // Each refill makes new records, so a pointer taken from the roster earlier still holds
        // the former data and does not follow the update.
        auto record = std::make_shared<LeagueMapItemData>();
        // The size before the insertion is the place: the first member gets 0, the second 1.
        record->index = static_cast<int>(roster.size());
        LeagueWarDataManage::parseMapItemData(*record, member);
        roster.push_back(std::move(record));
    }
}

// For parts that a reply may leave out: without them the last known value stays.
void replaceUnlessNull(Json::Value& stored, const Json::Value& fresh) {
    if (!fresh.isNull()) stored = fresh;
}

}  // namespace

LeagueWarDataManage* LeagueWarDataManage::sharedManager() {
    static LeagueWarDataManage manager;
    return &manager;
}

std::string LeagueWarDataManage::getStateNameByState(LeagueWarState state) {
    switch (state) {
        case LeagueWarState::Idle: return tr("league_idle_state");
        case LeagueWarState::Apply: return tr("league_apply_state");
        case LeagueWarState::Prepare: return tr("league_prepare_state");
        case LeagueWarState::War: return tr("league_war_state");
    }
    return "none";
}

// Reading

void LeagueWarDataManage::fromJson(const Json::Value& document) {
    parseChangeMap(document);
    // Raised here and not in parseChangeMap, so the replies to "LBGetMap", which go straight
    // there, do not mark the war as new again.
    if (isMatched()) blackboard().putValue(kOpenOnceKey, true);
}

void LeagueWarDataManage::parseChangeMap(const Json::Value& document) {
    const Json::Value& battle = JsonUtil::member(document, "league_battle");

    state_ = LeagueWarState{JsonUtil::getInt(battle, "state")};
    // A time already past becomes 0, which update takes as no countdown, so such a reply does not
    // trigger another request.
    leftTime_ = std::max(JsonUtil::getInt(battle, "left_time"), 0);
    mapValid_ = JsonUtil::getBool(document, "is_map_valid");
    replaceUnlessNull(lastBattleStat_, JsonUtil::member(battle, "last_battle_stat"));
    parseOppLeagueData(battle);

    stars_ = JsonUtil::getInt(battle, "stars");
    oppStars_ = JsonUtil::getInt(battle, "opp_stars");
    playerFightCount_ = JsonUtil::getInt(battle, "player_fight_count");

    // On other maps the camps, the member counts and joined_ stay as they were, although the state
    // and score above have been renewed.
    if (MapHelper::isLeagueWarMap())
        parseLeagueWarMapItems(JsonUtil::member(document, "map_enemy"));
}

void LeagueWarDataManage::parseOppLeagueData(const Json::Value& battle) {
    const Json::Value& opponent = JsonUtil::member(battle, "opp_league");
    replaceUnlessNull(oppLeague_, opponent);

    // Emptied first, so that a skill missing from this reply does not linger from an earlier one.
    oppSkills_.clear();
    for (const Json::Value& skill : JsonUtil::elements(opponent, "skills")) {
        const auto pair = JsonUtil::AsVector<int>(skill);
        // Each entry is a type and a level: [2, 5] records Leadership at level 5. A shorter entry
        // is skipped, as there would be no second number to read.
        if (pair.size() >= 2) oppSkills_[LeagueSpellType{pair[0]}] = pair[1];
    }
}

void LeagueWarDataManage::parseLeagueWarMapItems(const Json::Value& table) {
    if (table.isNull()) return;

    // The map's own table is replaced along with the camps, so that both come from the same reply.
    MapData::instance().tables().mapEnemy = table;
    clearLeagueWarMapItems();

    for (const std::string& key : JsonUtil::memberNames(table)) {
        const int campId = std::atoi(key.c_str());
        // Stored before the member is looked at, so a camp that nobody holds is still found by its
        // id, with a player id of 0, and isLockedForThisCamp reports it as locked.
        const MemberPtr camp = camps_[campId] = std::make_shared<LeagueMapItemData>();

        const Json::Value& member = JsonUtil::at(table, key, "league_member");
        if (member.isNull()) continue;

        parseMapItemData(*camp, member);
        if (isOnSide(campId, false)) ++ownMemberCount_;
        if (isOnSide(campId, true)) ++oppMemberCount_;
        // The loop only ever sets this to true; clearLeagueWarMapItems has to reset it beforehand,
        // or a player who lost the camp would still count as joined.
        if (camp->playerId == player().getPlayerId()) joined_ = true;
    }
}

// Leaves the record's index alone, since the JSON is not asked for it; refillRoster sets it.
void LeagueWarDataManage::parseMapItemData(LeagueMapItemData& record, const Json::Value& member) {
    record.playerId = JsonUtil::getInt(member, "player_id");
    record.heroId = JsonUtil::getInt(member, "hero_id");
    record.name = JsonUtil::getString(member, "name");
    record.country = JsonUtil::getString(member, "country");
    record.medal = JsonUtil::getInt(member, "medal");
    record.level = JsonUtil::getInt(member, "level");
    record.title = JsonUtil::getInt(member, "title");
    record.attackDetails = JsonUtil::member(member, "defend_detail");
    record.formation = JsonUtil::member(member, "formation");

    // Two similar keys fill different parts: "defend_detail" went to attackDetails above, and
    // "defend" describes the attacks on this camp.
    const Json::Value& defence = JsonUtil::member(member, "defend");
    record.defenceStars = JsonUtil::getInt(defence, "star");
    record.defenceCount = JsonUtil::getInt(defence, "defend_count");
    record.defenceEnemyName = JsonUtil::getString(defence, "enemy_name");
    record.defenceRecordId = JsonUtil::getInt(defence, "record_id");
}

void LeagueWarDataManage::parseWarMembers(const Json::Value& data, bool opponent) {
    refillRoster(opponent ? oppRoster_ : ownRoster_, JsonUtil::elements(data, "members_battled"));
    // Reserves are kept for the player's own side only, so the opponent's "members_not_battled" is
    // not read.
    if (!opponent) refillRoster(ownReserves_, JsonUtil::elements(data, "members_not_battled"));
}

void LeagueWarDataManage::clearLeagueWarMapItems() {
    camps_.clear();
    ownMemberCount_ = oppMemberCount_ = 0;
    joined_ = false;
}

void LeagueWarDataManage::release() {
    state_ = LeagueWarState::Idle;
    // With no time left, update does nothing until a new reply starts a countdown.
    leftTime_ = 0;
    mapValid_ = false;
    stars_ = oppStars_ = playerFightCount_ = 0;
    lastBattleStat_ = oppLeague_ = Json::Value();
    oppSkills_.clear();

    for (Roster* roster : {&ownRoster_, &oppRoster_, &ownReserves_}) roster->clear();
    clearLeagueWarMapItems();
}

// The countdown

void LeagueWarDataManage::update(float dt) {
    // Makes the request below go out once per countdown: with 0.5 left and a dt of 1 the time is
    // clamped to 0 and the map is requested, and the next call returns here.
    if (leftTime_ <= 0) return;

    leftTime_ = std::max(leftTime_ - dt, 0.0);
    if (leftTime_ > 0) return;

    // The map counts as outdated until a reply says otherwise.
    mapValid_ = false;
    c2s_getNewMapInfomation(false);
}

void LeagueWarDataManage::c2s_getNewMapInfomation(bool showLoading) {
    // Without a known player or a league there is no war to ask about, so nothing is sent and no
    // overlay appears.
    if (player().getPlayerId() == -1 || !leagues().isInLeague()) return;

    const auto onReply = [this, showLoading](const Reply& reply) {
        // Otherwise an overlay that is up belongs to somebody else.
        if (showLoading) loading_layer::sharedManager()->hideLoading(true);
        s2c_getNewMapInfomation(reply);
    };
    Request("LBGetMap").tag("LBMembers").send({this, onReply});
    if (showLoading) showWaitOverlay();
}

void LeagueWarDataManage::s2c_getNewMapInfomation(const Reply& reply) {
    // A refusal keeps the last known war, and listeners are not told of a change.
    if (reply.code() != 0) return;

    parseChangeMap(reply["data"]);
    EventUtil::postEvent(kBoardChangedEvent);
}

// Rules

bool LeagueWarDataManage::canLeaveLeague() const {
    if (state_ == LeagueWarState::Apply) {
        // The limit is for those who remain: with 6 members one may go, with 5 nobody may.
        return leagues().getMyLeague().memberCount > kSmallestWarLeague;
    }
    // Once matched, only a player who holds a camp is kept in the league; the others may leave.
    return !(isMatched() && joined_);
}

LeagueWarDataManage::MemberPtr LeagueWarDataManage::getLeagueMapItemData(int campId) const {
    const auto camp = camps_.find(campId);
    return camp == camps_.end() ? nullptr : camp->second;
}

LeagueWarDataManage::Roster LeagueWarDataManage::getLeagueMapItemDatas(bool opponent) const {
    Roster side;
    for (const auto& [campId, camp] : camps_) {
        if (isOnSide(campId, opponent)) side.push_back(camp);
    }
    return side;
}

std::optional<int> LeagueWarDataManage::getOppSpellLevel(LeagueSpellType type) const {
    // The check comes first because at() throws for a skill that is not in the map.
    return hasLeagueSpellByType(type) ? std::optional(oppSkills_.at(type)) : std::nullopt;
}

bool LeagueWarDataManage::isLockedForThisCamp(int campId) const {
    const MemberPtr camp = getLeagueMapItemData(campId);
    // An id that the map lacks and a camp without a holder are treated alike.
    return !camp || camp->playerId <= 0;
}

bool LeagueWarDataManage::isCanBattle(int campId) const {
    const char* obstacle = findAttackObstacle(campId);
    if (obstacle) Toast::showWarning(tr(obstacle));
    return !obstacle;
}

// The first reason that applies is the one shown, so the order matters: during the preparation
// even a player without a camp is told of the preparation, and outside the war a player who has
// not joined hears that before anything about the day.
const char* LeagueWarDataManage::findAttackObstacle(int campId) const {
    if (state_ == LeagueWarState::Prepare) return "league_war_prepare";
    if (!joined_) return "league_war_notFighter";
    if (state_ != LeagueWarState::War) return "league_war_notFightingDay";
    if (playerFightCount_ >= kAttacksPerPlayer) return "league_war_notEnoughFightCount";

    const MemberPtr camp = getLeagueMapItemData(campId);
    // One attack with 2 stars leaves the camp open; a second attack or a third star closes it. An
    // unknown id gets the same reason as a closed camp.
    const bool isOpen =
        camp && camp->defenceCount < kDefencesPerCamp && camp->defenceStars < kStarsPerCamp;
    return isOpen ? nullptr : "league_war_notEnoughDefenceCount";
}

}  // namespace vh
