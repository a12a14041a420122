#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "game/camp/camp_stage.h"
#include "game/fight/map_fights.h"
#include "game/map/model/map_helper.h"
#include "ui/dialogs/my_message_box.h"

namespace vh::test {
namespace {

constexpr int kRounds = 30;
constexpr int kSettledRound = 3;
constexpr double kMostMegabytes = 400;
constexpr double kMostGrowthMegabytes = 5;

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// From the map into a fight with its first creep, and out again before the battle starts.
void fightAndRetreat(GameDriver& game) {
    MapHelper::switch2FightAt(entity(MapItemType::creep).getID(), {});
    FightController& fight = awaitPreparation(game);
    game.tap(fight.getCloseButton());
    if (auto* box = game.waitFor<MyMessageBox>(3)) game.tap(box->getButtonOk());
    game.waitUntil(
        [] {
            const SceneType scene = SceneManager::sharedManager()->getCurrentSceneType();
            return scene == SceneType::Map || scene == SceneType::Camp;
        },
        "the way out of the fight", 60);
}

/// Camp, map, fight and back to the camp, a round at a time. The live nodes and textures in the
/// camp must come back to what they were after the first round, and the process must stop growing.
void scene_cycle(benchmark::State& state) {
    GameDriver& game = GameDriver::forBenchmarks();
    logIn(game);

    int firstNodes = 0;
    int firstTextures = 0;
    int mostNodes = 0;
    int mostTextures = 0;
    double settled = 0;
    double most = 0;
    int round = 0;
    for (auto _ : state) {
        enterCamp(game);
        game.wait(1);
        showMap(game, 10);
        game.wait(1);
        fightAndRetreat(game);
        enterCamp(game);
        game.wait(2);
        // The camp's folk come and go; between scenes only what outlives them is left.
        game.showEmptyScene();
        game.runFrames(2);
        game.network().forgetRequests();  // The driver's record, which is not the game's.

        ++round;
        const int nodes = engine::Node::getLiveCount();
        const int textures = engine::Texture::getLiveCount();
        if (round == 1) {
            firstNodes = nodes;
            firstTextures = textures;
        }
        mostNodes = std::max(mostNodes, nodes);
        mostTextures = std::max(mostTextures, textures);
        most = std::max(most, residentMegabytes());
        if (round == kSettledRound) settled = residentMegabytes();
    }

    const double growth = residentMegabytes() - settled;
    state.counters["rss_mb"] = most;
    state.counters["growth_mb"] = growth;
    state.counters["nodes_first"] = firstNodes;
    state.counters["nodes_most"] = mostNodes;
    state.counters["textures_first"] = firstTextures;
    state.counters["textures_most"] = mostTextures;
    if (mostNodes > firstNodes || mostTextures > firstTextures) {
        state.SkipWithError("more nodes or textures live than after the first round");
    } else if (most >= kMostMegabytes || growth >= kMostGrowthMegabytes) {
        state.SkipWithError("the process is too large or still growing");
    }
}
BENCHMARK(scene_cycle)->Iterations(kRounds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vh::test
