/*
 * Fills the equipment grid's cells, turns touches on them into taps or drags, and passes the
 * outcome to the dialog and its worn places. Touch down starts a timer, update arms the drag once
 * the timer has run out, touch moved hands over to the base class only when armed, and touch up
 * decides between tap and drop. The flags holding_, dragArmed_ and moving_ carry the state between
 * these calls, and touch up clears them for the next touch.
 */
#include "game/heroes/equipment/hero_equip_group_grid.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/input/touch.h"
#include "engine/sprites/sprite.h"
#include "game/heroes/equipment/hero_equip_dialog.h"
#include "game/heroes/equipment/hero_put_on_view.h"
#include "game/items/equipment/item_equip.h"
#include "ui/layout/widget_json_storage.h"

namespace vh {

using namespace engine;

namespace {

/// A move longer than this between two frames is no tap.
constexpr float kTapSlop = 10;
/// The usual share of its room that a cell takes.
constexpr float kCellScale = 0.95f;

BaseItemGrid* cellIn(GridViewCell* holder) {
    return holder ? holder->getView<BaseItemGrid>() : nullptr;
}

}  // namespace

// The cell

bool HeroEquipItem::init() {
    if (!BaseItemGrid::init()) return false;
    emptySign_ = place("backpackicon", ResourceDataHelper::createSpirte(image_ui_noboardsign));
    // setEmptyState and setNoEmptyState skip a sign that does not exist yet, so its first
    // visibility is read from the cell's state here.
    emptySign_->setVisible(getIsEmpty());
    return true;
}

void HeroEquipItem::setEmptyState() {
    BaseItemGrid::setEmptyState();
    if (emptySign_) emptySign_->setVisible(true);
}

void HeroEquipItem::setNoEmptyState() {
    BaseItemGrid::setNoEmptyState();
    if (emptySign_) emptySign_->setVisible(false);
}

// The grid

HeroEquipGroupGrid* HeroEquipGroupGrid::create(Size size, HeroEquipDialog* owner,
                                               const ItemList& items, int rows, int columns) {
    return engine::create<HeroEquipGroupGrid>(size, owner, items, rows, columns);
}

bool HeroEquipGroupGrid::init(Size size, HeroEquipDialog* owner, const ItemList& items, int rows,
                              int columns) {
    // Four cells share a narrow room: they shrink rather than overlap.
    const float cellWidth =
        WidgetJsonStorage::shareLayoutStorage()->getWidgetSize("backpacklight").width;
    // With 4 columns and a cell 110 wide, a room of 400 gives 400 / 4 / 110 = 0.91, while a room
    // of 520 gives 1.18 and is held at 0.95. It is set before initGridView so that cells filled
    // from then on get it.
    cellScale_ = std::min(kCellScale, size.width / static_cast<float>(columns) / cellWidth);
    return initGridView(size, owner, items, rows, columns);
}

HeroEquipDialog* HeroEquipGroupGrid::dialog() const {
    return dynamic_cast<HeroEquipDialog*>(getOwner());
}

Node* HeroEquipGroupGrid::createCellView(int, int) {
    return HeroEquipItem::create();
}

void HeroEquipGroupGrid::updateGridViewCellAtIndex(GridView* grid, GridViewCell* holder,
                                                   int index) {
    BaseItemGrid* cell = cellIn(holder);
    if (!cell) return;

    updateItemData(*cell, index);
    cell->setScale(cellScale_);
    // Filling the first cell also previews its piece, so a preview is asked for without a touch.
    if (index == 0) showEquipPreView(cell->getData());
    (void)grid;
}

void HeroEquipGroupGrid::setActiveUI(BaseItemGrid* cell) {
    HeroEquipDialog* owner = dialog();
    if (!owner) return BaseGroupGrid::setActiveUI(cell);

    // HeroPutOnView::setActiveUI makes the same two dialog calls with TakeOff, so the mode follows
    // the side that was picked last.
    owner->setPutMode(HeroEquipDialog::PutMode::PutOn);
    // The dialog tells the grid; the grid keeps its own selection.
    BaseGroupGrid::setActiveUI(cell);
    owner->setActiveItem(cell);
}

// A null item, an item that is no equipment and an unidentified piece all reach the dialog as
// null. During migration the dialog is not called.
void HeroEquipGroupGrid::showEquipPreView(const ItemPtr& item) {
    HeroEquipDialog* owner = dialog();
    if (!owner || owner->isMigration()) return;

    const auto equip = std::dynamic_pointer_cast<ItemEquip>(item);
    owner->showEquipPreView(equip && equip->isIdentified() ? equip : nullptr);
}

// Touches

void HeroEquipGroupGrid::gridViewCellTouchDown(GridView* grid, GridViewCell* holder,
                                               const Touch& touch) {
    BaseGroupGrid::gridViewCellTouchDown(grid, holder, touch);
    holdTimer_ = -0.05f;
    holding_ = true;
    dragArmed_ = false;
    if (BaseItemGrid* cell = cellIn(holder)) showEquipPreView(cell->getData());
}

void HeroEquipGroupGrid::update(float dt) {
    if (!holding_) return;

    holdTimer_ += dt;
    // The timer starts at -0.05 and the limit is 0.15 - 0.05 = 0.10, so the hold lasts 0.15 s in
    // all. With frames of 0.02 s the timer stands at 0.09 after seven and at 0.11 after eight,
    // which arms the drag.
    if (holdTimer_ > kHoldSeconds - 0.05f) {
        dragArmed_ = true;
        holding_ = false;
    }
}

void HeroEquipGroupGrid::gridViewCellTouchMoved(GridView* grid, GridViewCell* holder,
                                                const Touch& touch) {
    HeroEquipDialog* owner = dialog();
    BaseItemGrid* cell = cellIn(holder);
    if (owner && dragArmed_ && !owner->isMigration() && !owner->isDetailShown()) {
        BaseGroupGrid::gridViewCellTouchMoved(grid, holder, touch);
        // The lights wait for the base class to have made a drag copy. This runs on each further
        // move too, which a place already lit ignores.
        if (getDragCopy() && cell) owner->getPutOnView()->turnOnLightMeansSwap(cell);
    }
    if (touch.getLocation().distanceTo(touch.getPreviousLocation()) > kTapSlop) moving_ = true;
}

void HeroEquipGroupGrid::gridViewCellTouchUp(GridView*, GridViewCell* holder, const Touch& touch) {
    holding_ = false;
    HeroEquipDialog* owner = dialog();
    BaseItemGrid* cell = cellIn(holder);
    // Held: a drop onto the hero takes the copy off the dialog.
    const RefPtr<BaseItemGrid> copy(getDragCopy());
    // A tap needs a filled cell, no fast move and no drag copy. moving_ must be read here, before
    // it is cleared below.
    if (owner && cell && getIsTouched() && !moving_ && !copy && !cell->getIsEmpty() &&
        !owner->isDetailShown()) {
        owner->showPopBtns(cell);
    }
    moving_ = false;
    dragArmed_ = false;
    setIsTouched(false);
    getListView()->setMoveEnable(true);

    if (copy && owner && cell) {
        // hitTest takes the copy off the dialog itself, so the reference held in `copy` keeps it
        // alive for the removal below.
        const bool wornNow = owner->getPutOnView()->hitTest(touch.getLocation(), cell);
        // A piece that was not put on goes back to its cell and is selected. After a success
        // swapTwoItem has already refreshed the grid and selected the worn place, so the cell is
        // left alone.
        if (!wornNow) {
            cell->setNoEmptyState();
            setActiveUI(cell);
        }
        copy->removeFromParent();
    }
    if (owner) owner->getPutOnView()->turnOffLightMeansSwap();
}

}  // namespace vh
