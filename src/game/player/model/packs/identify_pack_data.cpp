/*
 * Keeps items by work slot and fills the slots from two parts of the login data. Reading adds to
 * what is there and does not clear it, so release must come first for a fresh start. Both readers
 * refresh the IdentifyManager once their items are in.
 */
#include "game/player/model/packs/identify_pack_data.h"

#include "config/table_util.h"
#include "game/heroes/model/identify_manager.h"
#include "game/items/equipment/item_unknown_equip.h"

namespace vh {

void IdentifyPackData::fromJson(const Json::Value& items) {
    for (const std::string& guid : JsonUtil::memberNames(items)) {
        const ItemPtr item = ItemBase::createItemFromJson(guid, items[guid]);
        if (item) addItem(item, item->posIndex);
    }
    IdentifyManager::getInstance()->refresh();
}

void IdentifyPackData::fromJsonComposeEquip(const Json::Value& works) {
    const auto read = [this](const Json::Value& work, int slot) {
        if (work.isObject()) addItem(ItemUnknownEquip::createUnknownEquipFromJson(work), slot);
    };

    // The number goes up for entries that are not objects too, so a gap in the array does not
    // shift the work behind it.
    for (int slot = 0; const Json::Value& work : JsonUtil::elements(works)) read(work, slot++);
    for (const auto& [slot, work] : numberedMembers(works)) read(work, slot);
    IdentifyManager::getInstance()->refresh();
}

void IdentifyPackData::addItem(const ItemPtr& item, int slot) {
    // Null never gets into the map, which is why findItemByGuid can use each item unchecked.
    if (!item) return;

    item->posIndex = slot;
    slots_[slot] = item;
}

ItemPtr IdentifyPackData::removeItem(int slot) {
    ItemPtr item = getItem(slot);
    slots_.erase(slot);
    return item;
}

ItemPtr IdentifyPackData::getItem(int slot) const {
    return entryOr(slots_, slot);
}

ItemPtr IdentifyPackData::findItemByGuid(const std::string& guid) const {
    for (const auto& [slot, item] : slots_) {
        if (item->guid == guid) return item;
    }
    return nullptr;
}

// The keys are sorted, so lent slots come before bought ones: -2, -1, 0, 1.
ItemList IdentifyPackData::getIdentifyArray() const {
    ItemList items;
    for (const auto& [slot, item] : slots_) items.push_back(item);
    return items;
}

}  // namespace vh
