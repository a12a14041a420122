// The questions that screens ask of the bag.

#include <algorithm>

#include "game/items/equipment/item_equip.h"
#include "game/items/kinds/item_gem.h"
#include "game/items/kinds/item_treasure.h"
#include "game/items/kinds/usable_items.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "util/log.h"

namespace vh {
namespace {

using State = ItemEquip::EQUIP_STATE;

// Both ends belong to the range.
struct TabRange {
    BagTab tab;
    int firstType;
    int lastType;
};

// A tab may have several rows, and a type may belong to several tabs. Consumables takes 226 and
// 1901 but not 227.
constexpr TabRange kTabRanges[] = {
    {BagTab::Equipment, item_id::kWeapon, item_id::kRing},
    {BagTab::Consumables, 201, 226},
    {BagTab::Consumables, 1901, 1948},
    {BagTab::EquipmentAndUsed, item_id::kWeapon, 226},
    {BagTab::Weapons, item_id::kWeapon, item_id::kWeapon},
    {BagTab::Armor, item_id::kHelmet, item_id::kLastArmor},
    {BagTab::Rings, item_id::kRing, item_id::kRing},
    {BagTab::Gems, 301, 1209},
    {BagTab::UnitGems, 2101, 2509},
};

/// A test of equipment as a test of any item.
template <class Predicate>
auto equipmentThat(Predicate wanted) {
    // The predicate is captured by value, since the returned test outlives this call.
    return [wanted](const ItemBase& item) {
        const auto* equip = dynamic_cast<const ItemEquip*>(&item);
        return equip && equip->isEquip() && wanted(*equip);
    };
}

bool isGemBetween(const ItemBase& item, int low, int high) {
    // Both bounds are exclusive: 300 and 400 let through 301 to 399.
    return item.isGem() && item.typeId > low && item.typeId < high;
}

bool takes(const ItemBase& stack, int count) {
    // With a maximum of 99 and 95 in the stack, 4 fit and 5 do not. Subtracting from the maximum
    // keeps a huge `count` from overflowing a sum.
    return count <= stack.maxCount - stack.count;
}

}  // namespace

bool isTypeOfTab(BagTab tab, int typeId) {
    return std::ranges::any_of(kTabRanges, [&](const TabRange& range) {
        return range.tab == tab && typeId >= range.firstType && typeId <= range.lastType;
    });
}

bool BackPackData::isStackable(int typeId) {
    return ItemBase::isUsedItem(typeId) || ItemBase::isGemItem(typeId) ||
           ItemBase::isSummonBossItem(typeId) || ItemBase::isSpecialUsed(typeId);
}

// Walks the open grids in order, so the front of the list is the match in the lowest grid. Methods
// that return a single piece rely on that.
template <class Predicate>
ItemList BackPackData::collect(Predicate wanted) const {
    ItemList items;
    for (int index = 0; index < openCount_; ++index) {
        if (grids_[index] && wanted(*grids_[index])) items.push_back(grids_[index]);
    }
    return items;
}

int BackPackData::getUsedBagCount() const {
    return openCount_ -
           static_cast<int>(std::count(grids_.begin(), grids_.begin() + openCount_, nullptr));
}

// Lets a caller plan several placements without touching the bag. With grids 2 and 5 empty and 2
// excluded, the answer is 5.
int BackPackData::findEmptyIndexWithExclude(const std::vector<int>& excluded) const {
    for (int index = 0; index < openCount_; ++index) {
        if (!grids_[index] && std::ranges::count(excluded, index) == 0) return index;
    }
    return kNoGrid;
}

ItemPtr BackPackData::findItemByType(int typeId) const {
    for (const ItemPtr& item : grids_) {
        if (item && item->typeId == typeId) return item;
    }
    return nullptr;
}

int BackPackData::findItemByGuid(const std::string& guid) const {
    for (int index = 0; index < openCount_; ++index) {
        if (grids_[index] && grids_[index]->guid == guid) return index;
    }
    return kNoGrid;
}

int BackPackData::findItem(const ItemBase& item) const {
    const int index = item.posIndex;
    // Looks only at the grid that the item claims and compares addresses. A worn piece, a copy or
    // an outdated posIndex therefore gives kNoGrid, and the bounds are tested before the grid is
    // read.
    return index >= 0 && index < openCount_ && grids_[index].get() == &item ? index : kNoGrid;
}

// Gem operations ask this before they take from a stack, so a null pointer or a stack that has
// left the bag is refused.
bool BackPackData::holds(const ItemPtr& item) const {
    return item && getItem(item->posIndex) == item;
}

// Adds up all open grids of the type, whereas getSpecialUsedCount reads only the first stack it
// finds.
int BackPackData::querryCountByType(int typeId) const {
    int sum = 0;
    for (int index = 0; index < openCount_; ++index) {
        if (grids_[index] && grids_[index]->typeId == typeId) sum += grids_[index]->count;
    }
    return sum;
}

int BackPackData::getSpecialUsedCount(int typeId) const {
    const ItemPtr stack = findItemByType(typeId);
    return stack ? stack->count : 0;
}

int BackPackData::getUnevaluatedEquip() const {
    const ItemList found = collect(
        equipmentThat([](const ItemEquip& equip) { return equip.state == State::Unidentified; }));
    // The result is a grid index taken from posIndex, so posIndex must match the grid that holds
    // the piece.
    return found.empty() ? kNoGrid : found.front()->posIndex;
}

std::shared_ptr<ItemEquip> BackPackData::getItemEquipInBags(int typeId, int lookId) const {
    const ItemList found = collect(equipmentThat(
        [=](const ItemEquip& equip) { return equip.typeId == typeId && equip.lookId == lookId; }));
    // The static cast is sound because equipmentThat lets through only items whose dynamic cast to
    // ItemEquip succeeded.
    return found.empty() ? nullptr : std::static_pointer_cast<ItemEquip>(found.front());
}

bool BackPackData::canOpenLevelBox() const {
    return std::ranges::any_of(grids_, [](const ItemPtr& item) {
        // An empty grid needs no test of its own: a dynamic cast of a null pointer gives null.
        const auto* box = dynamic_cast<const ItemLevelBox*>(item.get());
        return box && box->boxLevel <= player().getLevel();
    });
}

// The whole count must fit into one stack; it is not split between two.
int BackPackData::findPosCanInsertItemWithCount(int typeId, int count) const {
    for (const ItemPtr& item : grids_) {
        if (item && item->typeId == typeId && takes(*item, count)) return item->posIndex;
    }
    return kNoGrid;
}

// True as soon as one stack of the type lacks room for `count`. Without any stack of the type it
// is false, so this says nothing about free grids.
bool BackPackData::isItemReachMaxCount(int typeId, int count) const {
    return std::ranges::any_of(grids_, [=](const ItemPtr& item) {
        return item && item->typeId == typeId && !takes(*item, count);
    });
}

bool BackPackData::canPlaceItemByType(int typeId, int count) const {
    if (findPosCanInsertItemWithCount(typeId, count) != kNoGrid) return true;
    // A stackable type keeps to one stack. When that stack lacks room the answer is no, even with
    // empty grids left, and this must be settled before the search for an empty grid.
    if (isStackable(typeId) && haveItemByType(typeId)) return false;
    return findEmptyIndex() != kNoGrid;
}

bool BackPackData::canInsertRefreshedShopItem(const ItemBase& item, int count) const {
    if (isStackable(item)) return canPlaceItemByType(item.typeId, count);

    const RewardKind kind = ItemTreasure::getTreasueItemTypeByItem(&item);
    // Only equipment and treasures take up a new grid here. Other unstackable goods are credited
    // elsewhere, so a full bag does not stop them.
    const bool needsGrid = kind == RewardKind::Equipment || kind == RewardKind::Treasure;
    return !needsGrid || findEmptyIndex() != kNoGrid;
}

ItemList BackPackData::getTypeArray(BagTab tab) const {
    // BagTab carries two meanings. From Equipment to UnitGems it is a real tab; any other value is
    // itself an equipment type id, and only plain pieces with their own look are listed for it.
    // New tabs must stay between these two enumerators.
    if (tab >= BagTab::Equipment && tab <= BagTab::UnitGems) {
        return collect([tab](const ItemBase& item) { return isTypeOfTab(tab, item.typeId); });
    }
    return collect(equipmentThat([typeId = static_cast<int>(tab)](const ItemEquip& equip) {
        return equip.typeId == typeId && equip.state == State::Plain && !equip.hasBorrowedLook();
    }));
}

ItemList BackPackData::getIdentifyArray() const {
    return collect(equipmentThat([](const ItemEquip& equip) {
        if (equip.isIdentified()) return false;
        // An unidentified piece is not expected to be white. Such a piece is logged and left out
        // of the list.
        if (equip.color != item_color::kWhite) return true;

        logInfo("unidentified equip with wrong color detected: %s\n", equip.guid.c_str());
        return false;
    }));
}

ItemList BackPackData::getRecycleableEquip() const {
    // The state is not tested, so unidentified pieces are listed too, unlike in the two lists
    // below.
    return collect(equipmentThat([](const ItemEquip& equip) { return !equip.hasGemAttached(); }));
}

ItemList BackPackData::getDiamantleableEquips() const {
    return collect(equipmentThat([](const ItemEquip& equip) {
        // Together with getDecorateableEquips this splits the plain pieces in two: each one is in
        // exactly one of the lists.
        return equip.state == State::Plain && equip.hasGemAttached();
    }));
}

ItemList BackPackData::getDecorateableEquips() const {
    return collect(equipmentThat([](const ItemEquip& equip) {
        return equip.state == State::Plain && !equip.hasGemAttached();
    }));
}

ItemList BackPackData::getAllGems(int low, int high, int except) const {
    return collect([=](const ItemBase& item) {
        return isGemBetween(item, low, high) && item.typeId != except;
    });
}

ItemList BackPackData::getComposeableGems(int low, int high) const {
    return collect([=](const ItemBase& item) {
        // These are composeGem's own conditions, at least two gems and a type below the top one,
        // so the list offers no gem that it would refuse for count or level.
        return isGemBetween(item, low, high) && item.count > 1 &&
               item.typeId < ItemGem::getTopLvByTypeId(item.typeId);
    });
}

}  // namespace vh
