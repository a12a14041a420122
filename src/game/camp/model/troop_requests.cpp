/*
 * Raises the population limit and converts troop families. Both operations pay through Purse,
 * change the local models and then commit a report. The totals join the report last, so they show
 * the account after the payment.
 */
#include "game/camp/model/troop_requests.h"

#include "config/configs_manager.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "game/camp/model/recruiting_manager.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/play_info_data.h"

namespace vh {
namespace {

constexpr int kPopulationSteps = 5;

void commitWithTotals(Request& report) {
    report.with(addTotals);

    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    report.commit();
}

}  // namespace

const CapacityStep* nextPopulationStep() {
    const auto& steps = ItemConfigs::sharedConfigs().populationMaxEx;
    // Steps count from 1: after two purchases this looks up step 3, and after five it gives null
    // without a lookup.
    const int level = player().getPlayInfoData()->getExPopuMaxLv() + 1;
    return level <= kPopulationSteps && steps.contains(level) ? &steps.at(level) : nullptr;
}

void buyPopulationStep() {
    const CapacityStep* step = nextPopulationStep();
    if (!step) return;

    PlayInfoData& account = *player().getPlayInfoData();
    Purse().payZeus(step->cost).store();
    // Raised before the report is built, which therefore carries the level just reached.
    account.setExPopuMaxLv(account.getExPopuMaxLv() + 1);

    Request report("PopuMaxUpgrade", {{"level", account.getExPopuMaxLv()}, {"cost", step->cost}});
    commitWithTotals(report);
}

void transferFamily(int fromClassId, int toClassId) {
    RecruitingManager& queues = *RecruitingManager::getInstance();
    // The queue state is read before anything is transferred, so the report describes the heads of
    // the queues as they stood before the change.
    Request report(NetParams::kSoldierTransfer,
                   {{"soldier_id", fromClassId},
                    {"transfer_id", toClassId},
                    {RecruitingManager::kStateKey, queues.getRecruitState()}});

    Purse().payCoin(ItemConfigs::sharedConfigs().transferSilver).store();
    player().getArmyData()->transferUnit(fromClassId, toClassId);
    ConfigsManager::sharedInstance().transferUnit(fromClassId, toClassId);
    queues.transferUnit(fromClassId, toClassId);
    commitWithTotals(report.stamp());
}

}  // namespace vh
