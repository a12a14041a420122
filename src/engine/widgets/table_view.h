#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/widgets/scroll_view.h"

namespace engine {

class TableView;

/// One row of a table. Cells that leave the view are kept, to be filled again for another row.
class TableViewCell : public Node {
public:
    static constexpr int kNoIndex = -1;

    /// The row that the cell shows now.
    int getIndex() const { return index_; }

private:
    friend class TableView;

    int index_ = kNoIndex;
};

/// Held weakly, so the implementer must be a `Trackable`, as every node is.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfCellsInTableView(TableView* table) = 0;

    /// Refills `table->dequeueCell()`, or makes a new cell when there is none.
    virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;

    /// Override the first for rows of one size, the second for rows that differ.
    virtual Size cellSizeForTable(TableView*) { return {}; }
    virtual Size tableCellSizeForIndex(TableView* table, int) { return cellSizeForTable(table); }
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    /// A tap: the finger lifted without having scrolled.
    virtual void tableCellTouched(TableView*, TableViewCell*) {}
    virtual void tableCellHighlight(TableView*, TableViewCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
    virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}
};

/// Where row 0 of a vertical table is.
enum class FillOrder { TopDown = 0, BottomUp = 1 };

/// A vertical or horizontal list in which only the rows in sight have cells. Without a data source
/// it is a plain scroll view.
class TableView : public ScrollView {
public:
    /// Vertical and top-down. No cell is asked for before the first reload, scroll or entry.
    bool init(WeakPtr<TableViewDataSource> dataSource, Size viewSize);

    TableViewDataSource* getDataSource() const { return dataSource_.get(); }
    void setDataSource(WeakPtr<TableViewDataSource> source) { dataSource_ = std::move(source); }

    /// The delegate given to `setDelegate`, if it is a table's.
    TableViewDelegate* getTableDelegate() const;

    /// Like a new direction, it shows at the next reload.
    FillOrder getVerticalFillOrder() const { return fillOrder_; }
    void setVerticalFillOrder(FillOrder order) { fillOrder_ = order; }

    /// Recycles every cell, measures the rows, goes back to the top (or left) and fills the rows in
    /// sight, all before it returns.
    void reloadData();

    /// The same, but the view stays as far from its top (or left) as it was, if the content allows.
    void reloadDataKeepingOffset();

    /// Fills one row afresh, if it is in sight.
    void updateCellAtIndex(int index);

    /// A recycled cell, or null.
    TableViewCell* dequeueCell();

    /// Null for a row that is out of sight.
    TableViewCell* cellAtIndex(int index) const;

    /// The cells in sight, by row.
    std::vector<TableViewCell*> getUsedCells() const;

    /// The row at a point of the container, or `TableViewCell::kNoIndex`.
    int indexFromOffset(Vec2 point) const;

    /// The bottom left corner of a row in the container.
    Vec2 offsetFromIndex(int index) const;

    /// The cell that the finger came down on, until it scrolls or lifts.
    TableViewCell* getTouchedCell() const { return touchedCell_.get(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onEnter() override;

protected:
    void didScroll() override;

    // For subclasses that take over the start of a touch.
    TableViewCell* cellAtWorldPoint(Vec2 world) const;
    void setTouchedCell(TableViewCell* cell) { touchedCell_ = cell; }
    void highlightTouchedCell();

    /// Unhighlights the touched cell and forgets it.
    void releaseTouchedCell();

private:
    bool isHorizontal() const { return getDirection() == ScrollDirection::Horizontal; }
    int getRowCount() const { return static_cast<int>(rowEdges_.size()) - 1; }
    float distanceAlongRows(Vec2 point) const;

    Vec2 getDistanceScrolled() const;
    void reload(Vec2 distanceScrolled);
    void layOutRows(Vec2 distanceScrolled);
    void showRowsInSight();
    void addCell(int index);
    void recycleCell(int index);

    WeakPtr<TableViewDataSource> dataSource_;
    FillOrder fillOrder_ = FillOrder::TopDown;

    std::vector<float> rowEdges_{0};  // Where each row starts, and where the last one ends.
    bool loaded_ = false;

    std::map<int, RefPtr<TableViewCell>> usedCells_;
    std::deque<RefPtr<TableViewCell>> freeCells_;
    WeakPtr<TableViewCell> touchedCell_;
};

}  // namespace engine
