#pragma once

#include <optional>

#include "game/map/model/map_shop_stock.h"
#include "game/map_ui/boxes/my_map_dialog.h"
#include "game/map_ui/shop/map_shop_item.h"
#include "ui/dialogs/box_result.h"
#include "ui/lists/item_grid.h"

namespace vh {

class DescrPanel;
class ImageMyLabelPair;

/// The pumpkin's shop on the world map: consumables at half price, and a few pieces of equipment.
class mapShop : public MyMapDialog {
public:
    bool init(int shopId);

    /// Null for a place that is out of sight.
    MapShopItem* getCell(int index) const { return grid_->viewAt(index); }

    using MyMapDialog::showMsg;
    void showMsg(const ItemBase* item) override;
    void toFadeOut() override;

private:
    static constexpr int kNoCell = -1;

    WidgetLayout* createRootWidget() override;
    std::string getTitleText() const override;

    void addGoods();
    void fillCell(MapShopItem& cell, int index);
    void select(int index);
    void showOwnedCount(const ItemBase* item);
    const MapShopGood* activeGood() const { return stock_->at(active_); }

    void showPopBtns(int index);
    void checkBtnCallback();
    void buyNumsUsed(const MapShopGood& good);
    void confirmBuyUsedCallback(int count);
    void confirmBuyCallback(BoxResult result);
    void showPurchase();

    std::optional<MapShopStock> stock_;
    int active_ = kNoCell;

    ItemGrid<MapShopItem>* grid_ = nullptr;
    DescrPanel* description_ = nullptr;
    ImageMyLabelPair* ownedCount_ = nullptr;
};

}  // namespace vh
