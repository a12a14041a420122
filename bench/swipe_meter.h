#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "bench/budget.h"
#include "bench/instruction_count.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "support/game_driver.h"

namespace vh::test {

/// How far a sweep of `length` frames, to the far end and back, has come at `frame`: 1 at the far
/// end, 0 back at the start.
inline float sweepAt(int frame, int length) {
    return static_cast<float>(std::abs(frame % (2 * length) - length)) / length;
}

/// Runs one game frame for each iteration, after `swipe(frame)` (frames count from 1) has moved
/// the view, as a finger would. Reports `game_ms`, the draw calls of the worst frame and the time
/// of the slowest as `worst_ms`, and holds them to a frame's budget: 2 ms of our CPU, 60 calls.
template <class Swipe>
void swipeAndMeasure(benchmark::State& state, GameDriver& game, Swipe swipe) {
    int frame = 0;
    int drawCalls = 0;
    std::clock_t worst = 0;

    const std::clock_t start = std::clock();
    startCountingInstructions();
    for (auto _ : state) {
        const std::clock_t frameStart = std::clock();
        swipe(++frame);
        game.runFrames();
        drawCalls = std::max<int>(drawCalls, engine::Director::get().getRenderer().getDrawCalls());
        worst = std::max(worst, std::clock() - frameStart);
    }
    stopCountingInstructions();

    state.counters["game_ms"] =
        1000.0 * (std::clock() - start) / CLOCKS_PER_SEC / state.iterations();
    state.counters["draw_calls"] = drawCalls;
    state.counters["worst_ms"] = 1000.0 * worst / CLOCKS_PER_SEC;
    requireAtMost(state, "game_ms", 2);
    requireAtMost(state, "draw_calls", 60);
}

}  // namespace vh::test
