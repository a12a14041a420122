#pragma once

#include <vector>

#include "battle/battle_codes.h"
#include "battle/records/army_info.h"
#include "game/player/model/type_count_data.h"

// Where the player's troops may stand, and from which stock each of them comes.

namespace vh {

class UnitArmy;

/// The columns in which a class may be placed, in ascending order. A beginner's troops keep to the
/// columns that suit the classes unlocked so far.
std::vector<int> getOpenColumns(ControllerType controller, const ClassType* type);

/// What a defence is drawn up from: plenty of the best unlocked classes of every line.
UnitCounts getProtectUnits();

/// The lead power that one fighter of the class takes.
int getLeadPowerCost(const ClassType* type);

/// The rows of a formation that the player can field, in the order of their cells, each troop with
/// the `UnitSource` that serves it. The army model then counts those troops as in battle.
ArmyInfo::Rows musterFormation(const ArmyInfo::Rows& rows, ControllerType controller,
                               bool editingInCamp);

/// Takes an army's dead out of the player's stocks, and counts its survivors as in battle.
void bookLosses(const UnitArmy& army);

}  // namespace vh
