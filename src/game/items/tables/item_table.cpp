/*
 * Answers two separate questions from data built into the program. Attack and defence types come
 * from constant tables, searched by equipment slot, look and race, and need no loading. The
 * catalogue of consumables is a map that loadUsedItem fills by creating one item per type id;
 * before that call, and after release, a lookup finds nothing. Both loading and releasing clear
 * the map, so a pointer to an entry must not be kept across either.
 */
#include "game/items/tables/item_table.h"

#include <span>

#include "config/global_type.h"
#include "config/table_util.h"
#include "game/items/kinds/usable_items.h"

namespace vh {
namespace {

/// A look and its `EquipADType` for the undead, the orc and the elf hero. A dash marks a race that
/// cannot have the look.
struct ItemEquipTableRow {
    int lookId;
    // Each digit is the numeric value of an EquipADType. Weapon rows use 0 to 2, from Sword to
    // Energy, and armour rows 3 to 5, from Fur to Element, so a change in the order of the enum
    // changes the meaning of these tables.
    std::string_view codes;
};

// clang-format off
constexpr ItemEquipTableRow kWeaponLooks[] = {
    { 2, "002"}, { 3, "010"}, {10, "020"}, {11, "112"}, {12, "002"}, {13, "021"}, {20, "012"},
    {21, "000"}, {30, "010"}, {31, "211"}, {32, "112"}, {40, "220"}, {41, "212"}, {42, "0--"},
    {50, "001"}, {51, "002"}, {52, "221"}, {53, "000"}, {60, "002"}, {61, "020"}, {63, "202"},
    {64, "220"}, {65, "102"}, {70, "010"}, {71, "1--"}, {77, "012"},
};
constexpr ItemEquipTableRow kHelmetLooks[] = {
    { 2, "445"}, { 3, "443"}, {10, "444"}, {11, "434"}, {12, "444"}, {20, "445"}, {30, "453"},
    {32, "443"}, {40, "535"}, {41, "544"}, {50, "445"}, {51, "443"}, {52, "343"}, {53, "445"},
    {60, "544"}, {61, "445"}, {63, "453"}, {64, "343"}, {65, "333"}, {70, "543"}, {71, "4--"},
    {72, "4--"}, {77, "455"},
};
constexpr ItemEquipTableRow kChestLooks[] = {
    { 2, "445"}, {10, "444"}, {20, "445"}, {30, "453"}, {32, "443"}, {40, "535"}, {41, "544"},
    {50, "445"}, {51, "443"}, {60, "544"}, {61, "445"}, {63, "453"}, {64, "343"}, {65, "333"},
    {70, "543"}, {71, "3--"}, {77, "455"},
};
// Agrees with the chest table row for row except for look 77, where the undead hero has 3 instead
// of 4.
constexpr ItemEquipTableRow kFourthSlotLooks[] = {
    { 2, "445"}, {10, "444"}, {20, "445"}, {30, "453"}, {32, "443"}, {40, "535"}, {41, "544"},
    {50, "445"}, {51, "443"}, {60, "544"}, {61, "445"}, {63, "453"}, {64, "343"}, {65, "333"},
    {70, "543"}, {71, "3--"}, {77, "355"},
};
constexpr ItemEquipTableRow kFifthSlotLooks[] = {
    { 2, "445"}, { 3, "443"}, {10, "444"}, {11, "444"}, {12, "444"}, {20, "445"}, {21, "444"},
    {30, "453"}, {32, "443"}, {40, "535"}, {41, "544"}, {50, "445"}, {51, "443"}, {60, "544"},
    {61, "445"}, {63, "453"}, {64, "343"}, {65, "333"}, {70, "543"}, {71, "3--"}, {77, "455"},
};
// clang-format on

/// By type id, from the weapon's on.
constexpr std::span<const ItemEquipTableRow> kLooks[] = {
    kWeaponLooks, kHelmetLooks, kChestLooks, kFourthSlotLooks, kFifthSlotLooks,
};

char codeFor(const ItemEquipTableRow& row, const GlobalType* race) {
    if (race == GlobalType::hero_undead) return row.codes[0];
    if (race == GlobalType::hero_orc) return row.codes[1];
    // A race other than the three heroes, null included, is treated like a dash.
    return race == GlobalType::hero_elf ? row.codes[2] : '-';
}

}  // namespace

ItemTable& ItemTable::SharedManager() {
    static ItemTable table;
    return table;
}

EquipADType ItemTable::queryEquipADType(const GlobalType* race, int equipType, int lookId) {
    // This check also guards the index into kLooks, so the range of ids may not grow beyond the
    // five tables listed there.
    if (equipType < item_id::kWeapon || equipType > item_id::kLastArmor) return EquipADType::None;

    for (const ItemEquipTableRow& row : kLooks[equipType - item_id::kWeapon]) {
        if (row.lookId != lookId) continue;

        const char code = codeFor(row, race);
        // For weapon look 40, "220", an orc reads the second digit, 2, and gets Energy. A dash
        // yields Sword, the same value as digit 0; None is kept for looks that have no row.
        return code == '-' ? EquipADType::Sword : static_cast<EquipADType>(code - '0');
    }
    return EquipADType::None;
}

void ItemTable::loadUsedItem() {
    constexpr int kLastUsedItem = 226;
    // This id only names the slot machine's coin.
    constexpr int kNotAnItem = 223;

    usedItems_.clear();
    // The upper bound is included, so 226 is the last id created.
    for (int typeId = item_id::kHpPotion; typeId <= kLastUsedItem; ++typeId) {
        if (typeId == kNotAnItem) continue;

        // The result is used without a null check, so the factory has to supply an item for each
        // id in the range but the skipped one.
        const auto item = ItemUsed::createItemUsedByTypeID(typeId);
        // Name and price are copied out of the item now, so a later change to the item does not
        // reach the entry's own fields.
        usedItems_[typeId] = {item->name,      typeId,          item->iconName,
                              item->sellPrice, item->iconImage, item};
    }
}

const UsedItemData* ItemTable::getUsedItem(int typeId) const {
    return findEntry(usedItems_, typeId);
}

}  // namespace vh
