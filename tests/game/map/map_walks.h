#pragma once

#include <gtest/gtest.h>

#include "game/map/board/map_ground.h"
#include "game/map/hero/map_hero.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_hero_data.h"
#include "game/map/scene/map_layer.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "support/map_screen.h"
#include "support/player_login.h"
#include "support/screen_test.h"

// Meeting the entities of a map.

namespace vh::test {

inline MapGround& board() {
    return *MapBoard::_currentGround;
}

inline PlayInfoData& purse() {
    return *player().getPlayInfoData();
}

/// Travels to a map, lifts its fog and gives the hero all of his action points.
inline void travelTo(GameDriver& game, int mapId) {
    showMap(game, mapId);
    clearFog();

    MapHeroData& hero = *MapData::instance().getHeroData();
    hero.setPower(static_cast<float>(hero.getMaxPower()));
}

/// A map without fog, and a hero with all of his action points.
inline void visitMap(GameDriver& game, int mapId, const LoginOptions& options = {}) {
    logIn(game, options);
    travelTo(game, mapId);
}

/// The `skipped`-th entity of a kind, from the top left.
template <class Entity = MapItemWithType>
Entity& entity(const MapItemType* kind, int skipped = 0) {
    for (const auto& item : board().getItems()) {
        if (item->getItemType() == kind && skipped-- == 0) return dynamic_cast<Entity&>(*item);
    }
    throw std::runtime_error("the map has no such " + std::string(kind->name()));
}

/// Puts the hero on the road a tile from the entity, and walks the rest by touch.
inline void approach(GameDriver& game, const MapItemWithType& item) {
    using enum WalkDirection;

    const MapGeo& geo = *MapData::instance().getGeo();
    const engine::Vec2 tile = geo.getTileCenter(item.getPosition());
    for (const WalkDirection way : {Left, Right, Up, Down}) {
        const engine::Vec2 start = tile + unitVector(way) * geo.getTileSize().width;
        if (!geo.getPathFlagAt(tile).leads(way) || board().hitTestEnemy(start)) continue;

        board().getMapHero()->changeToPosition(start);
        return walkTo(game, tile);
    }
    FAIL() << "no free road leads to the " << item.getItemTypeName();
}

/// Sends the map's operations, and logs in anew.
inline void saveAndLogInAgain(GameDriver& game) {
    MapData::instance().sync();
    settleRequests(game);
    game.showEmptyScene();
    logInAgain(game);
}

}  // namespace vh::test
