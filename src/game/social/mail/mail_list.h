#pragma once

#include <memory>
#include <vector>

#include "ui/lists/grid_view.h"

namespace vh {

class InputLayer;
class MailData;

/// The mailbox's announcements: one row for each mail, of a list that the mailbox owns.
class MailList : public Trackable, public GridViewDataSource, public GridViewDelegate {
public:
    using Mails = std::vector<std::shared_ptr<MailData>>;

    explicit MailList(engine::Size size);

    /// Keeps a copy of the list and shows it from the top.
    void setData(Mails mails);
    const Mails& getData() const { return mails_; }

    GridView* getListView() const { return view_; }
    InputLayer* getInputLayer() const { return inputLayer_; }

    int numberOfRowsInGridView() override { return static_cast<int>(mails_.size()); }
    int numberOfColumnsInGridView() override { return 1; }
    engine::Size rowSizeForGridView(GridView*) override { return rowSize_; }
    engine::Node* createCellView(int index, int column) override;
    void updateGridViewCellAtIndex(GridView* grid, GridViewCell* cell, int index) override;

    void gridViewCellTouchDown(GridView*, GridViewCell* cell, const engine::Touch& touch) override;
    void gridViewCellTouchMoved(GridView*, GridViewCell* cell, const engine::Touch& touch) override;
    void gridViewCellTouchUp(GridView*, GridViewCell* cell, const engine::Touch& touch) override;

private:
    Mails mails_;
    engine::Size rowSize_;
    RefPtr<GridView> view_;
    RefPtr<InputLayer> inputLayer_;
};

}  // namespace vh
