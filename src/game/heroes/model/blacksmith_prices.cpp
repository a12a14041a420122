/*
 * Works out what the blacksmith charges in coins, zeus, materials and seconds, by reading the item
 * tables and adjusting part of what they say. Identifying, decorating, dismantling and gem
 * composing pass through withEvent, so a running event changes their coins and times; recycling,
 * equipment composing and the zeus for dismantling come straight from the tables. Composing gems
 * over several grades is priced as a sum of single steps, weighted by calcGemCountFromLvToLv.
 * Nothing is stored between calls, so the same question can get another answer once an event
 * starts or ends.
 */
#include "game/heroes/model/blacksmith_prices.h"

#include <algorithm>
#include <bit>

#include "game/guide/model/newbie_guide_mgr.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/item_host.h"
#include "game/items/kinds/item_gem.h"
#include "game/items/tables/item_configs.h"
#include "game/items/tables/item_gem_config.h"
#include "game/shop/model/operations/operate_bonuses.h"
#include "game/shop/model/operations/operation_config.h"

namespace vh {
namespace {

// This level is included: at level 5 a skip is still free, at level 6 it costs zeus.
constexpr int kLastLevelOfFreeSpeedups = 5;

const ItemConfigs& configs() {
    return ItemConfigs::sharedConfigs();
}

/// Changed by one of the percentages of the blacksmith's event, while that runs.
int withEvent(float amount, int32_t OperateIdentify::*percent) {
    const OperateIdentify* event = OperationConfig::current<OperateIdentify>();
    // Without an event the table's amount stays as it is, but it still goes through the rounding
    // below.
    if (event) amount = raisedByPercent(amount, event->*percent);
    return roundUpPriceToAtLeastOne(amount);
}

int eventPrice(float price) {
    return withEvent(price, &OperateIdentify::price);
}

// Times share the rounding of the prices, so they come out as whole seconds.
int eventTime(int seconds) {
    return withEvent(static_cast<float>(seconds), &OperateIdentify::time);
}

/// Each grade on the way is made twice as often as the next.
int sumOverGrades(int from, int to, int (*ofOneGem)(int)) {
    int sum = 0;
    // Starting at most kTopGrade below `to` keeps the doubling within the range that
    // calcGemCountFromLvToLv allows. When `from` lies above `to`, the loop does not run and the
    // sum is 0.
    for (int type = std::max(from, to - ItemGem::kTopGrade); type <= to; ++type) {
        // The number of gems to make of this type is the number that the next type up needs as raw
        // material. From 302 to 304 that is 4 gems of 302, 2 of 303 and 1 of 304.
        sum += ofOneGem(type) * BlacksmithPrices::calcGemCountFromLvToLv(type + 1, to);
    }
    return sum;
}

// Puts the reached grade back into the family: 303 with 5 gems gives 300 + 4 = 304. With fewer
// than two gems the -1 gives 299, which is below `nextType`, so the sums of coins and times become
// 0.
int topType(int nextType, int count) {
    return nextType / 100 * 100 + BlacksmithPrices::getComposeTopLvlByCount(nextType, count);
}

}  // namespace

int BlacksmithPrices::getIdentifyCoin(const ItemEquip& equip) {
    return eventPrice(static_cast<float>(configs().getItemPriceConfig().getIdentifyPrice(equip)));
}

int BlacksmithPrices::getIdentifyTime(const ItemEquip& equip) {
    return eventTime(configs().getItemPriceConfig().getIdentifyTime(equip));
}

int BlacksmithPrices::getRecycleCoin(const ItemEquip& equip) {
    return configs().getItemRecycleConfig().getRecyclePrice(equip);
}

int BlacksmithPrices::getRecycleTime(const ItemEquip& equip) {
    return configs().getItemRecycleConfig().getRecycleTime(equip);
}

int BlacksmithPrices::getComposeEquipTime(const ItemEquip& equip) {
    return configs().getItemComposeEquipConfig().getComposeTime(equip);
}

int BlacksmithPrices::getComposeEquipCoin(const ItemEquip& equip) {
    return configs().getItemComposeEquipConfig().getComposePrice(equip);
}

int BlacksmithPrices::getComposeEquipNormalMaterial(const ItemEquip& equip) {
    return configs().getItemComposeEquipConfig().getComposeNormalMaterial(equip);
}

int BlacksmithPrices::getComposeEquipCoreMaterial(const ItemEquip& equip) {
    return configs().getItemComposeEquipConfig().getComposeCoreMaterial(equip);
}

int BlacksmithPrices::getDecorateCoin(int gemType) {
    return eventPrice(ItemGemConfig::Instance().getDecoratePrice(gemType));
}

int BlacksmithPrices::getDecorateTime(int gemType) {
    return eventTime(ItemGemConfig::Instance().getDecorateTime(gemType));
}

int BlacksmithPrices::getDismantleCoin(int gemType) {
    return eventPrice(ItemGemConfig::Instance().getDismantlePrice(gemType));
}

int BlacksmithPrices::getDismantleTime(int gemType) {
    return eventTime(ItemGemConfig::Instance().getDismantleTime(gemType));
}

int BlacksmithPrices::getDismantleZeus(const ItemEquip& equip) {
    return ItemGemConfig::Instance().getDismantleZeus(equip);
}

int BlacksmithPrices::getComposeGemCoin(int gemType) {
    return eventPrice(ItemGemConfig::Instance().getComposePrice(gemType));
}

int BlacksmithPrices::getComposeGemTime(int gemType) {
    return eventTime(ItemGemConfig::Instance().getComposeTime(gemType));
}

int BlacksmithPrices::getComposeTopLvlByCount(int nextType, int count) {
    if (count < 2) return -1;

    // Each grade takes two gems of the one below.
    const int gradesGained = static_cast<int>(std::bit_width(static_cast<uint32_t>(count))) - 1;
    // `nextType` is one grade above the gems at hand, hence the - 1. For 303 and 5 gems of 302,
    // the bit width is 3, so 2 grades are gained and the result is 3 - 1 + 2 = 4.
    return std::min(nextType % 100 - 1 + gradesGained, ItemGem::kTopGrade);
}

int BlacksmithPrices::calcGemCountFromLvToLv(int from, int to) {
    // Two to the power of the steps: from 303 to 304 there are two, so 4 gems of 302 are needed.
    // The clamp keeps the shift from going negative when `from` is far above `to`.
    return 1 << std::clamp(to - from + 1, 0, ItemGem::kTopGrade);
}

int BlacksmithPrices::calcGemCoinFromLvToLv(int from, int to) {
    return sumOverGrades(from, to, getComposeGemCoin);
}

int BlacksmithPrices::calcGemTimeFromLvToLv(int from, int to) {
    return sumOverGrades(from, to, getComposeGemTime);
}

int BlacksmithPrices::getComposeGemCountToTopLvl(int nextType, int count) {
    // The gems that are really used, which can be fewer than `count`: of 5 gems of 302, 4 go into
    // one 304.
    return calcGemCountFromLvToLv(nextType, topType(nextType, count));
}

int BlacksmithPrices::getComposeGemCoinToTopLvl(int nextType, int count) {
    return calcGemCoinFromLvToLv(nextType, topType(nextType, count));
}

int BlacksmithPrices::getComposeGemTimeToTopLvl(int nextType, int count) {
    return calcGemTimeFromLvToLv(nextType, topType(nextType, count));
}

int BlacksmithPrices::time2zeus(int seconds, bool force) {
    const bool isFree = !force && ItemHost::current().getLevel() <= kLastLevelOfFreeSpeedups;
    // `force` lifts only the beginners' rule; a wait that is already over costs nothing either
    // way.
    if (isFree || seconds <= 0) return 0;

    return roundUpPriceToAtLeastOne(
        configs().getItemPriceConfig().time2Zeus(static_cast<float>(seconds)));
}

int BlacksmithPrices::getSpeedupZues(const ItemBase& item) {
    if (NewbieGuideMgr::SharedManager()->is_guide11ing()) return 0;

    const auto* work = dynamic_cast<const AssistedWork*>(&item);
    // The cast drops the fraction, so a work with less than one second left is finished for
    // nothing. An item that is no AssistedWork has nothing to hurry and gives 0 too.
    return work ? time2zeus(static_cast<int>(work->remainTime), false) : 0;
}

}  // namespace vh
