// The model's life: creation, login, every frame, logout.

#include "game/player/model/data_manager.h"

#include <cstdlib>

#include "assets/loading/resource_loader.h"
#include "assets/strings/localized_string.h"
#include "core/login_state.h"
#include "core/net/asynch_manager.h"
#include "core/realtime/pvp_connector.h"
#include "core/services/parse_helper.h"
#include "engine/base/scheduler.h"
#include "engine/services/user_defaults.h"
#include "engine/text/rich_font_registry.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/camp/model/recruiting_manager.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/guide/model/missions/map_task_manager.h"
#include "game/guide/model/tasks/daily_task_manager.h"
#include "game/guide/model/tasks/growth_task_manager.h"
#include "game/heroes/model/identify_manager.h"
#include "game/items/tables/item_table.h"
#include "game/league/model/donate_soldier_manager.h"
#include "game/league/model/league_manager.h"
#include "game/map/model/healer_manager.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_local_data.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/local_server.h"
#include "game/shop/model/activities/activities_manager.h"
#include "game/shop/model/gift_packs/limited_sales_manager.h"
#include "game/shop/model/store/provider_helper.h"
#include "game/social/model/chat/chat_management.h"
#include "game/social/model/friends/friends_data.h"
#include "game/social/model/mail/war_report_manager.h"
#include "game/social/model/server_notify_manager.h"
#include "ui/notices/event_notify_manager.h"
#include "ui/style.h"
#include "util/log.h"
#include "util/time_util.h"

namespace vh {

using engine::UserDefaults;

namespace {

// Seconds east of UTC, so eight hours, used when the login reply has no usable "timezone" number.
constexpr int kDefaultTimeZone = 8 * kSecondsPerHour;
constexpr float kBackFrontSeconds = 5;
// The game's own wait, set the moment a share is sent. At the next login the reply's
// "share_replay_cd" replaces whatever is left of it.
constexpr float kShareReplaySeconds = 20;
// resetGiftPetWhenPurchase() fills the map with the indices 0 to 7 from this count, and
// enableGiftPetWhenPurchase() ignores an index that has no entry.
constexpr int kPetProductCount = 8;

// The spelling is part of the data stored on the device. Changing it would start the count again
// at 0 for everybody who already has one.
constexpr const char* kLaunchCountKey = "lunch_count";
constexpr int kLaunchesPerPopUp = 4;

// Registers nine names, each size in each style, all from the same font file. ccFontSmall with
// "_border", for example, is the bordered font of size 20, while the empty suffix leaves
// ccFontSmall itself as the plain one. Text that uses a name depends on these exact suffixes.
void registerRichTextFonts(const std::string& file) {
    using engine::FontStyle;
    constexpr std::pair<const char*, float> kSizes[] = {
        {ccFontSmall, 20}, {ccFontNormal, 24}, {ccFontLarge, 28}};
    constexpr std::pair<const char*, FontStyle> kStyles[] = {{"", FontStyle::Plain},
                                                             {"_strength", FontStyle::Strengthened},
                                                             {"_border", FontStyle::Bordered}};

    for (const auto& [suffix, style] : kStyles) {
        for (const auto& [alias, size] : kSizes) {
            engine::RichFontRegistry::instance().registerFont(
                std::string(alias) + suffix, {.file = file, .size = size, .style = style});
        }
    }
}

}  // namespace

// The constructor runs inside the first call, so nothing that it calls may come back here:
// entering the initialisation of a local static again from within itself is undefined behaviour.
DataManager* DataManager::SharedManager() {
    static DataManager* const manager = new DataManager;  // Outlives all that ask it at exit.
    return manager;
}

// Scheduling here means that update() runs from construction on, before the first login and
// between logins too. Whatever it ticks must therefore cope with an empty model.
DataManager::DataManager() : ownData_(std::make_unique<BasicData>()) {
    resetGiftPetWhenPurchase();
    initLanguageCode();
    engine::Scheduler::get().scheduleUpdate(this);
}

// Defined here and not in the header, because the unique_ptr needs the complete BasicData to
// delete it and the header only declares that class.
DataManager::~DataManager() = default;

// A language chosen in the settings wins over the device's. Without one, a device code such as
// "zh-Hans" gives "cn" and any other gives "en". The code is set before the fonts are registered,
// since the font file is picked by reading it back.
void DataManager::initLanguageCode() {
    const std::string chosen = UserDefaults::instance().getString("setting_language");
    const bool chineseDevice = ParseHelper::getLanguage().starts_with("zh");
    setLanguageCode(!chosen.empty() ? chosen : chineseDevice ? "cn" : "en");

    registerRichTextFonts(getLanguageCode() == "cn" ? "simhei.ttf" : ccFontName);
}

// Logging in and out

void DataManager::initiate(const Json::Value& reply) {
    // Takes the server clock as it stands, so setServerTime() has to have run for this login
    // before the reply is handed in. The analytics below send this value as "llt".
    setLoginTime(getServerTime());
    ownData_->fromJson(reply);
    ItemTable::SharedManager().loadUsedItem();

    readServerSettings(reply);
    readCountdowns(reply);
    DailyTaskManager::getInstance()->fromJson(JsonUtil::member(reply, "daily_task"));
    GrowthTaskManager::getInstance()->fromJson(JsonUtil::member(reply, "common_task"));
    joinRealtimeLink();
    countLaunch();
    MapTaskManager::getInstance()->refreshServerData(reply);

    const auto boostPercent =
        static_cast<float>(getLeagueSpellValue(LeagueSpellType::RecruitBoost));
    // Turns a percentage into a factor: 20 gives 1.2, and 0 gives 1, the neutral value that
    // releaseData() puts back.
    leagueRecuitBoost_ = 1 + boostPercent / 100;
    readOffers(reply);
    reportToAnalytics();

    WarReportManager::getInstance()->postQueryMail();
    LimitedSalesManager::getInstance()->setFightFailCount(
        LocalServer::Instance()->getFightFailCount());
    HealerManager::shareManager()->commitTodayHealerPoint();
    ActivitiesManager::getInstance()->init();
    getFriendData()->questFrienContactInfo();
}

// A field that the reply leaves out keeps its present value, because each read passes the member
// itself as the fallback. For the two flags the bool goes in as 0 or 1, and only a result above 0
// turns them on.
void DataManager::readServerSettings(const Json::Value& reply) {
    const Json::Value& zone = JsonUtil::member(reply, "timezone");
    // The zone may arrive as text or as a number: "28800" and 28800 both mean eight hours. The
    // default covers only the second branch, as text that is no number becomes 0 through atoi.
    timeZone_ =
        zone.isString() ? std::atoi(zone.asCString()) : JsonUtil::asInt(zone, kDefaultTimeZone);
    logInfo("timezone:%s", std::to_string(timeZone_).c_str());

    hasLeagueWar_ = JsonUtil::getInt(reply, "has_league_war", hasLeagueWar_) > 0;
    hasMine_ = JsonUtil::getInt(reply, "has_mine", hasMine_) > 0;

    const Json::Value& server = JsonUtil::member(reply, "pvp_server");
    pvpServerHost = JsonUtil::getString(server, "host", pvpServerHost);
    pvpServerPort = JsonUtil::getInt(server, "port", pvpServerPort);
}

// Most countdowns fall back to what they hold, which is 0 after releaseData(), so a missing field
// means that nothing is running. The invisibility is the exception in its source: it comes from
// the map's local data and not from the reply.
void DataManager::readCountdowns(const Json::Value& reply) {
    if (JsonUtil::has(reply, "protected_time")) {
        // Total and remainder start equal, so that the remainder can be measured against the
        // total. Both stay untouched when the field is missing.
        protectTotal = protectRemain = JsonUtil::getFloat(reply, "protected_time");
    }
    expDoubleRemain = JsonUtil::getFloat(reply, "exp_double_cd", expDoubleRemain);

    const Json::Value& boss = JsonUtil::member(reply, "pvp_summon_boss");
    summonBossFid = JsonUtil::getInt(boss, "fid", summonBossFid);
    summonBossRemain = JsonUtil::getFloat(boss, "remain", summonBossRemain);

    const int invisibleSeconds = MapData::instance().getLocalData().getInvisibleCd();
    // A negative value means that the time is already over, so -30 becomes 0.
    invisibleRemain = static_cast<float>(std::max(invisibleSeconds, 0));
    recruitBoostRemain = JsonUtil::getFloat(reply, "recruit_boost_cd", recruitBoostRemain);
    rankRefreshRemain_ = JsonUtil::getFloat(reply, "rank_refresh_remain", rankRefreshRemain_);
    // The server's wait after a shared replay outlasts the login.
    shareReplayCooldown_ = JsonUtil::getFloat(reply, "share_replay_cd");
    // Shares of an earlier login are no longer waited for. A count left above 0 would keep
    // canShareReplay() false and the cooldown frozen until answers came that may never come.
    unansweredShares_ = 0;
    shareAwayUnanswered_.clear();
}

void DataManager::readOffers(const Json::Value& reply) {
    if (JsonUtil::has(reply, "month_card")) {
        // Unlike the flag below, which falls back to shown, the remaining time is replaced only if
        // the reply has a "month_card".
        seasonPurchaseRemain_ = JsonUtil::asInt(JsonUtil::at(reply, "month_card", "remaim_time"));
    }
    monthCardShow_ = JsonUtil::getInt(reply, "month_card_show", 1) > 0;

    const Json::Value& promotion = JsonUtil::member(reply, "promotion");
    for (const std::string& product : JsonUtil::memberNames(promotion)) {
        // The member names are product ids as text and the values are percent off: {"12": 30}
        // stores 30 under 12, and getSales(12) then returns 0.7. Entries are added to the map,
        // which releaseData() empties.
        sales_[std::atoi(product.c_str())] = JsonUtil::getInt(promotion, product);
    }

    // Counts on the Zeus packs having consecutive indices from 0, since the loop ends at the first
    // index that is not one. It can only switch a gift off, so the map must already have been set
    // to true by resetGiftPetWhenPurchase().
    for (ProductIndex index = 0; product::isZeusPack(index); ++index) {
        const std::string id = ProviderHelper::getMainStoreHelper()->productId(index);
        if (JsonUtil::has(JsonUtil::member(reply, "purchased_product"), id)) {
            giftPetWhenPurchase_[index] = false;
        }
    }

    const auto used = JsonUtil::AsVector<int>(JsonUtil::member(reply, "first_buy_silver"));
    // The set is replaced as a whole, so nothing of an earlier account stays in it. Repeated ids
    // collapse: [3, 3, 5] leaves 3 and 5, and isFirstBuyCoinUsedZeus(3) is then false.
    firstBuyCoinUsed_ = {used.begin(), used.end()};
}

void DataManager::joinRealtimeLink() {
    PvPconnector& connector = *PvPconnector::SharedManager();
    // The two listeners are the same objects that releaseSocialLife() resets at logout, after it
    // has taken the client down.
    connector.addListener(&chat());
    connector.addListener(ServerNotifyManager::SharedManager());
    connector.setConnectNow({&chat(), &ChatManagement::connectNow});
}

// Runs once for each login reply, so logging in again without restarting the game counts too,
// whatever the account. The test uses the count before this login: the first reads 0, which the
// extra check excludes because 0 % 4 is also 0, and the fifth reads 4 and arms the pop-up.
void DataManager::countLaunch() {
    const int launches = UserDefaults::instance().getInt(kLaunchCountKey);
    sholdShowLoginPop_ = launches != 0 && launches % kLaunchesPerPopUp == 0;
    UserDefaults::instance().setInt(kLaunchCountKey, launches + 1);
}

void DataManager::reportToAnalytics() const {
    ParseHelper::putParseString("lang", getLanguageCode());
    ParseHelper::putParseLong("llt", getLoginTime());
    ParseHelper::putParseInt("level", getLevel());
    ParseHelper::putParseInt("purchased", getZeus());
    ParseHelper::putParseInt("map_id", MapHelper::fightingID);
    ParseHelper::putParseInt("hero_id", getHeroId());
    ParseHelper::putParseInt("player_id", getPlayerId());
    ParseHelper::putParseInt("alliance_id", leagues().getMyLeagueId());
    ParseHelper::putParseString("country", ParseHelper::getCountry());
    // Comes last, after all the values above have been put.
    ParseHelper::saveInBackground();
}

void DataManager::releaseData() {
    gameCenterSignedIn = false;
    // The developer's offline fight ends with the login that follows it.
    standaloneMode = false;
    // The object is emptied and not replaced, because screens hold on to the pointers that the
    // getters hand out.
    ownData_->release();
    RecruitingManager::getInstance()->clearData();
    IdentifyManager::getInstance()->release();
    AsynchManager::Instance()->release();
    releaseSocialLife();
    ResourceLoader::sharedLoader()->removeResource("map", MapHelper::currentMapPath());
    MapData::instance().cleanMsg();
    UnitLevelManager::getInstance()->release();
    MineDataManage::sharedManager()->clearData();
    DailyTaskManager::getInstance()->release();
    GrowthTaskManager::getInstance()->release();
    EventNotifyManager::getInstance()->release();
    LimitedSalesManager::getInstance()->reset();
    ActivitiesManager::getInstance()->reset();

    leagueRecuitBoost_ = 1;
    sales_.clear();
    resetGiftPetWhenPurchase();

    // A login reply leaves out what the account does not have, and it may be another account's.
    tickCountdowns(std::numeric_limits<float>::infinity());
    // The call above takes infinity from each running countdown, which the clamp turns into 0. The
    // fields from here on are not in its list and have to be cleared one by one.
    protectTotal = 0;
    summonBossFid = 0;
    seasonPurchaseRemain_ = 0;
    bindList.clear();
    // resetAdsBoxData() arms this timer again each time it runs, so without this line it would go
    // on firing and sending requests after the logout.
    engine::Scheduler::get().unschedule(this, kAdsBoxTimer);
}

void DataManager::releaseSocialLife() {
    // The link goes first, so that nothing of this login arrives after the rest is cleared.
    PvPconnector::SharedManager()->destoryClient();
    PvPconnector::SharedManager()->releaseData();
    chat().reset();
    ServerNotifyManager::SharedManager()->reset();

    WarReportManager::getInstance()->release();
    DonateSoldierManager::getInstance()->release();
    leagues().release();
}

// Every frame

void DataManager::update(float dt) {
    pollPlatformLogins();
    // May end slightly below 0, which getBackFrontState() reads as over just like 0.
    if (getBackFrontState()) backFrontLeft_ -= dt;

    RecruitingManager::getInstance()->update(dt);
    IdentifyManager::getInstance()->update(dt);
    AsynchManager::Instance()->update(dt);
    WarReportManager::getInstance()->update(dt);
    DonateSoldierManager::getInstance()->update(dt);
    chat().update(dt);
    ServerNotifyManager::SharedManager()->update(dt);
    MapTaskManager::getInstance()->update(dt);
    UnitLevelManager::getInstance()->update(dt);
    ownData_->update(dt);
    MineDataManage::sharedManager()->update(dt);

    LoginState::instance().update(dt);
    // The server's wait after a share runs from its arrival, which a failing network, retried,
    // may put off for longer than the wait itself: the game's runs from the answer. Time away
    // counts from the share's arrival (`appEnterForeground`).
    const float shareWait = shareReplayCooldown_;
    // Ticks the share's wait along with the others. The line below puts the saved value back while
    // an answer is outstanding, so a wait of 20 is still 20 when it comes.
    tickCountdowns(dt);
    if (unansweredShares_ > 0) shareReplayCooldown_ = shareWait;

    EventNotifyManager::getInstance()->update(dt);
    ActivitiesManager::getInstance()->update(dt);
}

// The one list of countdowns, used by each frame, by the return from the background and by the
// logout. A new countdown added here is ticked, caught up and cleared with the rest. Steps larger
// than the remainder stop at 0: 3 seconds left and a step of 5 give 0.
void DataManager::tickCountdowns(float dt) {
    for (float* remain : {&protectRemain, &rankRefreshRemain_, &expDoubleRemain, &summonBossRemain,
                          &invisibleRemain, &recruitBoostRemain, &shareReplayCooldown_}) {
        if (*remain > 0) *remain = std::max(*remain - dt, 0.0f);
    }
}

// The login and the clock

const std::string& DataManager::getLanguageCode() const {
    return LocalizedString::Instance()->getLanguageCode();
}

void DataManager::setLanguageCode(std::string code) {
    LocalizedString::Instance()->setLanguageCode(std::move(code));
}

const std::string& DataManager::getSessionID() const {
    return LoginState::instance().getSessionID();
}

void DataManager::setSessionID(std::string token) {
    LoginState::instance().setSessionID(std::move(token));
}

int DataManager::getServerTime() const {
    return getServerTimeInSec();
}

void DataManager::setServerTime(int seconds) {
    LoginState::instance().setServerTime(seconds);
}

int DataManager::getOrginTime() const {
    return LoginState::instance().getOrginTime();
}

int DataManager::getLoginTime() const {
    return getLoginTimeInSec();
}

void DataManager::setLoginTime(int seconds) {
    LoginState::instance().setLoginTime(seconds);
}

// With a server time of 100000 and a zone of 28800, the sum 128800 lies 42400 seconds into its
// day, which leaves 44000. At midnight exactly the result is a full 86400 and not 0. The sum is
// made in 64 bits, as a late time plus the zone could overflow an int.
int DataManager::getTodayRemainTime() const {
    return kSecondsPerDay -
           static_cast<int>((int64_t{getServerTime()} + timeZone_) % kSecondsPerDay);
}

// Counts whole days since 1 January 1970 in the server's zone, then shifts them by that day's own
// index. Four days later gives (4 + 3) % 7 = 0, a Monday. The zone is added as in
// getTodayRemainTime(), so the index changes when that one starts over.
int DataManager::getDayIndexOfWeek() const {
    constexpr int kDayOfTheEpoch = 3;  // A Thursday.
    const int64_t days = (int64_t{getServerTime()} + timeZone_) / kSecondsPerDay;
    return static_cast<int>((days + kDayOfTheEpoch) % 7);
}

void DataManager::setBackFrontState() {
    backFrontLeft_ = kBackFrontSeconds;
}

void DataManager::appEnterForeground(int elapsedSeconds) {
    // A device clock that was set back can make the time away zero or negative, and a negative
    // step would lengthen the countdowns.
    if (elapsedSeconds <= 0) return;

    // The server's clocks ran on meanwhile: the salary, the offers' and activities' ends, the
    // free trial at the smithy, the boss map's sections and the league war's phase.
    const auto seconds = static_cast<float>(elapsedSeconds);
    const float shareWait = shareReplayCooldown_;
    tickCountdowns(seconds);
    // An unanswered share's wait runs once the answer says whether the share reached the server
    // before the time away or after it.
    if (unansweredShares_ > 0) {
        shareReplayCooldown_ = shareWait;
        shareAwayUnanswered_.hold(seconds);
    }
    // The whole absence arrives as one step, perhaps of hours, so these two update() methods must
    // not assume a frame's length.
    ownData_->update(seconds);
    ActivitiesManager::getInstance()->update(seconds);
}

void DataManager::setBecomeActive() {
    LoginState::instance().setBecomeActive();
}

// Both grow by the same amount, which keeps the time already used: 3600 total with 600 left has
// used 3000, and after adding 1800 it is 5400 with 2400 left.
void DataManager::addProtectTime(float seconds) {
    protectTotal += seconds;
    protectRemain += seconds;
}

// Each call must be matched by one onReplayShared(), since canShareReplay() stays false until the
// count is back at 0 and the wait has run out.
void DataManager::resetShareReplayTime() {
    shareReplayCooldown_ = kShareReplaySeconds;
    ++unansweredShares_;
}

void DataManager::onReplayShared(const Reply& reply) {
    // Stops at 0, because the answer to a share from before the last login can arrive after
    // readCountdowns() has reset the count.
    unansweredShares_ = std::max(unansweredShares_ - 1, 0);
    // Takes off the part of the time away that counts for this answer. If 8 seconds count against
    // a frozen wait of 20, then 12 remain.
    shareReplayCooldown_ =
        std::max(shareReplayCooldown_ - shareAwayUnanswered_.counted(reply), 0.0f);
    // A member put out of his league while the box stood open: the share reached nobody.
    if (reply.code() == LeagueManager::kNotInLeague && leagues().isInLeague()) {
        // The membership check above leaves out a player whom the model already has outside a
        // league.
        leagues().reportPutOut();
    }
}

// Offers

float DataManager::getSales(int productId) const {
    // No entry means the full price, a factor of 1. Otherwise 30 percent off gives 0.7 and 100
    // gives 0; the cast keeps the division from dropping the fraction.
    const auto sale = sales_.find(productId);
    return sale == sales_.end() ? 1 : (100 - static_cast<float>(sale->second)) / 100;
}

// Looks the index up without creating an entry. An unknown index gives false and stays unknown to
// enableGiftPetWhenPurchase().
bool DataManager::shouldGiftPetWhenPurchase(int productIndex) const {
    const auto entry = giftPetWhenPurchase_.find(productIndex);
    return entry != giftPetWhenPurchase_.end() && entry->second;
}

void DataManager::enableGiftPetWhenPurchase(int productIndex, bool enabled) {
    if (!giftPetWhenPurchase_.contains(productIndex)) return;

    giftPetWhenPurchase_[productIndex] = enabled;
    // Set even if the value was the same before. The login and the reset write the map directly
    // and do not raise this flag.
    giftPetChanged = true;
}

void DataManager::resetGiftPetWhenPurchase() {
    for (int index = 0; index < kPetProductCount; ++index) giftPetWhenPurchase_[index] = true;
}

// Asking also clears the flag, so only the first call after a login can return true. Call it only
// where the pop-up can really be shown.
bool DataManager::sholdShowLoginPop() {
    return std::exchange(sholdShowLoginPop_, false);
}

}  // namespace vh
