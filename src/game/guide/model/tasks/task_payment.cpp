/*
 * Books a reward in the purse, announces the change and reports it to the server.
 */
#include "game/guide/model/tasks/task_payment.h"

#include <algorithm>

#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/play_info_data.h"

namespace vh {

int payTaskReward(Request report, int coins, int zeus) {
    const int before = player().getCoin();
    Purse().gainCoin(coins).gainZeus(zeus).store();
    // What the balance really rose by, never negative: from 100 to 150 gives 50. The report still
    // names the full `coins`.
    const int taken = std::max(player().getCoin() - before, 0);
    report.set("add_money", coins).set("add_zeus", zeus).with(addTotals);

    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    report.stamp().commit();
    return taken;
}

}  // namespace vh
