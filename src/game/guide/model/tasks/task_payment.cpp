#include "game/guide/model/tasks/task_payment.h"

#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"
#include "util/saturating.h"

namespace vh {

void payTaskReward(Request report, int coins, int zeus) {
    PlayInfoData& account = *player().getPlayInfoData();
    account.setMoney(saturatingAdd(account.getMoney(), coins));
    account.setZeus(saturatingAdd(account.getZeus(), zeus));

    report.set("add_money", coins)
        .set("add_zeus", zeus)
        .set("player_money", account.getMoney())
        .set("player_zeus", account.getZeus());

    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    report.stamp().commit();
}

}  // namespace vh
