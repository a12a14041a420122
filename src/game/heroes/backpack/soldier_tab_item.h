#pragma once

#include <vector>

#include "config/unit_records.h"
#include "game/camp/recruit/warriors_cost_grid.h"
#include "ui/dialogs/box_result.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class BackpackDialog;
class ClassType;
class SoldierTabItem;
struct NumsInfo;

/// Up to ten classes that the player cannot recruit yet, sold for zeus. A tap asks how many.
class SoldiersCostGrid : public WarriorsCostGrid {
public:
    static SoldiersCostGrid* create(SoldierTabItem* tab) {
        return engine::create<SoldiersCostGrid>(tab);
    }
    bool init(SoldierTabItem* tab);

    /// The classes on sale, with their zeus prices.
    const std::vector<UnitRecruitConfig>& getUnitList() const { return units_; }
    bool isPricedInZeus() const override { return true; }
    void update(float dt) override;

    static constexpr int kMostOffered = 10;

protected:
    int numberOfRowsInGridView() override { return 2; }
    int numberOfColumnsInGridView() override { return 5; }
    engine::Node* createCellView(int index, int column) override;
    void updateGridViewCellAtIndex(GridView* grid, GridViewCell* cell, int index) override;

    void gridViewCellTouchDown(GridView*, GridViewCell* cell, const engine::Touch& touch) override;
    void gridViewCellTouchUp(GridView*, GridViewCell* cell, const engine::Touch& touch) override;

private:
    WeakPtr<SoldierTabItem> tab_;
    // Copies, since the price in zeus is this page's and not the recruit table's.
    std::vector<UnitRecruitConfig> units_;
    bool onButton_ = false;
};

/// The backpack's page of senior soldiers for sale. Its tab is hidden: others open it by place.
class SoldierTabItem : public MyWidgetLayer {
public:
    static SoldierTabItem* create(BackpackDialog* dialog) {
        return engine::create<SoldierTabItem>(dialog);
    }
    bool init(BackpackDialog* dialog);

    void active() override {}
    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;

    /// Asks how many soldiers of the class to buy.
    void buySoldier(const ClassType* type);
    /// Pays and sends for them.
    void postQuest(const ClassType* type, int count);

    SoldiersCostGrid* getSoldiersCostGrid() const { return grid_; }
    InputLayer* getInputLayer() const { return input_; }

private:
    void confirmBuySoldiersCallback(BoxResult result, const ClassType* type);
    int priceOf(const ClassType* type) const;

    WeakPtr<BackpackDialog> dialog_;
    RefPtr<SoldiersCostGrid> grid_;
    RefPtr<InputLayer> input_;
    std::shared_ptr<NumsInfo> nums_;
};

}  // namespace vh
