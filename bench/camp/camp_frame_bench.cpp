#include <benchmark/benchmark.h>

#include "bench/swipe_meter.h"
#include "config/class_type.h"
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
    swipeAndMeasure(state, game, [end, sweep](int frame) {
        campGround().setPositionX(end * sweepAt(frame, sweep));
    });
}

BENCHMARK(camp_frame)->Unit(benchmark::kMillisecond)->Iterations(960);

}  // namespace
}  // namespace vh::test
