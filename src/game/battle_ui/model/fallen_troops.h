#pragma once

#include "game/player/model/war_result_data.h"

namespace vh {

// The two ways to make up for a fight's losses. Both apply at once, and ask for no reply.

/// Brings all of them back, for the price of the next revival in zeus.
void c2s_soldierRevive(const KillTables& fallen);

/// In coins, for the player's own soldiers of the classes that are unlocked.
int getRecruitPrice(const KillTables& fallen);
/// Orders those from the first queue of the barracks.
void recruitAgain(const KillTables& fallen);

}  // namespace vh
