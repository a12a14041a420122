// The backpack's actions on consumables and on equipment: using a consumable, sending a piece to
// the blacksmith, wearing it, upgrading and resetting it.

#include <cstdlib>

#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "core/net/request.h"
#include "core/net_ops.h"
#include "core/net_params.h"
#include "game/guide/lessons/finger_lessons.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/heroes/backpack/backpack_tab_item.h"
#include "game/heroes/backpack/base_item_grid.h"
#include "game/heroes/blacksmith/identify_dialog.h"
#include "game/heroes/blacksmith/item_update_dlg.h"
#include "game/heroes/blacksmith/reset_boxes.h"
#include "game/heroes/equipment/equip_work.h"
#include "game/heroes/model/identify_manager.h"
#include "game/hud/pop_item.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/items/tables/item_configs.h"
#include "game/map/hero/map_hero.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_hero_data.h"
#include "game/map/scene/map_layer.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/packs/pack_ops.h"
#include "game/player/settings/name_change_dailog.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/notices/toast.h"

namespace vh {

using namespace engine;

namespace {

BackPackData& bag() {
    return *player().getBackpackData();
}

EquipPackData& worn() {
    return *player().getEquippackData();
}

/// How long a consumable works, or how much it gives.
float valueOf(int typeId) {
    // The same cd column serves as a duration or as an amount, depending on the consumable. A type
    // without an entry yields 0 instead of throwing.
    const auto& table = ItemConfigs::sharedConfigs().itemCdPrices;
    const auto entry = table.find(typeId);
    return entry == table.end() ? 0.0f : static_cast<float>(entry->second.cd);
}

/// The question asked before a consumable is used, and its operation; none for the rename card.
struct Use {
    // Key of the localized text; useUsedItem passes it through tr().
    const char* question;
    // Empty means that applyUse queues no operation itself and hands the item to onUseNameChange.
    std::optional<BagOp> op;
    // Tag of the request that carries the operation.
    const char* label;
};

// Maps an item type to its use. The ranges are inclusive: 209 is still double experience and 210
// is already a shield. An empty result means that the type has no use here, and both callers then
// stop without touching the bag.
std::optional<Use> useOf(int type) {
    if (type >= 207 && type <= 209)
        return Use{"sure_to_use_double_exp", BagOp::UseDoubleExp, "double_exp"};
    if (type >= 210 && type <= 212)
        return Use{"sure_to_use_pvp_shield", BagOp::UseShield, "pvp_shield"};
    if (type >= 213 && type <= 215) {
        return Use{"sure_to_use_quick_recruit", BagOp::UseQuickRecruit, "quickrecruit"};
    }
    if (type >= 219 && type <= 221) {
        return Use{"sure_to_use_action_point", BagOp::UseActionPoint, "actionpoint"};
    }
    // The boss's use is queued under the label of the double experience.
    if (ItemBase::isSummonBossItem(type)) {
        return Use{"sure_to_use_summon_boss", BagOp::SummonBoss, "double_exp"};
    }
    if (type == 226) return Use{"sure_to_use_rename_card", std::nullopt, ""};
    return std::nullopt;
}

/// A boss's formation, drawn from those of its token; none when the token has none.
std::optional<int> drawBossFormation(int typeId) {
    const auto& table = ItemConfigs::sharedConfigs().summonBossFormations;
    const auto entry = table.find(typeId);
    if (entry == table.end() || entry->second.empty()) return std::nullopt;

    // lrand48 gives 0 to 2^31 - 1, so r is at least 0 and below 1.
    const double r = static_cast<double>(lrand48()) / 2147483648.0;
    const auto count = entry->second.size();
    // Scales r to an index by cutting off the fraction: with 4 formations, r = 0.6 gives 2.4 and
    // so index 2.
    const auto index = static_cast<size_t>(std::min(r, 0.999) * static_cast<double>(count));
    // The table entry is not empty after the check above, so count - 1 cannot wrap around.
    return entry->second[std::min(index, count - 1)];
}

void refreshHeroOnMap() {
    // Without a current map layer, or without a hero on it, there is nothing to redraw.
    if (MapLayer* layer = MapLayer::_currentInstance.get()) {
        if (MapHero* hero = layer->getMapHero()) hero->updateHeroLook();
    }
}

}  // namespace

// Consumables

void BackpackDialog::useUsedBtnCallback() {
    PopItemBtns::fadeOut();
    if (const ItemPtr item = sellItemData()) useUsedItem(item);
}

void BackpackDialog::useSummonBossBtnCallback() {
    // useOf tells a boss token from the other consumables, so the common path serves this button
    // too.
    useUsedBtnCallback();
}

// Only asks the question; applyUse does the work after Ok. The lambda holds its own ItemPtr, so
// the answer spends the item that was asked about even if another cell is chosen meanwhile.
void BackpackDialog::useUsedItem(const ItemPtr& item) {
    const std::optional<Use> use = useOf(item->typeId);
    if (!use) return;
    MyMessageBoxBig::showConfirm(tr("network_title"), tr(use->question),
                                 {this, [this, item](BoxResult result) {
                                      if (result == BoxResult::Ok) applyUse(item);
                                  }});
}

// Applies the effect to the local model, takes one item from the bag, then commits the operation
// and redraws. None of the early returns here spends the item.
void BackpackDialog::applyUse(const ItemPtr& item) {
    // The slot is looked up only after the answer, because the bag may have changed while the
    // question was open; a negative slot ends the use.
    const int slot = bag().findItem(*item);
    const std::optional<Use> use = useOf(item->typeId);
    if (slot < 0 || !use) return;
    // Past this line the operation holds a value, which the dereferences below rely on.
    if (!use->op) return onUseNameChange(item);

    const int type = item->typeId;
    const float value = valueOf(type);
    LocalServer& local = *LocalServer::Instance();
    Json::Value op = pack_ops::stamped({{NetParams::kOp, *use->op}, {"item_guid", item->guid}});
    // Done before the item is spent, while it still occupies the slot passed here.
    pack_ops::name(op, "item_guid", *item, slot);
    switch (*use->op) {
        case BagOp::UseDoubleExp:
            // Added to what remains, so uses stack: 100 left and a value of 50 make 150.
            player().expDoubleRemain += value;
            local.setDoubleExpItem(type);
            break;
        case BagOp::UseShield:
            player().addProtectTime(value);
            local.setShieldItem(type);
            break;
        case BagOp::UseQuickRecruit:
            player().recruitBoostRemain += value;
            local.setQuickRecruitItem(type);
            break;
        case BagOp::UseActionPoint:
            // The result of addPower travels with the operation.
            op["action_point"] = MapData::instance().getHeroData()->addPower(value);
            break;
        case BagOp::SummonBoss: {
            // A token without a formation cannot bring its boss: it stays in the bag.
            const std::optional<int> formation = drawBossFormation(type);
            // Leaving here skips the removal and the commit below, and no boss field has been set
            // yet.
            if (!formation) return;
            // Assigned, not added: another token replaces the remaining time instead of extending
            // it. A type without a cooldown entry gets 0.
            player().summonBossRemain =
                static_cast<float>(ItemConfigs::sharedConfigs().summonBossCooldowns.contains(type)
                                       ? ItemConfigs::sharedConfigs().summonBossCooldowns.at(type)
                                       : 0);
            player().summonBossFid = *formation;
            local.setSummonBossType(type);
            op["formation_id"] = *formation;
            break;
        }
        default: return;
    }
    // The other uses have just recorded their item type in LocalServer; action points record
    // nothing there.
    if (*use->op != BagOp::UseActionPoint) local.upload(false);

    // The last one empties the slot, otherwise only the count drops: 3 becomes 2, while 1 removes
    // the item. The casts to void give both branches the same type.
    item->count < 2 ? void(bag().removeItem(slot)) : void(--item->count);
    bagTab_->onUseItem(sellItem_.get());
    Request(NetParams::kCommitBagOps).stamp().addOperation(op).tag(use->label).commit();
    syncData(true);
    if (*use->op == BagOp::SummonBoss) Toast::showNotice(tr("used_summon_boss"));
}

void BackpackDialog::onUseNameChange(const ItemPtr& card) {
    // The card goes to the dialog and no operation is queued here; the callback only redraws the
    // bag tab and syncs this dialog.
    auto* rename =
        engine::create<NameChangeDailog>(card, Callback<void()>{this, [this] {
                                                                    bagTab_->refreshGrids();
                                                                    syncData(true);
                                                                }});
    openDialog(rename, {.parent = this, .zOrder = 1000});
}

// The blacksmith

void BackpackDialog::identifyBtnCallback() {
    PopItemBtns::fadeOut();
    const auto equip = std::dynamic_pointer_cast<ItemEquip>(sellItemData());
    equip_work::offerIdentify(equip, {this, [this, equip](BoxResult result) {
                                          confirmToIdentifyCallback(result, equip);
                                      }});
}

void BackpackDialog::confirmToIdentifyCallback(BoxResult result, std::shared_ptr<ItemEquip> equip) {
    // The short circuit lets identify run only after Ok, and the cell is refreshed only when it
    // succeeds.
    if (result != BoxResult::Ok || !equip_work::identify(equip)) return;
    bagTab_->onPutonEquip(sellItem_.get());
}

void BackpackDialog::recycleCallback() {
    PopItemBtns::fadeOut();
    const auto equip = std::dynamic_pointer_cast<ItemEquip>(sellItemData());
    equip_work::offerRecycle(equip, {this, [this, equip](BoxResult result) {
                                         confirmToRecycleCallback(result, equip);
                                     }});
}

void BackpackDialog::confirmToRecycleCallback(BoxResult result, std::shared_ptr<ItemEquip> equip) {
    // As with identifying, a declined question or a failed recycle leaves the cell as it is.
    if (result != BoxResult::Ok || !equip_work::recycle(equip)) return;
    bagTab_->onPutonEquip(sellItem_.get());
}

// Wearing, upgrading and resetting

void BackpackDialog::putonEquipBtnCallback() {
    PopItemBtns::fadeOut();
    // The guide is told of the tap before the checks below, so it hears of it even when nothing is
    // put on.
    GuideMap2WearEquip::SharedManager()->chickEquipWare();
    const auto equip = std::dynamic_pointer_cast<ItemEquip>(sellItemData());
    if (!equip || arrangeOpen_) return;
    if (equip->state != ItemEquip::EQUIP_STATE::Plain) {
        return Toast::showWarning(tr("can_not_puton_unidentified_equip"));
    }

    // Two different indices: bagSlot is where the piece lies in the bag, slot is its place among
    // the worn equipment. If either is negative, the action ends before anything moves.
    const int bagSlot = bag().findItem(*equip);
    const int slot = worn().getEquipPos(*equip);
    if (bagSlot < 0 || slot < 0) return;

    // Passed to whichever swap runs below and sent as one request only after it succeeds; a failed
    // swap returns before the commit.
    OpList ops;
    if (std::dynamic_pointer_cast<ItemLengendEquip>(worn().getEquip(slot))) {
        // The legend piece goes back to its suit and this piece takes its place; the piece put on
        // is not a legend piece, so none is handed over.
        if (!worn().updateLengendEquip(slot, bagSlot, false, nullptr, ops)) {
            return Toast::showWarning(tr("package_full_cant_putoff_equip"));
        }
    } else if (!worn().updateEquip(slot, bagSlot, false, ops)) {
        return;
    }
    bagTab_->onPutonEquip(sellItem_.get());
    Request(NetParams::kCommitEquipOps).stamp().addOperations(ops).commit();
    refreshHeroOnMap();
    syncData(true);
}

void BackpackDialog::upgradeEquip(bool toTop) {
    PopItemBtns::fadeOut();
    const auto equip = std::dynamic_pointer_cast<ItemEquip>(sellItemData());
    // The redraw is left to updateEquipLevel, which is handed over as the callback; toTop tells
    // the two upgrade buttons apart.
    equip_work::upgrade(equip, toTop, {this, &BackpackDialog::updateEquipLevel});
}

void BackpackDialog::updateEquipLevel() {
    // The reference is weak, so the cell may be gone by the time the callback runs; an empty cell
    // or a level of 0 is not freshened either.
    BaseItemGrid* cell = sellItem_.get();
    if (cell && cell->getData() && cell->getData()->level > 0) cell->freshLevel();
    if (currentTab_ == kBagTab) bagTab_->refreshGrids();
}

void BackpackDialog::resetEquipCallBack() {
    PopItemBtns::fadeOut();
    // The bag and the legend tab share this handler; on the other tabs it does nothing more than
    // close the pop-up.
    if (currentTab_ != kBagTab && currentTab_ != kLegendTab) return;
    // An item that is not equipment casts to null, and then no box opens.
    if (const auto equip = std::dynamic_pointer_cast<ItemEquip>(actedItem())) {
        ResetEquipMessageBox::showConfirm(equip);
    }
}

}  // namespace vh
