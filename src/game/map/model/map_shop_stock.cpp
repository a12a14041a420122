/*
 * Fills the shelves of one map shop and carries out the purchases. Consumables come first and
 * equipment after them, and both buying methods take an index into that joint list. A purchase
 * puts the item in the bag, then `payAndReport` takes the price and queues the operation. What was
 * sold is also noted outside this object, in the map's local data for consumables and in its
 * tables for equipment, so the next stock built for the shop starts from what is left.
 */
#include "game/map/model/map_shop_stock.h"

#include <algorithm>

#include "game/items/equipment/item_equip.h"
#include "game/items/kinds/usable_items.h"
#include "game/items/tables/item_configs.h"
#include "game/items/tables/item_table.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_local_data.h"
#include "game/map/model/map_missions.h"
#include "game/map/model/map_operations.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/purse.h"
#include "util/json_util.h"
#include "util/time_util.h"

namespace vh {

namespace {

// Limits the consumables only; equipment is added after them without a limit.
constexpr size_t kMaxUsedGoods = 10;
constexpr int kBestColorForCoins = 1;

/// One unit comes back for every whole period since the last purchase.
int restocked(int shopId, const MapShopLimit& limit) {
    // A shop or an item without a recorded purchase has its full number.
    const MapShop* purchases = MapData::instance().getLocalData().getShopData(shopId);
    if (!purchases) return limit.num;

    const auto last = std::ranges::find(*purchases, limit.itemId, &MapShopPurchase::itemId);
    if (last == purchases->end()) return limit.num;

    // If the clock reads earlier than the last purchase, the unsigned difference becomes huge and
    // the stock counts as full: -10 seconds turn into 4294967286, which at a `cd` of 600 is over
    // seven million units, cut to the limit.
    const auto elapsed = static_cast<uint32_t>(getCurrentTimeInSec() - last->time);
    // With a limit of 5, 1 left and a `cd` of 600, 1500 seconds bring back 2 units, so 3 are on
    // offer. The `max` keeps a `cd` of 0 from dividing by zero.
    const int64_t grown = elapsed / static_cast<uint32_t>(std::max(limit.cd, 1));
    return static_cast<int>(std::min<int64_t>(limit.num, last->num + grown));
}

}  // namespace

MapShopStock::MapShopStock(int shopId) : shopId_(shopId) {
    refreshUsedFromServer();
    addEquipment();
}

void MapShopStock::refreshUsedFromServer() {
    const Json::Value& offered = MapTables::entry(MapData::instance().tables().shopItems, shopId_);

    for (const Json::Value& entry : JsonUtil::elements(offered)) {
        const int type = JsonUtil::as<int>(entry);
        const auto limit = std::ranges::find(MapHelper::_shopItem, type, &MapShopLimit::itemId);
        const UsedItemData* used = ItemTable::SharedManager().getUsedItem(type);
        // A type needs both a catalogue entry and a shop limit. One that is skipped does not count
        // towards the ten.
        if (!used || limit == MapHelper::_shopItem.end()) continue;

        const int price = getSaleOffPrice(ItemConfigs::sharedConfigs().getUsedItemPrice(type));
        goods_.push_back(
            {used->item, restocked(shopId_, *limit), price, ItemConfigs::isItemZeusPrice(type)});
        if (goods_.size() == kMaxUsedGoods) break;
    }
}

void MapShopStock::addEquipment() {
    // This is a copy of the list, so reversing it leaves the tables in their order. The pieces
    // themselves are shared with the tables, which `buyEquipment` relies on.
    MapTables::ShopEquips pieces = MapData::instance().tables().refreshEquipFromJson(shopId_);
    std::ranges::reverse(pieces);

    for (const auto& piece : pieces) {
        // Each piece is a single unit. Colours 0 and 1 are paid in coins, higher ones in zeus.
        goods_.push_back({piece, 1, piece->sellPrice, piece->color > kBestColorForCoins});
    }
}

const MapShopGood* MapShopStock::at(int index) const {
    return index >= 0 && index < std::ssize(goods_) ? &goods_[index] : nullptr;
}

// `index` must be valid, since `goods_.at` throws otherwise; the public `at` answers null for such
// an index and can be asked first.
bool MapShopStock::buyUsed(int index) {
    MapShopGood& good = goods_.at(index);
    const int type = good.item->typeId;

    Json::Value change;
    // The stock is tested first, so nothing is put in the bag from an empty shelf. The stock goes
    // down only once the insertion has succeeded.
    if (good.stock < 1 || !player().getBackpackData()->insertUsedItemByTypeID(type, 1, change)) {
        return false;
    }

    --good.stock;
    // Stores the new remainder with the time of this purchase, from which `restocked` counts its
    // periods.
    MapData::instance().getLocalData().setShopData(shopId_, type, getCurrentTimeInSec(),
                                                   good.stock);

    shopOperation operation(MapOp::BuyUsable, shopId_);
    operation.itemOps = {change};
    payAndReport(good, operation);
    return true;
}

bool MapShopStock::buyEquipment(int index) {
    // A copy, so it outlives the erasing of its entry below.
    const MapShopGood good = goods_.at(index);
    const auto piece = std::dynamic_pointer_cast<ItemEquip>(good.item);
    BackPackData& bag = *player().getBackpackData();
    // The cast gives null for a consumable, so an index from the first part of the list is
    // refused.
    if (!piece || bag.getEmptyCount() < 1) return false;

    shopOperation operation(MapOp::BuyEquipment, shopId_);
    // The guid is noted before `createGUID` runs, so the report names the piece as the shop
    // offered it.
    operation.itemId = piece->guid;
    operation.cost = good.price;
    operation.index = piece->shopIndex;

    piece->createGUID();
    reportMapMission(MapTaskType::BuyEquip, piece->typeId, piece->color);
    reportMapMission(MapTaskType::GetAnyEquip, piece->typeId, piece->color);
    // `insertItem` writes the bag change directly into the new element of `itemOps`.
    bag.insertItem(piece, BackPackData::kNoGrid, operation.itemOps.emplace_back());
    payAndReport(good, operation);

    MapData::instance().tables().confirmBuyMapEquipItem(shopId_, piece.get());
    // The pieces behind this one move down by one, so indexes taken earlier no longer fit.
    goods_.erase(goods_.begin() + index);
    return true;
}

void MapShopStock::payAndReport(const MapShopGood& good, shopOperation& operation) {
    Purse purse;
    (good.costsZeus ? purse.payZeus(good.price) : purse.payCoin(good.price)).store();

    // Read from the same purse after paying, so the report carries the totals that the purchase
    // left.
    operation.playerMoney = purse.coin();
    operation.playerZeus = purse.zeus();
    MapData::instance().addOpList(operation);
}

}  // namespace vh
