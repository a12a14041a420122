// What the equipment dialog's pop-up buttons do, and how a wearing change is committed.

#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "game/camp/folk/camp_unit.h"
#include "game/heroes/backpack/base_item_grid.h"
#include "game/heroes/blacksmith/gem_operation_helper.h"
#include "game/heroes/blacksmith/identify_dialog.h"
#include "game/heroes/blacksmith/item_update_dlg.h"
#include "game/heroes/blacksmith/reset_boxes.h"
#include "game/heroes/equipment/equip_work.h"
#include "game/heroes/equipment/hero_equip_dialog.h"
#include "game/heroes/equipment/hero_equip_group_grid.h"
#include "game/heroes/equipment/hero_put_on_view.h"
#include "game/heroes/model/identify_manager.h"
#include "game/heroes/stats/hero_detail_panel.h"
#include "game/heroes/stats/hero_info_panel.h"
#include "game/hud/pop_item.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/map/model/map_helper.h"
#include "game/player/looks/unit_skeleton_factory.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/notices/toast.h"
#include "ui/widgets/rect_text_button.h"

namespace vh {

namespace {

/// Recycling is offered once the third map has been won.
constexpr int kRecyclingMap = 3;

// Decides which buttons a tapped piece of equipment offers and carries out what they do. The
// handlers find their piece through the dialog's active cell, so a cell must have been made active
// first, and the put mode tells a worn place from a grid cell. Identifying, recycling, gem work
// and levelling are handed to helpers together with a callback, which redraws the cell, the
// description or the panels once the work is done. Wearing changes end in postQuest(), where the
// worn pack accepts or refuses the change and fills the list of operations that is then committed.
EquipPackData& worn() {
    return *player().getEquippackData();
}

BackPackData& bag() {
    return *player().getBackpackData();
}

// True only for a cell that exists, holds data and does not report itself empty, so callers may
// read getData() without a further null check.
bool hasItem(const BaseItemGrid* cell) {
    return cell && cell->getData() && !cell->getIsEmpty();
}

}  // namespace

// The pop-up

void HeroEquipDialog::showPopBtns(BaseItemGrid* cell) {
    if (!hasItem(cell)) return;
    // Items of other kinds fail the cast and get no pop-up.
    const auto equip = std::dynamic_pointer_cast<ItemEquip>(cell->getData());
    if (!equip) return;

    std::vector<PopItemBtnsData> buttons;
    const auto add = [&](const char* caption, void (HeroEquipDialog::*handler)()) {
        buttons.push_back({tr(caption), {this, handler}});
    };
    const bool upgradable = equip->canLevelUp();
    // Reset is offered only past the level the piece started with: a piece with initLevel 3 gets
    // no reset button at level 3, but may get one at level 4.
    const bool upgraded = equip->level > equip->initLevel && equip->isLevelUp();
    if (putMode_ == PutMode::TakeOff) {
        if (equip->hasGemAttached()) {
            add("replace", &HeroEquipDialog::replaceEquipCallBack);
            add("dismantle", &HeroEquipDialog::dismantleEquipCallBack);
        } else {
            // A worn piece without a gem gets this button in place of the replace and dismantle
            // pair. It is pushed directly because add() has no way to set the third field.
            buttons.push_back(
                {tr("decorate"), {this, &HeroEquipDialog::decorateEquipCallBack}, true});
        }
    } else if (!equip->isIdentified()) {
        // An unidentified bag piece gets this button alone, since the check further down also
        // keeps the level buttons from it.
        add("identify", &HeroEquipDialog::identifyBtnCallback);
    } else {
        add("puton", &HeroEquipDialog::putOnOrPutOffBtnCallback);
        // A bag piece can be recycled only if it is no legend piece, and only after the map is
        // won. Worn pieces never reach this branch.
        if (MapHelper::isWinforID(kRecyclingMap) && !equip->isLengend()) {
            add("recycle", &HeroEquipDialog::recycleCallback);
        }
        if (equip->hasGemAttached()) add("dismantle", &HeroEquipDialog::dismantleEquipCallBack);
    }
    // Worn pieces pass without being asked whether they are identified. Bag pieces must be
    // identified before they can be levelled or reset.
    if (putMode_ == PutMode::TakeOff || equip->isIdentified()) {
        if (upgradable) {
            add("update", &HeroEquipDialog::updateEquipCallBack);
            add("update_top_lvl", &HeroEquipDialog::updateEquipToTopCallBack);
        }
        if (upgraded) add("reset_equip", &HeroEquipDialog::resetEquipCallBack);
    }
    if (!buttons.empty()) PopItemBtns::showBtnsPop(cell, buttons);
}

// Skips the put mode, identification and level checks of showPopBtns(), so the caller must pick a
// cell whose piece can be put on.
void HeroEquipDialog::showPopBtnForGuide11(BaseItemGrid* cell) {
    if (!hasItem(cell)) return;
    PopItemBtns::showBtnsPop(cell,
                             {{tr("puton"), {this, &HeroEquipDialog::putOnOrPutOffBtnCallback}}});
}

// Wearing

void HeroEquipDialog::putOnOrPutOffBtnCallback() {
    PopItemBtns::fadeOut();
    // The active cell is held weakly and may be gone or emptied by the time the button is pressed,
    // so it is checked again here.
    BaseItemGrid* cell = getActiveItem();
    if (!hasItem(cell)) return;
    SoundManager::sharedManager()->playCampSfx(CampSfx::Press);

    if (putMode_ == PutMode::TakeOff) {
        auto* slot = dynamic_cast<HeroPutOnItem*>(cell);
        // Keeps its own hold on the piece, because the raw pointer taken from it below is used
        // while the bag is being asked for room.
        const ItemPtr piece = cell->getData();
        const auto* equip = dynamic_cast<const ItemEquip*>(piece.get());
        // A legend piece needs no room in the bag, so only a plain one is checked for space, as
        // one item of its type.
        if (slot && (equip->isLengend() || bag().canPlaceItemByType(piece->typeId, 1))) {
            slot->putOffEquip();
        } else if (slot) {
            Toast::showWarning(tr("package_full_cant_putoff_equip"));
        }
    } else {
        getPutOnView()->putOnEquip(cell);
    }
    // Runs in both modes, and also after a refusal, when it dresses the figure in the same things
    // again.
    if (CampUnit* figure = getCampUnit(); figure && figure->getSkeleton()) {
        UnitSkeletonFactory::updateSelfHeroLook(figure->getSkeleton());
    }
}

bool HeroEquipDialog::postQuest(int slot, int bagIndex, Wearing kind, bool legend,
                                const std::shared_ptr<ItemLengendEquip>& legendItem) {
    // The worn pack fills this list while it makes the change, so one request carries all the
    // operations of that change.
    OpList ops;
    bool accepted = false;
    if (legend) {
        switch (kind) {
            case Wearing::TakeOff:
                accepted = worn().updateLengendEquip(slot, bagIndex, true, nullptr, ops);
                break;
            case Wearing::SwapRings: accepted = worn().swapDecorateLengendEquip(ops); break;
            // A plain piece put over a legend one is the bag's item, and no legend piece.
            case Wearing::PutOn:
                accepted = worn().updateLengendEquip(slot, bagIndex, false, legendItem, ops);
                break;
        }
        // For legend changes every refusal, whatever its kind, gives this one toast. The plain
        // branch below refuses without a message of its own.
        if (!accepted) Toast::showWarning(tr("package_full_cant_putoff_equip"));
    } else {
        switch (kind) {
            case Wearing::TakeOff: accepted = worn().updateEquip(slot, bagIndex, true, ops); break;
            case Wearing::SwapRings: accepted = worn().swapDecorateEquip(ops); break;
            case Wearing::PutOn: accepted = worn().updateEquip(slot, bagIndex, false, ops); break;
        }
    }
    // A refused change sends nothing, and the caller leaves its cells as they were.
    if (!accepted) return false;

    // Sent only after the pack has accepted, so the operations describe a change already made
    // locally.
    Request(NetParams::kCommitEquipOps).stamp().addOperations(ops).commit();
    // Slots above 4 leave the figure alone: a change in slot 2 dresses it again, while one in slot
    // 5 only updates the numbers in the panels.
    if (slot <= 4) showHeroEquipByPosition(slot);
    refreshPanels();
    return true;
}

void HeroEquipDialog::swapDecorate() {
    const auto& slots = worn().getSlots();
    // One legend ring is enough to send the swap down the legend path, even if the other place is
    // empty or holds a plain ring. Empty places are null, hence the checks before each
    // isLengend().
    const bool legend = (slots[EquipPackData::kFirstRingSlot] &&
                         slots[EquipPackData::kFirstRingSlot]->isLengend()) ||
                        (slots[EquipPackData::kSecondRingSlot] &&
                         slots[EquipPackData::kSecondRingSlot]->isLengend());
    const bool swapped = postQuest(EquipPackData::kNoSlot, -1, Wearing::SwapRings, legend, nullptr);
    // The view is told the outcome either way, so it can tell an accepted swap from a refused one.
    getPutOnView()->swapDecorate(swapped);
}

// The blacksmith's work

void HeroEquipDialog::identifyBtnCallback() {
    const auto equip = activeEquip();
    // The callback captures the piece itself, so the answer applies to the piece that was asked
    // about even if another cell is chosen meanwhile. The pop-up stays open when nothing was
    // offered.
    const bool offered = equip_work::offerIdentify(
        equip,
        {this, [this, equip](BoxResult result) { confirmToIdentifyCallback(result, equip); }});
    if (offered) PopItemBtns::fadeOut();
}

void HeroEquipDialog::confirmToIdentifyCallback(BoxResult result,
                                                std::shared_ptr<ItemEquip> equip) {
    // The order matters: identify() does the work, so it must not be reached unless the player
    // confirmed.
    if (result != BoxResult::Ok || !equip_work::identify(equip)) return;
    reflashGridByEquipType(equip->typeId);
    EventUtil::postEvent(MyProtocal::kDialogSynData);
}

void HeroEquipDialog::recycleCallback() {
    const auto equip = activeEquip();
    const bool offered = equip_work::offerRecycle(
        equip,
        {this, [this, equip](BoxResult result) { confirmToRecycleCallback(result, equip); }});
    if (offered) PopItemBtns::fadeOut();
}

void HeroEquipDialog::confirmToRecycleCallback(BoxResult result, std::shared_ptr<ItemEquip> equip) {
    // As with identifying, the work happens inside this condition and only after Ok. Any failure
    // leaves the cell and the description untouched.
    if (result != BoxResult::Ok || !equip_work::recycle(equip)) return;
    // The cell gives up its piece, but the parameter still holds it, which keeps typeId readable
    // below.
    if (BaseItemGrid* cell = getActiveItem()) cell->setData(nullptr);
    showMsg(nullptr);
    reflashGridByEquipType(equip->typeId);
    EventUtil::postEvent(MyProtocal::kDialogSynData);
}

// Gems

void HeroEquipDialog::decorateEquipCallBack() {
    PopItemBtns::fadeOut();
    const auto equip = activeEquip();
    if (!equip) return;
    // Needs one empty place in the bag before the gem helper is opened; findEmptyIndex() gives -1
    // when there is none.
    if (bag().findEmptyIndex() == -1) return Toast::showWarning(tr("no_slot_for_cancel"));

    GemOperationHelper::getInstance()->decorateEquip(
        equip, {this, [this](BoxResult result) {
                    // The cell and panels are refreshed first, and the sound follows only on Ok,
                    // since this callback also receives other results.
                    confirmEquipChangeCallback(result);
                    if (result == BoxResult::Ok) {
                        SoundManager::sharedManager()->playCampSfx(CampSfx::Identify);
                    }
                }});
}

void HeroEquipDialog::replaceEquipCallBack() {
    PopItemBtns::fadeOut();
    if (const auto equip = activeEquip()) {
        GemOperationHelper::getInstance()->replaceEquipGem(
            equip, {this, &HeroEquipDialog::confirmEquipChangeCallback});
    }
}

void HeroEquipDialog::dismantleEquipCallBack() {
    PopItemBtns::fadeOut();
    if (const auto equip = activeEquip()) {
        GemOperationHelper::getInstance()->dismantleEquip(
            equip, {this, &HeroEquipDialog::confirmEquipChangeCallback});
    }
}

// Shared end of decorating, replacing and dismantling. Any result but Ok leaves the display as it
// is, as does an active cell that has gone since.
void HeroEquipDialog::confirmEquipChangeCallback(BoxResult result) {
    if (result != BoxResult::Ok) return;
    BaseItemGrid* cell = getActiveItem();
    if (!cell) return;

    cell->refreshWeaponEffect();
    showMsg(cell->getData().get());
    refreshPanels();
    EventUtil::postEvent(MyProtocal::kDialogSynData);
}

// Upgrades

void HeroEquipDialog::upgradeEquip(bool toTop) {
    // Both level buttons come here and differ only in toTop. updateEquipLevel() is passed on as
    // the callback that redraws the result.
    PopItemBtns::fadeOut();
    const auto equip = activeEquip();
    if (!equip) return;
    SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
    equip_work::upgrade(equip, toTop, {this, &HeroEquipDialog::updateEquipLevel});
}

void HeroEquipDialog::updateEquipLevel() {
    BaseItemGrid* cell = getActiveItem();
    if (!cell || !cell->getData()) return;
    // The level mark is redrawn only for levels above zero; the description and panels are brought
    // up to date in any case.
    if (cell->getData()->level > 0) cell->freshLevel();
    showMsg(cell->getData().get());
    refreshPanels();
    syncData();
}

void HeroEquipDialog::resetEquipCallBack() {
    PopItemBtns::fadeOut();
    if (const auto equip = activeEquip()) {
        SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
        ResetEquipMessageBox::showConfirm(equip);
    }
}

}  // namespace vh
