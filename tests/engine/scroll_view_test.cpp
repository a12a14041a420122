/*
 * Drives ScrollView and TableView with simulated touches and frames. Offsets place the content's
 * lower left corner relative to the window, so content 1000 high in a window of 200 runs from
 * -800, its top, to 0, its bottom. The table tests make the fixture both data source and delegate,
 * and read from the log which cells were filled, recycled, highlighted or tapped.
 */
#include "engine/render/renderer.h"
#include "engine/sprites/color_layer.h"
#include "engine/stage.h"
#include "engine/widgets/table_view.h"
#include "support/gl_context.h"

namespace engine {
namespace {

/// A window of 100 by 200 in the screen's corner, on content 1000 high.
class ScrollViewTest : public Stage {
protected:
    template <class View = ScrollView>
    View* addView() {
        View* view = add<View>(Size(100, 200));
        view->setDirection(ScrollDirection::Vertical);
        view->setContentSize({100, 1000});
        view->scrollToTop();
        return view;
    }

    // The 20 sideways must be ignored by a vertical view. Lifting without a frame in between
    // leaves the finger its speed.
    void fling(float distance) {
        press({50, 100});
        dragTo({70, 100 + distance});
        lift({70, 100 + distance});
    }
};

TEST_F(ScrollViewTest, FollowsTheFingerAlongItsDirectionThenGlidesToRest) {
    const ScrollView* view = addView();
    fling(40);
    // The top is at 200 - 1000 = -800, and the finger took it up by 40.
    EXPECT_THAT(view->getContentOffset(), IsAt(0, -760));

    stepFrames(90);
    const Vec2 rest = view->getContentOffset();
    EXPECT_GT(rest.y, -600);
    step();
    EXPECT_EQ(view->getContentOffset(), rest);
}

TEST_F(ScrollViewTest, DoesNotGlideAfterARestOrWhenASubclassSaysSo) {
    struct Paged : ScrollView {
        void decelerate(float) override {}
    };
    const ScrollView* paged = addView<Paged>();
    fling(40);
    stepFrames(30);
    EXPECT_THAT(paged->getContentOffset(), IsAt(0, -760));

    const ScrollView* view = addView();
    press({50, 100});
    dragTo({50, 140});
    // The finger rests for ten frames before it lifts, which uses up the speed of the drag.
    stepFrames(10);
    lift({50, 140});
    stepFrames(30);
    EXPECT_THAT(view->getContentOffset(), IsAt(0, -760));
}

TEST_F(ScrollViewTest, SpringsBackFromPastItsEndOrNeverGetsThere) {
    ScrollView* view = addView();
    fling(-50);
    EXPECT_LT(view->getContentOffset().y, -800);
    stepFrames(30);
    EXPECT_EQ(view->getContentOffset().y, -800);

    view->setBounceable(false);
    fling(-50);
    EXPECT_EQ(view->getContentOffset().y, -800);
}

TEST_F(ScrollViewTest, TouchHandedOverTwiceCountsOnce) {
    ScrollView* view = addView();
    Touch touch(0, {50, 100});
    press({50, 100});
    // The stage has already delivered this touch to the view; passing it in by hand repeats it.
    // Counted twice, the drag below would end at -720.
    EXPECT_TRUE(view->onTouchBegan(touch));

    dragTo({50, 140});
    touch.moveTo({50, 140});
    view->onTouchMoved(touch);
    EXPECT_THAT(view->getContentOffset(), IsAt(0, -760));
    EXPECT_FALSE(view->onTouchBegan(Touch(1, {50, 100})));
}

TEST_F(ScrollViewTest, AnimatesItsOffset) {
    ScrollView* view = addView();
    view->setContentOffsetInDuration({0, -400}, 1);
    step(0.5f);
    EXPECT_THAT(view->getContentOffset(), IsAt(0, -600));
    step(1);
    EXPECT_THAT(view->getContentOffset(), IsAt(0, -400));
}

TEST_F(ScrollViewTest, ClipsItsContentToTheWindow) {
    vh::test::useOffscreenGl();
    ScrollView* view = addView();
    view->setPosition(100, 100);
    view->addChild(create<ColorLayer>(Color4{255, 0, 0, 255}, Size(300, 1000)));
    director.step(kFrame);

    const auto picture = vh::test::Picture::capture(960, 640);
    EXPECT_EQ(picture.at(150, 105).rgb(), kRed);
    // The red layer reaches below and to the right of the window, so black here is the work of the
    // clip.
    EXPECT_EQ(picture.at(150, 95).rgb(), kBlack);

    // Halved about its centre, the window spans 125 to 175 across and 150 to 250 upwards, and so
    // does the clip.
    view->setScale(0.5f);
    director.step(kFrame);
    const auto halved = vh::test::Picture::capture(960, 640);
    EXPECT_EQ(halved.at(170, 155).rgb(), kRed);
    EXPECT_EQ(halved.at(150, 145).rgb(), kBlack);
    EXPECT_EQ(halved.at(180, 200).rgb(), kBlack);
}

/// Rows of 50 by 50, but for a second row of 100 by 100, in a window of 200 by 200.
class TableViewTest : public Stage, public TableViewDataSource, public TableViewDelegate {
protected:
    // Creating the table already fills the first three rows, 50 + 100 + 50 high; their entries are
    // dropped from the log.
    void SetUp() override {
        table = create<TableView>(this, Size(200, 200));
        table->setDelegate(this);
        scene()->addChild(table);
        takeLog();
    }

    int numberOfCellsInTableView(TableView*) override { return rows; }

    Size tableCellSizeForIndex(TableView*, int index) override {
        return index == 1 ? Size(100, 100) : Size(50, 50);
    }

    TableViewCell* tableCellAtIndex(TableView* view, int index) override {
        log.push_back("fill" + std::to_string(index));
        // A recycled cell comes first, so cellsMade counts the times when none was free.
        if (TableViewCell* cell = view->dequeueCell()) return cell;

        ++cellsMade;
        return create<TableViewCell>();
    }

    void tableCellWillRecycle(TableView*, TableViewCell* cell) override { report("recycle", cell); }
    void tableCellHighlight(TableView*, TableViewCell* cell) override { report("on", cell); }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override { report("off", cell); }

    void tableCellTouched(TableView*, TableViewCell* cell) override {
        report("tap", cell);
        whenTapped();
    }

    void report(const char* event, const TableViewCell* cell) {
        log.push_back(event + std::to_string(cell->getIndex()));
    }

    Vec2 cornerOf(int row) const { return table->cellAtIndex(row)->convertToWorldSpace({}); }

    TableView* table = nullptr;
    int rows = 100;
    int cellsMade = 0;
    Callback<void()> whenTapped;
};

TEST_F(TableViewTest, LaysRowsOutInEachOrder) {
    // From the top at 200, row 0 takes 50 and row 1 takes 100, which leaves its corner at 50.
    EXPECT_THAT(cornerOf(1), IsAt(0, 50));

    rows = 2;
    table->setVerticalFillOrder(FillOrder::BottomUp);
    table->reloadData();
    // The two rows are 150 high and sit at the top of the window, so even when filled from the
    // bottom they start at 200 - 150 = 50.
    EXPECT_THAT(cornerOf(0), IsAt(0, 50));
    EXPECT_THAT(cornerOf(1), IsAt(0, 100));

    table->setDirection(ScrollDirection::Horizontal);
    table->reloadData();
    EXPECT_THAT(cornerOf(1), IsAt(50, 0));

    rows = 0;
    table->reloadData();
    EXPECT_THAT(table->getUsedCells(), testing::IsEmpty());
}

TEST_F(TableViewTest, ReloadRecyclesEveryCellBeforeItFillsAny) {
    table->reloadData();
    EXPECT_EQ(takeLog(), "recycle0 recycle1 recycle2 fill0 fill1 fill2");
}

TEST_F(TableViewTest, ReloadGoesBackToTheTopUnlessAskedToStay) {
    table->setContentOffset(table->minContainerOffset() + Vec2(0, 500));
    rows = 200;
    table->reloadDataKeepingOffset();
    // The distance from the top is what stays, not the raw offset. Row 9 starts 50 + 100 + 7 x 50
    // = 500 down, exactly at the window's top edge, and its corner is 50 lower.
    EXPECT_THAT(cornerOf(9), IsAt(0, 150));

    table->reloadData();
    EXPECT_THAT(cornerOf(0), IsAt(0, 150));
}

TEST_F(TableViewTest, ScrollingReusesCells) {
    table->setContentOffsetInDuration({0, 0}, 5);
    stepFrames(150);
    EXPECT_THAT(cornerOf(99), IsAt(0, 0));
    EXPECT_EQ(table->getUsedCells().size(), 4u);
    // At rest four rows of 50 fill the window, but in motion it can touch five. Cells that leave
    // must therefore be given back before new rows are filled.
    EXPECT_EQ(cellsMade, 5);
}

TEST_F(TableViewTest, TellsATapFromADrag) {
    press({10, 100});
    dragTo({10, 103});
    lift({10, 103});
    // Three pixels still count as a tap.
    EXPECT_EQ(takeLog(), "on1 off1 tap1");

    press({10, 100});
    dragTo({10, 120});
    lift({10, 120});
    // Twenty pixels make a drag: row 3 comes in at the bottom, the highlight goes and no tap
    // follows.
    EXPECT_EQ(takeLog(), "on1 fill3 off1");
}

TEST_F(TableViewTest, TapMayRemoveTheTable) {
    const WeakPtr<TableView> watch = table;
    whenTapped = {table, [this] { table->removeFromParent(); }};
    // Ends the frame of creation, which leaves the scene as the table's owner; the removal then
    // happens inside the table's own touch handling.
    step();

    tap({10, 100});
    EXPECT_FALSE(watch);
}

}  // namespace
}  // namespace engine
