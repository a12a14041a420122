#include <benchmark/benchmark.h>

#include <chrono>
#include <map>

#include "bench/budget.h"
#include "core/scene/scene_manager.h"
#include "game/player/login/login_load_scene.h"
#include "support/scene_stand_ins.h"

namespace vh::test {
namespace {

using Stage = LoginLoadScene::State;
using Clock = std::chrono::steady_clock;

/// The stretches that the benchmark reports, each from the first of its stages to the next one's.
constexpr struct {
    Stage from;
    const char* name;
} kPhases[] = {
    {Stage::Start, "update_check_ms"},    // the publisher's login and the update check
    {Stage::AccountLogin, "account_ms"},  // the account login, with the skeletons meanwhile
    {Stage::UpdateFiles, "tables_ms"},    // updated files and the configuration
    {Stage::CommonAssets, "assets_ms"},   // the common and the camp's assets, the player model
    {Stage::Left, "camp_ms"},             // until the camp runs
};

/// From the loading scene's start until the camp runs; the budget is 1.5 s. Only the first login of
/// a process reads the figures, so that is the one that is timed.
void login(benchmark::State& state) {
    GameDriver& game = GameDriver::forBenchmarks();
    game.startServer("veteran");
    launchWithStandIns(game, {SceneType::Camp});

    // When each stage was first seen, between two frames.
    std::map<Stage, Clock::time_point> reached;
    const auto observe = [&reached] {
        const auto* scene =
            dynamic_cast<const LoginLoadScene*>(SceneManager::sharedManager()->getCurrentScene());
        if (scene) reached.try_emplace(scene->getState(), Clock::now());
        return SceneManager::sharedManager()->getCurrentSceneType() == SceneType::Camp;
    };

    const auto began = Clock::now();
    for (auto _ : state) {
        SceneManager::sharedManager()->runScene(SceneType::LoginLoad);
        reached.try_emplace(Stage::Start, Clock::now());
        game.waitUntil(observe, "the camp", 3600);
    }
    const auto ended = Clock::now();

    using Milliseconds = std::chrono::duration<double, std::milli>;
    for (std::size_t index = 0; index < std::size(kPhases); ++index) {
        const auto from = reached.lower_bound(kPhases[index].from);
        const auto to = index + 1 < std::size(kPhases)
                            ? reached.lower_bound(kPhases[index + 1].from)
                            : reached.end();
        const Clock::time_point start = from == reached.end() ? ended : from->second;
        const Clock::time_point end = to == reached.end() ? ended : to->second;
        state.counters[kPhases[index].name] = Milliseconds(end - start).count();
    }
    state.counters["login_s"] = std::chrono::duration<double>(ended - began).count();
    requireAtMost(state, "login_s", 1.5);
}
BENCHMARK(login)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vh::test
