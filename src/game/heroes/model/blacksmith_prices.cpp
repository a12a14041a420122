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

constexpr int kLastLevelOfFreeSpeedups = 5;

const ItemConfigs& configs() {
    return ItemConfigs::sharedConfigs();
}

int eventPrice(float price) {
    if (const auto* event = OperationConfig::current<OperateIdentify>()) {
        price = raisedByPercent(price, event->price);
    }
    return roundUpPriceToAtLeastOne(price);
}

}  // namespace

int BlacksmithPrices::getIdentifyCoin(const ItemEquip& equip) {
    return eventPrice(static_cast<float>(configs().getItemPriceConfig().getIdentifyPrice(equip)));
}

int BlacksmithPrices::getRecycleCoin(const ItemEquip& equip) {
    return configs().getItemRecycleConfig().getRecyclePrice(equip);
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

int BlacksmithPrices::getDismantleCoin(int gemType) {
    return eventPrice(ItemGemConfig::Instance().getDismantlePrice(gemType));
}

int BlacksmithPrices::getDismantleZeus(const ItemEquip& equip) {
    return ItemGemConfig::Instance().getDismantleZeus(equip);
}

int BlacksmithPrices::getComposeGemCoin(int gemType) {
    return eventPrice(ItemGemConfig::Instance().getComposePrice(gemType));
}

int BlacksmithPrices::getComposeTopLvlByCount(int nextType, int count) {
    if (count < 2) return -1;

    // Each grade takes two gems of the one below.
    const int gradesGained = static_cast<int>(std::bit_width(static_cast<uint32_t>(count))) - 1;
    return std::min(nextType % 100 - 1 + gradesGained, ItemGem::kTopGrade);
}

int BlacksmithPrices::getComposeGemCoinToTopLvl(int nextType, int count) {
    const int topType = nextType / 100 * 100 + getComposeTopLvlByCount(nextType, count);
    return calcGemCoinFromLvToLv(nextType, topType);
}

int BlacksmithPrices::calcGemCountFromLvToLv(int from, int to) {
    return 1 << std::clamp(to - from + 1, 0, ItemGem::kTopGrade);
}

int BlacksmithPrices::calcGemCoinFromLvToLv(int from, int to) {
    int coin = 0;
    for (int type = from; type <= to; ++type) {
        coin += getComposeGemCoin(type) * calcGemCountFromLvToLv(type + 1, to);
    }
    return coin;
}

int BlacksmithPrices::time2zeus(int seconds, bool force) {
    const bool isFree = !force && ItemHost::current().getLevel() <= kLastLevelOfFreeSpeedups;
    if (isFree || seconds <= 0) return 0;

    return roundUpPriceToAtLeastOne(
        configs().getItemPriceConfig().time2Zeus(static_cast<float>(seconds)));
}

int BlacksmithPrices::getSpeedupZues(const ItemBase& item) {
    if (NewbieGuideMgr::SharedManager()->is_guide11ing()) return 0;

    const auto* work = dynamic_cast<const AssistedWork*>(&item);
    return work ? time2zeus(static_cast<int>(work->remainTime), false) : 0;
}

}  // namespace vh
