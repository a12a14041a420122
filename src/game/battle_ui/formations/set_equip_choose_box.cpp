/*
 * Lists the player's pieces that fit one position of a saved set, shows the texts of the tapped
 * one and reports it with the button's result. listCandidates settles what is offered, and chosen_
 * is an index into that list or -1. The grid draws its focus from chosen_, so each choice
 * refreshes it.
 */
#include "game/battle_ui/formations/set_equip_choose_box.h"

#include <algorithm>

#include "assets/strings/localized_string.h"
#include "game/battle_ui/model/equip_sets.h"
#include "game/hud/item_texts.h"
#include "game/hud/my_item_ui.h"
#include "game/items/equipment/item_equip.h"
#include "game/player/model/data_manager.h"
#include "ui/dialogs/box_result.h"
#include "ui/lists/descr_panel.h"
#include "ui/lists/item_grid.h"
#include "ui/style.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kColumns = 4;
constexpr int kFirstDecoration = 5;
constexpr int kSecondDecoration = 6;

}  // namespace

ItemList SetEquipChooseEquipMessageBox::listCandidates(int position,
                                                       const SetEquipData::Entries& entries) {
    // Both decoration positions draw on the pieces listed under 5: position 6 becomes 5, while
    // position 3 stays 3.
    ItemList candidates = player().getAllEquipsByEquipPos(std::min(position, kFirstDecoration));
    // For position 5 the other one is 6 and for 6 it is 5. The remaining positions get -1, so
    // nothing is left out on account of a partner.
    const int other = position == kFirstDecoration    ? kSecondDecoration
                      : position == kSecondDecoration ? kFirstDecoration
                                                      : -1;
    const ItemPtr otherPiece = other >= 0 ? findSetPiece(entries[other]) : nullptr;

    std::erase_if(candidates, [&otherPiece](const ItemPtr& piece) {
        // Pointers are compared, so only the very piece that the set names for the other position
        // is dropped; a second one of the same kind stays on offer.
        return !piece || piece->level > player().getLevel() || (otherPiece && piece == otherPiece);
    });
    return candidates;
}

bool SetEquipChooseEquipMessageBox::init(Answer answer, int position,
                                         const SetEquipData::Entries& entries) {
    if (!MessageBoxBase::init("", "", {this, &SetEquipChooseEquipMessageBox::onAnswer})) {
        return false;
    }
    answer_ = std::move(answer);
    // The list has to be ready before the grid is given its count, because fill and choose both
    // read it.
    candidates_ = listCandidates(position, entries);

    addOkButton();
    addLabel("titile", tr("setEquip_chooseEquip"), 40);

    Node* panel = widget("buttonPanel");
    UIHelper::setUIBoardDown(panel);
    description_ = create<DescrPanel>(Size(panel->getWidth() - 50, panel->getHeight() - 20));
    place("buttonPanel", description_);
    addInput(description_);

    grid_ = ItemGrid<MyItemUI>::addTo(
        *this, "content", {this, &SetEquipChooseEquipMessageBox::fill}, {.columns = kColumns});
    grid_->onTap({this, &SetEquipChooseEquipMessageBox::choose});
    // Three rows at least, so that a short list still fills the box.
    grid_->setCount(std::max(static_cast<int>(candidates_.size()), 3 * kColumns));
    choose(-1);
    return true;
}

// With 5 candidates the grid still has 12 cells, and those from 5 to 11 get a null piece.
void SetEquipChooseEquipMessageBox::fill(MyItemUI& icon, int index) {
    const auto piece = index < std::ssize(candidates_)
                           ? std::dynamic_pointer_cast<ItemEquip>(candidates_[index])
                           : nullptr;
    icon.setDataWithEquipData(piece, -1);
    icon.setState(index == chosen_ ? MyItemUI::UIState::Focus : MyItemUI::UIState::Idle);
}

void SetEquipChooseEquipMessageBox::choose(int index) {
    // A tap on a padding cell clears the choice. The size is signed here, so -1 passes the
    // comparison and stays -1.
    chosen_ = index < std::ssize(candidates_) ? index : -1;
    if (grid_) grid_->refresh();
    if (chosen_ < 0) {
        description_->showDescr("", "", "", "", ccClorWhiteGray);
        return;
    }
    const ItemBase* piece = candidates_[chosen_].get();
    const ItemTexts texts = ItemTexts::ofItem(piece);
    description_->showDescr(texts.name, texts.level, texts.attributes, texts.description,
                            piece->getColor3B());
}

void SetEquipChooseEquipMessageBox::onAnswer(BoxResult result) {
    // Ok without a choice passes null, so whoever receives the answer must check the piece as well
    // as the result.
    answer_(result, chosen_ >= 0 ? candidates_[chosen_] : nullptr);
}

}  // namespace vh
