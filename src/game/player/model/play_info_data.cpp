/*
 * Holds the player's identity, currencies, rankings, finished tasks, timed buffs and advertising
 * boxes between logins. fromJson spreads the login reply over these fields and hands some parts to
 * other managers; after that, replies come in through readBalances and refreshRankByJson, and
 * update moves the timers on. The login writes currencies straight into the fields, while later
 * changes go through setters that also feed achievements and the count of spent zeus. The box
 * schedule runs on local hours but on the server's clock, and calcRefreshTime must set its two
 * times before a reset uses them.
 */
#include "game/player/model/play_info_data.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "core/event_util.h"
#include "core/login_state.h"
#include "core/my_protocal.h"
#include "core/net_params.h"
#include "core/services/google_play.h"
#include "core/services/parse_helper.h"
#include "engine/services/user_defaults.h"
#include "game/guide/model/achievement_manager.h"
#include "game/items/kinds/item_treasure.h"
#include "game/items/tables/item_configs.h"
#include "game/league/model/league_manager.h"
#include "game/map/model/healer_manager.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "game/social/model/mail/custom_chat_manager.h"
#include "game/social/model/salary_manager.h"
#include "ui/notices/event_notify_manager.h"
#include "util/hstring.h"
#include "util/time_util.h"

namespace vh {
namespace {

constexpr float kShortestSalaryWait = 1800;
constexpr int kTaskGroupCount = 3;

// The local hours at which the advertising boxes come back.
constexpr int kNoon = 12;
constexpr int kEvening = 20;

std::tm localTimeOf(std::time_t seconds) {
    std::tm fields{};
    // The reentrant call fills the caller's own struct, so two results can be held and compared,
    // as isAdsRefreshDue does.
    localtime_r(&seconds, &fields);
    return fields;
}

template <class Row>
std::vector<Row> readRows(const Json::Value& list) {
    std::vector<Row> rows;
    // Each row is created in place and parsed there; the finished vector replaces the caller's old
    // table as a whole.
    for (const Json::Value& row : JsonUtil::elements(list)) rows.emplace_back().fromJson(row);
    return rows;
}

}  // namespace

int StateBuff::getRemainTime() const {
    // With 600 seconds left at the start, 400 remain after 200. The result turns negative once the
    // buff has run out.
    return leftTime - (getServerTimeInSec() - startTime);
}

// The login

void PlayInfoData::fromJson(const Json::Value& info) {
    if (!info.isObject()) return;

    readIdentity(info);
    readHoldings(info);
    CustomChatManager::getInstance()->setEmail(JsonUtil::getString(info, "email"));
    readRankings(JsonUtil::member(info, "ranking"));
    readOffers(info);
    HealerManager::shareManager()->setFromJson(JsonUtil::member(info, "healer"));
    readBoxesAndBuffs(info);
    // This needs the creation time that readBoxesAndBuffs has just stored.
    syncAdsBoxData();

    // A new player's reward waits in the saved document until there is a hero to greet.
    LocalServer& saved = *LocalServer::Instance();
    // readOffers has set facebookReward_ by now, so a reward from the server leaves the saved one
    // waiting. The saved flag is cleared and uploaded as the reward is taken over, so that it is
    // not granted again.
    if (facebookReward_ == 0 && saved.getFacebookReward()) {
        saved.setFacebookReward(false);
        saved.upload(true);
        facebookReward_ = 1;
    }

    if (JsonUtil::has(info, "suit_fragments")) {
        player().getLengendpackData()->fromFragmentJson(info["suit_fragments"]);
    }
}

void PlayInfoData::readIdentity(const Json::Value& info) {
    LoginState::instance().setPlayerId(JsonUtil::getInt(info, NetParams::kPlayerId, getPlayerId()));

    // A country that is shown follows the device; a hidden one stays.
    playerCountry_ = JsonUtil::getString(info, NetParams::kCountry, playerCountry_);
    // The number before the underscore tells whether the country is shown: "1_US" reads as 1 and
    // is updated, "0_US" reads as 0 and is left alone. An empty country counts as shown.
    const bool shown = playerCountry_.empty() || std::atoi(playerCountry_.c_str()) != 0;
    const std::string here = "1_" + ParseHelper::getCountry();
    if (shown && playerCountry_ != here) {
        playerCountry_ = here;
        player().updatePlayerCountry(here);
    }

    engine::UserDefaults::instance().setInt("lastloginID", getPlayerId());
    signature_ = JsonUtil::getString(info, NetParams::kSignature);
}

void PlayInfoData::readHoldings(const Json::Value& info) {
    // A missing key keeps the current total. The fields are set directly, since setMoney and
    // setZeus would take the login's totals for gains or spending.
    money_ = JsonUtil::getInt(info, NetParams::kMoney, money_);
    moneyMax_ = JsonUtil::getInt(info, NetParams::kMoneyMax, moneyMax_);
    zeus_ = JsonUtil::getInt(info, NetParams::kZenus, zeus_);
    medal_ = JsonUtil::getInt(info, NetParams::kMedal, medal_);
    GooglePlay::reportLeaderBoardPerson(medal_);

    timeFromLastGain_ = JsonUtil::getFloat(info, NetParams::kSalaryLastTime, timeFromLastGain_);
    salaryDelta_ = JsonUtil::getInt(info, "salary_delta");
    maxPickUp_ = JsonUtil::getInt(info, "pickup_money");
    exMoneyMaxLv_ = JsonUtil::getInt(info, "money_max_lv");
    exPopuMaxLv_ = JsonUtil::getInt(info, "popu_max_lv");

    for (int group = 0; group < kTaskGroupCount; ++group) {
        const auto ids =
            JsonUtil::AsVector<int>(JsonUtil::member(info, HString::format("task%d", group)));
        // The set is replaced rather than merged, so tasks from an earlier login do not linger.
        finishedTasks_[group] = {ids.begin(), ids.end()};
    }
}

void PlayInfoData::readRankings(const Json::Value& ranking) {
    if (!ranking.isObject()) return;

    lastWeekRank_ = readRows<RankData>(ranking["top100"]);
    thisWeekRank_ = readRows<RankData>(ranking[NetParams::kSelf]);
    lastWeekLeagueRank_ = readRows<LeagueRankData>(ranking["league_top100"]);
    thisWeekLeagueRank_ = readRows<LeagueRankData>(ranking["league_self"]);
}

void PlayInfoData::readOffers(const Json::Value& info) {
    purchasedBefore_ = 1;
    firstPurchaseRemain_ = JsonUtil::getFloat(info, "product_for_once_remain");
    firstPurchaseItems_ =
        ItemTreasure::getTreasureItemsFromJson(JsonUtil::member(info, "product_for_once_items"));

    rated_ = JsonUtil::getBool(info, "rate_reward");
    facebookReward_ = JsonUtil::getInt(info, "facebook_reward");

    const Json::Value& share = JsonUtil::member(info, "share_speedup");
    shareSpeedupTime_ = JsonUtil::getInt(share, "time");
    isTodayShared_ = JsonUtil::getBool(share, "is_today_shared");
    isTodaySharedToAddPower_ = JsonUtil::getBool(info, "share_action_point");
}

void PlayInfoData::readBoxesAndBuffs(const Json::Value& info) {
    const Json::Value& boxes = JsonUtil::member(info, "adsbox");
    usedAdsBoxIds_ = JsonUtil::AsVector<int>(JsonUtil::member(boxes, "used_adsbox_ids"));
    adsBoxCreatedAt_ = JsonUtil::getInt(boxes, "created_at");

    // The reply carries the whole list, so the old buffs go first. addStateBuff then starts each
    // one's time from now.
    stateBuffs_.clear();
    for (const Json::Value& buff : JsonUtil::elements(info, "state_buff")) {
        addStateBuff({.buffId = JsonUtil::getInt(buff, "buff_id"),
                      .leftTime = JsonUtil::getInt(buff, "left_time"),
                      .doubled = JsonUtil::getInt(buff, "doubled")});
    }
}

void PlayInfoData::update(float dt) {
    // The state is read before the time is added, so the notice goes out once, when the wallet
    // becomes full, and not on every later update.
    const bool wasFull = SalaryManager::isWalletFull();
    timeFromLastGain_ += dt;
    firstPurchaseRemain_ = std::max(firstPurchaseRemain_ - dt, 0.0f);

    if (!wasFull && SalaryManager::isWalletFull()) {
        EventNotifyManager::getInstance()->notifyEvent(EventNotifyManager::NotifyType::SalaryFull,
                                                       "", -1, -1);
    }
}

void PlayInfoData::release() {
    *this = {};
    // The id lives in LoginState, so resetting this object does not reach it.
    LoginState::instance().setPlayerId(LoginState::kNoPlayer);
}

int PlayInfoData::getPlayerId() const {
    return LoginState::instance().getPlayerId();
}

// Currencies

void PlayInfoData::setMoney(int money) {
    AchievementManager::getInstance()->addValue(AchieveType::CoinsGained, money - money_);
    // A total above the capacity would be cut here even if it had not changed, which is why
    // Purse::store skips the call when the coins are the same.
    money_ = std::min(money, getMoneyMax());
}

int PlayInfoData::getMoneyMax() const {
    // The base capacity comes from the login, and the level of the extra capacity adds to it.
    return moneyMax_ + ItemConfigs::sharedConfigs().getExtraCoinCapacity(exMoneyMaxLv_);
}

void PlayInfoData::setZeus(int zeus) {
    // Only a fall counts as spending: from 100 to 70 adds 30. A rise leaves the count alone, and
    // Purse::store takes refunds off it separately.
    if (zeus < zeus_) {
        BasicData& own = *player().getOwnData();
        own.setConsumeAccumZenus(own.getConsumeAccumZenus() + zeus_ - zeus);
    }
    zeus_ = zeus;
}

void PlayInfoData::setMedal(int medal) {
    medal_ = medal;
    AchievementManager::getInstance()->setValue(AchieveType::Medals, medal);
}

int PlayInfoData::getSlotsCoin() const {
    return player().getBackpackData()->getSpecialUsedCount(item_id::kSlotCoin);
}

void PlayInfoData::setSlotsCoin(int count) {
    player().getBackpackData()->setItemCntWithTypeId(item_id::kSlotCoin, count);
}

// The balances go through the setters, so a lower zeus total in a reply counts as spent. Without
// the key the current total is passed, and no zeus is counted.
void PlayInfoData::readBalances(const Json::Value& reply) {
    setMoney(JsonUtil::getInt(reply, "player_money", money_));
    setZeus(JsonUtil::getInt(reply, "player_zeus", zeus_));
}

bool PlayInfoData::canGainSalary() const {
    return timeFromLastGain_ > kShortestSalaryWait;
}

// Rankings

void PlayInfoData::refreshRankByJson(const Json::Value& reply, RankKind kind) {
    player().setRankRefreshRemain(JsonUtil::getFloat(reply, "rank_refresh_remain"));

    const Json::Value& rows = JsonUtil::member(reply, "ranking");
    switch (kind) {
        case RankKind::LastWeek:
            lastWeekRank_ = readRows<RankData>(rows);
            lastWeekRankQueried_ = true;
            break;
        case RankKind::ThisWeek:
            takeRankStage(JsonUtil::getInt(reply, "stage"));
            setMedal(JsonUtil::getInt(reply, "self_medal"));
            thisWeekRank_ = readRows<RankData>(rows);
            break;
        case RankKind::LastWeekLeague:
            lastWeekLeagueRank_ = readRows<LeagueRankData>(rows);
            lastWeekLeagueRankQueried_ = true;
            break;
        case RankKind::ThisWeekLeague:
            thisWeekLeagueRank_ = readRows<LeagueRankData>(rows);
            // getLeagueRank searches the table just stored, so the rows must be replaced first.
            // When the league is not among them, its known rank stays.
            if (const int rank = getLeagueRank(); rank != -1) leagues().setLeagueRank(rank);
            break;
    }
}

void PlayInfoData::takeRankStage(int stage) {
    // Both exchanges run on every call, so the first stage is stored silently. Stages 2, 3, 3 post
    // a single event, at the first 3.
    const bool isFirst = std::exchange(isFirstFlashRankStage_, false);
    const bool changed = std::exchange(rankStage_, stage) != stage;
    if (changed && !isFirst) EventUtil::postEvent(MyProtocal::MsgRankStageChangedEvent);
}

int PlayInfoData::getRank() const {
    const auto row = std::ranges::find(thisWeekRank_, getPlayerId(), &RankData::getPlayerID);
    return row == thisWeekRank_.end() ? -1 : row->getRank();
}

int PlayInfoData::getLeagueRank() const {
    const int leagueId = leagues().getMyLeagueId();
    // Ids below 1 mean that the player has no league, so there is no row to look for.
    if (leagueId < 1) return -1;

    const auto row = std::ranges::find(thisWeekLeagueRank_, leagueId, &LeagueRankData::getLeagueId);
    return row == thisWeekLeagueRank_.end() ? -1 : row->getRank();
}

// Tasks and buffs

bool PlayInfoData::isTaskFinished(int group, int id) const {
    // find leaves the map unchanged for an unknown group, which then simply has no finished tasks.
    const auto tasks = finishedTasks_.find(group);
    return tasks != finishedTasks_.end() && tasks->second.contains(id);
}

void PlayInfoData::finishOneTask(int group, int id) {
    // insert reports whether the id is new, so finishing a task twice counts once towards the
    // achievement.
    if (!finishedTasks_[group].insert(id).second) return;

    AchievementManager::getInstance()->addValue(AchieveType::TasksFinished, 1);
}

void PlayInfoData::addStateBuff(StateBuff buff) {
    // Any start time from the caller is overwritten, because leftTime counts from the moment the
    // buff is added.
    buff.startTime = getServerTimeInSec();
    stateBuffs_.push_back(buff);
}

float PlayInfoData::getExpRateForStateBuff() const {
    // The first available experience buff decides the rate; several do not multiply. It gives 1.5,
    // or 2.5 when doubled, and without one the rate is 1.
    for (const StateBuff& buff : stateBuffs_) {
        if (buff.buffId == StateBuff::kMoreExp && buff.isBuffAvaliable()) {
            return buff.doubled == 1 ? 2.5f : 1.5f;
        }
    }
    return 1;
}

// The advertising boxes

void PlayInfoData::pushAdsBox() {
    // Boxes are used up in order, so after boxes 1 and 2 the next id is 3.
    usedAdsBoxIds_.push_back(static_cast<int>(usedAdsBoxIds_.size()) + 1);
}

void PlayInfoData::resetAdsBoxData() {
    usedAdsBoxIds_.clear();
    // The boxes are dated to the refresh hour, not to now. A reset at 13:00 is dated 12:00, so
    // noon does not count as passed again and the next one is due at 20:00.
    adsBoxCreatedAt_ = lastRefreshTime_;
}

int PlayInfoData::timeBetween(int h1, int m1, int s1, int h2, int m2, int s2) {
    // The result is signed: from 14:30:00 to 12:00:00 it is -9000 seconds, which lets todayAt name
    // hours that have already gone by.
    return (h2 - h1) * kSecondsPerHour + (m2 - m1) * kSecondsPerMinute + s2 - s1;
}

void PlayInfoData::calcRefreshTime() {
    const int now = getServerTimeInSec();
    const std::tm local = localTimeOf(now);
    const auto todayAt = [&](int hour) {
        return now + timeBetween(local.tm_hour, local.tm_min, local.tm_sec, hour, 0, 0);
    };

    // At 09:00 the last refresh was yesterday at 20:00 and the next is today at 12:00. Noon and
    // 20:00 themselves already belong to the later span.
    if (local.tm_hour < kNoon) {
        lastRefreshTime_ = todayAt(kEvening) - kSecondsPerDay;
        nextRefreshTime_ = todayAt(kNoon);
    } else if (local.tm_hour < kEvening) {
        lastRefreshTime_ = todayAt(kNoon);
        nextRefreshTime_ = todayAt(kEvening);
    } else {
        lastRefreshTime_ = todayAt(kEvening);
        nextRefreshTime_ = todayAt(kNoon) + kSecondsPerDay;
    }
}

bool PlayInfoData::isAdsRefreshDue() const {
    const std::tm now = localTimeOf(getServerTimeInSec());
    const std::tm then = localTimeOf(adsBoxCreatedAt_);

    if (now.tm_yday == then.tm_yday) {
        // Boxes dated 11:00 are due at 13:00, as noon lies between; those dated 12:00 wait until
        // 20:00.
        const auto passed = [&](int hour) { return then.tm_hour < hour && now.tm_hour >= hour; };
        return passed(kNoon) || passed(kEvening);
    }
    // Boxes dated 20:00 yesterday last through the morning and are due from noon.
    return std::abs(now.tm_yday - then.tm_yday) > 1 || now.tm_hour >= kNoon;
}

void PlayInfoData::syncAdsBoxData() {
    // Both branches depend on this: the reset uses the last refresh time, and the delay is counted
    // up to the next one.
    calcRefreshTime();
    if (isAdsRefreshDue()) {
        resetAdsBoxData();
        player().c2s_syncAdsBoxData(lastRefreshTime_);
    } else {
        player().delayResetAdsBoxData(getAdsRedmainToRefreshTime());
    }
}

int PlayInfoData::getAdsRedmainToRefreshTime() const {
    return nextRefreshTime_ - getServerTimeInSec();
}

}  // namespace vh
