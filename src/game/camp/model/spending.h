#pragma once

namespace vh {

/// Takes a price from the player, unchecked. Missing coins are bought with whole zeus, and the
/// change stays.
void spendCoinsAndZeus(int coins, int zeus);

}  // namespace vh
