/*
 * Sends touches to the scrolling grids, lists and labels and checks what they report, how far they
 * scroll and how few views they need. Shelf shows an ItemGrid of Cards inside a dialog, filling a
 * card whenever it is given an index. GridOwner and ListOwner are data source and delegate at once
 * for the lower-level tables, and note their reports in the shared base Recorder, from which a
 * test takes them after each gesture.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "support/screen_test.h"
#include "ui/dialogs/close_button_dialog.h"
#include "ui/lists/grid_labels.h"
#include "ui/lists/item_grid.h"
#include "ui/lists/list_view.h"
#include "ui/lists/scroll_label.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"

namespace vh::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// One cell of the shelf. It knows no index, because the grid reuses a few cards for all its items;
// Shelf::fill gives it the text and the callback of the item it shows at the moment.
class Card : public MyWidgetLayer {
public:
    bool init() {
        MyWidgetLayer::init();
        setContentSize({150, 130});
        UIHelper::setUIBoardMiddle(this);

        name = MyLabel::create("", 24);
        name->setPosition(75, 100);
        addChild(name);

        buy = RectTextButton::create("Buy");
        buy->setPosition(75, 42);
        addButtonToSelf(buy);
        return true;
    }

    MyLabel* name = nullptr;
    RectTextButton* buy = nullptr;
};

class Shelf : public CloseButtonDialog {
public:
    bool init(int count) {
        if (!CloseButtonDialog::init()) return false;

        addLabel("title", "Shelf", 40);
        // With four columns, the 3999 items of the test make 1000 rows, and the last row, 999,
        // holds just 3996 to 3998.
        grid = ItemGrid<Card>::addTo(*this, "content", {this, &Shelf::fill}, {.columns = 4});
        grid->onTap({this, [this](int index) { tapped.push_back(index); }});
        grid->setCount(count);
        return true;
    }

    ItemGrid<Card>* grid = nullptr;
    std::vector<int> tapped;
    std::vector<int> bought;

private:
    WidgetLayout* createRootWidget() override { return loadLayout("server_message_dialog"); }

    // Must overwrite everything that depends on the index. A reused card that kept its old
    // callback would report the item it showed before.
    void fill(Card& card, int index) {
        card.name->setString("Item " + std::to_string(index));
        card.buy->setCallback({this, [this, index] { bought.push_back(index); }});
    }
};

Vec2 centreOf(const Node* node) {
    return node->getWorldBoundingBox().center();
}

SCREEN_TEST(Lists, AThousandRowsScrollOnAFewViews) {
    game.showEmptyScene();
    Shelf* shelf = openDialog<Shelf>(3999);
    game.tapText("Item 1");
    game.tap(shelf->grid->viewAt(2)->buy);
    EXPECT_THAT(shelf->tapped, ElementsAre(1));
    EXPECT_THAT(shelf->bought, ElementsAre(2));

    // A drag that starts on a button is neither a press nor a tap.
    const Vec2 start = centreOf(shelf->grid->viewAt(5)->buy);
    // Four drags of 200 carry the first row out of the window, after which item 0 has no view any
    // more.
    for (int i = 0; i < 4; ++i) game.drag(start, start + Vec2(0, 200));
    game.wait(2);
    EXPECT_EQ(shelf->grid->viewAt(0), nullptr);
    // Sixteen cards are four rows of four, whatever the number of items.
    EXPECT_LE(game.findAll<Card>().size(), 16u);
    EXPECT_EQ(shelf->tapped.size() + shelf->bought.size(), 2u);

    // Counted before the jump to the last row: the far rows have to be shown with the nodes that
    // exist already.
    const int nodes = Node::getLiveCount();
    shelf->grid->scrollToRow(999);
    game.runFrames(2);
    EXPECT_LE(Node::getLiveCount(), nodes);
    game.screenshot("ui/grid");

    // The last row is one short.
    game.tap(centreOf(shelf->grid->viewAt(3999)));
    game.tap(shelf->grid->viewAt(3998)->buy);
    // Item 3999 is one past the end. Its place in the row still has a view to aim at, but the tap
    // there must not be reported.
    EXPECT_THAT(shelf->tapped, ElementsAre(1));
    EXPECT_THAT(shelf->bought, ElementsAre(2, 3998));
}

/// Owns a grid or a list of ten rows, 300 x 50 each, and notes what it is told.
class Recorder : public MyWidgetLayer {
public:
    // The table is added both as a child and as an input, so one touch can reach it directly and
    // through its owner. The tests set the delegate before this call, and reloadData then builds
    // the rows.
    void adopt(TouchTable* table) {
        addChild(table);
        addInput(table);
        table->reloadData();
    }

    // Hands the reports over and leaves the list empty, so that a check sees just what happened
    // since the last one.
    std::vector<std::string> takeReports() { return std::exchange(reports_, {}); }

protected:
    static Node* createBlank(Size size) {
        auto* view = create<Node>();
        view->setContentSize(size);
        return view;
    }

    void note(const std::string& what, int index) {
        reports_.push_back(what + std::to_string(index));
    }

private:
    std::vector<std::string> reports_;
};

// Ten rows of three cells. A cell is 80 wide in a column of 300 / 3 = 100, which leaves gaps
// between the cells that belong to the row alone.
class GridOwner : public Recorder, public GridViewDelegate, public GridViewDataSource {
    int numberOfRowsInGridView() override { return 10; }
    int numberOfColumnsInGridView() override { return 3; }
    Size rowSizeForGridView(GridView*) override { return {300, 50}; }
    Node* createCellView(int, int) override { return createBlank({80, 50}); }
    void updateGridViewCellAtIndex(GridView*, GridViewCell*, int) override {}

    void gridViewCellTouchDown(GridView*, GridViewCell* cell, const Touch&) override {
        note("down", cell->getTag());
    }
    void gridViewCellTouchUp(GridView*, GridViewCell* cell, const Touch&) override {
        note("up", cell->getTag());
    }
    void tableCellTouched(TableView*, TableViewCell* row) override { note("row", row->getTag()); }
};

// Two rows of 50 in a window that the test makes 200 high, so the lower half stays empty and can
// be tapped without meeting a row.
class ListOwner : public Recorder, public ListViewDelegate, public ListViewDataSource {
    int numberOfCellsInTableView(TableView*) override { return 2; }
    Size tableCellSizeForIndex(TableView*, int) override { return {300, 50}; }
    Node* createCellView(int) override { return createBlank({300, 50}); }
    void updateGridViewCellAtIndex(ListView*, Node*, int) override {}

    void listViewCellTouchDown(ListView*, Node* view, const Touch&) override {
        note("down", ListView::rowOf(view));
    }
    void listViewCellTouchUp(ListView*, Node* view, const Touch&) override {
        note("up", ListView::rowOf(view));
    }
};

TEST(Lists, AGridReportsEachTouchOnceThoughItsOwnerForwardsItToo) {
    GameDriver game;
    auto* owner = game.show(create<GridOwner>());
    GridView* grid = GridView::create(owner, {300, 200});
    grid->setDelegate(owner);
    owner->adopt(grid);
    // The owner lets touches through, so the grid may get the same one twice; a doubled report
    // would show in the lists below.
    owner->setSwallowsTouches(false);
    // Cell 4 is row 1, column 1: one column of 100 plus a margin of (100 - 80) / 2 = 10.
    EXPECT_EQ(grid->itemCellAt(4)->getPositionX(), 110);

    // The window is 200 high with row 0 at the top, so y 125 falls into row 1, between 100 and
    // 150.
    game.tap(Vec2(150, 125));
    EXPECT_THAT(owner->takeReports(), ElementsAre("down4", "row1", "up4"));
    // x 100 is in the gap between cells 3 and 4, which end at 90 and begin at 110, so the row
    // alone reports.
    game.tap(Vec2(100, 125));
    EXPECT_THAT(owner->takeReports(), ElementsAre("row1"));
    game.tap(Vec2(500, 125));
    EXPECT_THAT(owner->takeReports(), IsEmpty());

    const Vec2 offset = grid->getContentOffset();
    // This stops the scrolling but not the touches: the drag starts in row 3, column 0, and still
    // presses cell 3 * 3 + 0 = 9.
    grid->setMoveEnable(false);
    game.drag({50, 25}, {50, 150});
    EXPECT_EQ(grid->getContentOffset(), offset);
    EXPECT_THAT(owner->takeReports(), testing::Contains("down9"));

    // Switches the touches off as well, so that even a tap on a cell goes unreported.
    grid->setScrollEnabled(false);
    game.tap(Vec2(150, 125));
    EXPECT_THAT(owner->takeReports(), IsEmpty());
}

TEST(Lists, AListForgetsTheRowOfACancelledTouch) {
    GameDriver game;
    auto* owner = game.show(create<ListOwner>());
    ListView* list = ListView::create(owner, {300, 200});
    list->setDelegate(owner);
    owner->adopt(list);

    game.tap(Vec2(150, 125));
    EXPECT_THAT(owner->takeReports(), ElementsAre("down1", "up1"));

    // Touches row 0 and cancels. The next tap falls below both rows, and an "up0" there would mean
    // that the list had kept the cancelled row.
    const Touch touch(0, {150, 175});
    list->onTouchBegan(touch);
    list->onTouchCancelled(touch);
    game.tap(Vec2(150, 25));
    EXPECT_THAT(owner->takeReports(), ElementsAre("down0"));
}

TEST(Lists, TextScrollsOnlyWhenItIsTooLong) {
    GameDriver game;
    game.showEmptyScene();
    auto* label = game.show(
        ScrollLabel::create({200, 300}, ScrollDirection::Vertical, 20, TextAlignment::Left));
    label->setString("Short");
    EXPECT_FALSE(label->getScrolledVisible());

    std::string text;
    for (int i = 0; i < 40; ++i) text += "A line\n";
    label->setString(text);
    const Rect bar = label->getScrollBar()->getWorldBoundingBox();
    EXPECT_NEAR(bar.maxY(), 300, 0.01);
    // The bar's share of the window equals the window's share of the text: a text 1200 high would
    // give 300 * 300 / 1200 = 75.
    EXPECT_NEAR(bar.size.height, 300 * 300 / label->getHeight(), 0.01);

    game.drag({100, 50}, {100, 250});
    // Gives the scrolling time to settle and the bar time to hide again; its position can be read
    // even so.
    game.wait(3);
    const Vec2 offset = label->getContentOffset();
    EXPECT_GT(offset.y, label->minContainerOffset().y);
    EXPECT_LT(label->getScrollBar()->getWorldBoundingBox().maxY(), 290);
    EXPECT_FALSE(label->getScrolledVisible());

    // Setting a text again must not throw the reader back to the top.
    label->setString(text);
    EXPECT_EQ(label->getContentOffset(), offset);

    // Content as long as its window leaves the bar at the window's bottom, not off in nowhere.
    label->setContentSize(label->getViewSize());
    label->getScrollBar()->Refresh();
    const Vec2 rest = label->getScrollBar()->getPosition();
    // With nothing to scroll, the bar's place would be a share of a zero distance; a division by
    // it would give no finite number.
    EXPECT_TRUE(std::isfinite(rest.x) && std::isfinite(rest.y));
    // The bar moves with the content, so the offset is subtracted to keep it at the bottom of the
    // window.
    EXPECT_NEAR(rest.y, label->getScrollBar()->getHeight() / 2 - label->getContentOffset().y, 0.01);

    // The last argument makes the window fit its text: one line takes less than 40, and a long
    // text grows it to the given 300 and no further, the rest being scrolled.
    ScrollTextLabel fitted("Short", ccFontName, 20, {200, 300}, TextAlignment::Left, true);
    EXPECT_LT(fitted.getContainer()->getViewSize().height, 40);
    fitted.setString(text);
    EXPECT_EQ(fitted.getContainer()->getViewSize().height, 300);
    EXPECT_GT(fitted.getContainer()->getHeight(), 300);
}

}  // namespace
}  // namespace vh::test
