#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/net/time_away_unanswered.h"
#include "game/league/model/league_spell_type.h"
#include "game/player/model/hero_data.h"
#include "util/weak_ptr.h"

namespace vh {

class ArmyData;
class BackPackData;
class BasicData;
class CampLeveConfig;
class EquipPackData;
class FriendsData;
class IdentifyPackData;
class InventoryData;
class ItemBase;
class ItemEquip;
class JiaoDouData;
class LastPvpInfoData;
class LengendPackData;
class PlayInfoData;
class Reply;
class SpellPackData;
class UnitOpenConfig;
class WorldBossData;

/// The root of the player model: every screen reaches the player's state through it. It is filled
/// from the login reply, ticks the model once a frame, and answers what takes several parts to
/// know. The parts that it hands out are never null and stay the same objects from login to login.
class DataManager : public Trackable {
public:
    static DataManager* SharedManager();

    /// Fills the model from the reply to "AccountLogin" or "CreateHero". The configuration must be
    /// loaded.
    void initiate(const Json::Value& reply);
    /// Logs out.
    void releaseData();
    void update(float dt);

    // The parts

    BasicData* getOwnData() const { return ownData_.get(); }
    HeroData* getHeroData() const;
    ArmyData* getArmyData() const;
    PlayInfoData* getPlayInfoData() const;
    InventoryData* getInventoryData() const;
    BackPackData* getBackpackData() const;
    EquipPackData* getEquippackData() const;
    IdentifyPackData* getIdentifypackData() const;
    LengendPackData* getLengendpackData() const;
    SpellPackData* getSpellData() const;
    WorldBossData* getWorldBossData() const;
    JiaoDouData* getJiaoDouData() const;
    LastPvpInfoData* getPvpInfoData() const;
    FriendsData* getFriendData() const;

    // The hero

    /// Null while there is no hero.
    const ClassType* getHeroType() const;
    int getHeroId() const;
    int getXp() const;
    int getLevel() const;
    static constexpr int getMaxLevel() { return 50; }
    const std::string& getUserName() const;
    HeroData::InCampStatus getInCampStatus() const;
    void setInCampStatus(HeroData::InCampStatus status);
    int getLeadPower() const;

    int getPopulation() const;
    int getPopulationMax() const;
    int getPopulationLeft() const { return getPopulationMax() - getPopulation(); }
    /// How the population is used, as fight results report it.
    Json::Value getPopuSelfNowJo() const;

    /// Null for a level that is not configured.
    const CampLeveConfig* getCampConfigByLevel(int level) const;
    /// The first troop class that this level unlocks, or null.
    const UnitOpenConfig* getOpenUnitByLevel(int level) const;

    // The account

    int getPlayerId() const;
    const std::string& getPlayerCountry() const;
    int getCoin() const;
    int getMaxCoin() const;
    /// The coins that the purse can still take before its limit: none when it is full.
    int getCoinRoom() const;
    int getZeus() const;
    int getMedal() const;
    int getRank() const;
    int getRankStage() const;
    int getTimeFromLastSalary() const;
    bool isAffordable(int coin, int zeus) const;

    // The league

    int getLeagueMedal() const;
    int getLeagueRank() const;
    int getLeagueDonateSilve() const;
    int getLeagueSpellValue(LeagueSpellType skill) const;
    bool isLeagueAffordable(int contribution) const;
    int getLeaguePopulation() const;
    int getLeaguePopulationMaxBase() const;
    int getLeaguePopulationMax() const;
    int getLeagueDonateSilverMaxBase() const;
    int getLeagueDonateSilverMax() const;
    float getLeagueRecuitBoost() const { return leagueRecuitBoost_; }
    void setLeagueRecuitBoost(float factor) { leagueRecuitBoost_ = factor; }

    // Equipment and the blacksmith

    int getEvaluationNum() const;
    void setEvaluationNum(int slots);
    int getTryEvaluationNum() const;
    int maxTryEvaluationCount() const;
    bool startFreeTryEvaluation();
    bool canUpgradeEquip(const ItemEquip* equip) const;
    /// What could be worn at a position: legend pieces, identified ones of the bag, then the worn.
    std::vector<std::shared_ptr<ItemBase>> getAllEquipsByEquipPos(int pos) const;

    // Prices

    int getReviveZeus() const;
    void addReviveCount();
    int getRefreshEquipPrice() const;
    int getRefreshEquipPriceInLeagueStore() const;
    void setShopFreeRefreshCount(int count);
    void setLeagueStoreFreeRefreshCount(int count);
    int getPvpChangePlayerCost() const;

    // What deserves a badge

    bool canGainSalary() const;
    bool hasFirendGift() const;
    bool isIdentifyFinish() const;
    bool isRecruitFinish() const;
    bool hasNewHeroSpell() const;
    bool hasNewCommonSpell() const;
    bool canUpgradeSpell() const { return hasNewHeroSpell() || hasNewCommonSpell(); }
    bool canUpgradeActiveSpell() const;
    bool showPvpNotify() const;
    bool showArenaNotify() const;
    bool showBossNotify() const;
    bool showMineNotify() const;

    // Offers

    bool getIsFirstPurchase() const;
    void setIsFirstPurchase(bool first);
    void setFirstPurchased();
    /// The first purchase's own offer is not sold in this game: what depends on it stays shut, and
    /// a test opens it to see those screens.
    static bool getCanFirstPurchase() { return s_canFirstPurchase; }
    static void setCanFirstPurchase(bool can) { s_canFirstPurchase = can; }

    /// The factor on a product's price.
    float getSales(int productId) const;
    bool shouldGiftPetWhenPurchase(int productIndex) const;
    void enableGiftPetWhenPurchase(int productIndex, bool enabled);
    void resetGiftPetWhenPurchase();
    /// True while the bonus on the first purchase of this coin product is still to be had.
    bool isFirstBuyCoinUsedZeus(int id) const { return !firstBuyCoinUsed_.contains(id); }
    void setFirstBuyCoinUsedZeus(int id) { firstBuyCoinUsed_.insert(id); }

    int getSeasonPurchaseRemain() const { return seasonPurchaseRemain_; }
    void setSeasonPurchaseRemain(int seconds) { seasonPurchaseRemain_ = seconds; }
    bool getMonthCardShow() const { return monthCardShow_; }

    /// True once after every fourth login.
    bool sholdShowLoginPop();

    // The order of the pop-ups after the login.
    int getFirstPurchasePriority() const { return firstPurchasePriority_; }
    void setFirstPurchasePriority(int priority) { firstPurchasePriority_ = priority; }
    int getWeeklyPurchasePriority() const { return weeklyPurchasePriority_; }
    void setWeeklyPurchasePriority(int priority) { weeklyPurchasePriority_ = priority; }
    int getDailyRewardPriority() const { return dailyRewardPriority_; }
    void setDailyRewardPriority(int priority) { dailyRewardPriority_ = priority; }
    int getNewVersionPriority() const { return newVersionPriority_; }
    void setNewVersionPriority(int priority) { newVersionPriority_ = priority; }

    // The login and the server

    const std::string& getLanguageCode() const;
    void setLanguageCode(std::string code);
    const std::string& getSessionID() const;
    void setSessionID(std::string token);

    bool getIsReviewServer() const { return isReviewServer_; }
    void setIsReviewServer(bool value) { isReviewServer_ = value; }
    bool getIsDebugServer() const { return isDebugServer_; }
    void setIsDebugServer(bool value) { isDebugServer_ = value; }
    bool getIsReleaseServer() const { return isReleaseServer_; }
    void setIsReleaseServer(bool value) { isReleaseServer_ = value; }
    bool getHasLeagueWar() const { return hasLeagueWar_; }
    void setHasLeagueWar(bool value) { hasLeagueWar_ = value; }
    bool getHasMine() const { return hasMine_; }
    void setHasMine(bool value) { hasMine_ = value; }
    bool getShowSneakRaided() const { return showSneakRaided_; }
    void setShowSneakRaided(bool show) { showSneakRaided_ = show; }

    // Time, all in seconds

    int getServerTime() const;
    void setServerTime(int seconds);
    int getOrginTime() const;
    int getLoginTime() const;
    void setLoginTime(int seconds);
    /// East of UTC.
    int getTimeZone() const { return timeZone_; }
    /// Until the server's midnight.
    int getTodayRemainTime() const;
    /// Monday is 0.
    int getDayIndexOfWeek() const;

    /// For five seconds after a return from the background, the login scene shows no network error.
    void setBackFrontState();
    /// The countdowns run on while the game is away, as they do on the server.
    void appEnterForeground(int elapsedSeconds);
    bool getBackFrontState() const { return backFrontLeft_ > 0; }
    void clearBackFrontState() { backFrontLeft_ = 0; }
    void setBecomeActive();

    void addProtectTime(float seconds);
    float getRankRefreshRemain() const { return rankRefreshRemain_; }
    void setRankRefreshRemain(float seconds) { rankRefreshRemain_ = seconds; }
    bool canShareReplay() const { return shareReplayCooldown_ <= 0 && unansweredShares_ == 0; }
    /// The wait after a share starts with it, and runs once the server has answered.
    void resetShareReplayTime();
    void onReplayShared(const Reply& reply);

    // Platform accounts

    void loadBindList(const Json::Value& list);
    void loginFacebook();
    void quitFacebook();
    void loginAmazon();
    void quitAmazon();
    // This edition has no Google login.
    void loginGoogle() {}
    void quitGoogle() {}
    void mumayiLogout();
    void asdkLogout();

    void enableGameCenter(bool enabled) { gameCenterEnabled_ = enabled; }
    void questLoginGameCenter();
    const std::string& getgameCenterPlayerID() const { return gameCenterPlayerID_; }
    void setgameCenterPlayerID(std::string id);
    std::string getgameCenterPlayerName() const { return {}; }

    // The requests that belong to no screen

    /// Tells the server only; the account sheet keeps the country that it has.
    void updatePlayerCountry(const std::string& country);
    void c2s_sendAppID();
    void c2s_exchangeZeus(int grade);
    void c2s_syncAdsBoxData(int refreshTime);
    bool isAdAvailable() const { return !adsHidden; }
    void resetAdsBoxData();
    void delayResetAdsBoxData(int seconds);

    /// Play without a server: level 40, no population cap and no requests from fights.
    bool standaloneMode = false;
    bool adsHidden = false;
    /// Set when a product starts or stops giving a pet; whoever shows that clears it.
    bool giftPetChanged = false;
    bool gameCenterAvailable = true;
    bool gameCenterSignedIn = true;
    /// Social type to account id.
    std::map<int, std::string> bindList;

    std::string pvpServerHost;
    int pvpServerPort = 0;

    /// The formation of the boss that was summoned into PvP.
    int summonBossFid = 0;
    float protectTotal = 0;

    // These run down to 0.
    float protectRemain = 0;
    float expDoubleRemain = 0;
    float summonBossRemain = 0;
    float invisibleRemain = 0;
    float recruitBoostRemain = 0;

private:
    static inline bool s_canFirstPurchase = false;

    static constexpr const char* kAdsBoxTimer = "resetAdsBoxData";

    DataManager();
    ~DataManager();

    void initLanguageCode();

    void readServerSettings(const Json::Value& reply);
    void readCountdowns(const Json::Value& reply);
    void readOffers(const Json::Value& reply);
    void joinRealtimeLink();
    void countLaunch();
    void reportToAnalytics() const;

    void releaseSocialLife();

    void pollPlatformLogins();
    void tickCountdowns(float dt);

    void s2c_sendAPPID(const Reply& reply);
    void s2c_exchangeZeus(const Reply& reply);

    std::unique_ptr<BasicData> ownData_;

    int timeZone_ = 0;
    float backFrontLeft_ = 0;
    float rankRefreshRemain_ = 0;
    float shareReplayCooldown_ = 0;
    int unansweredShares_ = 0;
    TimeAwayUnanswered shareAwayUnanswered_;
    float leagueRecuitBoost_ = 1;

    bool isReviewServer_ = false;
    bool isDebugServer_ = false;
    bool isReleaseServer_ = false;
    bool hasLeagueWar_ = false;
    bool hasMine_ = false;
    bool showSneakRaided_ = true;

    /// Product id to percent off.
    std::map<int, int> sales_;
    std::map<int, bool> giftPetWhenPurchase_;
    std::set<int> firstBuyCoinUsed_;
    int seasonPurchaseRemain_ = 0;
    bool monthCardShow_ = true;
    bool sholdShowLoginPop_ = false;
    int firstPurchasePriority_ = 0;
    int weeklyPurchasePriority_ = 0;
    int dailyRewardPriority_ = 0;
    int newVersionPriority_ = 0;

    bool facebookLoginWaiting_ = false;
    bool amazonLoginWaiting_ = false;
    bool gameCenterEnabled_ = true;
    std::string gameCenterPlayerID_;
};

/// Short for `*DataManager::SharedManager()`.
inline DataManager& player() {
    return *DataManager::SharedManager();
}

}  // namespace vh
