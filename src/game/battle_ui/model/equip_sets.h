#pragma once

#include "game/items/item_base.h"

namespace vh {

struct SetEquipInfo;

/// The piece that a saved set's entry names, among those that the player owns now; null for an
/// empty entry and for a piece that is gone.
ItemPtr findSetPiece(const SetEquipInfo& entry);

/// Puts a saved set on the hero, position by position, and reports every move in one
/// "CommitEquipOps", even when nothing moved. What is worn under an empty or lost entry comes
/// off; a piece above the player's level stays where it is. False when a move failed.
bool applyEquipSet(int index);

}  // namespace vh
