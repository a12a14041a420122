#pragma once

#include "support/game_driver.h"

namespace vh::test {
class SecondPlayer;
}

// A monkey: random taps, double taps, long presses, drags (some off the screen), pinches,
// two-finger taps, typing, back keys and trips to the background. Half of the fingers aim at what
// the topmost dialog or scene offers to touch, the guide's finger among it, and an aimed drag does
// what the tutorial's lesson asks. A crash, a leak, a logged error, an unknown request or a screen
// that nothing leaves fails the test, which then prints the seed and the last events.

namespace vh::test {

/// A number from the environment, such as VH_MONKEY_SEED, or the fallback.
int fromEnvironment(const char* name, int fallback);

/// Plays that many events from wherever the game stands, and prints the screens that it has seen.
/// A new player may take longer to reach the camp or the map, the tutorial and the choice of a hero
/// on the way, and again whenever the game logs in anew.
///
/// A neighbour, another player on a device of his own, now and then talks in his league's chat,
/// asks it for troops, asks the player to be his friend or raids the player's camp meanwhile.
///
/// The offline battle, of the developer's screen or of the stand-alone loader, starts one fight
/// after another and never leads to the camp or the map: with `fightsAlone`, its bare fight counts
/// as home as well.
void playMonkey(GameDriver& game, unsigned seed, int events, bool newPlayer = false,
                SecondPlayer* neighbour = nullptr, bool fightsAlone = false);

}  // namespace vh::test
