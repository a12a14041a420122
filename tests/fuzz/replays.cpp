// A replay document, as another player's fight comes from the server: it plays to an end within
// the step limit, or is refused; it never hangs.

#include <cstdlib>
#include <fstream>

#include "battle/headless/headless_battle.h"
#include "battle/random_fight.h"
#include "battle/sample_tables.h"
#include "fuzz/fuzz_support.h"
#include "util/json_util.h"

namespace {

// Three minutes of fight, longer than any that the game records.
constexpr int kMostSteps = static_cast<int>(3 * 60 / vh::kStepTime);

/// Seeds: the records of fights played by a random player, into the folder that
/// VH_FUZZ_RECORD names.
void recordFights(const std::string& folder) {
    for (const int number : {1, 7, 50, 123}) {
        vh::test::RandomPlayer live(vh::test::RandomFight(number, number == 50 ? 25 : 4, 10));
        live.playOut();
        std::ofstream(folder + "/fight_" + std::to_string(number))
            << vh::JsonUtil::toFastString(live.getManager().getReplayJson());
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vh::test::loadSampleTables();
    if (const char* folder = std::getenv("VH_FUZZ_RECORD")) {
        recordFights(folder);
        std::exit(0);
    }
    vh::fuzz::muteLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto document = vh::JsonUtil::parse(vh::fuzz::textOf(data, size));
    if (!document) return 0;

    vh::HeadlessWorld world;
    world.controller = vh::ControllerType::Replay;
    vh::HeadlessBattle replay(world);
    replay.startReplay(*document);
    for (int step = 0; step < kMostSteps && !replay.getManager().isOver(); ++step) {
        replay.runSteps(1);
        (void)replay.hashState();
    }
    return 0;
}
