#include <benchmark/benchmark.h>

#include "bench/swipe_meter.h"
#include "game/heroes/blacksmith/identify_dialog.h"
#include "game/heroes/blacksmith/unidentifyed_grid.h"
#include "game/heroes/model/identify_manager.h"
#include "game/items/equipment/item_equip.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/packs/identify_pack_data.h"
#include "support/player_login.h"
#include "ui/widgets/my_toggle_tab.h"

namespace vh::test {
namespace {

constexpr int kSlots = 10;
constexpr int kFramesPerSweep = 30;

/// Every slot bought and at work, and the blacksmith open on his list of pieces to melt down.
IdentifyDialog* openBusySmithy(GameDriver& game) {
    logIn(game, {.patch = R"({"inventory": {"evaluation_num": 10}})"});
    game.showEmptyScene();

    const auto worn = player().getEquippackData()->getEquip(0);
    IdentifyPackData& work = *player().getIdentifypackData();
    for (int slot = 0; slot < kSlots; ++slot) {
        auto piece = std::make_shared<ItemEquip>(*worn);
        piece->createGUID();
        piece->state = ItemEquip::EQUIP_STATE::Identifying;
        piece->remainTime = piece->totalTime = 600.0f + 60.0f * slot;
        work.addItem(piece, slot);
    }
    IdentifyManager::getInstance()->refresh();

    IdentifyDialog* dialog = openDialog<IdentifyDialog>(IdentifyDialog::kRecycleTab);
    game.wait(1);
    return dialog;
}

/// The list of a hundred cells is dragged from top to bottom and back while ten slots count down.
/// The draw calls are those of the worst frame, and `worst_ms` the time of the slowest.
void smithy_frame(benchmark::State& state) {
    GameDriver& game = GameDriver::forBenchmarks();
    static IdentifyDialog* dialog = nullptr;
    if (!dialog) dialog = openBusySmithy(game);

    GridView* list = dialog->getRecycleGrid()->getListView();
    const float low = list->minContainerOffset().y;
    swipeAndMeasure(state, game, [list, low](int frame) {
        list->setContentOffset({0, low * sweepAt(frame, kFramesPerSweep)});
    });
}

BENCHMARK(smithy_frame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace vh::test
