/*
 * Keeps a scrolling grid of item cells in step with a list, one selected index and an owner that
 * is told of each selection. The view calls back into this class for its size, its cells and their
 * contents, and passes touches to it. A press selects a cell, a move creates a copy on the owner
 * and empties the source cell's look, and a cancel or swap removes that copy. The owner and the
 * selected cell are held weakly, so both are checked before use. Derived grids reuse buildView,
 * the selection and the drag.
 */
#include "game/heroes/backpack/base_group_grid.h"

#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "game/heroes/backpack/base_item_grid.h"
#include "game/hud/my_camp_dialog.h"
#include "game/items/equipment/item_equip.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "game/player/model/packs/back_pack_data.h"
#include "ui/layout/my_widget_layer.h"
#include "ui/layout/widget_json_storage.h"
#include "ui/notices/toast.h"

namespace vh {

using namespace engine;

namespace {

/// Rows leave a little room between their cells.
constexpr float kRowSpacing = 1.05f;
constexpr float kCellScale = 0.95f;

BaseItemGrid* cellIn(const GridViewCell* cell) {
    return cell ? cell->getView<BaseItemGrid>() : nullptr;
}

// False for null and for anything that is not equipment.
bool isUnidentified(const ItemPtr& item) {
    const auto* equip = dynamic_cast<const ItemEquip*>(item.get());
    return equip && equip->state == ItemEquip::EQUIP_STATE::Unidentified;
}

}  // namespace

// Building

bool BaseGroupGrid::initGridView(Size size, MyWidgetLayer* owner, const ItemList& items, int rows,
                                 int columns, float extraRowHeight) {
    // Stored before buildView, which fills the cells from this list at once.
    items_ = items;
    buildView(size, owner, rows, columns, extraRowHeight, true);
    return true;
}

bool BaseGroupGrid::initGridView(Size size, MyWidgetLayer* owner, int rows, int columns, int) {
    buildView(size, owner, rows, columns, 0, false);
    return true;
}

void BaseGroupGrid::buildView(Size size, MyWidgetLayer* owner, int rows, int columns, float extra,
                              bool reload) {
    // Sizes and owner are set before the view exists, because filling it asks this object for
    // rows, columns, row size and new cells.
    rows_ = rows;
    columns_ = columns;
    owner_ = owner;
    viewSize_ = size;
    activeCell_ = nullptr;
    touched_ = false;
    bagAvailableCount_ = player().getBackpackData()->getOpenCount();

    const float cellHeight =
        WidgetJsonStorage::shareLayoutStorage()->getWidgetSize("backpacklight").height;
    // A cell height of 100 with 10 extra gives rows of 100 * 1.05 + 10 = 115.
    rowSize_ = {size.width, cellHeight * kRowSpacing + extra};

    grid_ = DialogGrid::create(this, this, size);
    // Without a reload the caller has to fill the view itself, as BpGroupGrid does.
    if (reload) {
        setIsReusedCell(true);
        grid_.view->reloadData();
    }
}

void BaseGroupGrid::attachTo(Node* frame) {
    grid_.attachTo(frame, owner_.get());
}

// Cells

Node* BaseGroupGrid::createCellView(int, int) {
    BaseItemGrid* cell = BaseItemGrid::create();
    // Only an owner that implements BagGridOwner makes its cells show the mark for new items.
    cell->setInBackpack(dynamic_cast<BagGridOwner*>(owner_.get()) != nullptr);
    return cell;
}

void BaseGroupGrid::updateGridViewCellAtIndex(GridView*, GridViewCell* cell, int index) {
    if (BaseItemGrid* item = cellIn(cell)) updateItemData(*item, index);
}

void BaseGroupGrid::updateItemData(BaseItemGrid& cell, int index) {
    cell.setScale(kCellScale);
    if (index < std::ssize(items_)) cell.setData(items_[index]);
    // The ID goes in before the selection below, which takes its active index from it.
    cell.setItemID(index);
    if (index == activeIndex_) setActiveUI(&cell);
}

// Resets the holder tags to -1, so ItemIndex no longer finds a slot for these cells, and drops
// their items so that an idle row shows and holds nothing.
void BaseGroupGrid::rowCellWillRecycle(TableView*, TableViewCell* rowCell) {
    rowCell->setTag(-1);
    for (Node* child : rowCell->getChildren()) {
        auto* cell = dynamic_cast<GridViewCell*>(child);
        if (!cell) continue;

        cell->setTag(-1);
        if (BaseItemGrid* item = cellIn(cell)) item->setData(nullptr);
    }
}

void BaseGroupGrid::setData(const ItemList& items) {
    items_ = items;
    grid_.view->reloadDataKeepingOffset();
    // The same index may now hold another item, so it is selected again to update the owner.
    setActiveUI(activeIndex_);
}

void BaseGroupGrid::refreshGrid() {
    grid_.view->reloadDataKeepingOffset();
}

BaseItemGrid* BaseGroupGrid::ItemAtIndex(int index) const {
    return cellIn(grid_.view->itemCellAt(index));
}

int BaseGroupGrid::ItemIndex(const BaseItemGrid* cell) {
    const Node* holder = cell ? cell->getParent() : nullptr;
    // The holder's tag is the slot index, which is why this works without a grid.
    return holder ? holder->getTag() : -1;
}

std::vector<BaseItemGrid*> BaseGroupGrid::getAllVisibleItems() const {
    std::vector<BaseItemGrid*> cells;
    for (int row = 0; row < rows_; ++row) {
        const TableViewCell* rowCell = grid_.view->cellAtIndex(row);
        // Rows out of sight have no cell and are skipped, so a drop can only land on a visible
        // slot.
        if (!rowCell) continue;

        for (Node* child : rowCell->getChildren()) {
            if (BaseItemGrid* cell = cellIn(dynamic_cast<GridViewCell*>(child))) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

// Selection

void BaseGroupGrid::setActiveUI(BaseItemGrid* cell) {
    // The weak pointer is null if the earlier cell has been destroyed; then there is no highlight
    // to clear.
    if (BaseItemGrid* previous = activeCell_.get(); previous && previous != cell) {
        previous->setIdelState();
    }

    activeCell_ = cell;
    if (cell) {
        // Going idle first stops the running pulse and resets its scale, so selecting the same
        // cell again restarts it cleanly.
        cell->setIdelState();
        cell->setFocusState();
        // A cell without an ID can be highlighted, but leaves the remembered index as it was.
        if (cell->getItemID() != -1) activeIndex_ = cell->getItemID();
        tellOwner(cell);
    }
}

void BaseGroupGrid::setActiveUI(int index) {
    if (BaseItemGrid* cell = ItemAtIndex(index)) return setActiveUI(cell);

    // The active index keeps its former value here; only the owner's display is cleared.
    tellOwner(nullptr);
}

// The two roles are tested separately, as an owner may have either, both or neither. A null item
// clears what was shown.
void BaseGroupGrid::tellOwner(const BaseItemGrid* cell) {
    const ItemPtr item = cell ? cell->getData() : nullptr;
    if (auto* dialog = dynamic_cast<MyCampDialog*>(owner_.get())) dialog->showMsg(item.get());
    if (auto* bag = dynamic_cast<BagGridOwner*>(owner_.get())) bag->setSellItem(item);
}

// Touches

void BaseGroupGrid::gridViewCellTouchDown(GridView*, GridViewCell* holder, const Touch& touch) {
    BaseItemGrid* cell = cellIn(holder);
    // A press on the cell's own buttons is left to them: it neither selects the cell nor starts a
    // touch that could become a drag.
    if (!cell || cell->getMyMenuItemGroup()->hitTest(touch.getLocation())) return;

    touched_ = true;
    setActiveUI(cell);

    // Only a warning: the cell is already selected and the touch goes on.
    if (LocalServer::Instance()->getSmithShowState() < 1 && isUnidentified(cell->getData())) {
        Toast::showWarning(tr("need_unlock_blacksmith"));
    }
    SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
}

void BaseGroupGrid::gridViewCellTouchMoved(GridView*, GridViewCell* holder, const Touch& touch) {
    BaseItemGrid* cell = cellIn(holder);
    MyWidgetLayer* owner = owner_.get();
    if (!touched_ || !cell || !cell->getData() || !owner) return;

    BaseItemGrid* copy = getDragCopy();
    // The copy is made on the first move outside the cell's buttons; later moves find it by tag
    // and only reposition it. Scrolling stays off until the drag ends, or the list would move
    // under the finger.
    if (!copy && !cell->getMyMenuItemGroup()->hitTest(touch.getLocation())) {
        copy = BaseItemGrid::create();
        copy->setInBackpack(cell->isInBackpack());
        copy->setData(cell->getData());
        owner->addChild(copy, kDragTag, kDragTag);
        grid_.view->setMoveEnable(false);
    }
    if (!copy) return;

    // The copy sits centred under the finger, wherever the owner lies on a wide screen.
    cell->setEmptyState();
    const Size size = copy->getContentSize() * copy->getScale();
    // For a touch at (300, 200) and a 100 by 100 copy this gives (250, 150).
    copy->setPosition(owner->convertToNodeSpace(touch.getLocation()) -
                      Vec2(size.width * 0.5f, size.height * 0.5f));
}

void BaseGroupGrid::gridViewCellTouchCancelled(GridView*, GridViewCell* holder, const Touch&) {
    touched_ = false;
    // Read before the copy is removed. Only a drag empties the cell's look, so only then does it
    // need restoring.
    const bool carried = getDragCopy() != nullptr;
    removeDragCopy();
    BaseItemGrid* cell = cellIn(holder);
    if (carried && cell && cell->getData()) cell->setNoEmptyState();
}

BaseItemGrid* BaseGroupGrid::getDragCopy() const {
    MyWidgetLayer* owner = owner_.get();
    return owner ? dynamic_cast<BaseItemGrid*>(owner->getChildByTag(kDragTag)) : nullptr;
}

void BaseGroupGrid::removeDragCopy() {
    if (BaseItemGrid* copy = getDragCopy()) copy->removeFromParent();
    grid_.view->setMoveEnable(true);
}

// Finds the target by position among the visible cells. The copy is a child of the owner, not of a
// row, so it cannot be its own target.
bool BaseGroupGrid::swapTwoItems(Vec2 point, BaseItemGrid* source) {
    BaseItemGrid* target = nullptr;
    for (BaseItemGrid* cell : getAllVisibleItems()) {
        if (cell != source && UIHelper::hitTest(point, cell)) {
            target = cell;
            break;
        }
    }

    removeDragCopy();
    if (!target) {
        source->setNoEmptyState();
        setActiveUI(source);
        return false;
    }

    // Both items are taken first, because writing the target would lose the one it held.
    const ItemPtr moved = source->getData();
    const ItemPtr displaced = target->getData();
    target->setData(moved);
    source->setData(displaced);
    // After a move to an empty cell the source is left empty, so its look depends on what came
    // back.
    displaced ? source->setNoEmptyState() : source->setEmptyState();
    target->setNoEmptyState();
    setActiveUI(target);
    return true;
}

}  // namespace vh
