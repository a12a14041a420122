#pragma once

#include <string>

namespace vh {

/// The boss rush's entries of today, of those that are free.
std::string bossRushEntriesText();

/// Leaves for the boss rush, or says why not.
void goToBossRush();

}  // namespace vh
