/*
 * Lays packs out as cards in a sideways scrolling grid on top of ShopGridBase. Cells are filled by
 * index from items_ and recorded in cellsByIndex_, and a touch on a filled card goes to
 * chooseOnTouchDown.
 */
#include "game/shop/zeus/shop_zeus_grid.h"

#include "assets/sound/sound_manager.h"
#include "game/hud/my_camp_dialog.h"
#include "game/shop/zeus/shop_zeus_item.h"
#include "ui/layout/widget_json_storage.h"

namespace vh {

using namespace engine;

ShopZeusGrid* ShopZeusGrid::create(Size size, MyCampDialog* owner, ItemList packs, int rows,
                                   int columns) {
    auto* grid = engine::create<ShopZeusGrid>();
    grid->initGridView(size, owner, std::move(packs), rows, columns);
    return grid;
}

bool ShopZeusGrid::initGridView(Size size, MyCampDialog* owner, ItemList packs, int rows,
                                int columns) {
    const Size card = WidgetJsonStorage::shareLayoutStorage()->getWidgetSize("shop_zues_item");
    // For 3 columns this passes a width of 3.5 cards and a height of 1.1 cards.
    return initView(size, owner, std::move(packs), rows, columns,
                    {card.width * (static_cast<float>(columns) + 0.5f), card.height * 1.1f},
                    ScrollDirection::Horizontal);
}

void ShopZeusGrid::setGridSize(Size size) {
    view_->setViewSize(size);
}

void ShopZeusGrid::reloadData() {
    // The offset has to be read before the reload and put back after it.
    const Vec2 offset = view_->getContentOffset();
    view_->reloadData();
    view_->setContentOffset(offset);
}

void ShopZeusGrid::updateGridViewCellAtIndex(GridView*, GridViewCell* cell, int index) {
    fillCell(*cell->getView<ShopZeusItem>(), index);
}

void ShopZeusGrid::fillCell(ShopZeusItem& card, int index) {
    if (index < std::ssize(items_)) {
        card.setData(items_[index]);
        // Runs whenever cell 0 is filled, not just on the first build.
        if (index == 0) setActiveUI(&card);
    } else {
        // An index past the last pack gets no data, only its number as the id.
        card.setItemID(index);
    }
    cellsByIndex_[index] = &card;
}

void ShopZeusGrid::gridViewCellTouchDown(GridView*, GridViewCell* cell, const Touch& touch) {
    ShopZeusItem* card = cell->getView<ShopZeusItem>();
    if (card && !card->getIsEmpty()) chooseOnTouchDown(card, touch);
}

}  // namespace vh
