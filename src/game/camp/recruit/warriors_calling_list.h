#pragma once

#include "game/camp/model/recruiting_manager.h"
#include "game/camp/recruit/held_class.h"
#include "ui/lists/grid_view.h"

namespace vh {

class RecruitDialog;
class WarriorCalling;

/// One recruit queue, as a strip. A tap on an entry cancels one soldier, and a hold goes on
/// cancelling.
class WarriorsCallingList : public engine::Ref, public GridViewDataSource, public GridViewDelegate {
public:
    bool init(RecruitDialog* dialog);

    /// A strip that was scrolled to its far end stays there; any other returns to its start.
    void setData(RecruitingManager::Queue entries);
    const RecruitingManager::Queue& getData() const { return entries_; }
    void update(float dt);

    /// Null for an entry that is out of sight.
    WarriorCalling* ItemAtIndex(int index) const;
    GridView* getListView() const { return view_; }
    engine::Size getCallingRowSize() const { return headSize_; }
    engine::Size getWaitToCallRowSize() const { return waitingSize_; }

private:
    static constexpr int kNoRow = -1;

    int numberOfRowsInGridView() override { return static_cast<int>(entries_.size()); }
    int numberOfColumnsInGridView() override { return 1; }
    engine::Size rowSizeForGridView(GridView*) override { return headSize_; }
    engine::Size rowSizeForGridViewIndex(GridView*, int row) override;
    engine::Node* createCellView(int index, int column) override;
    void updateGridViewCellAtIndex(GridView* grid, GridViewCell* cell, int index) override;

    void gridViewCellTouchDown(GridView*, GridViewCell* cell, const engine::Touch&) override;
    void gridViewCellTouchMoved(GridView*, GridViewCell*, const engine::Touch& touch) override;
    void gridViewCellTouchUp(GridView*, GridViewCell*, const engine::Touch&) override;
    void endTouch();

    WeakPtr<RecruitDialog> dialog_;
    RefPtr<GridView> view_;
    RecruitingManager::Queue entries_;
    engine::Size headSize_;
    engine::Size waitingSize_;

    HeldClass held_;
    int pressedRow_ = kNoRow;
};

}  // namespace vh
