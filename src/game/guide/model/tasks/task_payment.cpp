#include "game/guide/model/tasks/task_payment.h"

#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/play_info_data.h"

namespace vh {

void payTaskReward(Request report, int coins, int zeus) {
    Purse().gainCoin(coins).gainZeus(zeus).store();
    report.set("add_money", coins).set("add_zeus", zeus).with(addTotals);

    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    report.stamp().commit();
}

}  // namespace vh
