/*
 * Takes a piece of equipment to the blacksmith in two stages: an offer that checks the conditions
 * and asks the price, then the start of the work once the caller has its OK. Identifying and
 * recycling share one start routine, which differs only in the calls to the smith and the bag.
 * Upgrading goes straight to its own dialog.
 */
#include "game/heroes/equipment/equip_work.h"

#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "game/heroes/blacksmith/identify_dialog.h"
#include "game/heroes/blacksmith/item_update_dlg.h"
#include "game/heroes/model/identify_manager.h"
#include "game/items/equipment/item_equip.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/notices/toast.h"

namespace vh::equip_work {
namespace {

enum class Work { Identify, Recycle };

constexpr engine::Color3 kGemFirstColor{218, 59, 19};

bool slotFree();

bool start(const std::shared_ptr<ItemEquip>& equip, Work work) {
    BackPackData& bag = *player().getBackpackData();
    // Looked up afresh and before the smith takes the piece, because it may have left the bag
    // while the price was being asked.
    const int grid = equip ? bag.findItem(*equip) : BackPackData::kNoGrid;
    if (grid < 0) return false;
    // The offer made this test too, but a slot can fill up between the question and the payment.
    if (!slotFree()) return false;

    // The piece moves to its work slot first: the request names that slot, and its bag place only
    // for a piece that is known by the empty GUID.
    IdentifyManager& smith = *IdentifyManager::getInstance();
    work == Work::Identify ? smith.identifyItem(equip) : smith.recycleItem(equip);
    Json::Value op;
    // The bag writes the operation into op, which the request below then carries.
    work == Work::Identify ? bag.identifyEquip(equip, op, nullptr, grid)
                           : bag.recycleEquip(equip, op, nullptr, grid);
    Request(NetParams::kIdentifyOps)
        .stamp()
        .addOperation(op)
        .commitInBatch(smith.onStartAnswered(equip));
    SoundManager::sharedManager()->playCampSfx(CampSfx::Identify);
    return true;
}

bool slotFree() {
    return IdentifyDialog::checkIdentifySlotAvailable("no_slot_available_for_identify",
                                                      "no_empty_slot_for_identify");
}

}  // namespace

bool offerIdentify(const std::shared_ptr<ItemEquip>& equip, BoxCallback onAnswer) {
    // Tested before the price is asked, so nobody is asked to pay for work that has no slot. True
    // means only that the question is open, not that work has begun.
    if (!equip || !slotFree()) return false;
    purchases().identify(equip, std::move(onAnswer));
    return true;
}

bool offerRecycle(const std::shared_ptr<ItemEquip>& equip, BoxCallback onAnswer) {
    if (!equip || !slotFree()) return false;
    // Gems are tested before levels: a piece with both gets the gem message first, and the level
    // warning on the next try.
    if (equip->hasGemAttached()) {
        Toast::showToast(tr("dismantle_gem_first"), Toast::kUsualStep, kGemFirstColor);
        return false;
    }
    if (equip->isLevelUp()) {
        Toast::showWarning(tr("reset_equip_recyle"));
        return false;
    }
    purchases().recycle(equip, std::move(onAnswer));
    return true;
}

bool identify(const std::shared_ptr<ItemEquip>& equip) {
    return start(equip, Work::Identify);
}

bool recycle(const std::shared_ptr<ItemEquip>& equip) {
    return start(equip, Work::Recycle);
}

void upgrade(const std::shared_ptr<ItemEquip>& equip, bool toTop, Callback<void()> onRaised) {
    if (!equip) return;
    // A piece that cannot rise ends here with a warning, and onRaised is never called.
    if (!equip->canLevelUp()) return Toast::showWarning(tr("lengend_levelUP"));

    ItemUpdateDlg::showMessage({.title = tr("equip_updae"),
                                .onRaised = std::move(onRaised),
                                .item = equip,
                                .kind = equip->isLengend() ? ItemsUpdateParam::Kind::Legend
                                                           : ItemsUpdateParam::Kind::Equipment,
                                .toTop = toTop});
}

}  // namespace vh::equip_work
