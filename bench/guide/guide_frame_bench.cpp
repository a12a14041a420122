#include <benchmark/benchmark.h>

#include "bench/swipe_meter.h"
#include "core/scene/scene_manager.h"
#include "game/camp/camp_stage.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/ground/camp_page.h"
#include "game/guide/model/guide_props.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/map/model/map_helper.h"

namespace vh::test {
namespace {

constexpr engine::Vec2 kAside(700, 300);

NewbieGuideMgr& guide() {
    return *NewbieGuideMgr::SharedManager();
}

/// A new player back from map 3, played through the first camp lesson's talk and swipe to the
/// step that lifts the barracks' unlock button out of the dark: the mask, the veil, the glow,
/// the finger and the mascot's line, as the lesson itself puts them up.
bool spotlightTheUnlockButton(GameDriver& game) {
    logIn(game, {.account = "new",
                 .withLessons = true,
                 .patch = R"({"hero": {"level": 4, "population": 400},
                              "player_info": {"money": 50000, "zeus": 400}})"});
    for (int map = 1; map <= 3; ++map) MapHelper::_mapconf[map].state = MapState::Cleared;
    guide().setDone(GuideSlot::LostFight);
    SceneManager::sharedManager()->runScene(SceneType::Camp);

    game.waitForKey("guide_camp_13");
    game.wait(1);
    game.tap(kAside);
    game.waitForKey("guide_camp_14");
    game.wait(1);
    game.drag({200, 320}, {800, 320});
    game.waitForKey("guide_42_1");
    game.wait(1);
    return guide().isActive(GuideSlot::UnlockUnitCamp) && guide().props().guideLayer &&
           guide().props().dimLayer && campGround().getCurPage() == CampPage::kBarracks;
}

/// The frames of a lesson that waits for its touch, its own step machine included. The draw
/// calls are those of the worst frame.
void guide_frame(benchmark::State& state) {
    GameDriver& game = GameDriver::forBenchmarks();
    if (!CampScene::current() && !spotlightTheUnlockButton(game)) {
        state.SkipWithError("the lesson did not come to its spotlight");
        return;
    }

    swipeAndMeasure(state, game, [](int) {});
}

BENCHMARK(guide_frame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace vh::test
