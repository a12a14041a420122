#pragma once

#include <string>

#include "support/game_driver.h"

namespace vh::test {

// The camp's lessons, played by touches as a new player would. Each starts where its first line
// is awaited and ends once the lesson has closed. With a `screens` prefix, every step with a mask
// is photographed as "<screens>_<step>".

/// After map 3: the swipe, the third line unlocked, twenty recruits finished, and the way to the
/// map.
void playUnlockUnitLesson(GameDriver& game, const std::string& screens = {});

}  // namespace vh::test
