#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "bench/budget.h"
#include "config/class_type.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "game/camp/camp_stage.h"
#include "game/camp/folk/unit_out_manager.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"

namespace vh::test {
namespace {

constexpr int kWalkers = 20;
constexpr int kFramesPerPage = 20;

/// Every building complete, every place taken, and as many soldiers on the road as there can be.
void fillCamp(GameDriver& game) {
    logIn(game, {.patch = R"({"save": {"PumpkinState": 7, "SmithState": 5}})"});
    player().getArmyData()->addWarriortDonated(ClassType::knight_none, 8);
    enterCamp(game);

    UnitOutManager& walkers = *UnitOutManager::Instance();
    for (int count = 0; count < kWalkers; ++count) {
        walkers
            .addUnitOut(campGround(), ClassType::Get(10 + count % 6 * 10),
                        RenderUnitOut::BeginPos::MiddleGate)
            .init();
        for (int step = 0; step < 200; ++step) walkers.update(GameDriver::kFrameSeconds);
    }
}

/// The ground sweeps from end to end and back. The draw calls are those of the worst frame, and
/// `worst_ms` the time of the slowest.
void camp_frame(benchmark::State& state) {
    GameDriver& game = GameDriver::forBenchmarks();
    if (!CampScene::current()) fillCamp(game);

    const float end = campGround().calPageToPositionX(CampPage::kDefence);
    const int sweep = kFramesPerPage * CampPage::kDefence;
    int frame = 0;
    int drawCalls = 0;
    std::clock_t worst = 0;

    const std::clock_t start = std::clock();
    for (auto _ : state) {
        const std::clock_t frameStart = std::clock();
        campGround().setPositionX(end * std::abs(++frame % (2 * sweep) - sweep) / sweep);
        game.runFrames();
        drawCalls = std::max<int>(drawCalls, engine::Director::get().getRenderer().getDrawCalls());
        worst = std::max(worst, std::clock() - frameStart);
    }

    state.counters["game_ms"] =
        1000.0 * (std::clock() - start) / CLOCKS_PER_SEC / state.iterations();
    state.counters["draw_calls"] = drawCalls;
    state.counters["worst_ms"] = 1000.0 * worst / CLOCKS_PER_SEC;
    requireAtMost(state, "game_ms", 2);
    requireAtMost(state, "draw_calls", 60);
}

BENCHMARK(camp_frame)->Unit(benchmark::kMillisecond)->Iterations(960);

}  // namespace
}  // namespace vh::test
