#pragma once

#include <algorithm>

#include "assets/skeleton/skeleton.h"
#include "core/scene/scene_manager.h"
#include "game/camp/folk/camp_unit.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/salary/camp_pumpkin.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/scene/camp_scene.h"
#include "game/camp/scene/camp_taps.h"
#include "game/player/model/data_manager.h"
#include "support/game_driver.h"
#include "support/player_login.h"

// Steps that all tests of the camp's screens take.

namespace vh::test {

inline CampLayer& campLayer() {
    return *CampScene::current()->getCampLayer();
}

inline CampGround& campGround() {
    return *campLayer().getCampGround();
}

/// For a player who is logged in.
inline CampLayer& enterCamp(GameDriver& game) {
    SceneManager::sharedManager()->runScene(SceneType::Camp);
    game.runFrames(2);
    game.waitFor<CampLayer>();
    return campLayer();
}

/// The ground takes no touch while it snaps, which it does after every one.
inline void waitForGround(GameDriver& game) {
    game.waitUntil([] { return !campGround().getIsMoving(); }, "the ground to rest");
}

/// A quick swipe over the road; a negative distance leads to higher pages.
inline void flick(GameDriver& game, float distance) {
    waitForGround(game);
    game.drag(engine::Vec2(480, 200), engine::Vec2(480 + distance, 200), 0.2f);
    waitForGround(game);
}

inline void swipeToPage(GameDriver& game, int page) {
    for (int left = std::abs(page - campGround().getCurPage()); left > 0; --left) {
        flick(game, page > campGround().getCurPage() ? -200 : 200);
    }
}

/// Taps the middle of a figure once no one walking about the camp stands in front of it there:
/// the camp gives a tap to whoever is in front, as a player's finger would.
inline void tapFigure(GameDriver& game, const AnimItem& item) {
    waitForGround(game);
    const engine::Vec2 point =
        item.getSkeleton()->convertToWorldSpace({0, item.getSize().height / 2});
    game.waitUntil(
        [&] {
            const engine::Vec2 spot = campGround().convertToNodeSpace(point);
            return std::ranges::none_of(campGround().getUnits(), [&](const CampUnit* unit) {
                return unit != &item && CampUnitOp()(unit, &item) && unit->hitTest(spot) &&
                       unit->getSkeleton()->isVisible();
            });
        },
        "no one to stand in front of the figure");
    game.tap(point);
}

/// Takes the salary at the pumpkin: its report joins the camp's batch.
inline void takeSalary(GameDriver& game) {
    swipeToPage(game, CampPage::kSalary);
    const int before = player().getCoin();
    tapFigure(game, *campLayer().getCampPumpkin()->getRenderPumpkinNPC()->getPumpkinNPC());
    game.waitUntil([&] { return player().getCoin() > before; }, "the salary");
}

}  // namespace vh::test
