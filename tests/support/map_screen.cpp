/*
 * Drives the world map through the game's own singletons and simulated taps. To change maps, it
 * remembers the current layer, starts the change and waits for a different layer that is running,
 * so a caller does not get the outgoing one. The board helpers use the current layer or ground
 * without checking it, so a map must be up before they are called.
 */
#include "support/map_screen.h"

#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/map/board/map_ground.h"
#include "game/map/cards/card_dialog.h"
#include "game/map/fog/war_fog.h"
#include "game/map/hero/map_hero.h"
#include "game/map/model/map_helper.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/missions/map_task_target_dialog.h"
#include "game/map_ui/story/dialog_layer.h"
#include "ui/dialogs/my_message_box.h"

namespace vh::test {
namespace {

// With no map showing beforehand `old` is null, and the first layer that runs will do.
MapLayer& awaitNewLayer(GameDriver& game, const WeakPtr<MapLayer>& old) {
    game.waitUntil(
        [&] {
            const MapLayer* layer = MapLayer::_currentInstance.get();
            return layer && layer != old.get() && layer->isRunning();
        },
        "the map");
    return *MapLayer::_currentInstance;
}

MapLayer& travel(GameDriver& game, int mapId) {
    const WeakPtr<MapLayer> old = MapLayer::_currentInstance;
    blackboard().putValue(MyProtocal::kFromClearMiniMap, true);
    MapHelper::changeMap(mapId);
    return awaitNewLayer(game, old);
}

}  // namespace

MapLayer& openMap(GameDriver& game) {
    const WeakPtr<MapLayer> old = MapLayer::_currentInstance;
    SceneManager::sharedManager()->runScene(SceneType::Map, TransitionType::Common);
    return awaitNewLayer(game, old);
}

MapLayer& showMap(GameDriver& game, int mapId) {
    const bool isThere = mapId == 0 || mapId == MapHelper::fightingID;
    MapLayer& layer = isThere ? openMap(game) : travel(game, mapId);
    const auto isOver = [&] { return layer.isEntrySequenceOver(); };
    // The sequence can stop for a dialog, so the wait ends on one as well as on the end. The loop
    // then looks again, as another dialog may follow.
    while (!isOver()) {
        game.waitUntil(
            [&] {
                return isOver() || game.find<DialogLayer>() || game.find<MapTaskTargetDialog>();
            },
            "the end of the entry sequence");
        skipStory(game);
        skipMissionTarget(game);
    }
    return layer;
}

void skipStory(GameDriver& game) {
    while (game.find<DialogLayer>()) game.tap(engine::Vec2(480, 560));
}

void skipMissionTarget(GameDriver& game) {
    while (game.find<MapTaskTargetDialog>()) game.tap(engine::Vec2(480, 560));
}

void skipCards(GameDriver& game) {
    CardDialog* cards = game.find<CardDialog>();
    if (!cards) return;
    // The close button is tapped only once the cards have reached this phase. A confirmation box
    // may or may not follow.
    game.waitUntil([&] { return cards->getPhase() == CardDialog::Phase::Showing; }, "the deal");
    game.tap(cards->getCloseBtn());
    if (auto* box = game.find<MyMessageBox>()) game.tap(box->getButtonOk());
    game.waitUntilGone<CardDialog>();
}

void tapBoard(GameDriver& game, engine::Vec2 point) {
    MapLayer& layer = *MapLayer::_currentInstance;
    // Centre first: the conversion to a window point must see the map where it will be when the
    // tap lands.
    layer.getMapGround()->setWinCenter(point);
    game.tap(layer.mapPos2Win(point));
}

void walkTo(GameDriver& game, engine::Vec2 point) {
    tapBoard(game, point);
    game.wait(0.5f);
    tapBoard(game, point);

    // Held weakly, since the hero may be gone before the walk ends; that counts as having stopped.
    const WeakPtr<MapHeroBase> hero = MapHeroBase::_currentHero;
    game.waitUntil([&] { return !hero || !hero->isWalk(); }, "the end of the walk");
}

void clearFog() {
    const MapGround& ground = *MapBoard::_currentGround;
    // Width plus height exceeds the board's diagonal: 30 by 40 gives 70 against 50.
    ground.getWarFog()->spread({}, ground.getWidth() + ground.getHeight());
}

}  // namespace vh::test
