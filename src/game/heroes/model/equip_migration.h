#pragma once

#include <memory>

#include "game/items/item_base.h"

namespace Json {
class Value;
}

namespace vh {

class ItemEquip;

/// Moving the look of one piece (the template, from the bag) onto a worn one (the target), which
/// keeps its attributes and level, and putting the target's own look back for free.
namespace equip_migration {

struct Cost {
    int coin = 0;
    int material = 0;
    /// The two pieces differ in the kind of attack or defence that their looks stand for; such a
    /// migration takes the dearer prices.
    bool attrChanged = false;
};

Cost costOf(const ItemEquip& target, const ItemEquip& look);

/// The bag's plain pieces of the target's type that show their own look, in bag order.
ItemList templatesFor(const ItemEquip& target);

/// The operation of a migration that has been paid for with `cost`, with the totals as they are.
Json::Value operation(const ItemEquip& target, const ItemEquip& look, const Cost& cost);

/// Pays for a migration from what the player holds, buying what is short with zeus, and queues
/// the operation. False, with nothing paid, when even the zeus do not reach.
bool payAndCommit(const ItemEquip& target, const ItemEquip& look, const Cost& cost);

/// Dresses the target in the template's look, its own one first if it has borrowed another.
void apply(ItemEquip& target, const ItemEquip& look);

/// Puts the target's own look back and queues the restore. False when it shows its own.
bool restore(ItemEquip& target);

}  // namespace equip_migration

}  // namespace vh
