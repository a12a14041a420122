#pragma once

#include <array>

#include "game/heroes/backpack/lengend_item_grid.h"
#include "ui/lists/grid_view.h"

namespace vh {

class BackpackDialog;
class BpLengendGrid;
class ItemLengendEquip;
class RectTextButton;

/// One legend suit of the hero's class: its name, the button that tells of it, and a cell for each
/// of its parts. Suits other than the first have five.
class BpLengendItem : public MyWidgetLayer {
public:
    static constexpr int kParts = 7;

    static BpLengendItem* create(BpLengendGrid* grid) {
        return engine::create<BpLengendItem>(grid);
    }
    bool init(BpLengendGrid* grid);

    /// Shows the suit of a row; the part that is `selected` becomes the grid's chosen one.
    void setData(int row, const ItemLengendEquip* selected);
    int getSuitId() const { return suitId_; }
    LengendItemGrid* getPart(int index) const { return parts_.at(index); }
    RectTextButton* getLookButton() const { return lookButton_; }

    void touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);
    void lookBtnCallback();

private:
    WeakPtr<BpLengendGrid> grid_;
    int suitId_ = -1;
    std::array<RefPtr<LengendItemGrid>, kParts> parts_;
    RefPtr<MyLabel> name_;
    RefPtr<RectTextButton> lookButton_;
    bool moving_ = false;
};

/// The legend suits of the hero's class, a row each. It keeps one part chosen, whose description
/// the backpack shows and on which the legend actions work.
class BpLengendGrid : public engine::Ref, public GridViewDataSource, public GridViewDelegate {
public:
    static BpLengendGrid* create(engine::Size size, BackpackDialog* dialog) {
        return engine::create<BpLengendGrid>(size, dialog);
    }
    bool init(engine::Size size, BackpackDialog* dialog);

    void reloadData();
    void reloadDataKeepingOffset();
    /// Null chooses nothing.
    void setActiveGrid(LengendItemGrid* cell);
    LengendItemGrid* getActiveGrid() const { return active_.get(); }
    const std::shared_ptr<ItemLengendEquip>& getSelectLengend() const { return selected_; }

    BackpackDialog* getParent() const { return dialog_.get(); }
    GridView* getListView() const { return view_; }
    InputLayer* getInputLayer() const { return input_; }
    /// Null when its row is out of sight.
    BpLengendItem* rowOf(int suitId) const;

    int numberOfRowsInGridView() override { return rows_; }
    int numberOfColumnsInGridView() override { return 1; }
    engine::Size rowSizeForGridView(GridView*) override { return rowSize_; }
    engine::Node* createCellView(int index, int column) override;
    void updateGridViewCellAtIndex(GridView* grid, GridViewCell* cell, int index) override;
    void gridViewCellTouchDown(GridView*, GridViewCell* cell, const engine::Touch& touch) override;
    void gridViewCellTouchMoved(GridView*, GridViewCell* cell, const engine::Touch& touch) override;
    void gridViewCellTouchUp(GridView*, GridViewCell* cell, const engine::Touch& touch) override;

private:
    WeakPtr<BackpackDialog> dialog_;
    RefPtr<GridView> view_;
    RefPtr<InputLayer> input_;
    int rows_ = 0;
    engine::Size rowSize_;
    WeakPtr<LengendItemGrid> active_;
    std::shared_ptr<ItemLengendEquip> selected_;
};

}  // namespace vh
