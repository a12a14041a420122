/*
 * Shows one saved equipment set, lets the player replace its pieces one by one and puts the whole
 * set on. A tap on a position opens the choice box, whose answer is written to the saved data and
 * read back through setData. Loading applies the set, renews the hero on the grid and closes the
 * dialog.
 */
#include "game/battle_ui/formations/set_equip_item.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "game/battle_ui/formations/layout_save_dialog.h"
#include "game/battle_ui/formations/set_equip_choose_box.h"
#include "game/battle_ui/model/equip_sets.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/war_helper.h"
#include "game/heroes/equipment/equipment_info.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/equipment/item_lengend_equip.h"
#include "game/player/model/saved_slots.h"
#include "ui/dialogs/box_result.h"
#include "ui/notices/toast.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"
#include "util/hstring.h"

namespace vh {

SetEquipItem::SetEquipItem() = default;
// Defined here because the unique_ptr needs the complete EquipmentInfo to delete it, and the
// header only declares that class.
SetEquipItem::~SetEquipItem() = default;

bool SetEquipItem::init() {
    setRootLayout("equip_save");
    UIHelper::setBackground(getRootWidget(), image_ui_board1010, {10, 10, 1, 1});

    strip_ = std::make_unique<EquipmentInfo>(
        *this, "equips", Callback<void(int)>{this, &SetEquipItem::equipItemCallback});
    // A set is one piece for each position, so the row shows all seven, and none by a drag.
    strip_->fitAllInFrame();
    loadButton_ =
        addTextButton("loadBtn", tr("setEquip_load"), {this, &SetEquipItem::loadBtnCallback});
    return true;
}

void SetEquipItem::setData(LayoutSaveDialog& dialog, int index) {
    dialog_ = &dialog;
    index_ = index;
    setVisible(index >= 0 && index < SetEquipData::getSaveMaxCount());
    if (!isVisible()) return;

    // The label is added anew on each call, so without this the names would pile up when the row
    // is filled again.
    widget("name")->removeAllChildren();
    addLabel("name", HString::format(tr("setEquip_name"), index + 1), 24, Anchor::kLeft);

    EquipmentInfo::Pieces pieces;
    bool anyFound = false;
    const SetEquipData::Entries& entries = SetEquipData::SharedManager()->getSetEquips(index);
    for (int position = 0; position < EquipmentInfo::kPositions; ++position) {
        // A piece that is not found gives null, which leaves its position empty. One found piece
        // is enough for the load button to appear.
        pieces[position] = std::dynamic_pointer_cast<ItemEquip>(findSetPiece(entries[position]));
        anyFound = anyFound || pieces[position];
    }
    strip_->reflashEuipmentData(pieces);
    loadButton_->setVisible(anyFound);
}

void SetEquipItem::equipItemCallback(int position) {
    // The index is -1 until setData has run, and there is no set to change before that.
    if (index_ < 0) return;

    const SetEquipData::Entries entries = SetEquipData::SharedManager()->getSetEquips(index_);
    SetEquipChooseEquipMessageBox::showConfirm(
        {this,
         [this, position](BoxResult result, const ItemPtr& piece) {
             confirmSetEquipCallback(position, result, piece);
         }},
        position, entries);
}

void SetEquipItem::confirmSetEquipCallback(int position, BoxResult result, const ItemPtr& piece) {
    // Read afresh when the answer comes, so the change is made to the set as it is saved now.
    SetEquipData::Entries entries = SetEquipData::SharedManager()->getSetEquips(index_);
    // Cancelling, or Ok without a piece, changes no entry; the same set is then saved and shown
    // again.
    if (result == BoxResult::Ok && piece) {
        // A legendary piece is remembered by its suit and part, any other by its own guid, with -1
        // for the two ids.
        if (const auto* legend = dynamic_cast<const ItemLengendEquip*>(piece.get())) {
            entries[position].setValue(SetEquipInfo::Type::Legend, "", legend->suitId,
                                       legend->partId);
        } else {
            entries[position].setValue(SetEquipInfo::Type::Normal, piece->guid, -1, -1);
        }
        // What the player no longer owns is forgotten.
        for (SetEquipInfo& entry : entries) {
            if (!findSetPiece(entry)) entry.reset();
        }
    }
    // The stored name is just the index, such as "0", while the row builds its visible name from
    // index + 1.
    SetEquipData::SharedManager()->saveData(index_, entries, std::to_string(index_));
    setData(*dialog_, index_);
}

void SetEquipItem::loadBtnCallback() {
    // A failed application only warns: the steps below still run, and the dialog closes either
    // way.
    if (!applyEquipSet(index_)) Toast::showWarning(tr("setEquip_notEquipAll"));
    // The hero on the grid shows what he wears now.
    if (RenderArmy* army = WarHelper::getRenderArmy()) army->rebuildSelfHero();

    const RenderArmy* army = WarHelper::getRenderArmy();
    if (army && army->getControllerType() == ControllerType::SetLayout) {
        EventUtil::postEvent(MyProtocal::kEventFlashHeroEquip);
    }
    if (dialog_) dialog_->toFadeOut();
}

}  // namespace vh
