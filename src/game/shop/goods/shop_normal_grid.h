#pragma once

#include "game/shop/goods/shop_grid_base.h"
#include "game/shop/goods/shop_normal_item.h"

namespace vh {

/// What a shop that shows its goods in a `ShopNormalGrid` hears besides `activeItemChanged`.
class ShopGridOwner {
public:
    virtual ~ShopGridOwner() = default;
    /// The selected cell was tapped: offer to buy what it holds.
    virtual void showPopBtns(ShopNormalItem* cell) = 0;
};

/// The shelves of a shop: a scrolling grid of a fixed number of rows and columns, empty where the
/// goods run out. A touch selects a cell at once, and the same tap opens the owner's pop-up buttons
/// unless the finger moved. Rebuilding it always selects the first cell.
class ShopNormalGrid : public ShopGridBase<ShopNormalItem> {
public:
    static constexpr float kMoveSlop = 10;

    /// The owner keeps the items alive, and must be a `ShopGridOwner` too.
    static ShopNormalGrid* create(engine::Size size, MyCampDialog* owner, ItemList items, int rows,
                                  int columns);
    bool initGridView(engine::Size size, MyCampDialog* owner, ItemList items, int rows,
                      int columns);

    /// Null unless a cell in sight shows that item.
    ShopNormalItem* getItemByData(const ItemPtr& item) const;
    /// Null for an item out of sight.
    ShopNormalItem* ItemAtIndex(int index) const { return cellAt(index); }

    bool getIsMoving() const { return isMoving_; }
    void setIsMoving(bool moving) { isMoving_ = moving; }

    /// The owner calls it every frame; the cells in sight animate.
    void update(float dt);

private:
    int numberOfRowsInGridView() override;
    void updateGridViewCellAtIndex(GridView* grid, GridViewCell* cell, int index) override;
    void fillCell(ShopNormalItem& cell, int index) override;

    void gridViewCellTouchDown(GridView*, GridViewCell* cell, const engine::Touch& touch) override;
    void gridViewCellTouchMoved(GridView*, GridViewCell*, const engine::Touch& touch) override;
    void gridViewCellTouchUp(GridView*, GridViewCell* cell, const engine::Touch& touch) override;

    bool isMoving_ = false;
};

}  // namespace vh
