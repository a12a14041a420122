#pragma once

#include <string>
#include <vector>

#include "ui/layout/my_widget_layer.h"
#include "ui/lists/list_view.h"

namespace vh {

/// One attribute of an item being raised: its name, and its value now, after the step and at the
/// top.
struct LegendUpdateData {
    std::string name;
    std::string now;
    std::string next;
    std::string top;
};

/// One row of the list: the name, the value now, an arrow and the value after the step, with the
/// value at the top in brackets.
class LegendUpdateItem : public MyWidgetLayer {
public:
    static LegendUpdateItem* create() { return engine::create<LegendUpdateItem>(); }
    bool init();
    void setData(const LegendUpdateData& row);

private:
    RefPtr<engine::TtfLabel> name_;
    RefPtr<MyNumber> now_;
    RefPtr<MyNumber> next_;
    RefPtr<MyNumber> top_;
};

/// The attributes that an upgrade changes, one row each.
class LegendUpdateList : public engine::Ref, public ListViewDataSource, public ListViewDelegate {
public:
    static LegendUpdateList* create(engine::Size size) {
        return engine::create<LegendUpdateList>(size);
    }
    bool init(engine::Size size);

    void setData(std::vector<LegendUpdateData> rows);
    const std::vector<LegendUpdateData>& getData() const { return rows_; }
    ListView* getListView() const { return view_; }

    int numberOfCellsInTableView(engine::TableView*) override { return std::ssize(rows_); }
    engine::Size tableCellSizeForIndex(engine::TableView*, int) override { return rowSize_; }
    engine::Node* createCellView(int row) override;
    void updateGridViewCellAtIndex(ListView* list, engine::Node* view, int row) override;

private:
    std::vector<LegendUpdateData> rows_;
    engine::Size rowSize_;
    RefPtr<ListView> view_;
};

}  // namespace vh
