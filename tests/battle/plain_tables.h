#pragma once

#include "battle/headless/headless_host.h"

namespace vh::test {

// Tables with round numbers, which do not change when the sample package is balanced anew.
//
// Every fighter covers one cell and has 10,000 health, and its blow takes 100: 200 attack against
// 200 defence. An attack lasts a second and strikes after 0.4. Level 2 of any troop is a dummy.

inline constexpr float kFullHp = 10000;
inline constexpr int kDummyLevel = 2;

enum class Tables {
    /// Nobody walks, melee reaches across the centre gap, and every chance is a certainty.
    Still,
    /// Everybody walks and hits five times as hard, and chances are 0.3.
    Lively,
};

void loadPlainTables(Tables style);

/// A world with one level of every pet skill and of every gem.
HeadlessWorld makePlainWorld();

}  // namespace vh::test
