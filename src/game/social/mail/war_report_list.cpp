#include "game/social/mail/war_report_list.h"

#include "game/player/model/war_report_data.h"
#include "game/social/mail/record_list_impl.h"
#include "game/social/mail/report_item.h"

namespace vh {

namespace {

/// A touch whose last step was shorter than this is a tap, not a drag over the list.
constexpr float kTapStep = 10;

}  // namespace

template class RecordList<ReportItem, WarReportList::Reports>;

WarReportList::WarReportList(engine::Size size) : RecordList(size, "reportItem") {}

void WarReportList::onRowTouchUp(ReportItem& row, const engine::Touch& touch) {
    if (touch.getDelta().length() < kTapStep) row.showPopBtns(touch.getLocation());
}

}  // namespace vh
