#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "support/game_driver.h"

namespace vh {
class FightController;
class MapTaskResult;
class NewClearMap;
}  // namespace vh

namespace vh::test {

// The campaign played by touches, as a new player plays it: the hero made, the first maps walked,
// their lessons followed and their fights won.

/// The centre of a tile, counted from the bottom left.
constexpr engine::Vec2 tile(int column, int row) {
    return {column * 128 + 64, row * 128 + 64};
}

/// Where the thing with that id stands on the current map.
engine::Vec2 at(int id);

/// Skips the tutorial's fights, and names an elf.
void createHero(GameDriver& game);

struct Entry {
    bool toldStory = false;
    bool showedTarget = false;
};

/// Hears the story out and reads the map's target, until the map takes touches.
Entry enterMap(GameDriver& game, int mapId);

/// Walks there, and closes what the walk found.
void walk(GameDriver& game, engine::Vec2 point);

/// Takes all that the barrack offers.
void hire(GameDriver& game, int barrackId);

/// The level dialog, and the troops that it presents after it.
void celebrateLevel(GameDriver& game);

/// Drags the troops from their cards onto the own half, one to a cell.
void deploy(GameDriver& game, FightController& fight);

/// Sends every troop into the fight that is being prepared, round after round, wins, and leaves
/// the result. With a `picture`, the first round's preparation and the result are photographed
/// under "journey/<picture>".
void winPreparedFight(GameDriver& game, const std::string& picture = {});

/// A class that a new level has unlocked is tried out in a fight of its own, which the mascot
/// talks the player through; then the map goes on.
void tryTheUnlockedClass(GameDriver& game);

/// Attacks the enemy there with every troop, wins, and leaves the result. With a `picture`, the
/// preparation and the result are photographed under "journey/<picture>".
void battle(GameDriver& game, engine::Vec2 enemy, const std::string& picture = {});

/// Back on the map after a fight, through whatever it brought: a new level, its gift, and the
/// fight that tries out the troops that it unlocked. No enemy is left there.
void returnFromFight(GameDriver& game, engine::Vec2 enemy);

/// Beats the enemy with that id, and comes back to the map through whatever the win brought.
void fight(GameDriver& game, int enemyId);

/// Map 1's lessons: the flight to the target and back, the targets, and the first enemy, whose
/// fight they start. Every other tap meanwhile does nothing.
void followFirstLessons(GameDriver& game);

/// The finger in the map's tool bag: the map eye that the meadow left on the road.
void useTheMapEye(GameDriver& game);

/// The finger in the backpack: the chest of level 2 put on, where the finger points.
void wearTheFirstPiece(GameDriver& game);

/// What a closed lesson leaves behind, wherever it closed: no mask, and a back key that asks
/// whether to leave the game and a second press that takes the question away. In the camp its
/// touch is on and its ground follows the finger to another page.
void expectTheLessonGone(GameDriver& game, const char* lesson);

/// Shows map 1 and wins it where the hero stands, as its last enemy wins it: the clear is
/// committed, and the level that it brings comes before its result.
MapTaskResult& showMapOnesResult(GameDriver& game);

/// The same, and then the rewards are taken, and the atlas of the won map opens.
NewClearMap& winMapOne(GameDriver& game);

/// From the atlas of a won map to the next.
void travelOn(GameDriver& game, int nextMap);

/// A new device from the hero's creation through maps 1 to 3 and their lessons, up to the atlas's
/// way to map 4.
void walkTheFirstThreeMaps(GameDriver& game);

}  // namespace vh::test
