#pragma once

#include <string_view>

#include "ui/layout/my_widget_layer.h"
#include "ui/lists/grid_view.h"

namespace vh {

struct GridOptions {
    int columns = 1;
    ScrollDirection direction = ScrollDirection::Vertical;
    /// Between one row and the next.
    float gap = 6;
};

/// The half of `ItemGrid` that does not depend on the type of its views.
class ItemGridBase : public GridView, public GridViewDataSource, public GridViewDelegate {
public:
    bool init(engine::Size viewSize, const GridOptions& options);

    /// Shows that many items, from the top.
    void setCount(int count);
    /// The same, but the view stays where it is.
    void updateCount(int count);
    int getCount() const { return count_; }
    engine::Size getRowSize() const { return rowSize_; }

    /// Fills the items in sight again.
    void refresh();

    /// Called with the index of an item that was tapped, and not on one of its own buttons.
    void onTap(Callback<void(int)> handler) { onTap_ = std::move(handler); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    virtual engine::Node* makeView() = 0;
    virtual void fillView(engine::Node& view, int index) = 0;

    // A derived grid that listens to its cells' touches calls these first.
    void gridViewCellTouchDown(GridView*, GridViewCell* cell, const engine::Touch& touch) override;
    void gridViewCellTouchMoved(GridView*, GridViewCell*, const engine::Touch& touch) override;
    void gridViewCellTouchUp(GridView*, GridViewCell* cell, const engine::Touch& touch) override;
    /// The cell's own buttons let go of the touch.
    void cancelPress(const engine::Touch& touch);

private:
    int numberOfRowsInGridView() override;
    int numberOfColumnsInGridView() override { return options_.columns; }
    engine::Size rowSizeForGridView(GridView*) override { return rowSize_; }
    engine::Node* createCellView(int index, int column) override;
    void addCellChildren(engine::TableViewCell* rowCell, GridView* grid, int row) override;
    void updateGridViewCellAtIndex(GridView* grid, GridViewCell* cell, int index) override;

    GridOptions options_;
    engine::Size rowSize_;
    int count_ = 0;
    Callback<void(int)> onTap_;
    WeakPtr<MyWidgetLayer> pressedView_;
};

/// A list or grid of equal views that is its own data source. A `View` is made by `init()`; if it
/// is a `MyWidgetLayer`, its buttons are pressed through the grid and give way to a drag.
///
///     grid_ = ItemGrid<TroopCard>::addTo(*this, "troops", {this, &Dialog::fillCard}, {.columns =
///     5}); grid_->onTap({this, &Dialog::recruit}); grid_->setCount(troops.size());
template <class View>
class ItemGrid : public ItemGridBase {
public:
    using Filler = Callback<void(View&, int index)>;

    /// Fills the rectangle `where` of the owner's layout.
    static ItemGrid* addTo(MyWidgetLayer& owner, std::string_view where, Filler fill,
                           const GridOptions& options = {}) {
        return addTo(owner, owner.widget(where), std::move(fill), options);
    }

    static ItemGrid* addTo(MyWidgetLayer& owner, engine::Node* frame, Filler fill,
                           const GridOptions& options = {}) {
        auto* grid = engine::create<ItemGrid>(frame->getContentSize(), options);
        grid->fill_ = std::move(fill);
        grid->attachTo(owner, frame);
        return grid;
    }

    /// Null for an item that is out of sight.
    View* viewAt(int index) const {
        const GridViewCell* cell = itemCellAt(index);
        return cell ? cell->getView<View>() : nullptr;
    }

private:
    engine::Node* makeView() override { return engine::create<View>(); }
    void fillView(engine::Node& view, int index) override {
        fill_(static_cast<View&>(view), index);
    }

    Filler fill_;
};

}  // namespace vh
