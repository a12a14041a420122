/*
 * Applies what the player picks up and queues the operation that reports it. Money and action
 * points are credited first, then reported together with the player's totals. For an item,
 * `takeItem` builds the kind of operation that suits it, and `settle` sells or stores the item,
 * writes the outcome into the operation and queues it. The rewards of an advertisement box skip
 * that queue and travel in a request of their own.
 */
#include "game/map/model/map_loot.h"

#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/asynch_manager.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "game/items/kinds/usable_items.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_hero_data.h"
#include "game/map/model/map_missions.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/place_result_toast.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "game/player/model/play_info_data.h"

namespace vh::map_loot {
namespace {

bool isScroll(const ItemBase& item) {
    return dynamic_cast<const ItemSkill*>(&item) != nullptr;
}

// Reads the totals from the play info, so the gain must already be stored when this runs; called
// earlier it would report the old totals. For action points `amount` counts points, while the
// totals are still money and zeus.
void reportMoney(MapOp op, int objId, int amount) {
    MoneyOperation operation(op, objId);
    operation.pickup = amount;
    operation.playerMoney = player().getPlayInfoData()->getMoney();
    operation.playerZeus = player().getPlayInfoData()->getZeus();
    MapData::instance().addOpList(operation);
}

// The coins go straight to the purse and the bag is not touched, so a sold item leaves `itemOps`
// empty. The totals come from the same purse after the gain.
void sellItem(const ItemBase& item, Operation& operation) {
    const int64_t value = BackPackData::getSaleValue(item);
    Purse purse;
    purse.gainCoin(value).store();

    operation.setSell(item.count, static_cast<int>(value), purse.coin(), purse.zeus());
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
}

// Scrolls return before a change is recorded, so their report has no bag change and relies on the
// spell id and the number that `takeItem` filled in.
void storeItem(const ItemPtr& item, BottleOperation& operation) {
    if (isScroll(*item))
        return player().getSpellData()->buyScrollSpellById(item->typeId, item->count);

    BackPackData& bag = *player().getBackpackData();
    Json::Value change;
    if (item->isEquip()) {
        // A stored piece counts for two kinds of mission. `MapShopStock::buyEquipment` also feeds
        // `GetAnyEquip`, but not `PickUpEquip`. A piece that is sold at once never gets here and
        // counts for neither.
        reportMapMission(MapTaskType::PickUpEquip, item->typeId, item->color);
        reportMapMission(MapTaskType::GetAnyEquip, item->typeId, item->color);
        bag.insertItem(item, BackPackData::kNoGrid, change);
    } else {
        bag.insertUsedItemByTypeID(item->typeId, item->count, change);
    }
    operation.itemOps.push_back(change);
}

void settle(const ItemPtr& item, BottleOperation& operation, bool sell) {
    if (sell) {
        sellItem(*item, operation);
    } else {
        storeItem(item, operation);
    }
    // Queued last, when the operation already holds the sale or the bag change.
    MapData::instance().addOpList(operation);
}

}  // namespace

void takeCoins(MapOp op, int objId, int amount) {
    Purse().gainCoin(amount).store();
    reportMoney(op, objId, amount);
}

void takeZeus(int objId, int amount) {
    Purse().gainZeus(amount).store();
    reportMoney(MapOp::PickZeus, objId, amount);
}

void takeActionPoints(int objId, int amount) {
    MapData::instance().getHeroData()->addPower(static_cast<float>(amount));
    reportMoney(MapOp::PickActionPoints, objId, amount);
}

bool hasRoomFor(const ItemBase& item) {
    if (!isScroll(item))
        return player().getBackpackData()->canPlaceItemByType(item.typeId, item.count);

    // The whole stack must fit: with 8 scrolls held and a `maxCount` of 10, two more fit and three
    // do not. A scroll that the spell data does not find has no room.
    const SpellInfo* scroll = player().getSpellData()->findScrollSpellByID(item.typeId);
    return scroll && scroll->count + item.count <= scroll->maxCount;
}

// Equipment is named by its guid, the other two kinds by type and number. The operation is built
// before the item is settled, so its time is that of the pick-up.
void takeItem(MapOp op, int objId, const ItemPtr& item, bool sell) {
    if (isScroll(*item)) {
        pickSpellOperation operation(op, objId);
        operation.spellId = item->typeId;
        operation.num = item->count;
        settle(item, operation, sell);
    } else if (item->isEquip()) {
        equipmentOperation operation(op, objId);
        operation.itemId = item->guid;
        settle(item, operation, sell);
    } else {
        pickOperation operation(op, objId);
        operation.itemType = item->typeId;
        operation.num = item->count;
        settle(item, operation, sell);
    }
}

bool takeAdsTreasure(const ItemList& items) {
    BackPackData& bag = *player().getBackpackData();
    // Checked for the list as a whole before anything is inserted, so a refusal here leaves the
    // bag as it was.
    if (const PlaceResult room = bag.checkPlaceItems(items); room != PlaceResult::Fits) {
        dealOhterPlaceResultExceptOk(room);
        return false;
    }

    Json::Value operation;
    if (!bag.insertAdsBoxItems(items, operation)) return false;

    // The flush and the map's sync come before the request, so operations queued earlier are
    // handled ahead of this bag change.
    AsynchManager::Instance()->flush();
    MapData::instance().sync();
    Request(NetParams::kCommitBagOps)
        .addOperation(operation)
        .tag("c2s_get_adbox_treasure")
        .commit();
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    return true;
}

}  // namespace vh::map_loot
