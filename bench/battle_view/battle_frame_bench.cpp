#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "bench/budget.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "game/battle_view/effects/war_effect_manager.h"
#include "game/battle_view/test_field.h"

namespace vh::test {
namespace {

/// Ten seconds from the start, while both armies are still at their largest.
constexpr int kFrames = 300;
constexpr int kFramesBetweenCasts = 60;

/// Each hero's picture has a texture of its own, and a draw call besides the field's 40.
constexpr int kMostDrawCalls = 40 + 2;
constexpr double kLeastRasterisedFps = 30;

/// Every cell is taken, and a hero stands behind.
ArmyInfo::Rows makeFullArmy(const ClassType* hero, const std::vector<int>& spells) {
    const ClassType* columns[] = {ClassType::orge_shield,  ClassType::pikeman_none,
                                  ClassType::orge_claw,    ClassType::shooter_none,
                                  ClassType::mask_none,    ClassType::shooter_handgun,
                                  ClassType::shooter_arrow};

    ArmyInfo::Rows rows = {wallRow(100000), heroRow(hero, 6, 2, 30, spells)};
    for (int cell = 0; cell < 41; ++cell)
        rows.push_back(troopRow(columns[cell / 6], cell / 6, cell % 6));
    return rows;
}

/// Argument 0 times our own work; argument 1 has the rasteriser draw every frame as well.
void battle_frame(benchmark::State& state) {
    GameDriver& game = GameDriver::forBenchmarks();
    TestField::loadAssets(game);
    TestField& field = TestField::show(game);
    field.fill(true, makeFullArmy(ClassType::hero_elf_none, {1200, 1203, 1208}));
    field.fill(false, makeFullArmy(ClassType::hero_undead_none, {1000, 1001, 1002}));
    field.start();

    engine::Director& director = engine::Director::get();
    director.getRenderer().setRasterising(state.range(0) != 0);

    int frame = 0;
    int mostDrawCalls = 0;
    int mostQuads = 0;
    std::size_t mostEffects = 0;
    const std::clock_t start = std::clock();
    const auto began = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (frame % kFramesBetweenCasts == 0) {
            Hero& hero = *field.battle().getLogicLeftHero();
            const auto& spell = hero.getLaunchers()[frame / kFramesBetweenCasts % 3];
            hero.postLaunchSpell(spell->getSpellID(), 10, 3, false);
        }

        director.step(GameDriver::kFrameSeconds);
        mostDrawCalls = std::max<int>(mostDrawCalls, director.getRenderer().getDrawCalls());
        mostQuads = std::max(mostQuads, director.getRenderer().getQuadCount());
        mostEffects = std::max(mostEffects, warEffects().getActiveEntities().size());
        ++frame;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - began;

    // What was fielded and shown, so that an empty field cannot pass for a fast one.
    const BattleManager& battle = field.battle();
    state.counters["fighters"] = static_cast<double>(battle.getLeftArmy().getAllUnits().size() +
                                                     battle.getRightArmy().getAllUnits().size());
    state.counters["effects"] = static_cast<double>(mostEffects);
    state.counters["draw_calls"] = mostDrawCalls;
    state.counters["quads"] = mostQuads;
    state.counters["fps"] = benchmark::Counter(frame, benchmark::Counter::kIsRate);
    requireAtMost(state, "draw_calls", kMostDrawCalls);
    if (state.range(0) == 0) {
        state.counters["game_ms"] = 1000.0 * (std::clock() - start) / CLOCKS_PER_SEC / frame;
        requireAtMost(state, "game_ms", 3);
    } else if (frame / elapsed.count() < kLeastRasterisedFps) {
        state.SkipWithError("fewer than 30 frames a second under the software rasteriser");
    }
    director.getRenderer().setRasterising(false);
}

BENCHMARK(battle_frame)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kFrames)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vh::test
