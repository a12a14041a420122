/*
 * Carries out what the shop screens have already agreed with the player: it changes the bag,
 * spells, coin capacity or purse, then commits a request that reports the result. Paying goes
 * through a `Purse`, whose `store` ends the chain. Goods and refreshed goods share the request
 * `kCommitShopOps` and are told apart by a `ShopOp` code, while the other purchases have requests
 * of their own. Each completed purchase posts `Msg_SyncData`. Coin packs and capacity raises skip
 * the request in standalone mode.
 */
#include "game/shop/model/goods/shop_purchases.h"

#include <algorithm>

#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "game/items/kinds/usable_items.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/inventory_data.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/model/goods/shop_goods.h"
#include "util/log.h"
#include "util/time_util.h"

namespace vh::shop_purchases {

namespace {

constexpr int kFirstCoinPack = product::kFirstGiftPack;
constexpr int kCapacityLevels = 5;

// The clamp keeps the table lookup within its four entries: a product before the first coin pack
// gets entry 0, and one past the last gets entry 3.
const CoinPack& coinPack(ProductIndex pack) {
    const int entry = std::clamp(pack - kFirstCoinPack, 0, 3);
    return ItemConfigs::zeusToCoin[entry];
}

void postSync() {
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
}

}  // namespace

bool isPricedInZeus(const ItemBase& item) {
    return ItemConfigs::isItemZeusPrice(item.typeId);
}

// The `sellPrice` of a material already covers a whole pack, so it is not multiplied by the item's
// count.
int stepPrice(const ItemBase& item) {
    return item.isMaterial() ? item.sellPrice : item.sellPrice * item.count;
}

// With a `count` of 2, a material gives 100 pieces but costs 2 x `sellPrice`; other goods give 2
// pieces for the same sum.
bool buyGoods(const ItemBase& item, int count) {
    // A material pack holds 50; the box counts packs.
    const int pieces = item.isMaterial() ? count * shop_goods::kMaterialPack : count;
    Json::Value bagOp;
    BackPackData& bag = *player().getBackpackData();
    const ItemPtr stack = bag.insertUsedItemByTypeID(item.typeId, pieces, bagOp);
    // The bag is filled before anything is paid, so a failed insertion leaves the purse untouched
    // and sends no request.
    if (!stack) return false;

    const int cost = item.sellPrice * count;
    Purse purse;
    ShopOp op = ShopOp::CoinGoods;
    Json::Value operation;
    if (isPricedInZeus(item)) {
        op = item.isGem() ? ShopOp::Gem : ShopOp::ZeusGoods;
        purse.payZeus(cost);
        // The key names the currency: "cost" is in zeus, "cost_money" in coins.
        operation["cost"] = cost;
    } else {
        purse.payCoin(cost);
        operation["cost_money"] = cost;
    }
    purse.store();
    logInfo("%d/%d/%d", item.typeId, pieces, stack->count);

    operation["op"] = static_cast<int>(op);
    operation["commit_time"] = getCurrentTime();
    operation["item_type"] = item.typeId;
    operation["item_ops"].append(bagOp);
    operation["num"] = pieces;
    addTotals(operation);
    Request(NetParams::kCommitShopOps).addOperation(operation).commit();
    postSync();
    return true;
}

void buySpell(const ItemSkill& spell) {
    Purse().payZeus(spell.sellPrice).store();
    logInfo("ShopDialog::postQuest/buy skill");
    player().getSpellData()->buySpellById(spell.typeId);

    Request("BuySpell")
        .stamp()
        .set("spell_id", spell.typeId)
        .set("cost_zeus", spell.sellPrice)
        .with(addTotals)
        .commit();
    postSync();
}

void buyScrolls(const ItemSkill& scroll, int count) {
    const int cost = scroll.sellPrice * count;
    Purse().payCoin(cost).store();
    logInfo("ShopDialog::postQuest/buy scroll skill");
    player().getSpellData()->buyScrollSpellById(scroll.typeId, count);

    Request("BuySpellScroll")
        .stamp()
        .set("spell_id", scroll.typeId)
        .set("cost", cost)
        .set("num", count)
        .with(addTotals)
        .commit();
    postSync();
}

// The zeus price also serves as the key under which the player's first exchange of a pack is
// remembered.
int zeusOfPack(ProductIndex pack) {
    return static_cast<int>(coinPack(pack).zeus);
}

int coinsOfPack(ProductIndex pack) {
    const int coins = static_cast<int>(coinPack(pack).coins);
    return player().isFirstBuyCoinUsedZeus(zeusOfPack(pack)) ? 2 * coins : coins;
}

// Suppose a pack brings 1000 coins and the player holds 4500 of at most 5000. A first exchange
// doubles the pack to 2000, and the capacity then cuts it to 500. A player already above the
// capacity gains 0, as the lower bound keeps the difference from taking coins away.
void exchangeCoins(ProductIndex pack) {
    const int zeus = zeusOfPack(pack);
    const bool first = player().isFirstBuyCoinUsedZeus(zeus);
    // Must be worked out before the flag is set on the next line, because `coinsOfPack` reads the
    // same flag and would no longer double the amount.
    int add = coinsOfPack(pack);
    if (first) player().setFirstBuyCoinUsedZeus(zeus);

    // The capacity cuts what the pack brings; the request says what was really added.
    add = std::max(0, std::min(add, player().getMaxCoin() - player().getCoin()));
    Purse().payZeus(zeus).gainCoin(add).store();
    logInfo("ShopDialog::postQuest/exchange coin");

    postSync();
    if (first) EventUtil::postEvent(MyProtocal::Msg_PurchaseSuccess);
    // The offline battle's shop has no server to tell.
    if (!player().standaloneMode) {
        Request("ExchangeMoney")
            .stamp()
            .set("cost_zeus", zeus)
            .set("add_money", add)
            .with(addTotals)
            .commit();
    }
    postSync();
}

// The table is keyed by the level that a step leads to: level 4 looks up step 5, the last one.
// Level 5, or a level whose successor is not in the table, gives none.
std::optional<CapacityStep> nextCoinCapacity() {
    const int level = player().getPlayInfoData()->getExMoneyMaxLv();
    const auto& steps = ItemConfigs::sharedConfigs().silverMaxEx;
    const auto next = steps.find(level + 1);
    if (level >= kCapacityLevels || next == steps.end()) return std::nullopt;
    return next->second;
}

void raiseCoinCapacity() {
    const std::optional<CapacityStep> next = nextCoinCapacity();
    if (!next) return;

    PlayInfoData& info = *player().getPlayInfoData();
    Purse().payZeus(next->cost).store();
    logInfo("ShopDialog::postForExCoinLimit/add coin max");
    info.setExMoneyMaxLv(info.getExMoneyMaxLv() + 1);

    if (!player().standaloneMode) {
        // The level has been raised by now, so the request carries the new one: going from 2 to 3
        // sends 3 with the cost of step 3.
        Request("SilverMaxUpgrade")
            .set("level", info.getExMoneyMaxLv())
            .set("cost", next->cost)
            .with(addTotals)
            .commit();
    }
    postSync();
}

// False has two meanings: the bag could not take the goods and nothing was paid, or the purchase
// went through and some of the goods remain.
bool buyRefreshed(const ItemPtr& goods, int count) {
    // The bag's insertion resets the shop's data of equipment, so it is read first.
    const int index = goods->shopIndex;
    const int cost = goods->shopPrice * count;
    const bool inZeus = goods->shopUseZeus;

    goods->createGUID();
    Json::Value bagOp;
    bool soldOut = false;
    if (!player().getBackpackData()->insertRefreshedShopItem(goods, count, bagOp, soldOut)) {
        return false;
    }

    Purse purse;
    inZeus ? purse.payZeus(cost) : purse.payCoin(cost);
    purse.store();
    // The insertion sets `soldOut`; goods that are not sold out stay on offer.
    if (soldOut) player().getInventoryData()->removeShopItem(goods);

    Json::Value operation;
    operation["op"] = static_cast<int>(ShopOp::Refreshed);
    operation["commit_time"] = getCurrentTime();
    operation["index"] = index;
    operation["num"] = count;
    operation["item_ops"].append(bagOp);
    operation["cost"] = cost;
    addTotals(operation);
    Request(NetParams::kCommitShopOps).addOperation(operation).commit();
    postSync();
    return soldOut;
}

// A price of 0 runs the same path, pays nothing and is reported as free. The count of free
// refreshes is cleared whether or not this one was paid for.
void refreshGoods(int price, ReplyCallback onReply) {
    Purse().payZeus(price).store();
    player().setShopFreeRefreshCount(0);
    postSync();

    Request("RefreshShopEquips")
        .stamp()
        .set("cost", price)
        .set("free", price < 1)
        .with(addTotals)
        .commit(std::move(onReply));
}

}  // namespace vh::shop_purchases
