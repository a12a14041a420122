#include <benchmark/benchmark.h>

#include <ctime>

#include "bench/budget.h"
#include "bench/instruction_count.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "game/map/board/map_ground.h"
#include "game/map/fog/war_fog.h"
#include "game/map/hero/map_hero.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_hero_data.h"
#include "game/map/scene/map_layer.h"
#include "game/player/model/data_manager.h"
#include "support/map_screen.h"
#include "support/player_login.h"
#include "util/math_utils.h"

namespace vh {
namespace {

constexpr int kLargestMap = 13;

/// Sends the hero to some piece of road that he can see and that nothing stands on.
void wander(MapGround& ground) {
    const MapGeo& geo = *MapData::instance().getGeo();
    MapData::instance().getHeroData()->setPower(100);

    engine::Vec2 goal;
    do {
        goal = geo.map2point(randomInt(geo.getTileCount()));
    } while (!geo.getPathFlagAt(goal).isWalkable() || ground.getWarFog()->isInFog(goal) ||
             ground.findSelected(goal));

    ground.getMapHero()->prepareWalk(goal);
    ground.getMapHero()->confirmWalk();
}

/// The hero explores the largest map, with the window following him, for long enough that the
/// glyphs and pictures that he meets pile up. The draw calls are those of the worst frame, and
/// `worst_ms` the time of the slowest.
void map_frame(benchmark::State& state) {
    test::GameDriver& game = test::GameDriver::forBenchmarks();
    test::logIn(game, {.patch = R"({"world": {"finished": [1,2,3,4,5,6,7,8,9,10,11,12,14]}})"});
    MapGround& ground = *test::showMap(game, kLargestMap).getMapGround();

    // So that he walks past the enemies.
    player().invisibleRemain = 1e6f;

    int drawCalls = 0;
    std::clock_t worst = 0;
    const std::clock_t start = std::clock();
    test::startCountingInstructions();
    for (auto _ : state) {
        const std::clock_t frameStart = std::clock();
        if (!ground.getMapHero()->isWalk()) wander(ground);
        ground.setWinCenter(ground.getHeroPosition());
        game.runFrames();
        drawCalls = std::max(drawCalls, engine::Director::get().getRenderer().getDrawCalls());
        worst = std::max(worst, std::clock() - frameStart);
    }
    test::stopCountingInstructions();

    state.counters["game_ms"] =
        1000.0 * (std::clock() - start) / CLOCKS_PER_SEC / state.iterations();
    state.counters["draw_calls"] = drawCalls;
    state.counters["worst_ms"] = 1000.0 * worst / CLOCKS_PER_SEC;
    test::requireAtMost(state, "game_ms", 3);
    test::requireAtMost(state, "draw_calls", 60);
    game.showEmptyScene();
}
BENCHMARK(map_frame)->Iterations(30000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vh
