#include <benchmark/benchmark.h>

#include "bench/swipe_meter.h"
#include "core/scene/scene_manager.h"
#include "game/camp/camp_stage.h"
#include "game/camp/mine/mine_scene.h"
#include "game/camp/model/mine_data_manage.h"
#include "util/hstring.h"

namespace vh::test {
namespace {

constexpr int kFramesPerPage = 20;

/// Each site as full as it gets: three heaps, three defenders, a soldier and a pet on guard.
void fillMines(GameDriver& game) {
    logIn(game);
    for (int page = 0; page < MineDataManage::kPageCount; ++page) {
        const std::string mine = HString::format(
            R"({"id": %d, "mine_type": %d, "left_time": 90000, "taken_time": 4000,
                "product_count": 40, "defender_formation_base_id": 10,
                "pet": {"id": 7, "pet_type": 2, "level": 20, "exp": 0},
                "player": {"player_id": 4, "hero_id": 0, "hero_name": "Osric", "level": 21,
                           "hero_formation": [[10, 0, 5, 1], [20, 0, 5, 2], [30, 0, 3, 1],
                                              [40, 0, 3, 3], [500, 0, 6, 0]]}})",
            page + 1, 10 * (page + 1) + 3);
        MineDataManage::sharedManager()->setMineDataByJson(page, JsonUtil::parse(mine).value());
    }
    SceneManager::sharedManager()->runScene(SceneType::Mine);
    game.waitFor<MineLayer>();
    game.wait(1);
}

/// The ground sweeps over the four sites and back while the guards walk. The draw calls are those
/// of the worst frame, and `worst_ms` the time of the slowest.
void mine_frame(benchmark::State& state) {
    GameDriver& game = GameDriver::forBenchmarks();
    if (!dynamic_cast<MineScene*>(CampScene::current())) fillMines(game);

    const int last = MineDataManage::kPageCount - 1;
    const float end = campGround().calPageToPositionX(last);
    const int sweep = kFramesPerPage * last;
    swipeAndMeasure(state, game, [end, sweep](int frame) {
        campGround().setPositionX(end * sweepAt(frame, sweep));
    });
}

BENCHMARK(mine_frame)->Unit(benchmark::kMillisecond)->Iterations(960);

}  // namespace
}  // namespace vh::test
