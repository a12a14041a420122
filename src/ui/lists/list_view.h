#pragma once

#include "ui/lists/touch_table.h"

namespace vh {

class ListView;

/// Holds the view of one row. Its tag is the row's number.
class ListViewCell : public engine::TableViewCell {};

/// Makes and fills the rows of a list; it also answers `numberOfCellsInTableView`.
/// It is held weakly, so the implementer must be a `Trackable`, as every node is.
class ListViewDataSource : public engine::TableViewDataSource {
public:
    engine::Size tableCellSizeForIndex(engine::TableView* table, int row) override = 0;

    virtual engine::Node* createCellView(int row) = 0;
    /// The view may have shown any other row before.
    virtual void updateGridViewCellAtIndex(ListView* list, engine::Node* view, int row) = 0;

    virtual void addCellChildren(engine::TableViewCell* rowCell, ListView* list, int row);
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int row) override;
};

/// Each report names the row's view; `ListView::rowOf` gives its number.
class ListViewDelegate : public engine::TableViewDelegate {
public:
    virtual void listViewCellTouchDown(ListView*, engine::Node*, const engine::Touch&) {}
    /// Also after a drag; see `TouchTable::wasDragged`.
    virtual void listViewCellTouchUp(ListView*, engine::Node*, const engine::Touch&) {}
    virtual void listViewCellTouchMoved(ListView*, engine::Node*, const engine::Touch&) {}
    virtual void rowCellWillRecycle(engine::TableView*, engine::TableViewCell*) {}
};

/// A scrolling table with one view in each row. The rows may differ in size.
class ListView : public TouchTable {
public:
    /// Vertical and top-down. Set the delegate and the direction, then call `reloadData`.
    static ListView* create(WeakPtr<engine::TableViewDataSource> dataSource, engine::Size viewSize);

    /// Null for a row that is out of sight.
    engine::Node* viewAt(int row) const;
    static int rowOf(const engine::Node* view);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    ListViewDelegate* getListDelegate() const;

    WeakPtr<engine::Node> touchedView_;
};

}  // namespace vh
