/*
 * Lays out unidentified items in a scrolling grid and tracks which cell is active. The grid view
 * asks for cells and has them filled by index, and filling the opening index also makes that cell
 * active. Touches pass through down, moved and up, sharing `touched_` and `moving_` to tell a tap
 * from a drag. The owner hears of a selection on touch down and of a finished tap on touch up,
 * provided it is an `ItemCellOwner`.
 */
#include "game/heroes/blacksmith/unidentifyed_grid.h"

#include "assets/sound/sound_manager.h"
#include "game/heroes/blacksmith/unidentifyed_item.h"
#include "game/items/equipment/item_unknown_equip.h"
#include "ui/layout/my_widget_layer.h"
#include "ui/layout/widget_json_storage.h"

namespace vh {

using namespace engine;

namespace {

/// A tap that moved further is a drag.
constexpr float kTapSlop = 10;

UnidentifyedItem* cellIn(const GridViewCell* holder) {
    return holder ? holder->getView<UnidentifyedItem>() : nullptr;
}

// Null for an item of another class, for a null item and for an unknown piece that is not a
// template.
const ItemUnknownEquip* asTemplate(const ItemPtr& item) {
    const auto* unknown = dynamic_cast<const ItemUnknownEquip*>(item.get());
    return unknown && unknown->isTemplate ? unknown : nullptr;
}

}  // namespace

UnidentifyedGrid* UnidentifyedGrid::create(Size size, MyWidgetLayer* owner, const ItemList& items,
                                           int rows, int columns) {
    UnidentifyedGrid* grid = engine::create<UnidentifyedGrid>();
    return grid && grid->initGridView(size, owner, items, rows, columns) ? grid : nullptr;
}

bool UnidentifyedGrid::initGridView(Size size, MyWidgetLayer* owner, const ItemList& items,
                                    int rows, int columns, bool cellFlag) {
    // Refused before anything is stored; `create` turns this false into a null grid.
    if (rows < 1 || columns < 1) return false;

    owner_ = owner;
    items_ = items;
    rows_ = rows;
    columns_ = columns;
    cellFlag_ = cellFlag;
    rowSize_ = {size.width,
                WidgetJsonStorage::shareLayoutStorage()->getWidgetSize("unidentified_item").height};

    grid_ = DialogGrid::create(this, this, size);
    // Comes last because filling the cells reads the items and sizes stored above.
    grid_.view->reloadData();
    return true;
}

void UnidentifyedGrid::attachTo(Node* frame) {
    grid_.attachTo(frame, owner_.get());
}

ItemCellOwner* UnidentifyedGrid::owner() const {
    return dynamic_cast<ItemCellOwner*>(owner_.get());
}

// Cells

Node* UnidentifyedGrid::createCellView(int, int) {
    return UnidentifyedItem::create();
}

void UnidentifyedGrid::updateGridViewCellAtIndex(GridView*, GridViewCell* holder, int index) {
    if (UnidentifyedItem* cell = cellIn(holder)) updateItemData(*cell, index);
}

void UnidentifyedGrid::updateItemData(UnidentifyedItem& cell, int index) {
    cells_[index] = &cell;
    cell.setItemID(index);
    // Cells past the end of the list are shown empty. With no items at all, cell 0 still becomes
    // active, so the owner is told of a selection even then.
    if (index >= std::ssize(items_)) {
        cell.setData(nullptr);
        if (index == 0) setActiveUI(&cell);
        return;
    }

    cell.setData(items_[index]);
    // The forge's list opens on its second pattern: the first one stands for a choice to come.
    const int first = asTemplate(items_[index]) ? 1 : 0;
    // With templates index 1 becomes active, otherwise index 0. This runs whenever that index is
    // filled, so a reload that fills it selects it again.
    if (index == first) setActiveUI(&cell);
}

void UnidentifyedGrid::refreshData(const ItemList& items) {
    items_ = items;
    grid_.view->reloadDataKeepingOffset();
}

UnidentifyedItem* UnidentifyedGrid::getCell(int index) const {
    return cellIn(grid_.view->itemCellAt(index));
}

// The previous cell goes idle before the owner hears of the new one. Null clears the selection,
// and the owner is told of that too.
void UnidentifyedGrid::setActiveUI(UnidentifyedItem* cell) {
    if (UnidentifyedItem* previous = activeCell_.get(); previous && previous != cell) {
        previous->setIdelState();
    }
    activeCell_ = cell;
    if (ItemCellOwner* listener = owner()) listener->activeItemChanged(cell);
    if (!cell) return;

    cell->setIdelState();
    cell->setFocusState();
}

// Touches

void UnidentifyedGrid::gridViewCellTouchDown(GridView*, GridViewCell* holder, const Touch& touch) {
    UnidentifyedItem* cell = cellIn(holder);
    moving_ = false;
    // A touch on one of the cell's own buttons is left to that button and does not select the
    // cell.
    if (!cell || cell->getMyMenuItemGroup()->hitTest(touch.getLocation())) return;

    const ItemUnknownEquip* pattern = asTemplate(cell->getData());
    // A template of colour 0 cannot be picked. `touched_` stays unset, so lifting the finger opens
    // nothing either.
    if (pattern && pattern->color == 0) return;

    touched_ = true;
    setActiveUI(cell);
    SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
}

void UnidentifyedGrid::gridViewCellTouchMoved(GridView*, GridViewCell*, const Touch& touch) {
    // Once set, the flag holds until the touch ends: a finger that moves 12 away and returns to
    // its start is still a drag.
    if (touch.getLocation().distanceTo(touch.getStartLocation()) > kTapSlop) moving_ = true;
}

void UnidentifyedGrid::gridViewCellTouchUp(GridView*, GridViewCell* holder, const Touch&) {
    UnidentifyedItem* cell = cellIn(holder);
    // Worked out before the flags are cleared, and they are cleared before the owner is called, so
    // the next touch starts afresh whatever the owner does.
    const bool tapped = cell && cell->getData() && touched_ && !moving_;
    touched_ = false;
    moving_ = false;

    if (tapped) {
        if (ItemCellOwner* listener = owner()) listener->showPopBtns(cell);
    }
}

}  // namespace vh
