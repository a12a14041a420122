#pragma once

#include "game/items/item_base.h"
#include "game/map/model/map_operations.h"

// What picking something up does to the player. Each also queues the operation that reports it.

namespace vh::map_loot {

/// What exceeds the purse is lost, and reported all the same.
void takeCoins(MapOp op, int objId, int amount);
void takeZeus(int objId, int amount);
void takeActionPoints(int objId, int amount);

/// In the bag or, for scrolls, in the spell book.
bool hasRoomFor(const ItemBase& item);

/// A stack, scrolls or a piece of equipment. With `sell` the player gets its value in coins.
void takeItem(MapOp op, int objId, const ItemPtr& item, bool sell);

/// The rewards of an advertisement box, which go to the server at once. Tells the player when they
/// do not fit, and answers false.
bool takeAdsTreasure(const ItemList& items);

}  // namespace vh::map_loot
