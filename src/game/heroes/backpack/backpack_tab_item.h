#pragma once

#include "game/heroes/backpack/base_group_grid.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class BackpackDialog;
class RectTextButton;

/// The bag's grid. Over all slots it shows locked slots, which a tap offers to buy, and lets an
/// item held for a second be dragged onto another slot; over a filtered list it only selects.
class BpGroupGrid : public BaseGroupGrid {
public:
    static BpGroupGrid* create(engine::Size size, BackpackDialog* owner, int rows, int columns);
    bool initGridView(engine::Size size, BackpackDialog* owner, int rows, int columns);

    /// Shows every slot of the bag.
    void setBgData();
    /// Shows a list of the bag's items.
    void setEquipUsedData(const ItemList& items);
    void setData(const ItemList& items) override { setEquipUsedData(items); }
    bool isBagMode() const { return bagMode_; }

    void update(float dt);
    bool isDragArmed() const { return dragArmed_; }
    bool getIsMoving() const { return moving_; }
    void setIsMoving(bool moving) { moving_ = moving; }

    void updateGridViewCellAtIndex(GridView* grid, GridViewCell* cell, int index) override;
    void gridViewCellTouchDown(GridView* grid, GridViewCell* cell,
                               const engine::Touch& touch) override;
    void gridViewCellTouchMoved(GridView* grid, GridViewCell* cell,
                                const engine::Touch& touch) override;
    void gridViewCellTouchUp(GridView* grid, GridViewCell* cell,
                             const engine::Touch& touch) override;
    void gridViewCellTouchCancelled(GridView* grid, GridViewCell* cell,
                                    const engine::Touch& touch) override;
    bool swapTwoItems(engine::Vec2 point, BaseItemGrid* source) override;

    /// A drag arms when a cell has been held this long.
    static constexpr float kHoldSeconds = 1.0f;

private:
    enum class Hold { Counting = 0, Idle = 3 };

    void updateBackpackData(BaseItemGrid& cell, int index);
    void updateEuipeUsedData(BaseItemGrid& cell, int index);
    void offerLockedSlots(int tapped);
    BackpackDialog* dialog() const;

    bool bagMode_ = false;
    float holdTimer_ = 0;
    bool dragArmed_ = false;
    Hold hold_ = Hold::Idle;
    bool moving_ = false;
    engine::Vec2 lastTouch_;
};

/// The capacity bar under the bag: used slots of those open, and the button that tidies the bag.
class BpFlashBar : public MyWidgetLayer {
public:
    static BpFlashBar* create(Handler onRefresh);
    bool init(Handler onRefresh);

    void setMax(int max);
    void setCount(int count);
    int getShownCount() const { return std::min(count_, max_); }
    engine::MenuItem* getRefreshButton() const { return button_; }

private:
    void updateNumber();

    int max_ = -1;
    int count_ = -1;
    RefPtr<MyNumber> number_;
    RefPtr<engine::MenuItem> button_;
};

/// The bag's page of the backpack: the grid of the bag's slots under three filters, all items,
/// equipment only and consumables only, each remembering where it was scrolled.
class BackpackTabItem : public MyWidgetLayer {
public:
    enum TabType { kAll = 0, kEquipment = 1, kUsed = 2 };

    static BackpackTabItem* create(BackpackDialog* dialog);
    bool init(BackpackDialog* dialog);

    void bagTabCallback() { selectFilter(kAll); }
    void equipTabCallback() { selectFilter(kEquipment); }
    void usedTabCallback() { selectFilter(kUsed); }
    /// Shows the current filter again, from the top.
    void active() override { selectFilter(filter_); }
    void currentTabChanged();
    void refreshGrids() { reloadGridData(filter_); }
    void reloadGridData(TabType filter);

    // After the item actions
    /// False, with a toast, for a piece that the blacksmith is working on.
    bool onSellItem(const ItemPtr& item);
    void onUseItem(BaseItemGrid* cell);
    void onPutonEquip(BaseItemGrid* cell);
    void sellCallback();

    void update(float dt) override;

    TabType getFilter() const { return filter_; }
    BpGroupGrid* getBpGroupGrid() const { return grid_; }
    RectTextButton* getFilterButton(TabType filter) const { return buttons_[filter]; }
    InputLayer* getInputLayer() const { return input_; }

private:
    void selectFilter(TabType filter);
    void selectButton(int filter);
    void recordGridOffsets();

    WeakPtr<BackpackDialog> dialog_;
    RefPtr<BpGroupGrid> grid_;
    RefPtr<RectTextButton> buttons_[3];
    WeakPtr<engine::Node> boards_[3];
    RefPtr<InputLayer> input_;
    TabType filter_ = kAll;
    std::optional<engine::Vec2> offsets_[3];
};

}  // namespace vh
