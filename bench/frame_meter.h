/*
 * Steps a scene by a fixed interval for each iteration and leaves the figures in the state's
 * counters, for requireAtMost to check afterwards.
 */
#pragma once

#include <benchmark/benchmark.h>

#include <ctime>

#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace vh::test {

/// Runs whole frames of a scene without the rasteriser, whose time is not ours.
inline void measureFrames(benchmark::State& state, engine::Scene* scene) {
    engine::Director& director = engine::Director::get();
    director.getRenderer().setRasterising(false);
    director.runWithScene(scene);

    // Processor time, not wall time, begun once the scene is running, so set-up stays out of
    // game_ms.
    const std::clock_t start = std::clock();
    for (auto _ : state) director.step(director.getAnimationInterval());
    const double milliseconds = 1000.0 * (std::clock() - start) / CLOCKS_PER_SEC;

    // These two counts are read once, after the loop, and before the director shuts down.
    state.counters["draw_calls"] = director.getRenderer().getDrawCalls();
    state.counters["quads"] = director.getRenderer().getQuadCount();
    state.counters["game_ms"] = milliseconds / state.iterations();
    director.shutDown();
}

}  // namespace vh::test
