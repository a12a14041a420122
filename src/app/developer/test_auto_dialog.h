#pragma once

#include <memory>
#include <vector>

#include "ui/builder/auto_base_dialog.h"
#include "ui/builder/auto_ui_base_node.h"
#include "ui/lists/list_view.h"

namespace vh {

class HeroDetailData;
class InputLayer;

/// A cell of the test list.
class TestAutoListItem : public AutoUiBaseNode {
public:
    static TestAutoListItem* create() { return engine::create<TestAutoListItem>(); }
    bool init() { return initWithDocument("wg_test_listItem"); }
};

/// A cell for a scroll view of the same kind.
class TestAutoScrollItem : public AutoUiBaseNode {
public:
    bool init() { return initWithDocument("wg_test_scrollitem"); }
};

/// Twenty test cells, whatever records it is given, and the cells' own touches.
class AutoList : public Trackable, public ListViewDataSource, public ListViewDelegate {
public:
    static constexpr int kCells = 20;

    explicit AutoList(engine::Size size);

    int numberOfCellsInTableView(engine::TableView*) override { return kCells; }
    engine::Size tableCellSizeForIndex(engine::TableView*, int) override { return cellSize_; }
    engine::Node* createCellView(int) override { return TestAutoListItem::create(); }
    void updateGridViewCellAtIndex(ListView*, engine::Node*, int) override {}

    void listViewCellTouchDown(ListView*, engine::Node* cell, const engine::Touch& touch) override;
    void listViewCellTouchMoved(ListView*, engine::Node* cell, const engine::Touch& touch) override;
    void listViewCellTouchUp(ListView*, engine::Node* cell, const engine::Touch& touch) override;

    /// Kept, not shown.
    void setData(std::vector<std::shared_ptr<HeroDetailData>> records);

    ListView* getListView() const { return listView_; }
    InputLayer* getInputLayer() const { return inputLayer_; }

private:
    engine::Size cellSize_;
    std::vector<std::shared_ptr<HeroDetailData>> records_;
    RefPtr<ListView> listView_;
    RefPtr<InputLayer> inputLayer_;
};

/// A dialog with the test list, for trying list cells made from builder documents.
class TestAutoDialog : public AutoBaseDialog {
public:
    bool init();

    AutoList* getList() const { return list_.get(); }

private:
    WidgetLayout* createRootWidget() override { return loadDocument("dg_test_dialog"); }

    std::unique_ptr<AutoList> list_;
};

}  // namespace vh
