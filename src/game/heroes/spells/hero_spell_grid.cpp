/*
 * Fills two scrolling lists of spell cells: the hero's grid, which pads its spells with empty
 * cells, and the chooser's sideways strip, whose cells a callback fills. In the grid a touch down
 * sets the active index, focuses the cell and reports it through owner_.show, while a completed
 * tap goes to owner_.tapped. The active index is kept apart from the cell, so whichever view is
 * filled for that index becomes the active one. The strip remembers between touch down and touch
 * up whether the finger has moved too far for a choice.
 */
#include "game/heroes/spells/hero_spell_grid.h"

#include <algorithm>
#include <utility>

#include "assets/sound/sound_manager.h"
#include "game/heroes/spells/base_spell_item.h"
#include "game/heroes/spells/select_spell_item.h"
#include "ui/layout/widget_json_storage.h"

namespace vh {

using namespace engine;

namespace {

/// The rows stand a tenth of a cell apart.
constexpr float kRowGap = 0.1f;
/// The chooser's cells have no frames, and can stand closer than they are wide.
constexpr float kChooserCellOverlap = 0.27f;
/// Farther than this from where it began, a touch on the chooser is a drag.
constexpr float kChooserDragDistance = 5;

Size spellCellSize() {
    return WidgetJsonStorage::shareLayoutStorage()->getWidgetSize("spellinfo");
}

}  // namespace

// The hero's spells

bool HeroSpellGrid::init(Size size, Owner owner, const Spells& spells, int rows, int columns) {
    // The owner and the cell count are stored before setData, which reads the count and can lead
    // to owner_.show for cell 0, the first active index.
    owner_ = std::move(owner);
    cellCount_ = rows * columns;
    if (!ItemGridBase::init(size, {.columns = columns, .gap = kRowGap * spellCellSize().height})) {
        return false;
    }
    onTap({this, &HeroSpellGrid::tapped});
    setData(spells);
    return true;
}

void HeroSpellGrid::setData(const Spells& spells, bool keepOffset) {
    spells_.clear();
    for (const SpellInfo* spell : spells) {
        // Nulls and used-up scrolls take no index, so a cell's index counts in spells_ and not in
        // the caller's list.
        if (spell && !(spell->getIsScrollSpell() && spell->count <= 0)) spells_.push_back(*spell);
    }
    // With 4 rows of 3 columns, 2 spells still make 12 cells, 10 of them empty, while 14 spells
    // make 14.
    const int count = std::max(cellCount_, static_cast<int>(spells_.size()));
    keepOffset ? updateCount(count) : setCount(count);
}

Node* HeroSpellGrid::makeView() {
    return BaseSpellItem::create();
}

void HeroSpellGrid::fillView(Node& view, int index) {
    updateItemData(static_cast<BaseSpellItem&>(view), index);
}

void HeroSpellGrid::updateItemData(BaseSpellItem& cell, int index) {
    // A recycled cell may still be the active one, for a spell that it no longer shows.
    if (activeCell_.get() == &cell && index != activeIndex_) {
        cell.setIdelState();
        activeCell_ = nullptr;
    }

    cell.setItemID(index);
    cell.setCanWobble(canWobble_);
    // An index past the last spell gets null, which makes the cell a padding one.
    cell.setData(index < std::ssize(spells_) ? &spells_[index] : nullptr);
    // This comes after setData because it hands the cell to the owner, who shows the spell found
    // in it.
    if (index == activeIndex_) setActiveUI(&cell);
}

// Leaves activeIndex_ alone, so callers set that themselves. Null only drops the active cell, and
// the owner is not told.
void HeroSpellGrid::setActiveUI(BaseSpellItem* cell) {
    if (BaseSpellItem* previous = activeCell_.get()) previous->setIdelState();
    activeCell_ = cell;
    if (!cell) return;

    cell->setIdelState();
    cell->setFocusState();
    owner_.show(*cell);
}

BaseSpellItem* HeroSpellGrid::ItemAtIndex(int index) const {
    const GridViewCell* cell = itemCellAt(index);
    return cell ? cell->getView<BaseSpellItem>() : nullptr;
}

int HeroSpellGrid::ItemIndex(const BaseSpellItem* cell) {
    // The index is the tag of the view's parent, not of the view itself.
    const Node* parent = cell ? cell->getParent() : nullptr;
    return parent ? parent->getTag() : -1;
}

void HeroSpellGrid::gridViewCellTouchDown(GridView* grid, GridViewCell* cell, const Touch& touch) {
    // Returning before the base call keeps the active cell as it is while the owner is busy.
    if (isBusy()) return;

    ItemGridBase::gridViewCellTouchDown(grid, cell, touch);
    auto* spellCell = cell->getView<BaseSpellItem>();
    if (!spellCell || !cell->isVisible()) return;

    SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
    // Index and cell change together, since updateItemData drops an active cell that is filled for
    // another index.
    activeIndex_ = cell->getTag();
    setActiveUI(spellCell);
}

void HeroSpellGrid::tapped(int index) {
    BaseSpellItem* cell = ItemAtIndex(index);
    if (!isBusy() && cell && !cell->getIsEmpty() && cell->getData()) owner_.tapped(*cell);
}

// The chooser's strip

SelectSpellGrid* SelectSpellGrid::addTo(MyWidgetLayer& owner, std::string_view where, Filler fill) {
    Node* frame = owner.widget(where);
    auto* grid = engine::create<SelectSpellGrid>(frame->getContentSize(), std::move(fill));
    grid->attachTo(owner, frame);
    return grid;
}

bool SelectSpellGrid::init(Size size, Filler fill) {
    fill_ = std::move(fill);
    // The negative gap makes neighbours overlap: for cells 100 wide it is -27, so they start 73
    // apart.
    return ItemGridBase::init(size, {.direction = ScrollDirection::Horizontal,
                                     .gap = -kChooserCellOverlap * spellCellSize().width});
}

Node* SelectSpellGrid::makeView() {
    return engine::create<SelectSpellItem>();
}

void SelectSpellGrid::fillView(Node& view, int index) {
    fill_(static_cast<SelectSpellItem&>(view), index);
}

SelectSpellItem* SelectSpellGrid::viewAt(int index) const {
    const GridViewCell* cell = itemCellAt(index);
    return cell ? cell->getView<SelectSpellItem>() : nullptr;
}

void SelectSpellGrid::gridViewCellTouchDown(GridView* grid, GridViewCell* cell,
                                            const Touch& touch) {
    moved_ = false;
    ItemGridBase::gridViewCellTouchDown(grid, cell, touch);
}

void SelectSpellGrid::gridViewCellTouchMoved(GridView* grid, GridViewCell* cell,
                                             const Touch& touch) {
    // Measured from where the touch began, not from the last event: 3 across and 4 up is exactly 5
    // and still a tap. Once set, the flag stays, even if the finger comes back.
    if (touch.getLocation().distanceTo(touch.getStartLocation()) > kChooserDragDistance) {
        moved_ = true;
    }
    ItemGridBase::gridViewCellTouchMoved(grid, cell, touch);
}

void SelectSpellGrid::gridViewCellTouchUp(GridView* grid, GridViewCell* cell, const Touch& touch) {
    // Reads and clears the flag in one step. A drag skips the base handler and cancels the press
    // instead.
    if (std::exchange(moved_, false)) return cancelPress(touch);
    ItemGridBase::gridViewCellTouchUp(grid, cell, touch);
}

}  // namespace vh
