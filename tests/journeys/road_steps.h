#pragma once

#include <initializer_list>
#include <string>

#include "engine/base/geometry.h"
#include "support/game_driver.h"
#include "support/scene_stand_ins.h"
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

/// The camp after a new login, from what the server has kept: nothing finished is taught again.
void logInAfresh(GameDriver& game);

/// A map's missions, all of them but its first, hidden one done and rewarded: three stars.
Json::Value won(int mapId);

/// A new elf, whom the server then keeps as `account` describes him in place of a new hero's
/// belongings and levels' gifts, with three stars on each of `wonMaps`, logged in again from there.
void logInAs(GameDriver& game, const std::string& account, std::initializer_list<int> wonMaps);

}  // namespace vh::test
