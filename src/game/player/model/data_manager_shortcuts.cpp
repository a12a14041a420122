// Short ways to what the parts hold.

#include <algorithm>

#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/inventory_data.h"
#include "game/player/model/packs/items_data.h"
#include "game/player/model/play_info_data.h"

namespace vh {

// The parts

HeroData* DataManager::getHeroData() const {
    // The getters for the parts are const but return pointers to mutable objects, so a const
    // DataManager still lets its caller change the player's data. The setters further down write
    // through these same pointers.
    return ownData_->getHeroData();
}

ArmyData* DataManager::getArmyData() const {
    return ownData_->getArmyData();
}

PlayInfoData* DataManager::getPlayInfoData() const {
    return ownData_->getPlayInfoData();
}

InventoryData* DataManager::getInventoryData() const {
    return ownData_->getInventoryData();
}

BackPackData* DataManager::getBackpackData() const {
    // The four item packs lie one step deeper than the other parts, inside the items data.
    return ownData_->getItemsData()->getBackPackData();
}

EquipPackData* DataManager::getEquippackData() const {
    return ownData_->getItemsData()->getEquipPackData();
}

IdentifyPackData* DataManager::getIdentifypackData() const {
    return ownData_->getItemsData()->getIdentifyPackData();
}

LengendPackData* DataManager::getLengendpackData() const {
    return ownData_->getItemsData()->getLengendPackData();
}

SpellPackData* DataManager::getSpellData() const {
    return ownData_->getSpellPackData();
}

WorldBossData* DataManager::getWorldBossData() const {
    return ownData_->getWorldBossData();
}

JiaoDouData* DataManager::getJiaoDouData() const {
    return ownData_->getJiaoDouData();
}

FriendsData* DataManager::getFriendData() const {
    return ownData_->getFriendsData();
}

LastPvpInfoData* DataManager::getPvpInfoData() const {
    return ownData_->getLastPvpInfoData();
}

// The hero

const ClassType* DataManager::getHeroType() const {
    // Null as long as no login has been read; getLeadPower relies on this to detect a player
    // without a hero.
    return getHeroData()->getHeroType();
}

int DataManager::getHeroId() const {
    return getHeroData()->getHeroId();
}

int DataManager::getXp() const {
    return getHeroData()->getHeroExp();
}

const std::string& DataManager::getUserName() const {
    // The reference leads to the string stored in the hero data, so a caller that needs the name
    // to outlast a later login reading must copy it.
    return getHeroData()->getUserName();
}

HeroData::InCampStatus DataManager::getInCampStatus() const {
    return getHeroData()->getInCampStatus();
}

void DataManager::setInCampStatus(HeroData::InCampStatus status) {
    getHeroData()->setInCampStatus(status);
}

int DataManager::getPopulation() const {
    // Worked out anew at each call from the army and the recruiting queue, so a caller needing it
    // repeatedly in one step may prefer to keep the result.
    return getHeroData()->getPopulationNow();
}

int DataManager::getPopulationMax() const {
    return getHeroData()->getPopulationMax();
}

int DataManager::getLeaguePopulation() const {
    return getHeroData()->getLeaguePopulationNow();
}

// The account

int DataManager::getPlayerId() const {
    return getPlayInfoData()->getPlayerId();
}

const std::string& DataManager::getPlayerCountry() const {
    return getPlayInfoData()->getPlayerCountry();
}

int DataManager::getCoin() const {
    return getPlayInfoData()->getMoney();
}

int DataManager::getMaxCoin() const {
    return getPlayInfoData()->getMoneyMax();
}

int DataManager::getCoinRoom() const {
    // Coins can exceed the maximum without the room turning negative: 1200 held against a limit of
    // 1000 gives 0, not -200.
    return std::max(getMaxCoin() - getCoin(), 0);
}

int DataManager::getZeus() const {
    return getPlayInfoData()->getZeus();
}

int DataManager::getMedal() const {
    return getPlayInfoData()->getMedal();
}

int DataManager::getRank() const {
    return getPlayInfoData()->getRank();
}

int DataManager::getRankStage() const {
    return getPlayInfoData()->getRankStage();
}

int DataManager::getTimeFromLastSalary() const {
    return static_cast<int>(getPlayInfoData()->getTimeFromLastGain());
}

bool DataManager::isAffordable(int coin, int zeus) const {
    // Both currencies are judged together by the owner of the parts, not by comparing getCoin and
    // getZeus here. canUpgradeEquip passes its silver and zeus costs this way.
    return ownData_->isAffordable(coin, zeus);
}

bool DataManager::getIsFirstPurchase() const {
    // The stored value has the opposite sense: 0 means that no purchase has been made, so the
    // first is still to come. setIsFirstPurchase turns it round in the same way, which keeps the
    // pair consistent.
    return getPlayInfoData()->getPurchasedBefore() == 0;
}

void DataManager::setIsFirstPurchase(bool first) {
    getPlayInfoData()->setPurchasedBefore(first ? 0 : 1);
}

void DataManager::setFirstPurchased() {
    // Clears the remaining offer in the play info and then the static flag. The purchased-before
    // value is written separately, through setIsFirstPurchase.
    getPlayInfoData()->setFirstPurchaseRemain(0);
    // Made once, it cannot be offered again.
    s_canFirstPurchase = false;
}

void DataManager::addReviveCount() {
    // This count feeds getReviveZeus, so going from 1 to 2 revivals raises the next price from 2
    // to 4.
    ownData_->setReviveKilledTimes(ownData_->getReviveKilledTimes() + 1);
}

// The inventory

int DataManager::getEvaluationNum() const {
    return getInventoryData()->getEvaluationNum();
}

void DataManager::setEvaluationNum(int slots) {
    getInventoryData()->setEvaluationNum(slots);
}

int DataManager::getTryEvaluationNum() const {
    // Free trial slots are counted by the free-identify data and are separate from the number that
    // getEvaluationNum reports.
    return getInventoryData()->getFreeIdentifyData()->getFreeIdentifySlotCount();
}

int DataManager::maxTryEvaluationCount() const {
    return getInventoryData()->getFreeIdentifyData()->maxTryEvaluationCount();
}

bool DataManager::startFreeTryEvaluation() {
    return getInventoryData()->getFreeIdentifyData()->startFreeTry();
}

void DataManager::setShopFreeRefreshCount(int count) {
    // While this count is above 0, getRefreshEquipPrice returns 0.
    getInventoryData()->setShopFreeRefreshCount(count);
}

void DataManager::setLeagueStoreFreeRefreshCount(int count) {
    // The counterpart for the league store, read by getRefreshEquipPriceInLeagueStore; the two
    // counts do not affect each other.
    getInventoryData()->setShopFreeRefreshLeagueCount(count);
}

}  // namespace vh
