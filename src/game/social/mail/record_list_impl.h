/*
 * Holds the bodies of the record list's members, for the source file that instantiates a list. The
 * grid asks the list for empty rows and then has them filled by index from the copied records.
 * Touches on a cell are passed straight to its row, and the hook for derived lists runs after the
 * row has handled the end.
 */
#pragma once

#include "game/social/mail/record_list.h"
#include "ui/layout/touch_groups.h"
#include "ui/layout/widget_json_storage.h"

namespace vh {

template <class Row, class Records>
RecordList<Row, Records>::RecordList(engine::Size size, std::string_view rowLayout) {
    // Rows stand a little apart.
    constexpr float kRowSpacing = 1.1f;
    const engine::Size row = WidgetJsonStorage::shareLayoutStorage()->getWidgetSize(rowLayout);
    // A row takes the list's full width and a tenth more than its layout's height: a layout 100
    // high gives rows 110 apart.
    rowSize_ = {size.width, row.height * kRowSpacing};

    view_ = GridView::create(this, size);
    view_->setDelegate(this);
    view_->setVerticalFillOrder(engine::FillOrder::TopDown);
    view_->setCascadeOpacityEnabled(true);
    inputLayer_ = InputLayer::create(view_);
}

template <class Row, class Records>
void RecordList<Row, Records>::setData(Records records) {
    records_ = std::move(records);
    // The grid reads its row count from records_, so the new records have to be in place before
    // the reload.
    view_->reloadData();
}

template <class Row, class Records>
engine::Node* RecordList<Row, Records>::createCellView(int, int) {
    return Row::create();
}

template <class Row, class Records>
void RecordList<Row, Records>::updateGridViewCellAtIndex(GridView*, GridViewCell* cell, int index) {
    Row* row = rowIn(cell);
    if (!row) return;

    const bool shown = index >= 0 && index < std::ssize(records_);
    // An index outside the records empties the row and hides it. The null also means that a record
    // type has to be a pointer that can be made from nullptr.
    row->setData(shown ? records_[index] : nullptr);
    row->setVisible(shown);
}

template <class Row, class Records>
void RecordList<Row, Records>::gridViewCellTouchDown(GridView*, GridViewCell* cell,
                                                     const engine::Touch& touch) {
    if (Row* row = rowIn(cell)) row->onTouchBegan(touch);
}

template <class Row, class Records>
void RecordList<Row, Records>::gridViewCellTouchMoved(GridView*, GridViewCell* cell,
                                                      const engine::Touch& touch) {
    if (Row* row = rowIn(cell)) row->onTouchMoved(touch);
}

template <class Row, class Records>
void RecordList<Row, Records>::gridViewCellTouchUp(GridView*, GridViewCell* cell,
                                                   const engine::Touch& touch) {
    Row* row = rowIn(cell);
    if (!row) return;

    row->onTouchEnded(touch);
    onRowTouchUp(*row, touch);
}

}  // namespace vh
