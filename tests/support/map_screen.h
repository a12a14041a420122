#pragma once

#include "support/game_driver.h"

namespace vh {
class MapLayer;
}

// The world map under the driver. Log in first; points are the board's.

namespace vh::test {

/// Shows the map that the player is on, without waiting for its entry sequence.
MapLayer& openMap(GameDriver& game);

/// Travels to a map (0 for the current one), and waits until it takes touches.
MapLayer& showMap(GameDriver& game, int mapId = 0);

/// Taps through the story that is being told, if any.
void skipStory(GameDriver& game);

/// Sends the dialog with the map's target away, if it shows.
void skipMissionTarget(GameDriver& game);

/// Leaves the cards of a victory unplayed, if they are dealt.
void skipCards(GameDriver& game);

/// Brings the point on screen, and taps it.
void tapBoard(GameDriver& game, engine::Vec2 point);

/// Taps the point, then its flag, and waits until the hero has stopped walking.
void walkTo(GameDriver& game, engine::Vec2 point);

/// Lifts the fog from the whole map.
void clearFog();

}  // namespace vh::test
