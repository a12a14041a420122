#pragma once

#include <memory>

#include "battle/records/army_info.h"

// The formations that defend the camp and the mines.

namespace vh {

class MineData;
class WarReportData;

/// An army's rows as the server stores them: short, without wall and pet, and with one hero.
ArmyInfo::Rows toDefenceRows(const ArmyInfo::Rows& rows);

/// The troops that guard a mine, or its base formation, and the player's hero if it is among them.
ArmyInfo::Rows getMineGuards(const MineData& mine);

/// The latest defence, if it has left graves that the player has not collected; else null.
std::shared_ptr<WarReportData> findUncollectedDefence();

/// Marks those of the army as dead who fell on the same cell among the `defenders` of a replay.
void markFallen(const ArmyInfo& army, const ArmyInfo& defenders);

/// Credits what the graves of that defence held, and tells the server.
void c2s_getLayoutGrave(int recordId, int coins, int zeus);

}  // namespace vh
