/*
 * Raises the level of one piece and pays for it. The price is tried on a Purse first, and only if
 * that is not overdrawn are the purse stored and the piece changed. The finished operation is then
 * sent to the server and the screens are told to refresh, without waiting for a reply.
 */
#include "game/player/model/packs/equip_upgrade.h"

#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/asynch_manager.h"
#include "core/net/http_manager.h"
#include "core/net/request.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/tables/item_lengend_config.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/purse.h"

namespace vh {
namespace {

// Legend pieces are priced by level alone, plain ones by colour and level.
LengendUpgradeConfig costOf(const ItemEquip& piece, int newLevel) {
    if (piece.isLengend()) {
        return ItemLengendConfig::Instance().calcuCostFromLvToLv(piece.level, newLevel);
    }
    return ItemEquipUpdateConfig::Instance().calcuCostFromLvToLv(piece.color, piece.level,
                                                                 newLevel);
}

}  // namespace

void upgradeEquipment(ItemEquip& piece, bool toTop, Json::Value op) {
    // For a piece at level 12 and a player at 15, toTop aims at 15 and a single step at 13.
    const int newLevel = toTop ? player().getLevel() : piece.level + 1;
    // A piece already at the player's level has nothing to pay for and nothing to send.
    if (newLevel <= piece.level) return;

    const Purse purse = Purse().pay(costOf(piece, newLevel));
    if (purse.isOverdrawn()) return HttpManager::sharedHttpManager()->showErrorMsg("err", false);

    purse.store();
    piece.setLevel(newLevel);
    piece.initLevelAttr();

    op["level"] = newLevel;
    op["player_material"] =
        player().getBackpackData()->getSpecialUsedCount(item_id::kMaterialNormal);
    addTotals(op);
    Request(NetParams::kIdentifyOps).tag(AsynchManager::kTag).addOperation(op).commit();
    EventUtil::postEvent(MyProtocal::Msg_LengendItemFresh);
}

}  // namespace vh
