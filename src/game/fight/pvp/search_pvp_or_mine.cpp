/*
 * Sends the search for an opponent or a mine to the server and announces each answer with an
 * event. The opponent search pays before its request goes out, and its answer passes through
 * announcePvpOpponent. The mine search stores its answer in MineDataManage before the event, so
 * listeners find it there.
 */
#include "game/fight/pvp/search_pvp_or_mine.h"

#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/shared_map_manager.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/last_pvp_info_data.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/play_info_data.h"

namespace vh {

using namespace MyProtocal;

namespace {

constexpr int kNoMine = -1;
constexpr int kMineToRob = 1;

enum class MineFound { One = 0, All = -1 };

}  // namespace

SearchPVPorMine* SearchPVPorMine::Instance() {
    static SearchPVPorMine instance;
    return &instance;
}

void SearchPVPorMine::c2s_findPVPEnemy() {
    blackboard().putValue(kFightPVPFirstRound, true);

    // Read once, so that the purse and the request name the same sum.
    const int cost = player().getPvpChangePlayerCost();
    Purse().payCoin(cost).store();
    ++player().getPvpInfoData()->changeTimes;

    Request("GetPVP")
        .set("cost_money", cost)
        .with(addTotals)
        .set("firstblood", blackboard().getAndRemoveValue<int>(kFightPVPGuide, 0))
        .send({this, &SearchPVPorMine::s2c_findPVPEnemy});
}

void SearchPVPorMine::s2c_findPVPEnemy(const Reply& reply) {
    announcePvpOpponent(reply);
    EventUtil::postEvent(kMsg_PVP_Search);
}

void SearchPVPorMine::c2s_searchMineResoure() {
    Request("SearchMine")
        .tag("search_mine")
        .set("mine_id", blackboard().getValue<int>(kMineId, kNoMine))
        .set("mine_type", kMineToRob)
        .send({this, &SearchPVPorMine::s2c_searchMineResoure});
}

void SearchPVPorMine::s2c_searchMineResoure(const Reply& reply) {
    MineDataManage& mines = *MineDataManage::sharedManager();
    // Code 0 brings one mine, stored under the id that is on the blackboard when the answer
    // arrives; code -1 brings the whole list. Another code stores nothing, yet the event is still
    // posted.
    switch (reply.get<MineFound>("code")) {
        case MineFound::One:
            mines.setMineDataByMineId(blackboard().getValue<int>(kMineId, kNoMine), reply["mine"]);
            break;
        case MineFound::All: mines.resetMineDatas(reply["mine_data"]); break;
    }
    EventUtil::postEvent(kMsg_Mine_Search);
}

}  // namespace vh
