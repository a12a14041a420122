#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/player/model/rank_data.h"

namespace vh {

class ItemBase;

/// A blessing that lasts for a time.
struct StateBuff {
    static constexpr int kMoreExp = 3;

    bool isBuffAvaliable() const { return getRemainTime() > 0; }
    int getRemainTime() const;

    int buffId = -1;
    /// Seconds from `startTime`, which is on the server's clock.
    int leftTime = -1;
    int startTime = 0;
    int doubled = 0;
};

enum class RankKind { LastWeek, ThisWeek, LastWeekLeague, ThisWeekLeague };

/// The account sheet: who the player is, the currencies, the salary's clock, rankings, finished
/// tasks, buffs and the map's advertising boxes.
class PlayInfoData : public JsonSerializable {
public:
    /// Reads "player_info".
    void fromJson(const Json::Value& info) override;
    void update(float dt);
    void release();

    /// -1 while nobody is logged in.
    int getPlayerId() const;
    /// "1_" and the country's code, or "0_" and one when the player hides it.
    const std::string& getPlayerCountry() const { return playerCountry_; }
    void setPlayerCountry(std::string country) { playerCountry_ = std::move(country); }
    const std::string& getSignature() const { return signature_; }
    void setSignature(std::string text) { signature_ = std::move(text); }

    // Currencies

    int getMoney() const { return money_; }
    /// What exceeds `getMoneyMax` is lost.
    void setMoney(int money);
    int getMoneyMax() const;
    void setMoneyMax(int base) { moneyMax_ = base; }
    int getZeus() const { return zeus_; }
    /// A fall counts as spending.
    void setZeus(int zeus);
    int getMedal() const { return medal_; }
    void setMedal(int medal);
    int getSlotsCoin() const;
    void setSlotsCoin(int count);

    /// Takes "player_money" and "player_zeus" from a reply, each if it is there.
    void readBalances(const Json::Value& reply);

    int getMaxPickUp() const { return maxPickUp_; }
    void setMaxPickUp(int coins) { maxPickUp_ = coins; }
    // How often the coin and the population capacities have been raised.
    int getExMoneyMaxLv() const { return exMoneyMaxLv_; }
    void setExMoneyMaxLv(int level) { exMoneyMaxLv_ = level; }
    int getExPopuMaxLv() const { return exPopuMaxLv_; }
    void setExPopuMaxLv(int level) { exPopuMaxLv_ = level; }

    // Salary

    bool canGainSalary() const;
    float getTimeFromLastGain() const { return timeFromLastGain_; }
    void setTimeFromLastGain(float seconds) { timeFromLastGain_ = seconds; }
    int getSalaryDelta() const { return salaryDelta_; }
    void setSalaryDelta(int coins) { salaryDelta_ = coins; }

    // Rankings

    void refreshRankByJson(const Json::Value& reply, RankKind kind);
    // This week's places, or -1.
    int getRank() const;
    int getLeagueRank() const;

    const std::vector<RankData>& getLastWeekRank() const { return lastWeekRank_; }
    const std::vector<RankData>& getThisWeekRank() const { return thisWeekRank_; }
    const std::vector<LeagueRankData>& getLastWeekLeagueRank() const { return lastWeekLeagueRank_; }
    const std::vector<LeagueRankData>& getThisWeekLeagueRank() const { return thisWeekLeagueRank_; }
    bool getLastWeekRankQueried() const { return lastWeekRankQueried_; }
    void setLastWeekRankQueried(bool queried) { lastWeekRankQueried_ = queried; }
    bool getLastWeekLeagueRankQueried() const { return lastWeekLeagueRankQueried_; }
    void setLastWeekLeagueRankQueried(bool queried) { lastWeekLeagueRankQueried_ = queried; }
    int getRankStage() const { return rankStage_; }
    void setRankStage(int stage) { rankStage_ = stage; }
    bool getIsFirstFlashRankStage() const { return isFirstFlashRankStage_; }

    // Tasks and buffs

    bool isTaskFinished(int group, int id) const;
    void finishOneTask(int group, int id);

    /// The buff starts now.
    void addStateBuff(StateBuff buff);
    const std::vector<StateBuff>& getStateBuffs() const { return stateBuffs_; }
    float getExpRateForStateBuff() const;

    // Offers and one-off rewards

    int getPurchasedBefore() const { return purchasedBefore_; }
    void setPurchasedBefore(int purchased) { purchasedBefore_ = purchased; }
    float getFirstPurchaseRemain() const { return firstPurchaseRemain_; }
    void setFirstPurchaseRemain(float seconds) { firstPurchaseRemain_ = seconds; }
    const std::vector<std::shared_ptr<ItemBase>>& getFirstPurchaseItems() const {
        return firstPurchaseItems_;
    }
    bool getRated() const { return rated_; }
    void setRated(bool rated) { rated_ = rated; }
    int getFacebookReward() const { return facebookReward_; }
    void setFacebookReward(int reward) { facebookReward_ = reward; }
    int getShareSpeedupTime() const { return shareSpeedupTime_; }
    void setShareSpeedupTime(int seconds) { shareSpeedupTime_ = seconds; }
    bool getIsTodayShared() const { return isTodayShared_; }
    void setIsTodayShared(bool shared) { isTodayShared_ = shared; }
    bool getIsTodaySharedToAddPower() const { return isTodaySharedToAddPower_; }
    void setIsTodaySharedToAddPower(bool shared) { isTodaySharedToAddPower_ = shared; }

    // The advertising boxes, which come back at 12:00 and 20:00 local time

    const std::vector<int>& getUsedAdsBoxIds() const { return usedAdsBoxIds_; }
    void pushAdsBox();
    void resetAdsBoxData();
    void calcRefreshTime();
    /// Refreshes the boxes if that is due, and arranges for the next refresh if it is not.
    void syncAdsBoxData();
    int getLastRefershTime() const { return lastRefreshTime_; }
    int getNextRefreshTime() const { return nextRefreshTime_; }
    int getAdsRedmainToRefreshTime() const;
    static int timeBetween(int h1, int m1, int s1, int h2, int m2, int s2);

private:
    void readIdentity(const Json::Value& info);
    void readHoldings(const Json::Value& info);
    void readRankings(const Json::Value& ranking);
    void readOffers(const Json::Value& info);
    void readBoxesAndBuffs(const Json::Value& info);
    void takeRankStage(int stage);
    bool isAdsRefreshDue() const;

    std::string playerCountry_;
    std::string signature_;

    int money_ = 0;
    int moneyMax_ = 0;
    int zeus_ = 0;
    int medal_ = 0;
    int maxPickUp_ = 0;
    int exMoneyMaxLv_ = 0;
    int exPopuMaxLv_ = 0;
    float timeFromLastGain_ = 0;
    int salaryDelta_ = 0;

    std::vector<RankData> lastWeekRank_;
    std::vector<RankData> thisWeekRank_;
    std::vector<LeagueRankData> lastWeekLeagueRank_;
    std::vector<LeagueRankData> thisWeekLeagueRank_;
    bool lastWeekRankQueried_ = false;
    bool lastWeekLeagueRankQueried_ = false;
    int rankStage_ = 0;
    bool isFirstFlashRankStage_ = true;

    std::map<int, std::set<int>> finishedTasks_;
    std::vector<StateBuff> stateBuffs_;

    int purchasedBefore_ = 0;
    float firstPurchaseRemain_ = 0;
    std::vector<std::shared_ptr<ItemBase>> firstPurchaseItems_;
    bool rated_ = false;
    int facebookReward_ = 0;
    int shareSpeedupTime_ = 0;
    bool isTodayShared_ = false;
    bool isTodaySharedToAddPower_ = false;

    std::vector<int> usedAdsBoxIds_;
    int adsBoxCreatedAt_ = 0;
    int lastRefreshTime_ = 0;
    int nextRefreshTime_ = 0;
};

}  // namespace vh
