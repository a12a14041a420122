#pragma once

#include "game/map/model/map_operations.h"

// What shots and cleared maps do to the player.

namespace vh {

/// Gives the hero `earnings.addExp`, and at most one level. Experience that finds no room is taken
/// off `addExp`. True when the level rose.
bool gainMapExperience(MapEarnings& earnings);

/// The same for a cleared map, which reports its whole gain in `addExp` and, at the top level,
/// leaves the hero one point short of a full bar. True when the level rose.
bool gainClearedMapExperience(MapEarnings& earnings);

/// Gives some soldiers of the class that a level unlocks, if it unlocks one.
BonusSoldiers grantBonusSoldiers(int level);

/// Fills in the player's totals as they are now.
void notePlayerTotals(MapEarnings& earnings);

}  // namespace vh
