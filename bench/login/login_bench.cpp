#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/budget.h"
#include "core/scene/scene_manager.h"
#include "support/scene_stand_ins.h"

namespace vh::test {
namespace {

/// From the loading scene's start until the camp runs; the budget is 1.5 s. Only the first login of
/// a process reads the figures, so that is the one that is timed.
void login(benchmark::State& state) {
    GameDriver& game = GameDriver::forBenchmarks();
    game.startServer("veteran");
    launchWithStandIns(game, {SceneType::Camp});

    const auto began = std::chrono::steady_clock::now();
    for (auto _ : state) {
        SceneManager::sharedManager()->runScene(SceneType::LoginLoad);
        waitForScene(game, SceneType::Camp, 3600);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - began;
    state.counters["login_s"] = elapsed.count();
    requireAtMost(state, "login_s", 1.5);
}
BENCHMARK(login)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vh::test
