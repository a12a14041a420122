/*
 * Lays a shop's goods out in a GridView and turns touches into a selection or an offer to buy.
 * Cells are filled by index from items_, and filling the first one selects it, which the owner
 * hears at once. A touch passes through down, moved and up, which share isTouched_ and isMoving_,
 * and only a touch that stayed nearly still reaches the owner's showPopBtns.
 */
#include "game/shop/goods/shop_normal_grid.h"

#include "assets/sound/sound_manager.h"
#include "game/hud/my_camp_dialog.h"
#include "game/shop/goods/shop_normal_item.h"
#include "ui/layout/widget_json_storage.h"

namespace vh {

using namespace engine;

namespace {

// With a layout 100 high, rows are 98 high and cells 95, which leaves a gap of 3 between rows.
constexpr float kRowShare = 0.98f;
constexpr float kCellScale = 0.95f;

}  // namespace

ShopNormalGrid* ShopNormalGrid::create(Size size, MyCampDialog* owner, ItemList items, int rows,
                                       int columns) {
    auto* grid = engine::create<ShopNormalGrid>();
    grid->initGridView(size, owner, std::move(items), rows, columns);
    return grid;
}

bool ShopNormalGrid::initGridView(Size size, MyCampDialog* owner, ItemList items, int rows,
                                  int columns) {
    const Size cell = WidgetJsonStorage::shareLayoutStorage()->getWidgetSize("spellinfo");
    return initView(size, owner, std::move(items), rows, columns,
                    {size.width, cell.height * kRowShare});
}

// Cells

int ShopNormalGrid::numberOfRowsInGridView() {
    // The grid never hides goods: a long list grows it by whole rows.
    const int needed = (static_cast<int>(items_.size()) + columns_ - 1) / columns_;
    // The division rounds up: 13 goods in 4 columns need (13 + 3) / 4 = 4 rows. A short or empty
    // list keeps rows_.
    return std::max(rows_, needed);
}

void ShopNormalGrid::updateGridViewCellAtIndex(GridView*, GridViewCell* cell, int index) {
    cell->setTag(index);
    fillCell(*cell->getView<ShopNormalItem>(), index);
}

void ShopNormalGrid::fillCell(ShopNormalItem& cell, int index) {
    cell.setScale(kCellScale);
    if (index < std::ssize(items_)) {
        cell.setData(items_[index]);
    } else {
        cell.setData(nullptr);
        cell.setItemID(index);
    }
    cellsByIndex_[index] = &cell;
    // Comes after the data is set, because setActiveUI calls the owner, which may read the goods
    // from the cell.
    if (index == 0) setActiveUI(&cell);
}

ShopNormalItem* ShopNormalGrid::getItemByData(const ItemPtr& item) const {
    for (GridViewCell* cell : view_->getItemCells()) {
        ShopNormalItem* view = cell->getView<ShopNormalItem>();
        // Compares pointers, so an equal copy of the item is not found, and null never matches an
        // empty cell.
        if (view && item && view->getItem() == item) return view;
    }
    return nullptr;
}

void ShopNormalGrid::update(float dt) {
    for (GridViewCell* cell : view_->getItemCells()) {
        if (ShopNormalItem* view = cell->getView<ShopNormalItem>()) view->update(dt);
    }
}

// Touches

void ShopNormalGrid::gridViewCellTouchDown(GridView*, GridViewCell* cell, const Touch& touch) {
    if (chooseOnTouchDown(cell->getView<ShopNormalItem>(), touch)) isMoving_ = false;
}

void ShopNormalGrid::gridViewCellTouchMoved(GridView*, GridViewCell*, const Touch& touch) {
    // Once set, the flag stays for the rest of the touch, even if the finger returns. A shift of 6
    // by 8 is exactly 10 and still counts as a tap.
    if (touch.getLocation().distanceTo(touch.getStartLocation()) > kMoveSlop) isMoving_ = true;
}

void ShopNormalGrid::gridViewCellTouchUp(GridView*, GridViewCell* cell, const Touch&) {
    ShopNormalItem* view = cell ? cell->getView<ShopNormalItem>() : nullptr;
    // Read before both flags are reset for the next touch. An empty cell can be selected but
    // offers nothing to buy.
    const bool tapped = view && !view->getIsEmpty() && isTouched_ && !isMoving_;
    isMoving_ = false;
    isTouched_ = false;

    auto* shop = dynamic_cast<ShopGridOwner*>(owner_.get());
    if (tapped && shop) shop->showPopBtns(view);
}

}  // namespace vh
