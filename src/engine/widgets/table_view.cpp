/*
 * Fills a scroll view with rows that have cells only while they are in sight. The data source
 * gives the row count and sizes, from which layOutRows builds rowEdges_; lookups between points
 * and rows search that list. Each didScroll compares the visible stretch with usedCells_, moves
 * cells that left it to freeCells_, and asks the source for those coming in, which it may build
 * from dequeueCell. Row counts or sizes that change need a reload, since the edges are not worked
 * out again while scrolling.
 */
#include "engine/widgets/table_view.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr size_t kMaxFreeCells = 64;

}  // namespace

bool TableView::init(WeakPtr<TableViewDataSource> dataSource, Size viewSize) {
    if (!ScrollView::init(viewSize)) return false;

    setDirection(ScrollDirection::Vertical);
    dataSource_ = std::move(dataSource);
    // Lays out the rows without making cells. As loaded_ stays false, the cells come with onEnter.
    if (dataSource_) layOutRows({});
    return true;
}

TableViewDelegate* TableView::getTableDelegate() const {
    // Null for a delegate that handles just scrolling, so callers test the result.
    return dynamic_cast<TableViewDelegate*>(getDelegate());
}

void TableView::onEnter() {
    if (!loaded_) reloadDataKeepingOffset();
    ScrollView::onEnter();
}

// Rows

void TableView::reloadData() {
    // A glide still running would carry the table away from the start again.
    stopMoving();
    reload({});
}

void TableView::reloadDataKeepingOffset() {
    reload(getDistanceScrolled());
}

Vec2 TableView::getDistanceScrolled() const {
    // Measured from the top left, so that it survives a change of length. With a view of 200 and
    // rows of 500 in all, offset -250 is 50 below the top; if the rows grow to 600, the same 50
    // gives offset -350.
    return getContentOffset() - Vec2(0, minContainerOffset().y);
}

void TableView::reload(Vec2 distanceScrolled) {
    while (!usedCells_.empty()) recycleCell(usedCells_.begin()->first);
    if (!dataSource_) return;

    loaded_ = true;
    layOutRows(distanceScrolled);
    didScroll();
}

void TableView::layOutRows(Vec2 distanceScrolled) {
    // Holds one edge more than there are rows: sizes 40 and 60 give 0, 40, 100. The first entry
    // keeps back() valid for an empty table.
    rowEdges_.assign(1, 0);
    const int count = dataSource_->numberOfCellsInTableView(this);
    for (int index = 0; index < count; ++index) {
        const Size size = dataSource_->tableCellSizeForIndex(this, index);
        rowEdges_.push_back(rowEdges_.back() + (isHorizontal() ? size.width : size.height));
    }

    const Size view = getViewSize();
    const float length = rowEdges_.back();
    // Has to come before the position, because minContainerOffset reads the new length.
    setContentSize(isHorizontal() ? Size(length, view.height) : Size(view.width, length));
    // Sets the position directly, without didScroll; reload calls that itself once the rows are in
    // place.
    getContainer()->setPosition(clampOffset(Vec2(0, minContainerOffset().y) + distanceScrolled));
}

float TableView::distanceAlongRows(Vec2 point) const {
    if (isHorizontal()) return point.x;
    // Top-down rows count from the container's top edge, while y grows upwards from its bottom.
    return fillOrder_ == FillOrder::TopDown ? rowEdges_.back() - point.y : point.y;
}

int TableView::indexFromOffset(Vec2 point) const {
    // Finds the first edge beyond the point. With edges 0, 40, 100, distance 40 finds 100 and
    // gives row 1; distances -5 and 100 lie outside the rows.
    const auto end = std::ranges::upper_bound(rowEdges_, distanceAlongRows(point));
    if (end == rowEdges_.begin() || end == rowEdges_.end()) return TableViewCell::kNoIndex;

    return static_cast<int>(end - rowEdges_.begin()) - 1;
}

Vec2 TableView::offsetFromIndex(int index) const {
    if (index < 0 || index >= getRowCount()) return {};
    if (isHorizontal()) return {rowEdges_[index], 0};

    const bool topDown = fillOrder_ == FillOrder::TopDown;
    // Gives the row's lower edge: with edges 0, 40, 100, row 0 starts at 60 from the top down and
    // at 0 from the bottom up.
    return {0, topDown ? rowEdges_.back() - rowEdges_[index + 1] : rowEdges_[index]};
}

// Cells

void TableView::didScroll() {
    if (dataSource_) showRowsInSight();
    ScrollView::didScroll();
}

void TableView::showRowsInSight() {
    const Rect sight =
        getContainer()->getNodeToParentTransform().inverted().apply(Rect({}, getViewSize()));
    // Top-down rows reverse the order of the two corners, so they are sorted here.
    const auto [near, far] = std::minmax(
        {distanceAlongRows(sight.origin), distanceAlongRows({sight.maxX(), sight.maxY()})});

    const auto edges = rowEdges_.begin();
    const auto first = static_cast<int>(std::ranges::upper_bound(rowEdges_, near) - edges) - 1;
    // A row that merely touches the sight is left out: with edges 0, 40, 100 and a sight from 40
    // to 100, first is 1 and end is 2. A sight that reaches past the rows can give -1 or 3, hence
    // the limits in the loop below.
    const auto end = static_cast<int>(std::ranges::lower_bound(rowEdges_, far) - edges);

    // Recycling comes first, so that the rows coming in find cells to reuse.
    for (const TableViewCell* cell : getUsedCells()) {
        // The loop runs over a copy of the list, because recycleCell takes entries out of
        // usedCells_.
        if (cell->index_ < first || cell->index_ >= end) recycleCell(cell->index_);
    }
    for (int index = std::max(first, 0); index < std::min(end, getRowCount()); ++index) {
        if (!usedCells_.contains(index)) addCell(index);
    }
}

void TableView::updateCellAtIndex(int index) {
    if (!usedCells_.contains(index)) return;

    recycleCell(index);
    addCell(index);
}

void TableView::addCell(int index) {
    TableViewCell* cell = dataSource_ ? dataSource_->tableCellAtIndex(this, index) : nullptr;
    // The row stays empty, and the source is asked again at the next scroll.
    if (!cell) return;

    cell->index_ = index;
    cell->setAnchorPoint({0, 0});
    cell->setPosition(offsetFromIndex(index));
    usedCells_[index] = cell;
    getContainer()->addChild(cell);
}

void TableView::recycleCell(int index) {
    const auto used = usedCells_.extract(index);
    if (!used) return;

    TableViewCell* cell = used.mapped();
    // Ends the highlight first, or it would go along with the cell to another row.
    if (touchedCell_ == cell) releaseTouchedCell();
    // Told while index_ still names the row that the cell is leaving.
    if (auto* delegate = getTableDelegate()) delegate->tableCellWillRecycle(this, cell);

    cell->index_ = TableViewCell::kNoIndex;
    cell->removeFromParent();
    freeCells_.emplace_back(cell);

    // A data source that never dequeues must not pile up every cell that it ever made.
    if (freeCells_.size() > kMaxFreeCells) freeCells_.pop_front();
}

TableViewCell* TableView::dequeueCell() {
    if (freeCells_.empty()) return nullptr;

    TableViewCell* cell = freeCells_.front();
    // Taken before the pop, which drops the list's reference, so that the cell lasts until the
    // caller adds it somewhere.
    ReleasePool::hold(cell);
    freeCells_.pop_front();
    return cell;
}

TableViewCell* TableView::cellAtIndex(int index) const {
    const auto found = usedCells_.find(index);
    return found == usedCells_.end() ? nullptr : found->second.get();
}

std::vector<TableViewCell*> TableView::getUsedCells() const {
    std::vector<TableViewCell*> cells;
    cells.reserve(usedCells_.size());
    for (const auto& [index, cell] : usedCells_) cells.push_back(cell);
    return cells;
}

// Touches

TableViewCell* TableView::cellAtWorldPoint(Vec2 world) const {
    return cellAtIndex(indexFromOffset(getContainer()->convertToNodeSpace(world)));
}

bool TableView::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;

    TableViewCell* cell = cellAtWorldPoint(touch.getLocation());
    // The same touch handed in twice finds the same cell and does not highlight it again.
    if (touchedCell_ != cell) {
        releaseTouchedCell();
        setTouchedCell(cell);
        highlightTouchedCell();
    }
    return true;
}

void TableView::onTouchMoved(const Touch& touch) {
    ScrollView::onTouchMoved(touch);
    // Once the finger has dragged, no cell is left for onTouchEnded to report as touched.
    if (isTouchMoved()) releaseTouchedCell();
}

void TableView::onTouchEnded(const Touch& touch) {
    // The base class forgets the touch below, so a second delivery stops here and the delegate
    // hears of one tap.
    if (!isTracking(touch)) return;

    // The callbacks may remove the table or recycle the cell, and both are still used further
    // down.
    const RefPtr<TableView> keepAlive(this);
    const RefPtr<TableViewCell> cell = getTouchedCell();
    releaseTouchedCell();
    ScrollView::onTouchEnded(touch);

    auto* delegate = getTableDelegate();
    if (cell && delegate && isVisibleInTree() && containsWorldPoint(touch.getLocation())) {
        delegate->tableCellTouched(this, cell);
    }
}

void TableView::onTouchCancelled(const Touch& touch) {
    // Asked before the base class, which forgets the touch.
    if (isTracking(touch)) releaseTouchedCell();
    ScrollView::onTouchCancelled(touch);
}

void TableView::highlightTouchedCell() {
    auto* delegate = getTableDelegate();
    if (touchedCell_ && delegate) delegate->tableCellHighlight(this, touchedCell_.get());
}

void TableView::releaseTouchedCell() {
    // Cleared before the delegate is called, so that a call back into the table does not release
    // the cell twice.
    TableViewCell* cell = std::exchange(touchedCell_, nullptr).get();
    auto* delegate = getTableDelegate();
    if (cell && delegate) delegate->tableCellUnhighlight(this, cell);
}

}  // namespace engine
