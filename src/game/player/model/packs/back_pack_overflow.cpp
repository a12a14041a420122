// Items that wait on the server for room in the bag: overflow and the gifts of the first levels.

#include <algorithm>

#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/purse.h"

namespace vh {
namespace {

using namespace pack_ops;

struct LevelBonus {
    const char* key;
    int level;
};
// The order is shared with levelBonusItems_: loadLevelBonusItem fills that list row by row, and
// placeLevelBonus uses a gift's position there as an index here. Position 2 is therefore level 2,
// and position 1 is level 6.
constexpr LevelBonus kLevelBonuses[] = {
    {"level_bonus_3", 3}, {"level_bonus_6", 6}, {"level_bonus_2", 2}};

// One shape serves both outcomes, keyed by the id in `note`. A placed item gives its count and
// `placed` with a null sale; a sold one gives 0, a null `placed` and the sale.
Json::Value overflowOp(const ItemBase& item, int added, const Json::Value& placed,
                       const Json::Value& sale) {
    Json::Value op = stamped({{"op", BagOp::PlaceOverflow}});
    op["item_ops"][item.note] =
        JsonUtil::object({{"add_num", added}, {"item_op", placed}, {"sell", sale}});
    addTotals(op);
    return op;
}

void sellOverflow(const ItemBase& item, Request& request) {
    // Without a note there is no id to report the item under, so no coins are credited and no
    // operation is added. The event is posted either way.
    if (!item.note.empty()) {
        const int64_t value = BackPackData::getSaleValue(item);
        Purse().gainCoin(value).store();
        request.addOperation(
            overflowOp(item, 0, {}, JsonUtil::object({{"num", item.count}, {"cost", value}})));
    }
    EventUtil::postEvent(MyProtocal::Msg_SyncData);
}

}  // namespace

int64_t BackPackData::getSaleValue(const ItemBase& item) {
    const ItemPriceConfig& prices = ItemConfigs::sharedConfigs().getItemPriceConfig();
    // The price is widened before the multiplication: 50,000 coins times 50,000 items is 2.5
    // billion, which would overflow a 32-bit product.
    return int64_t{prices.getItemRecyclePrice(&item, true).getCoin()} * item.count;
}

ItemList BackPackData::readRemainItems(const Json::Value& remainItems) {
    ItemList items;
    for (const std::string& id : JsonUtil::memberNames(remainItems)) {
        const ItemPtr item = ItemBase::createItemFromJson(id, remainItems[id]);
        if (!item) continue;

        // The member name is kept, because overflowOp later reports the item under it.
        item->note = id;
        items.push_back(item);
    }
    return items;
}

void BackPackData::pushRemainItem(const ItemPtr& item) {
    if (!item) return;

    if (item->note.empty()) item->note = item->guid;
    remainItems_.push_back(item);
}

ItemList BackPackData::getandremoveRemainItem() {
    // Hands over the list and empties the member in one step, so a second call gives an empty
    // list.
    return std::exchange(remainItems_, {});
}

bool BackPackData::insertItemByRemain(const ItemPtr& item, Json::Value& request,
                                      bool sellWhenFull) {
    if (!item) return false;

    // Once the bag has a stack of the type, only a stack with room for the whole count will do.
    // With a maximum of 99 and a stack of 95, a count of 5 finds no grid, even if others are
    // empty.
    const bool joinsStack = item->maxCount > 1 && haveItemByType(item->typeId);
    const int grid =
        joinsStack ? findPosCanInsertItemWithCount(item->typeId, item->count) : findEmptyIndex();

    // A level's gift has no way to be sold: it stays on offer.
    if (grid == kNoGrid && (!sellWhenFull || isLevelBounsItem(item.get()))) return false;

    Request commit(NetParams::kCommitBagOps);
    if (grid == kNoGrid) {
        // The check above leaves only one way to get here without a grid: selling is allowed and
        // the item is not a level's gift.
        sellOverflow(*item, commit);
    } else if (isLevelBounsItem(item.get())) {
        commit.addOperation(placeLevelBonus(item, grid));
    } else {
        // Merging into a stack leaves item->count alone, so it still tells how many were added
        // when overflowOp reads it.
        const Json::Value placed = placeOverflow(item, grid);
        if (!item->note.empty()) commit.addOperation(overflowOp(*item, item->count, placed, {}));
    }

    request = commit.stamp().body();
    return true;
}

Json::Value BackPackData::placeOverflow(const ItemPtr& item, int grid) {
    item->posIndex = grid;
    item->isNew = true;

    // An occupied grid means insertItemByRemain chose it as a stack with enough room, so the count
    // is added without a limit here. Only the count moves; the item object itself stays out of the
    // bag.
    if (const ItemPtr& stack = grids_[grid]) {
        stack->count += item->count;
        return updated(*stack);
    }

    addItem(item, grid);
    Json::Value placed = inserted(*item);
    placed["count"] = item->count;
    return placed;
}

Json::Value BackPackData::placeLevelBonus(const ItemPtr& item, int grid) {
    // The item must be in levelBonusItems_, which insertItemByRemain checks first. Otherwise the
    // position would lie past the end of kLevelBonuses.
    const auto position = std::ranges::find(levelBonusItems_, item) - levelBonusItems_.begin();
    // The server knows the gift by the guid it was offered with, so that is saved before
    // createGUID replaces it.
    const std::string offeredGuid = item->guid;
    item->createGUID();

    Json::Value op =
        stamped({{"op", BagOp::PlaceLevelBonus}, {"level", kLevelBonuses[position].level}});
    op["item_ops"][offeredGuid] =
        JsonUtil::object({{"add_num", item->count}, {"item_op", placeOverflow(item, grid)}});
    return op;
}

void BackPackData::loadLevelBonusItem(const Json::Value& items) {
    levelBonusItems_.clear();
    for (const LevelBonus& bonus : kLevelBonuses) {
        const Json::Value& gift = JsonUtil::member(items, bonus.key);
        const std::vector<std::string> guids = JsonUtil::memberNames(gift);
        // A missing gift is stored as null rather than skipped, which keeps the later gifts at the
        // positions of their rows. Only the first member of each gift is read.
        levelBonusItems_.push_back(
            guids.empty() ? nullptr : ItemBase::createItemFromJson(guids[0], gift[guids[0]]));
    }
}

bool BackPackData::isLevelBounsItem(const ItemBase* item) const {
    // Compares addresses, so an equal copy of a gift does not count as one. The null test on
    // `item` also keeps it from matching the empty places in the list.
    return item && std::ranges::any_of(levelBonusItems_,
                                       [item](const ItemPtr& gift) { return gift.get() == item; });
}

}  // namespace vh
