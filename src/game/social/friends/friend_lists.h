#pragma once

#include "ui/lists/grid_view.h"

namespace vh {

class InputLayer;

/// A scrolling column of the friends' tab over one of the friends model's lists. The three pages
/// differ in their rows and in what a tap on a row does.
class FriendListBase : public Trackable, public GridViewDelegate, public GridViewDataSource {
public:
    FriendListBase();
    ~FriendListBase() override;

    /// Fills every row again from the model, from the top or where the list stands.
    void fresh(bool keepOffset = false);

    GridView* getListView() const { return view_; }
    InputLayer* getInputLayer() const { return inputLayer_; }

    int numberOfColumnsInGridView() override { return 1; }
    engine::Size rowSizeForGridView(GridView*) override { return rowSize_; }
    void updateGridViewCellAtIndex(GridView* grid, GridViewCell* cell, int index) override;

    void gridViewCellTouchDown(GridView*, GridViewCell* cell, const engine::Touch& touch) override;
    void gridViewCellTouchMoved(GridView*, GridViewCell* cell, const engine::Touch& touch) override;
    void gridViewCellTouchUp(GridView*, GridViewCell* cell, const engine::Touch& touch) override;

protected:
    /// Makes the view, which counts the rows at once: from the constructor of a page's list.
    void build(engine::Size size);

    /// Fills the row of a cell with entry `index`, which lies in the list.
    virtual void fillRow(engine::Node& row, int index) = 0;
    /// The end of a touch on a row; `moved` if it dragged the list.
    virtual void touchUp(engine::Node& row, const engine::Touch& touch, bool moved) = 0;

private:
    engine::Size rowSize_;
    RefPtr<GridView> view_;
    RefPtr<InputLayer> inputLayer_;
    bool moved_ = false;
};

/// The friends; a tap on a row offers what can be done with that friend.
class FriendManageList : public FriendListBase {
public:
    explicit FriendManageList(engine::Size size) { build(size); }

    int numberOfRowsInGridView() override;
    engine::Node* createCellView(int index, int column) override;

private:
    void fillRow(engine::Node& row, int index) override;
    void touchUp(engine::Node& row, const engine::Touch& touch, bool moved) override;
};

/// Today's gifts.
class FriendContactList : public FriendListBase {
public:
    explicit FriendContactList(engine::Size size) { build(size); }

    int numberOfRowsInGridView() override;
    engine::Node* createCellView(int index, int column) override;

private:
    void fillRow(engine::Node& row, int index) override;
    void touchUp(engine::Node& row, const engine::Touch& touch, bool moved) override;
};

/// The players that the last search found.
class FriendSearchList : public FriendListBase {
public:
    explicit FriendSearchList(engine::Size size) { build(size); }

    int numberOfRowsInGridView() override;
    engine::Node* createCellView(int index, int column) override;

private:
    void fillRow(engine::Node& row, int index) override;
    void touchUp(engine::Node& row, const engine::Touch& touch, bool moved) override;
};

}  // namespace vh
