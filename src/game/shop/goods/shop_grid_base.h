#pragma once

#include <map>

#include "assets/sound/sound_manager.h"
#include "game/hud/my_camp_dialog.h"
#include "game/items/item_base.h"
#include "ui/lists/grid_view.h"

namespace vh {

/// What the shop's grids share: the view over their goods, the owner that hears which cell is
/// chosen and routes the touches, and the one chosen cell. `Cell` has `create`, `setIdelState`
/// and `setFocusState`.
template <class Cell>
class ShopGridBase : public engine::Ref, public GridViewDataSource, public GridViewDelegate {
public:
    /// Adds the view to the frame and routes the owner's touches into it.
    InputLayer* attachTo(engine::Node* frame) {
        view_->reloadData();
        inputLayer_ = view_->attachTo(*owner_, frame);
        return inputLayer_;
    }

    void refreshData(ItemList items) {
        items_ = std::move(items);
        view_->reloadData();
    }
    void setData(ItemList items) { items_ = std::move(items); }
    ItemList getData() const { return items_; }

    Cell* getActiveUI() const { return active_.get(); }
    void setActiveUI(Cell* cell) {
        if (Cell* before = active_.get(); before && before != cell) before->setIdelState();
        if (owner_) owner_->activeItemChanged(cell);

        active_ = cell;
        if (!cell) return;
        cell->setIdelState();
        cell->setFocusState();
    }

    GridView* getListView() const { return view_; }
    InputLayer* getInputLayer() const { return inputLayer_; }
    bool getIsTouched() const { return isTouched_; }
    void setIsTouched(bool touched) { isTouched_ = touched; }

protected:
    bool initView(engine::Size size, MyCampDialog* owner, ItemList items, int rows, int columns,
                  engine::Size rowSize,
                  engine::ScrollDirection direction = engine::ScrollDirection::Vertical) {
        owner_ = owner;
        items_ = std::move(items);
        rows_ = rows;
        columns_ = columns;
        rowSize_ = rowSize;

        view_ = GridView::create(this, size);
        if (direction != engine::ScrollDirection::Vertical) view_->setDirection(direction);
        view_->setDelegate(this);
        view_->setCascadeOpacityEnabled(true);
        return true;
    }

    /// Null for a cell out of sight.
    Cell* cellAt(int index) const {
        const GridViewCell* cell = view_->itemCellAt(index);
        return cell ? cell->getView<Cell>() : nullptr;
    }

    /// A touch that goes down on a cell, and not on a button of it, chooses the cell.
    bool chooseOnTouchDown(Cell* cell, const engine::Touch& touch) {
        if (!cell || cell->getMyMenuItemGroup()->touchBegin(touch.getLocation())) return false;
        isTouched_ = true;
        setActiveUI(cell);
        SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
        return true;
    }

    virtual void fillCell(Cell& cell, int index) = 0;

    int numberOfColumnsInGridView() override { return columns_; }
    engine::Size rowSizeForGridView(GridView*) override { return rowSize_; }
    engine::Node* createCellView(int index, int /*column*/) override {
        Cell* cell = Cell::create();
        fillCell(*cell, index);
        return cell;
    }

    WeakPtr<MyCampDialog> owner_;
    int rows_ = 0;
    int columns_ = 0;
    ItemList items_;
    engine::Size rowSize_;
    RefPtr<GridView> view_;
    RefPtr<InputLayer> inputLayer_;
    WeakPtr<Cell> active_;
    std::map<int, WeakPtr<Cell>> cellsByIndex_;
    bool isTouched_ = false;
};

}  // namespace vh
