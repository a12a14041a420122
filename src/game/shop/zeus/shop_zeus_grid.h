#pragma once

#include <map>

#include "game/items/item_base.h"
#include "ui/lists/grid_view.h"

namespace vh {

class MyCampDialog;
class ShopZeusItem;

/// The premium tab's strip of packs, which scrolls sideways. A touch on a pack selects it, and the
/// owner hears of it through `activeItemChanged`. Rebuilding it selects the first pack.
class ShopZeusGrid : public engine::Ref, public GridViewDataSource, public GridViewDelegate {
public:
    static ShopZeusGrid* create(engine::Size size, MyCampDialog* owner, ItemList packs, int rows,
                                int columns);
    bool initGridView(engine::Size size, MyCampDialog* owner, ItemList packs, int rows,
                      int columns);

    InputLayer* attachTo(engine::Node* frame);

    void setGridSize(engine::Size size);
    void refreshData(ItemList packs);
    /// Keeps the scroll position.
    void reloadData();
    void setData(ItemList packs) { packs_ = std::move(packs); }
    ItemList getData() const { return packs_; }

    ShopZeusItem* getActiveUI() const { return activeCard_.get(); }
    void setActiveUI(ShopZeusItem* card);
    /// Null for a pack out of sight.
    ShopZeusItem* cardAt(int index) const;

    GridView* getListView() const { return view_; }
    InputLayer* getInputLayer() const { return inputLayer_; }
    bool getIsTouched() const { return isTouched_; }
    void setIsTouched(bool touched) { isTouched_ = touched; }

private:
    int numberOfRowsInGridView() override { return rows_; }
    int numberOfColumnsInGridView() override { return columns_; }
    engine::Size rowSizeForGridView(GridView*) override { return rowSize_; }
    engine::Node* createCellView(int index, int column) override;
    void updateGridViewCellAtIndex(GridView* grid, GridViewCell* cell, int index) override;
    void fillCard(ShopZeusItem& card, int index);

    void gridViewCellTouchDown(GridView*, GridViewCell* cell, const engine::Touch& touch) override;

    WeakPtr<MyCampDialog> owner_;
    int rows_ = 0;
    int columns_ = 0;
    ItemList packs_;
    engine::Size rowSize_;
    RefPtr<GridView> view_;
    RefPtr<InputLayer> inputLayer_;
    WeakPtr<ShopZeusItem> activeCard_;
    std::map<int, WeakPtr<ShopZeusItem>> cardsByIndex_;
    bool isTouched_ = false;
};

}  // namespace vh
