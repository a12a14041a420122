#pragma once

namespace vh {

class Request;

/// Gives the player a task's coins and zeus, and commits `report` with the amounts and the new
/// totals. Coins beyond the capacity are lost, but reported all the same, as the server expects.
/// Returns the coins that the purse took, which are all that the player may be shown.
int payTaskReward(Request report, int coins, int zeus);

}  // namespace vh
