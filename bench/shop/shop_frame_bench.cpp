/*
 * Measures what a game frame costs while the shop's goods list scrolls and while the slot machine
 * spins. Each iteration is one frame: a step changes the scene, the driver runs the frame, and
 * Figures keeps the start time and the worst cases. Both benchmarks share one login and hold their
 * dialog in a static, so setup stays outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "bench/budget.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "game/shop/dialog/shop_dialog.h"
#include "game/shop/goods/shop_normal_grid.h"
#include "game/shop/slots/slots_frame_dialog.h"
#include "game/shop/slots/slots_reel.h"
#include "support/player_login.h"
#include "ui/dialogs/slot_reward_message_box.h"
#include "ui/lists/grid_view.h"

namespace vh::test {
namespace {

constexpr int kFramesPerSweep = 60;

// The CPU clock starts when this is constructed, so create it after the dialog is open, or the
// setup counts too.
struct Figures {
    std::clock_t start = std::clock();
    std::clock_t worst = 0;
    int drawCalls = 0;

    template <class Step>
    void frame(GameDriver& game, Step step) {
        const std::clock_t frameStart = std::clock();
        step();
        game.runFrames();
        drawCalls = std::max<int>(drawCalls, engine::Director::get().getRenderer().getDrawCalls());
        worst = std::max(worst, std::clock() - frameStart);
    }

    void report(benchmark::State& state) const {
        // The average covers the step as well as the frame: 1.2 s of CPU over 600 frames gives 2
        // ms, the most allowed.
        state.counters["game_ms"] =
            1000.0 * (std::clock() - start) / CLOCKS_PER_SEC / state.iterations();
        state.counters["draw_calls"] = drawCalls;
        state.counters["worst_ms"] = 1000.0 * worst / CLOCKS_PER_SEC;
        requireAtMost(state, "game_ms", 2);
        requireAtMost(state, "draw_calls", 60);
    }
};

GameDriver& loggedIn() {
    GameDriver& game = GameDriver::forBenchmarks();
    static bool once = (logIn(game), true);
    (void)once;
    return game;
}

/// The goods tab of the shop, scrolled from top to bottom and back.
void shop_frame(benchmark::State& state) {
    GameDriver& game = loggedIn();
    static ShopDialog* shop = nullptr;
    if (!shop) {
        shop = openDialog<ShopDialog>(ShopDialog::ShopType::Full, false);
        game.wait(1);
    }
    GridView& grid = *shop->getGoodsGrid()->getListView();
    const float top = grid.minContainerOffset().y;

    Figures figures;
    int frame = 0;
    for (auto _ : state) {
        figures.frame(game, [&] {
            // A triangle wave over 120 frames: frame 1 gives 59/60, frame 60 gives 0, and frame
            // 120 is back at 1, the starting offset.
            const float share = std::abs(++frame % (2 * kFramesPerSweep) - kFramesPerSweep) /
                                float(kFramesPerSweep);
            grid.setContentOffset({0, top * share});
        });
    }
    figures.report(state);
}

/// The slot machine through whole spins, from the pull to the settled reel.
void slots_frame(benchmark::State& state) {
    GameDriver& game = loggedIn();
    static SlotsFrameDialog* slots = nullptr;
    if (!slots) {
        // A shop left open by the other benchmark would be processed along with the machine and
        // distort its figures.
        if (auto* shop = game.find<ShopDialog>()) shop->removeFromParent();
        slots = openDialog<SlotsFrameDialog>();
        game.waitUntil([] { return slots->getState() == SlotsFrameDialog::MachineState::Ready; },
                       "a ready machine");
    }

    Figures figures;
    for (auto _ : state) {
        figures.frame(game, [&] {
            // Both checks run each frame, so one spin follows another and no reward box stays in
            // the way.
            if (slots->getState() == SlotsFrameDialog::MachineState::Ready) slots->start();
            if (auto* box = game.find<SlotRewardMessageBox>()) box->closeByBackKey();
        });
    }
    figures.report(state);
}

BENCHMARK(shop_frame)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(slots_frame)->Unit(benchmark::kMillisecond)->Iterations(900);

}  // namespace
}  // namespace vh::test
