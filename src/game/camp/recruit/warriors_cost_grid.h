#pragma once

#include <vector>

#include "game/camp/recruit/held_class.h"
#include "ui/lists/grid_view.h"

namespace vh {

class RecruitDialog;
class WarriorCost;

/// A card for each family that the army fields. A tap recruits one soldier, and a hold goes on
/// recruiting. A grid that sells other soldiers derives from it and calls `attach`.
class WarriorsCostGrid : public engine::Ref, public GridViewDataSource, public GridViewDelegate {
public:
    enum class ActionState { Pressing = 0, Idle = 1 };

    bool init(RecruitDialog* dialog);

    virtual void update(float dt);
    /// `Idle` ends the running press.
    void setActionState(ActionState state);

    /// Null for a card that is out of sight.
    WarriorCost* ItemAtIndex(int index) const;
    GridView* getListView() const { return view_; }
    InputLayer* getInputLayer() const { return inputLayer_; }
    /// Whether the present touch has scrolled.
    bool getIsMoving() const { return moved_; }
    virtual bool isPricedInZeus() const { return false; }

protected:
    /// Fills the frame with the grid, which gets its touches from the owner.
    void attach(MyWidgetLayer& owner, engine::Node* frame);

    int numberOfRowsInGridView() override { return 3; }
    int numberOfColumnsInGridView() override { return 5; }
    engine::Size rowSizeForGridView(GridView*) override { return rowSize_; }
    engine::Node* createCellView(int index, int column) override;
    void updateGridViewCellAtIndex(GridView* grid, GridViewCell* cell, int index) override;

    void gridViewCellTouchDown(GridView*, GridViewCell* cell, const engine::Touch& touch) override;
    void gridViewCellTouchMoved(GridView*, GridViewCell*, const engine::Touch& touch) override;
    void gridViewCellTouchUp(GridView*, GridViewCell* cell, const engine::Touch& touch) override;

    bool moved_ = false;

private:
    void press(WarriorCost& card);
    void endTouch();

    WeakPtr<RecruitDialog> dialog_;
    RefPtr<GridView> view_;
    RefPtr<InputLayer> inputLayer_;
    engine::Size rowSize_;

    HeldClass held_;
    WeakPtr<WarriorCost> touchedCard_;
};

}  // namespace vh
