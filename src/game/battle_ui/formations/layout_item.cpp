/*
 * Shows one saved formation and passes the player's wishes on to the dialog that owns the list.
 * setData must run before a button is tapped, since it supplies the dialog and the slot. Loading
 * goes straight to the dialog, while saving first asks about overwriting a used slot and then for
 * a name.
 */
#include "game/battle_ui/formations/layout_item.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "engine/text/ttf_label.h"
#include "game/battle_ui/formations/layout_name_board.h"
#include "game/battle_ui/formations/layout_save_dialog.h"
#include "game/hud/force_loss_list.h"
#include "game/player/model/saved_slots.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"

namespace vh {

LayoutItem::LayoutItem() = default;
LayoutItem::~LayoutItem() = default;

bool LayoutItem::init() {
    setRootLayout("formation_save");
    UIHelper::setBackground(getRootWidget(), image_ui_board1010, {10, 10, 1, 1});

    addLabel("caption", tr("layout_name"), 24, Anchor::kLeft);
    name_ = addText("name", "", 24, TextAlignment::Left);
    addLabel("empty", tr("layout_notformation"), 22, Anchor::kLeft);

    WidgetLayout* strip = widget("troops");
    troops_ = ForceLossList::create(strip->getWidth(), strip->getHeight());
    strip->addChild(troops_->getContainer());
    // The troop list has its own input layer, which has to join the group of this row to receive
    // touches.
    getInputLayerGroup()->addInputLayer(troops_->getInputLayer());

    addTextButton("loadBtn", tr("layout_load"), {this, &LayoutItem::loadBtnCallback});
    saveButton_ = addTextButton("saveBtn", tr("layout_save"), {this, &LayoutItem::saveBtnCallback});
    return true;
}

// Asks the saved data each time, so the answer is right even after a save that came later than
// setData.
bool LayoutItem::isInUse() const {
    return !LayoutData::SharedManager()->getLayout(slot_).empty();
}

// The grid may fill the same row again, so every text and visibility that depends on the slot is
// set both ways here.
void LayoutItem::setData(LayoutSaveDialog& dialog, int slot) {
    dialog_ = &dialog;
    slot_ = slot;

    const LayoutData& saved = *LayoutData::SharedManager();
    const bool used = isInUse();
    name_->setString(used ? saved.getName(slot) : tr("layout_newformation"));
    saveButton_->setString(tr(used ? "layout_cover_overwriteTitle" : "layout_save"));
    troops_->setData(saved.getDatas(slot));

    widget("empty")->setVisible(!used);
    widget("troops")->setVisible(used);
    widget("loadBtn")->setVisible(used);
}

void LayoutItem::loadBtnCallback() {
    dialog_->loadFormation(slot_);
}

void LayoutItem::saveBtnCallback() {
    if (!isInUse()) return showInputUI();

    MyMessageBox::showConfirm(tr("layout_cover_overwriteTitle"), tr("layout_cover_content"),
                              {this, &LayoutItem::coverCallback});
}

void LayoutItem::coverCallback(BoxResult answer) {
    // Any other answer leaves the saved formation as it was.
    if (answer == BoxResult::Ok) showInputUI();
}

void LayoutItem::showInputUI() {
    // Copies the dialog and the slot instead of reading them from this row, so the name goes to
    // the slot that was tapped even if the row is filled with another one meanwhile.
    const auto save = [dialog = dialog_, slot = slot_](const std::string& name) {
        dialog->saveFormation(slot, name);
    };

    openDialog<LayoutNameBoard>(LayoutNameBoard::kFormation,
                                LayoutData::SharedManager()->getName(slot_),
                                LayoutNameBoard::NameCallback(dialog_, save));
}

}  // namespace vh
