#pragma once

#include "engine/base/geometry.h"
#include "support/game_driver.h"
#include "util/json_util.h"

namespace vh {
class NewbieGuideMgr;
}

// What the roads to level ten share: each road starts where the one before left its player, as
// the server keeps him.

namespace vh::test {

/// Where a tap lands on no control, which a mascot's page takes as "go on".
inline constexpr engine::Vec2 kAside(700, 300);

NewbieGuideMgr& guide();

/// The camp has come, with its scene and ground, and has settled.
void arriveInCamp(GameDriver& game);

/// The camp after a new login, from what the server has kept: nothing finished is taught again.
void logInAfresh(GameDriver& game);

/// A map's missions, all of them but its first, hidden one done and rewarded: three stars.
Json::Value won(int mapId);

}  // namespace vh::test
