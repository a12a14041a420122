#pragma once

#include "game/heroes/backpack/base_group_grid.h"
#include "game/heroes/backpack/base_item_grid.h"

namespace vh {

class HeroEquipDialog;
class ItemEquip;

/// A cell of the equipment dialog's grid; an empty one shows the sign of an empty board.
class HeroEquipItem : public BaseItemGrid {
public:
    static HeroEquipItem* create() { return engine::create<HeroEquipItem>(); }
    bool init();

    void setEmptyState() override;
    void setNoEmptyState() override;

private:
    RefPtr<engine::Sprite> emptySign_;
};

/// The pieces of one tab of the equipment dialog. A tapped cell offers its actions and previews
/// the change it would make; one held a moment can be dragged onto the hero.
class HeroEquipGroupGrid : public BaseGroupGrid {
public:
    /// A drag arms when a cell has been held this long.
    static constexpr float kHoldSeconds = 0.15f;

    static HeroEquipGroupGrid* create(engine::Size size, HeroEquipDialog* owner,
                                      const ItemList& items, int rows, int columns);
    bool init(engine::Size size, HeroEquipDialog* owner, const ItemList& items, int rows,
              int columns);

    void showEquipPreView(const ItemPtr& item);
    bool getIsMoving() const { return moving_; }
    void setIsMoving(bool moving) { moving_ = moving; }
    bool isDragArmed() const { return dragArmed_; }

    engine::Node* createCellView(int index, int column) override;
    void updateGridViewCellAtIndex(GridView* grid, GridViewCell* cell, int index) override;
    void setActiveUI(BaseItemGrid* cell) override;
    using BaseGroupGrid::setActiveUI;
    void gridViewCellTouchDown(GridView* grid, GridViewCell* cell,
                               const engine::Touch& touch) override;
    void gridViewCellTouchMoved(GridView* grid, GridViewCell* cell,
                                const engine::Touch& touch) override;
    void gridViewCellTouchUp(GridView* grid, GridViewCell* cell,
                             const engine::Touch& touch) override;

    void update(float dt);

private:
    HeroEquipDialog* dialog() const;
    void endHold();

    float holdTimer_ = 0;
    bool holding_ = false;
    bool dragArmed_ = false;
    bool moving_ = false;
    float cellScale_ = 1;
};

}  // namespace vh
