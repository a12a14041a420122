#include <benchmark/benchmark.h>

#include "bench/swipe_meter.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/heroes/backpack/backpack_tab_item.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "support/player_login.h"

namespace vh::test {
namespace {

constexpr int kSlots = 120;
constexpr int kFramesPerSweep = 30;
// Potions, gems of two kinds and materials, so that cells show counts, plates and frames.
constexpr int kTypes[] = {201, 202, 203, 204, 401, 402, 403, 801, 802, 1902, 1903, 1905};

/// Every slot of the bag open and taken, and the backpack open on it.
BackpackDialog* openFullBag(GameDriver& game) {
    logIn(game, {.patch = R"({"inventory": {"bag_num": 120}})"});
    game.showEmptyScene();

    BackPackData& bag = *player().getBackpackData();
    bag.setOpenCount(kSlots);
    for (int slot = 0, next = 0; slot < kSlots; ++slot) {
        if (bag.getItem(slot)) continue;
        ItemPtr item = ItemBase::createGemLikeItemByTypeID(kTypes[next++ % std::size(kTypes)]);
        item->count = 1 + slot % 7;
        bag.addItem(item, slot);
    }

    BackpackDialog* dialog = openDialog<BackpackDialog>(false);
    game.wait(1);
    return dialog;
}

/// The bag's fifteen rows are dragged from top to bottom and back. The draw calls are those of the
/// worst frame, and `worst_ms` the time of the slowest.
void backpack_frame(benchmark::State& state) {
    GameDriver& game = GameDriver::forBenchmarks();
    static BackpackDialog* dialog = nullptr;
    if (!dialog) dialog = openFullBag(game);

    GridView* list = dialog->getBagTab()->getBpGroupGrid()->getListView();
    const float low = list->minContainerOffset().y;
    swipeAndMeasure(state, game, [list, low](int frame) {
        list->setContentOffset({0, low * sweepAt(frame, kFramesPerSweep)});
    });
}

BENCHMARK(backpack_frame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace vh::test
