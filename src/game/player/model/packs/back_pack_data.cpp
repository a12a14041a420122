/*
 * Changes the bag in memory and describes each player action as a JSON operation for the caller to
 * send. Items sit in a fixed array, and addItem keeps an item's posIndex equal to its grid, which
 * lookups by type depend on when a stack is later removed. Stack changes go through takeFromStack
 * or insertUsedItemByTypeID, while selling and opening grids also settle the purse. Replies from
 * the server come back in through updateJson, which overwrites local state.
 */
#include "game/player/model/packs/back_pack_data.h"

#include <algorithm>

#include "game/guide/model/achievement_manager.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/kinds/usable_items.h"
#include "game/items/tables/item_configs.h"
#include "game/map/model/map_missions.h"
#include "game/player/model/packs/purse.h"
#include "util/time_util.h"

namespace vh {
namespace {

using namespace pack_ops;

// The fromPattern calls fill the placeholders in order, so their arguments must follow the order
// and types given here.
constexpr const char* kInsertPattern = "{\"op\":\"insert\",\"item_guid\":\"%s\",\"pos_index\":%d}";
constexpr const char* kUpdatePattern = "{\"op\":\"update\", \"item_guid\":\"%s\",\"count\":%d}";
constexpr const char* kInsertStackPattern =
    "{\"item_type\":%d,\"op\":\"insert\",\"item_guid\":\"%s\",\"pos_index\":%d}";
constexpr const char* kMovePattern =
    "{\"op\":0,\"commit_time\":\"%s\",\"from_guid\":\"%s\",\"to_index\":%d}";
constexpr const char* kExchangePattern =
    "{\"op\":1,\"commit_time\":\"%s\",\"from_guid\":\"%s\",\"to_guid\":\"%s\"}";

constexpr int kItemPosBag = 1;

// Covers the whole array, open or not. Player actions use the narrower checkPosRight(), while
// items from the server may lie in any grid.
bool isGrid(int index) {
    return index >= 0 && index < BackPackData::kGridCount;
}

/// Whether an item that the server sends deserves the "new" badge.
bool isWorthABadge(const ItemBase& item) {
    if (ItemBase::isUsedItem(item.typeId)) return ItemConfigs::isItemZeusPrice(item.typeId);
    return item.isEquip() || item.isGem() || ItemBase::isTreasure(item.typeId);
}

/// The order of a sorted bag: the four counters, the other goods by type, and then equipment by
/// type, level and colour.
struct ItemSort {
    explicit ItemSort(const ItemPtr& item) {
        constexpr std::array kCounters = {item_id::kSoldierSoul, item_id::kSkillSoul,
                                          item_id::kMaterialNormal, item_id::kMaterialCore};
        // A type that is not a counter gives end(), hence rank 4, which places it behind the four
        // counters with ranks 0 to 3.
        const auto counter = std::ranges::find(kCounters, item->typeId);

        isEquipment = item->isEquip();
        counterRank = static_cast<int>(counter - kCounters.begin());
        typeId = item->typeId;
        if (isEquipment) levelAndColor = {item->level, item->color};
        // Counters keep an empty guid here, so stacks of one counter compare equal and stay in
        // their present order.
        if (counter == kCounters.end()) guid = item->guid;
    }

    // Compares the fields in the order of their declaration, so moving a field changes the sort.
    // False sorts before true, which puts equipment last.
    auto operator<=>(const ItemSort&) const = default;

    bool isEquipment;
    int counterRank;
    int typeId;
    std::pair<int, int> levelAndColor;
    std::string guid;
};

}  // namespace

// Adds to what the bag holds without clearing it; an item whose position is no grid is dropped by
// addItem.
void BackPackData::fromJson(const Json::Value& bag) {
    for (const std::string& guid : JsonUtil::memberNames(bag)) {
        const ItemPtr item = ItemBase::createItemFromJson(guid, bag[guid]);
        if (item) addItem(item, item->posIndex);
    }
}

std::vector<int> BackPackData::updateJson(const Json::Value& ops) {
    // A grid that two operations touch is listed twice.
    std::vector<int> touched;
    for (const Json::Value& op : JsonUtil::elements(ops)) {
        const std::string kind = JsonUtil::getString(op, "op");
        const std::string guid = JsonUtil::getString(op, "item_guid");

        if (kind == "insert") {
            const ItemPtr item = ItemBase::createItemFromJson(guid, op);
            if (!item || !isGrid(item->posIndex)) continue;

            item->isNew = isWorthABadge(*item);
            addItem(item, item->posIndex);
            achievementCheckNewItem(*item);
            touched.push_back(item->posIndex);
        } else if (kind == "update") {
            int index = findItemByGuid(guid);
            // The items that the client placed itself share the empty GUID until the next login;
            // the stack that the server means is the one of the type that it names.
            const ItemPtr stack = findItemByType(JsonUtil::getInt(op, "item_type", 0));
            if (guid.empty() && stack && stack->guid.empty()) index = stack->posIndex;
            if (index == kNoGrid) break;

            // The count is the new total, not a difference; an operation without one leaves the
            // stack as it is.
            grids_[index]->count = JsonUtil::getInt(op, "count", grids_[index]->count);
            touched.push_back(index);
        }
    }
    return touched;
}

void BackPackData::clear() {
    grids_ = {};
    openCount_ = 0;
    remainItems_.clear();
    remainNotify_.clear();
    levelBonusItems_.clear();
}

void BackPackData::setOpenCount(int count) {
    // The upper bound lets checkPosRight() vouch for an index into grids_ as well: a count of 200
    // becomes 120.
    openCount_ = std::clamp(count, 0, kGridCount);
}

ItemPtr BackPackData::getItem(int index) const {
    return isGrid(index) ? grids_[index] : nullptr;
}

// Replaces whatever lies in the grid without a word, so callers that must not lose an item check
// first. A null item is ignored, which swapItem relies on when it moves an item to an empty grid.
void BackPackData::addItem(const ItemPtr& item, int index) {
    if (!item || !isGrid(index)) return;

    item->posIndex = index;
    grids_[index] = item;
}

ItemPtr BackPackData::removeItem(int index) {
    return isGrid(index) ? std::exchange(grids_[index], nullptr) : nullptr;
}

// The item leaves the bag either way; `destroy` only decides whether the caller gets it.
ItemPtr BackPackData::fetchItem(int index, bool destroy) {
    ItemPtr item = removeItem(index);
    return destroy ? nullptr : item;
}

void BackPackData::setItemCntWithTypeId(int typeId, int count) {
    if (const ItemPtr stack = findItemByType(typeId)) stack->count = count;
}

// The operation that takeFromStack returns is dropped here. Asking for more than the stack holds
// simply removes it.
void BackPackData::useItemByType(int typeId, int count) {
    const ItemPtr stack = findItemByType(typeId);
    if (stack && count > 0) takeFromStack(stack, count);
}

// Taking the whole stack or more removes it but leaves its own count untouched. Callers hold a
// pointer of their own, so they can still read the GUID afterwards to complete the operation.
Json::Value BackPackData::takeFromStack(const ItemPtr& stack, int count) {
    if (count >= stack->count) {
        removeItem(stack->posIndex);
        return deleted();
    }

    stack->count -= count;
    return JsonUtil::object({{"op", "update"}, {"count", stack->count}});
}

void BackPackData::markItemAsNew(const std::string& guid) {
    for (const ItemPtr& item : grids_) {
        if (item && item->guid == guid) item->isNew = true;
    }
}

void BackPackData::removeLevelBox() {
    for (ItemPtr& item : grids_) {
        // Casting the null of an empty grid gives null, so no separate check is needed.
        if (dynamic_cast<ItemLevelBox*>(item.get())) item = nullptr;
    }
}

void BackPackData::achievementCheckNewItem(const ItemBase& item) {
    if (!item.isEquip()) return;

    AchievementManager& achievements = *AchievementManager::getInstance();
    achievements.addValue(AchieveType::EquipmentFound, 1);
    if (item.color == item_color::kPurple)
        achievements.addValue(AchieveType::PurpleEquipmentFound, 1);
}

bool BackPackData::insertItem(const ItemPtr& item, int index, Json::Value& op, std::string* text) {
    // With no empty grid the index stays kNoGrid, which checkPosRight then refuses before the
    // array is read.
    if (index == kNoGrid) index = findEmptyIndex();
    if (!item || !checkPosRight(index) || grids_[index]) return false;

    addItem(item, index);
    item->isNew = true;
    achievementCheckNewItem(*item);
    fromPattern(op, text, kInsertPattern, escaped(item->guid), index);
    return true;
}

ItemPtr BackPackData::openStack(int typeId, int count) {
    // The grid is looked for first, so a full bag creates no item.
    const int index = findEmptyIndex();
    ItemPtr stack = index == kNoGrid ? nullptr : ItemBase::createGemLikeItemByTypeID(typeId);
    if (!stack) return nullptr;

    stack->count = count;
    stack->isNew = ItemBase::isUsedItem(typeId) && ItemConfigs::isItemZeusPrice(typeId);
    addItem(stack, index);
    return stack;
}

ItemPtr BackPackData::insertUsedItemByTypeID(int typeId, int count, Json::Value& op,
                                             std::string* text) {
    // Tops up the existing stack when the search finds a grid for the amount. The operation
    // carries the new total: 5 added to 30 sends 35.
    if (ItemPtr stack = getItem(findPosCanInsertItemWithCount(typeId, count))) {
        stack->count += count;
        fromPattern(op, text, kUpdatePattern, escaped(stack->guid), stack->count);
        if (stack->guid.empty()) {
            // A stack that the client placed itself is known by the empty GUID: its grid tells it.
            name(op, "item_guid", *stack, stack->posIndex);
            if (text) *text = JsonUtil::toFastString(op);
        }
        return stack;
    }

    // Reached when no stack can take the amount. If the type is already in the bag this fails
    // rather than opening a second stack.
    ItemPtr stack = haveItemByType(typeId) ? nullptr : openStack(typeId, count);
    if (!stack) return nullptr;

    // Overrides the badge from openStack, which is false for these types.
    if (!ItemBase::isUsedItem(typeId)) stack->isNew = typeId != item_id::kSlotCoin;
    fromPattern(op, text, kInsertStackPattern, typeId, escaped(stack->guid), stack->posIndex);
    return stack;
}

bool BackPackData::insertSpecialUsedItemByTypeID(int typeId, int count, Json::Value& op,
                                                 std::string* text) {
    return insertUsedItemByTypeID(typeId, count, op, text) != nullptr;
}

bool BackPackData::insertGemItemByTypeID(int typeId, Json::Value& op, std::string* text) {
    return insertUsedItemByTypeID(typeId, 1, op, text) != nullptr;
}

bool BackPackData::reduceItemByTypeID(int typeId, int count, OpList& ops) {
    // Checked across all stacks before anything is taken, so a shortage leaves the bag unchanged.
    if (count == 0 || querryCountByType(typeId) < count) return false;

    // Each potion counts once, however many stacks it is taken from, as the server counts those
    // that the fight's result names.
    if (ItemBase::isHPMP(typeId))
        AchievementManager::getInstance()->addValue(AchieveType::PotionsUsed, count);

    while (count > 0) {
        const ItemPtr stack = findItemByType(typeId);
        if (!stack) break;

        // Read before takeFromStack lowers it. Taking 7 from stacks of 5 and 4 deletes the first
        // and leaves 2 to take; the second drops to 2, and 2 - 4 = -2 ends the loop.
        const int held = stack->count;
        ops.push_back(takeFromStack(stack, count));
        ops.back()["item_guid"] = stack->guid;
        count -= held;
    }
    return true;
}

bool BackPackData::useUsedItemBytTypeIDinMap(int typeId, Json::Value& op) {
    const ItemPtr stack = findItemByType(typeId);
    if (!stack) return false;

    op = takeFromStack(stack, 1);
    op["item_guid"] = stack->guid;
    using enum MapTaskType;
    // One use is reported under three kinds of mission, those that ask for the item and those that
    // restrict it.
    for (const auto kind : {UseItemSparingly, AvoidItems, UseItem})
        reportMapMission(kind, typeId, 1);
    return true;
}

bool BackPackData::sellItem(int index, Json::Value& op, int count) {
    const ItemPtr item = checkPosRight(index) ? grids_[index] : nullptr;
    // A negative count stands for a single item.
    if (count < 0) count = 1;
    if (!item || count > item->count) return false;

    const ItemPriceConfig& prices = ItemConfigs::sharedConfigs().getItemPriceConfig();
    // Widened before the multiplication, since a product such as 50000 * 50000 does not fit in an
    // int.
    const int64_t value = int64_t{prices.getItemRecyclePrice(item.get(), false).getCoin()} * count;
    Purse().gainCoin(value).store();
    takeFromStack(item, count);

    op = stamped({{"op", BagOp::Sell},
                  {"item_pos", kItemPosBag},
                  {"item_guid", item->guid},
                  {"cost_money", value},
                  {"num", count}});
    name(op, "item_guid", *item, index);
    addTotals(op);
    return true;
}

bool BackPackData::swapItem(int first, int second, Json::Value& op, std::string* text) {
    if (first == second || !checkPosRight(first) || !checkPosRight(second)) return false;
    // Ensures that `first` is the occupied grid: a swap of empty 3 with filled 7 becomes a move
    // from 7 to 3. If both are empty, the check below returns with nothing changed.
    if (!grids_[first]) std::swap(first, second);

    // Both grids are emptied before either is filled, because addItem would overwrite the other
    // item.
    const ItemPtr moved = removeItem(first);
    const ItemPtr displaced = removeItem(second);
    if (!moved) return false;

    addItem(moved, second);
    addItem(displaced, first);

    const std::string guid = escaped(moved->guid);
    if (displaced) {
        fromPattern(op, text, kExchangePattern, getCurrentTime(), guid, escaped(displaced->guid));
    } else {
        fromPattern(op, text, kMovePattern, getCurrentTime(), guid, second);
    }
    if (moved->guid.empty() || (displaced && displaced->guid.empty())) {
        // The grids passed are those from before the swap. The text was already written from the
        // pattern, so it has to be produced again from the changed operation.
        name(op, "from_guid", *moved, first);
        if (displaced) name(op, "to_guid", *displaced, second);
        if (text) *text = JsonUtil::toFastString(op);
    }
    return true;
}

int BackPackData::getExpansionPrice(int count) const {
    const std::vector<int32_t>& prices = ItemConfigs::sharedConfigs().backpackGridPrices;

    int sum = 0;
    // The table is indexed by grid number: with 30 grids open, two more cost prices[30] +
    // prices[31]. Grids past its end add nothing.
    for (int grid = openCount_; grid - openCount_ < count && grid < std::ssize(prices); ++grid) {
        sum += prices[grid];
    }
    return sum;
}

bool BackPackData::expansionGridByCoin(int count, Json::Value& op) {
    return openGrids(count, getExpansionPrice(count), op);
}

// Converts the table's sum first and checks the balance itself, as openGrids pays without looking.
bool BackPackData::expansionGridByZeus(int count, Json::Value& op) {
    const int price = ItemConfigs::convertToZeus(getExpansionPrice(count));
    return Purse().zeus() >= price && openGrids(count, price, op);
}

bool BackPackData::openGrids(int count, int price, Json::Value& op) {
    // Subtracting keeps a huge count from overflowing. With 115 grids open, 5 more pass and 6 are
    // refused before any payment.
    if (count <= 0 || count > kGridCount - openCount_) return false;

    openCount_ += count;
    Purse().payZeus(price).store();

    op = stamped({{"op", BagOp::OpenGrids}, {"add_grid_num", count}});
    addTotals(op);
    return true;
}

bool BackPackData::rearrange(Json::Value& op) {
    ItemList items(grids_.begin(), grids_.end());
    std::erase(items, nullptr);
    if (items.empty()) return false;

    // Stable, because items that the server has yet to name can have equal keys.
    std::ranges::stable_sort(items, {}, [](const ItemPtr& item) { return ItemSort(item); });

    Json::Value moves;
    // Emptied first, or items that move forward would also remain in their old grids.
    grids_ = {};
    for (int index = 0; const ItemPtr& item : items) {
        // Compared before addItem overwrites posIndex. Sorted items from grids 0, 4 and 9 record
        // only the last two, as 1 and 2.
        if (item->posIndex != index) moves[item->guid] = index;
        addItem(item, index++);
    }

    op = stamped({{"op", BagOp::Sort}, {"items", moves}});
    // A Json::Value starts as null and turns into an object at the first assignment, so null means
    // that no item moved.
    return !moves.isNull();
}

// Reading empties the text, so a second call gives an empty string until a new one is set.
std::string BackPackData::getAndClearRemainNotify() {
    return std::exchange(remainNotify_, {});
}

}  // namespace vh
