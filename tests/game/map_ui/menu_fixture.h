/*
 * Gives the map UI tests one way onto a map and short access to its menu and hero data. The
 * accessors dereference the current objects at each call, so a map must be showing, and a
 * reference kept across a new login may be stale. enterMap returns only once the menu is fully
 * shown.
 */
#pragma once

#include <map>

#include "game/map/board/map_ground.h"
#include "game/map/hero/map_hero.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_hero_data.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/player/model/data_manager.h"
#include "support/map_screen.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "ui/widgets/rect_notify_button.h"

namespace vh::test {

inline PvEMapMenu& menu() {
    return *PvEMapMenu::current();
}

inline MapHeroData& points() {
    return *MapData::instance().getHeroData();
}

inline void waitForMenu(GameDriver& game, PvEMapMenu::State state = PvEMapMenu::State::Shown) {
    game.waitUntil([state] { return menu().getState() == state; }, "the menu's fade");
}

/// Logs in, and waits until the current map and its menu take touches.
inline MapLayer& enterMap(GameDriver& game, const LoginOptions& options = {}) {
    logIn(game, options);
    MapLayer& layer = showMap(game);
    game.wait(1.5f);
    waitForMenu(game);
    return layer;
}

}  // namespace vh::test
