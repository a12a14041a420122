#pragma once

#include <map>

#include "game/items/item_base.h"
#include "ui/lists/grid_view.h"

namespace vh {

class MyCampDialog;
class ShopNormalItem;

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
class ShopNormalGrid : public engine::Ref, public GridViewDataSource, public GridViewDelegate {
public:
    static constexpr float kMoveSlop = 10;

    /// The owner keeps the items alive, and must be a `ShopGridOwner` too.
    static ShopNormalGrid* create(engine::Size size, MyCampDialog* owner, ItemList items, int rows,
                                  int columns);
    bool initGridView(engine::Size size, MyCampDialog* owner, ItemList items, int rows,
                      int columns);

    /// Adds the view to the frame and routes the owner's touches into it.
    InputLayer* attachTo(engine::Node* frame);

    void refreshData(ItemList items);
    void setData(ItemList items) { items_ = std::move(items); }
    ItemList getData() const { return items_; }

    /// Null unless a cell in sight shows that item.
    ShopNormalItem* getItemByData(const ItemPtr& item) const;
    /// Null for an item out of sight.
    ShopNormalItem* ItemAtIndex(int index) const;

    ShopNormalItem* getActiveUI() const { return activeCell_.get(); }
    void setActiveUI(ShopNormalItem* cell);

    GridView* getListView() const { return view_; }
    InputLayer* getInputLayer() const { return inputLayer_; }
    bool getIsTouched() const { return isTouched_; }
    void setIsTouched(bool touched) { isTouched_ = touched; }
    bool getIsMoving() const { return isMoving_; }
    void setIsMoving(bool moving) { isMoving_ = moving; }

    /// The owner calls it every frame; the cells in sight animate.
    void update(float dt);

private:
    int numberOfRowsInGridView() override;
    int numberOfColumnsInGridView() override { return columns_; }
    engine::Size rowSizeForGridView(GridView*) override { return rowSize_; }
    engine::Node* createCellView(int index, int column) override;
    void updateGridViewCellAtIndex(GridView* grid, GridViewCell* cell, int index) override;
    void fillCell(ShopNormalItem& cell, int index);

    void gridViewCellTouchDown(GridView*, GridViewCell* cell, const engine::Touch& touch) override;
    void gridViewCellTouchMoved(GridView*, GridViewCell*, const engine::Touch& touch) override;
    void gridViewCellTouchUp(GridView*, GridViewCell* cell, const engine::Touch& touch) override;

    WeakPtr<MyCampDialog> owner_;
    int rows_ = 0;
    int columns_ = 0;
    ItemList items_;
    engine::Size rowSize_;
    RefPtr<GridView> view_;
    RefPtr<InputLayer> inputLayer_;
    WeakPtr<ShopNormalItem> activeCell_;
    std::map<int, WeakPtr<ShopNormalItem>> cellsByIndex_;
    bool isTouched_ = false;
    bool isMoving_ = false;
};

}  // namespace vh
