#pragma once

#include <deque>
#include <memory>

#include "game/social/mail/record_list.h"

namespace vh {

class ReportItem;
class WarReportData;

/// A tab of battle reports, one row for each. A tap on a row opens what can be done with the
/// opponent.
class WarReportList : public RecordList<ReportItem, std::deque<std::shared_ptr<WarReportData>>> {
public:
    using Reports = std::deque<std::shared_ptr<WarReportData>>;

    explicit WarReportList(engine::Size size);

protected:
    void onRowTouchUp(ReportItem& row, const engine::Touch& touch) override;
};

extern template class RecordList<ReportItem, WarReportList::Reports>;

}  // namespace vh
