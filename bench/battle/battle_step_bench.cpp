#include <benchmark/benchmark.h>

#include <chrono>

#include "battle/headless/headless_battle.h"
#include "battle/records/army_info.h"
#include "battle/sample_tables.h"
#include "battle/units/unit_army.h"
#include "bench/budget.h"

namespace vh {
namespace {

constexpr int kLevel = 10;
/// The armies meet within a second, and most of both still stand after twenty.
constexpr int kStepsPerFight = 1000;
constexpr double kMostMicroseconds = 40;

/// 42 fighters, one on each cell: 41 troops of one cell and, overlapping them, a hero.
ArmyInfo makeFullArmy(int heroId, const std::vector<int>& spellIds) {
    // The classes of each column, from the front backward.
    constexpr int kFirstIdOfColumn[] = {10, 20, 20, 40, 30, 30, 40};

    std::vector<int> hero = {heroId, 50, 2, 2, 1, 0, -1};
    for (const int id : spellIds) hero.insert(hero.end(), {id, 1});
    hero.insert(hero.end(), {-1, 3, 3});

    ArmyInfo::Rows rows = {{ClassType::wall_none->id(), 20000}, hero};
    for (int column = 0; column < BattleGrid::kGridColums; ++column) {
        for (int row = 0; row < BattleGrid::kGridRows; ++row) {
            if (column == 2 && row == 2) continue;
            rows.push_back({kFirstIdOfColumn[column] + row, 0, column, row, kLevel, 0});
        }
    }

    ArmyInfo army;
    army.initiate(rows, kReplayVersion);
    return army;
}

/// One step of two full armies whose heroes cast. The budget is 40 microseconds.
void battle_step(benchmark::State& state) {
    test::loadSampleTables();

    std::size_t fighters = 0;
    int fights = 0;
    std::chrono::duration<double, std::micro> stepping{0};
    while (state.KeepRunningBatch(kStepsPerFight)) {
        state.PauseTiming();
        HeadlessBattle battle({.battleSeed = ++fights});
        battle.autoFight = true;
        battle.startFight(makeFullArmy(500, {1000, 1001, 1002, 1003, 1004, 1005, 1008}),
                          makeFullArmy(520, {1200, 1201, 1202, 1203, 1204, 1207, 1208}));
        state.ResumeTiming();

        const auto began = std::chrono::steady_clock::now();
        battle.runSteps(kStepsPerFight);
        stepping += std::chrono::steady_clock::now() - began;

        const BattleManager& manager = battle.getManager();
        if (manager.isOver()) state.SkipWithError("The fight ended, and idle steps were timed.");
        fighters += manager.getLeftArmy().getAliveUnits().size() +
                    manager.getRightArmy().getAliveUnits().size();
    }
    state.counters["alive_at_end"] = static_cast<double>(fighters) / fights;
    state.counters["step_us"] = stepping.count() / (fights * kStepsPerFight);
    test::requireAtMost(state, "step_us", kMostMicroseconds);
}
BENCHMARK(battle_step)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vh
