#include "game/social/mail/war_report_list.h"

#include "game/player/model/war_report_data.h"
#include "game/social/mail/report_item.h"
#include "ui/layout/touch_groups.h"
#include "ui/layout/widget_json_storage.h"

namespace vh {

using namespace engine;

namespace {

/// Rows stand a little apart.
constexpr float kRowSpacing = 1.1f;
/// A touch whose last step was shorter than this is a tap, not a drag over the list.
constexpr float kTapStep = 10;

ReportItem* rowIn(GridViewCell* cell) {
    return cell ? cell->getView<ReportItem>() : nullptr;
}

}  // namespace

WarReportList::WarReportList(Size size) {
    const Size row = WidgetJsonStorage::shareLayoutStorage()->getWidgetSize("reportItem");
    rowSize_ = {size.width, row.height * kRowSpacing};

    view_ = GridView::create(this, size);
    view_->setDelegate(this);
    view_->setVerticalFillOrder(FillOrder::TopDown);
    view_->setCascadeOpacityEnabled(true);
    inputLayer_ = InputLayer::create(view_);
}

void WarReportList::setData(Reports reports) {
    reports_ = std::move(reports);
    view_->reloadData();
}

Node* WarReportList::createCellView(int, int) {
    return ReportItem::create();
}

void WarReportList::updateGridViewCellAtIndex(GridView*, GridViewCell* cell, int index) {
    ReportItem* row = rowIn(cell);
    if (!row) return;

    const bool shown = index >= 0 && index < std::ssize(reports_);
    row->setData(shown ? reports_[index] : nullptr);
    row->setVisible(shown);
}

void WarReportList::gridViewCellTouchDown(GridView*, GridViewCell* cell, const Touch& touch) {
    if (ReportItem* row = rowIn(cell)) row->onTouchBegan(touch);
}

void WarReportList::gridViewCellTouchMoved(GridView*, GridViewCell* cell, const Touch& touch) {
    if (ReportItem* row = rowIn(cell)) row->onTouchMoved(touch);
}

void WarReportList::gridViewCellTouchUp(GridView*, GridViewCell* cell, const Touch& touch) {
    ReportItem* row = rowIn(cell);
    if (!row) return;

    row->onTouchEnded(touch);
    if (touch.getDelta().length() < kTapStep) row->showPopBtns(touch.getLocation());
}

}  // namespace vh
