/*
 * Lays a strip of spells into the dialog and carries a tap from a cell to the caller's handler.
 * `init` wires the grid to `fillCell` and `choose`, which both read the view's own copies through
 * `spellAt`. The grid has at least five cells, so an index can lie past the last spell; `spellAt`
 * answers null there, and `choose` ignores such a tap.
 */
#include "game/hud/my_pop_view.h"

#include <algorithm>
#include "engine/sprites/nine_slice.h"

#include "assets/catalogue/catalogue.h"
#include "engine/sprites/sprite.h"
#include "game/heroes/spells/hero_spell_grid.h"
#include "game/heroes/spells/select_spell_item.h"
#include "game/player/model/data_manager.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kLeastCells = 5;
constexpr int kLastBeginnerLevel = 5;

}  // namespace

MyPopView* MyPopView::create(ChoiceHandler onChosen) {
    return engine::create<MyPopView>(std::move(onChosen));
}

bool MyPopView::init(ChoiceHandler onChosen) {
    // Asked before the dialog that it lies in.
    if (!initBoard(kDialogTouchPriority - 1)) return false;

    onChosen_ = std::move(onChosen);
    setZOrder(kZOrder);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Anchor::kTop);
    triangle_ = addImage("top_point", image_spell_jumpboardtriangle);

    grid_ = SelectSpellGrid::addTo(*this, "content", {this, &MyPopView::fillCell});
    grid_->onTap({this, &MyPopView::choose});
    // Gives the grid its five empty cells at once, before the caller has any spells to show.
    setData({});
    return true;
}

void MyPopView::setContentBackground() {
    setContentBg(UIHelper::setBackground(widget("bg"), image_spell_jumpboard9, {30, 30, 1, 1}));
}

// Copies the values, so no pointer may be null, and the caller's list may change afterwards. The
// copies come before `setCount`, because `fillCell` reads them. Three spells give 5 cells, two of
// them empty; eight give 8.
void MyPopView::setData(const std::vector<SpellInfo*>& spells) {
    spells_.clear();
    for (const SpellInfo* spell : spells) spells_.push_back(*spell);

    grid_->setCount(std::max(static_cast<int>(spells_.size()), kLeastCells));
}

void MyPopView::setTriangleOffsetX(float dx) {
    UIHelper::moveNode(triangle_, {dx, 0});
}

const SpellInfo* MyPopView::spellAt(int index) const {
    return index < std::ssize(spells_) ? &spells_[index] : nullptr;
}

void MyPopView::fillCell(SelectSpellItem& cell, int index) {
    cell.setData(spellAt(index));
    if (hintsAtFreeSlots_ && player().getLevel() <= kLastBeginnerLevel) cell.hintAtFreeSlot();
}

void MyPopView::choose(int index) {
    const SpellInfo* spell = spellAt(index);
    if (!spell) return;

    // The reference points into `spells_` and holds only until the next `setData`.
    onChosen_(*spell);
    toFadeOut();
}

bool MyPopView::onTouchBegan(const Touch& touch) {
    if (!isVisible() || !acceptsTouches()) return false;
    if (isOnBoard(touch.getLocation())) return CloseButtonDialog::onTouchBegan(touch);

    closeCallback();
    return false;
}

}  // namespace vh
