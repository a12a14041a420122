#pragma once

#include "game/shop/goods/shop_grid_base.h"
#include "game/shop/zeus/shop_zeus_item.h"

namespace vh {

/// The premium tab's strip of packs, which scrolls sideways. A touch on a pack selects it, and the
/// owner hears of it through `activeItemChanged`. Rebuilding it selects the first pack.
class ShopZeusGrid : public ShopGridBase<ShopZeusItem> {
public:
    static ShopZeusGrid* create(engine::Size size, MyCampDialog* owner, ItemList packs, int rows,
                                int columns);
    bool initGridView(engine::Size size, MyCampDialog* owner, ItemList packs, int rows,
                      int columns);

    void setGridSize(engine::Size size);
    /// Keeps the scroll position.
    void reloadData();

    /// Null for a pack out of sight.
    ShopZeusItem* cardAt(int index) const { return cellAt(index); }

private:
    int numberOfRowsInGridView() override { return rows_; }
    void updateGridViewCellAtIndex(GridView* grid, GridViewCell* cell, int index) override;
    void fillCell(ShopZeusItem& card, int index) override;

    void gridViewCellTouchDown(GridView*, GridViewCell* cell, const engine::Touch& touch) override;
};

}  // namespace vh
