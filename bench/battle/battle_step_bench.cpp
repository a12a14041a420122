#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "battle/headless/headless_battle.h"
#include "battle/records/army_info.h"
#include "battle/sample_tables.h"
#include "battle/units/unit_army.h"
#include "bench/budget.h"

namespace {

/// Every allocation of the program, so that a step's own can be counted.
std::size_t allocationCount = 0;

void* allocate(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace vh {
namespace {

constexpr int kLevel = 10;
/// The armies meet within a second, and most of both still stand after twenty.
constexpr int kStepsPerFight = 1000;
/// The fights go round these seeds, so that runs of any length time the same fights.
constexpr int kSeedCount = 16;
constexpr double kMostMicroseconds = 40;
constexpr double kMostAllocations = 1;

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

/// One step of two full armies whose heroes cast, timed one by one: the mean, the step below which
/// 99.9% of them stay, the slowest, and the heap allocations of an average step. The budget is 40
/// microseconds a step and one allocation.
void battle_step(benchmark::State& state) {
    test::loadSampleTables();

    std::vector<double> steps;
    std::size_t allocations = 0;
    std::size_t fighters = 0;
    int fights = 0;
    while (state.KeepRunningBatch(kStepsPerFight)) {
        state.PauseTiming();
        HeadlessBattle battle({.battleSeed = fights++ % kSeedCount + 1});
        battle.autoFight = true;
        battle.startFight(makeFullArmy(500, {1000, 1001, 1002, 1003, 1004, 1005, 1008}),
                          makeFullArmy(520, {1200, 1201, 1202, 1203, 1204, 1207, 1208}));
        steps.reserve(steps.size() + kStepsPerFight);
        state.ResumeTiming();

        for (int step = 0; step < kStepsPerFight; ++step) {
            const std::size_t allocatedBefore = allocationCount;
            const auto began = std::chrono::steady_clock::now();
            battle.runSteps(1);
            const std::chrono::duration<double, std::micro> took =
                std::chrono::steady_clock::now() - began;
            allocations += allocationCount - allocatedBefore;
            steps.push_back(took.count());
        }

        const BattleManager& manager = battle.getManager();
        if (manager.isOver()) state.SkipWithError("The fight ended, and idle steps were timed.");
        fighters += manager.getLeftArmy().getAliveUnits().size() +
                    manager.getRightArmy().getAliveUnits().size();
    }

    const auto count = static_cast<double>(steps.size());
    double total = 0;
    for (const double step : steps) total += step;
    std::ranges::sort(steps);
    const auto slowest = static_cast<std::size_t>(0.999 * count);

    state.counters["alive_at_end"] = static_cast<double>(fighters) / fights;
    state.counters["step_us"] = total / count;
    state.counters["p999_us"] = steps[std::min(slowest, steps.size() - 1)];
    state.counters["worst_us"] = steps.back();
    state.counters["allocations"] = static_cast<double>(allocations) / count;
    test::requireAtMost(state, "step_us", kMostMicroseconds);
    test::requireAtMost(state, "allocations", kMostAllocations);
}
BENCHMARK(battle_step)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vh
