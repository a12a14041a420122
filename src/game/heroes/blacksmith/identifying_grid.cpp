/*
 * Shows the blacksmith's work slots as a scrolling grid and turns touches on them into button
 * presses or an offer to sell a slot. The grid view pulls what it needs through the data source
 * methods: the counts, a cell from createCellView and its content from fill, which combines
 * entries_ with the player's slot counts. Touches come back through the delegate methods to the
 * cell's button group. initGridView has to run before anything that uses the view, since it builds
 * it.
 */
#include "game/heroes/blacksmith/identifying_grid.h"

#include "game/heroes/blacksmith/identify_dialog.h"
#include "game/heroes/blacksmith/identifying_item.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/data_manager.h"
#include "ui/layout/widget_json_storage.h"

namespace vh {

using namespace engine;

namespace {

/// A drag further than this over a locked slot buys nothing.
constexpr float kBuySlop = 20;
constexpr float kRowWidthFactor = 1.02f;
/// Between two slots. Without it a slot's frame reaches a point into the next slot, and the
/// renderer can no longer draw the slots' boards, frames and labels each in one call.
constexpr float kRowGap = 4;

IdentifyingItem* cellIn(const GridViewCell* holder) {
    return holder ? holder->getView<IdentifyingItem>() : nullptr;
}

}  // namespace

IdentifyingGrid* IdentifyingGrid::create(Size size, IdentifyDialog* owner, const ItemList& entries,
                                         int rows, int columns) {
    IdentifyingGrid* grid = engine::create<IdentifyingGrid>();
    return grid && grid->initGridView(size, owner, entries, rows, columns) ? grid : nullptr;
}

bool IdentifyingGrid::initGridView(Size size, IdentifyDialog* owner, const ItemList& entries,
                                   int rows, int columns) {
    // The fields come first because the grid gets this object as its data source, and reloadData
    // then asks for counts, sizes and cells that read them.
    owner_ = owner;
    entries_ = entries;
    rows_ = rows;
    columns_ = columns;
    const float rowHeight =
        WidgetJsonStorage::shareLayoutStorage()->getWidgetSize("identifying_item").height;
    rowSize_ = {size.width * kRowWidthFactor, rowHeight + kRowGap};

    grid_ = DialogGrid::create(this, this, size);
    grid_.view->reloadData();
    return true;
}

void IdentifyingGrid::attachTo(Node* frame) {
    grid_.attachTo(frame, owner_.get());
}

Node* IdentifyingGrid::createCellView(int, int) {
    return IdentifyingItem::create(owner_.get());
}

void IdentifyingGrid::updateGridViewCellAtIndex(GridView*, GridViewCell* holder, int index) {
    if (IdentifyingItem* cell = cellIn(holder)) fill(*cell, index);
}

// With 3 slots bought, 1 on trial and 2 entries, slots 0 and 1 show work, 2 is empty, 3 is on
// trial and 4 onward are locked. An entry past the bought slots still shows as work.
void IdentifyingGrid::fill(IdentifyingItem& cell, int index) {
    const int bought = player().getEvaluationNum();
    const int onTrial = player().getTryEvaluationNum();
    const ItemPtr entry = index < std::ssize(entries_) ? entries_[index] : nullptr;

    // setData resets the look of a reused cell, so the trial or locked look has to come after it.
    cell.setData(entry);
    if (index >= bought && !entry) {
        index < bought + onTrial ? cell.setFreeTryState() : cell.setLockState();
    }
    cell.setSlot(index);
}

void IdentifyingGrid::refreshData(const ItemList& entries) {
    entries_ = entries;
    grid_.view->reloadDataKeepingOffset();
}

void IdentifyingGrid::update(float dt) {
    for (GridViewCell* holder : grid_.view->getItemCells()) {
        if (IdentifyingItem* cell = cellIn(holder)) cell->update(dt);
    }
}

IdentifyingItem* IdentifyingGrid::getGridItem(int slot) const {
    return cellIn(grid_.view->itemCellAt(slot));
}

int IdentifyingGrid::getGridItemZone(int slot) const {
    // Rows in sight have a cell. If the slot's row has none, a live row above it means the slot
    // lies below the view: with rows 2 to 5 live and one column, slot 7 gives 1 and slot 0 gives
    // -1.
    if (grid_.view->cellAtIndex(slot / columns_)) return 0;
    for (int row = 0; row < slot / columns_; ++row) {
        if (grid_.view->cellAtIndex(row)) return 1;
    }
    return -1;
}

void IdentifyingGrid::setActiveUI(IdentifyingItem* cell) {
    if (IdentifyingItem* previous = activeCell_.get(); previous && previous != cell) {
        previous->setIdelState();
    }
    activeCell_ = cell;
    if (!cell) return;
    // Idle first, as setFocusState declines an empty or locked cell, which then ends without the
    // highlight.
    cell->setIdelState();
    cell->setFocusState();
}

// Touches

void IdentifyingGrid::gridViewCellTouchDown(GridView*, GridViewCell* holder, const Touch& touch) {
    IdentifyingItem* cell = cellIn(holder);
    if (!cell) return;
    const bool onButton = cell->getMyMenuItemGroup()->touchBegin(touch.getLocation());
    // Trial slots count as empty here and locked ones do not, so a locked slot also sets touched_.
    if (!cell->getIsEmpty() && !onButton) touched_ = true;
}

void IdentifyingGrid::gridViewCellTouchMoved(GridView*, GridViewCell* holder, const Touch& touch) {
    if (IdentifyingItem* cell = cellIn(holder)) {
        cell->getMyMenuItemGroup()->touchMove(touch.getLocation());
    }
}

void IdentifyingGrid::gridViewCellTouchUp(GridView*, GridViewCell* holder, const Touch& touch) {
    IdentifyingItem* cell = cellIn(holder);
    touched_ = false;
    if (!cell) return;
    cell->getMyMenuItemGroup()->touchEnd();

    const bool tapped = touch.getLocation().distanceTo(touch.getStartLocation()) < kBuySlop;
    if (!cell->getIsLocked() || !tapped) return;
    if (!UIHelper::hitTest(touch.getLocation(), cell->widget("bg"))) return;

    // The price goes by the number of slots bought, not by the slot tapped, so whichever locked
    // slot is tapped the offer is the same.
    const int bought = player().getEvaluationNum();
    const EquipIdentityGridConfig* price =
        ItemConfigs::sharedConfigs().getEquipIdentityGridConfig(bought);
    if (IdentifyDialog* owner = owner_.get(); owner && price) {
        owner->showBuySlotDialog(price->getCoin(), price->getZeus());
    }
}

}  // namespace vh
