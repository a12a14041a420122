/*
 * Keeps the mine records by page, along with the mine configuration and the number of searches
 * made. Server data either replaces the whole list or refreshes one record in place, and update
 * then drives the records and posts an event for a page whose product check is due. Queries by
 * page go through a null-tolerant lookup, since a page may have no record. Prices and creep levels
 * combine this state with the configuration.
 */
#include "game/camp/model/mine_data_manage.h"

#include <algorithm>
#include <cmath>

#include "core/event_util.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "util/hstring.h"
#include "util/json_util.h"

namespace vh {

MineDataManage* MineDataManage::sharedManager() {
    static MineDataManage instance;
    return &instance;
}

std::string MineDataManage::productCheckEvent(int page) {
    return HString::format("check_have_product_rece_%d", page);
}

void MineDataManage::loadConfig(const Json::Value& document) {
    config_.loadConfig(JsonUtil::member(document, "mine_conf"));
}

// A record's page is its position in "mines". The records are new objects, so a MinePtr kept from
// before still works but is no longer updated.
void MineDataManage::fromJson(const Json::Value& data) {
    searchTimes_ = JsonUtil::getInt(data, "search_times");

    clearData();
    for (const Json::Value& mine : JsonUtil::elements(data, "mines")) {
        mines_.emplace_back(std::make_shared<MineData>())->fromJson(mine);
    }
}

// The record is refilled in place, so other holders of the pointer see the new values; an unknown
// id changes nothing.
void MineDataManage::setMineDataByMineId(int id, const Json::Value& mine) {
    if (const MinePtr record = getMineDataByMineId(id)) record->fromJson(mine);
}

void MineDataManage::setMineDataByJson(int page, const Json::Value& mine) {
    if (page < 0 || page >= kPageCount) return;

    // Growing the list can leave null gaps: setting page 2 in an empty list leaves pages 0 and 1
    // null. Loops over mines_ must therefore test each pointer.
    if (page >= std::ssize(mines_)) mines_.resize(page + 1);
    if (!mines_[page]) mines_[page] = std::make_shared<MineData>();
    mines_[page]->fromJson(mine);
}

void MineDataManage::update(float dt) {
    for (int page = 0; page < std::ssize(mines_); ++page) {
        if (mines_[page] && mines_[page]->update(dt)) EventUtil::postEvent(productCheckEvent(page));
    }
}

MineDataManage::MinePtr MineDataManage::getMineDataByPage(int page) const {
    return page >= 0 && page < std::ssize(mines_) ? mines_[page] : nullptr;
}

MineDataManage::MinePtr MineDataManage::getMineDataByMineId(int id) const {
    const auto found =
        std::ranges::find_if(mines_, [id](const MinePtr& mine) { return mine && mine->id == id; });
    return found == mines_.end() ? nullptr : *found;
}

bool MineDataManage::holds(int page, bool (MineData::*test)() const) const {
    const MinePtr mine = getMineDataByPage(page);
    return mine && (*mine.*test)();
}

bool MineDataManage::showRobMineResBtnVisible(int page) const {
    return holds(page, &MineData::showRobMineResBtnVisible);
}

MineOwnerType MineDataManage::getMIneOwerType(int page) const {
    const MinePtr mine = getMineDataByPage(page);
    if (!mine) return MineOwnerType::Self;
    // Exhaustion is tested before ownership, so a mine whose time is up hides its owner here.
    return mine->isMiningOver() ? MineOwnerType::Exhausted : mine->getMineOwnerType();
}

std::vector<const ClassType*> MineDataManage::getFormationClassTypes(int page) const {
    const MinePtr mine = getMineDataByPage(page);
    return mine ? mine->enemyKinds : std::vector<const ClassType*>();
}

int MineDataManage::typeValue(int page, int MineTypeConfig::*field) const {
    const MinePtr mine = getMineDataByPage(page);
    if (!mine) return 0;

    const MineTypeConfig* type = config_.queryMineConfigByType(mine->mineType);
    return type ? type->*field : -1;
}

int MineDataManage::getCreepLevel(const MineData& mine) const {
    constexpr int kHighestCreepLevel = 10;
    const MineTypeConfig* type = config_.queryMineConfigByType(mine.mineType);
    // robbedTimes can be -1 for "not given", which must not lower the level. A base of 3 with 9
    // robberies gives 12, which is cut to 10.
    const int level = (type ? type->creepBaseLevel : 0) + std::max(mine.robbedTimes, 0);
    return std::clamp(level, 1, kHighestCreepLevel);
}

Price MineDataManage::calcuMineSearchZeusAndCoin() const {
    // The limit itself is still paid in coins. With a base of 100, the count 3 costs 100 * 2^2 =
    // 400. Fractions are dropped: a base of 25 at count 0 gives 12.
    if (searchTimes_ <= config_.searchTimesMoney) {
        // Doubled for each search, and so halved before the first.
        return {static_cast<int32_t>(std::ldexp(config_.searchMoneyBase, searchTimes_ - 1)), 0};
    }

    // Starts at 0, so the first search beyond the coin limit costs the plain base. With limit 3,
    // base 10, step 5 and maximum 18, count 5 costs 15 and count 6 costs 18 instead of 20.
    const int paidInZeus = searchTimes_ - config_.searchTimesMoney - 1;
    return {0, std::min(config_.searchZeusMax,
                        config_.searchZeusBase + config_.searchZeusPlus * paidInZeus)};
}

bool MineDataManage::hasMineBeenRobbed() const {
    return std::ranges::any_of(PetsManager::getAllPlayerPets(), &PlayerPet::hasProduct);
}

}  // namespace vh
