#pragma once

#include "support/game_driver.h"

// Starts of the monkey that need headers of their own.

namespace vh::test {

/// The gem pack's offer, over the veteran's camp.
void offerAGemPack(GameDriver& game);

}  // namespace vh::test
