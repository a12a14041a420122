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
    owner_ = owner;
    packs_ = std::move(packs);
    rows_ = rows;
    columns_ = columns;

    const Size card = WidgetJsonStorage::shareLayoutStorage()->getWidgetSize("shop_zues_item");
    rowSize_ = {card.width * (static_cast<float>(columns) + 0.5f), card.height * 1.1f};

    view_ = GridView::create(this, size);
    view_->setDirection(ScrollDirection::Horizontal);
    view_->setDelegate(this);
    view_->setCascadeOpacityEnabled(true);
    return true;
}

InputLayer* ShopZeusGrid::attachTo(Node* frame) {
    view_->reloadData();
    inputLayer_ = view_->attachTo(*owner_, frame);
    return inputLayer_;
}

void ShopZeusGrid::setGridSize(Size size) {
    view_->setViewSize(size);
}

void ShopZeusGrid::refreshData(ItemList packs) {
    packs_ = std::move(packs);
    view_->reloadData();
}

void ShopZeusGrid::reloadData() {
    const Vec2 offset = view_->getContentOffset();
    view_->reloadData();
    view_->setContentOffset(offset);
}

Node* ShopZeusGrid::createCellView(int index, int) {
    ShopZeusItem* card = ShopZeusItem::create();
    fillCard(*card, index);
    return card;
}

void ShopZeusGrid::updateGridViewCellAtIndex(GridView*, GridViewCell* cell, int index) {
    fillCard(*cell->getView<ShopZeusItem>(), index);
}

void ShopZeusGrid::fillCard(ShopZeusItem& card, int index) {
    if (index < std::ssize(packs_)) {
        card.setData(packs_[index]);
        if (index == 0) setActiveUI(&card);
    } else {
        card.setItemID(index);
    }
    cardsByIndex_[index] = &card;
}

ShopZeusItem* ShopZeusGrid::cardAt(int index) const {
    const GridViewCell* cell = view_->itemCellAt(index);
    return cell ? cell->getView<ShopZeusItem>() : nullptr;
}

void ShopZeusGrid::setActiveUI(ShopZeusItem* card) {
    if (ShopZeusItem* before = activeCard_.get(); before && before != card) before->setIdelState();
    if (owner_) owner_->activeItemChanged(card);

    activeCard_ = card;
    if (!card) return;
    card->setIdelState();
    card->setFocusState();
}

void ShopZeusGrid::gridViewCellTouchDown(GridView*, GridViewCell* cell, const Touch& touch) {
    ShopZeusItem* card = cell->getView<ShopZeusItem>();
    if (!card || card->getIsEmpty()) return;
    if (card->getMyMenuItemGroup()->touchBegin(touch.getLocation())) return;

    isTouched_ = true;
    setActiveUI(card);
    SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
}

}  // namespace vh
