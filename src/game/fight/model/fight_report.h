#pragma once

// What the modes' result requests have in common.

namespace vh {

class BattleManager;
class Request;

/// Adds the record of the battle and what it cost. The player pays here: the potions leave the bag,
/// and the stolen coins change hands.
void addBattleReport(Request& request, const BattleManager& battle);

/// The same without the record, the spells and the thefts' settling: what a task fight reports.
/// "item_ops" is null when no potion was drunk.
void addBattleCosts(Request& request, const BattleManager& battle);

/// Adds the troops that fell in this battle, as one member for each pool.
void addFallenTroops(Request& request, const BattleManager& battle);

// For lent troops, which are in no pool.
void clearFallenTroops(Request& request);
void clearFallenBoughtTroops(Request& request);

/// Counts the enemies of a battle that was won.
void reportKillsToAchievements(const BattleManager& battle);

/// Tells the current map's missions who fought, who fell and what was drunk.
void reportBattleToMapMissions(const BattleManager& battle);

}  // namespace vh
