#pragma once

#include "support/game_driver.h"

namespace vh::test {

/// Starts the server with a new account and the game, up to the tutorial's fight.
void launchAsNewPlayer(GameDriver& game);

/// Skips the tutorial's fights as the player may, up to the choice of a hero, whose guide talks.
void skipTutorial(GameDriver& game);

}  // namespace vh::test
