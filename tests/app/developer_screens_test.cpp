/*
 * Drives the developer screens by their visible texts and checks what they store, open and report.
 * Most tests start on the test screen through startOnTestScreen(); those about single boxes begin
 * on an empty scene and open the box themselves. Results are read from shared places: the
 * blackboard for pending messages, UserDefaults for stored values and HttpConfig for server
 * addresses. What a test needs there has to be set before the screen that reads it appears.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "app/developer/test_auto_boxes.h"
#include "app/developer/test_auto_dialog.h"
#include "app/developer/test_auto_ui_scene.h"
#include "app/developer/test_scene.h"
#include "app/native_entries.h"
#include "core/my_protocal.h"
#include "core/net/http_config.h"
#include "core/shared_map_manager.h"
#include "engine/scene/director.h"
#include "engine/services/user_defaults.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/menu_item.h"
#include "game/map/scene/map_layer.h"
#include "game/map/scene/rate_view.h"
#include "game/player/login/login_scene.h"
#include "game/shop/widgets/discount_item.h"
#include "support/screen_test.h"
#include "ui/dialogs/network_err_box.h"
#include "ui/widgets/rect_text_button.h"

namespace vh::test {
namespace {

using engine::UserDefaults;

// The choice of the developer screen has to come before launch(), which builds the first scene. On
// return the TestLayer is on stage, so callers can tap at once.
void startOnTestScreen(GameDriver& game) {
    native::startOnDeveloperScreen();
    game.launch();
    game.waitFor<TestLayer>();
}

SCREEN_TEST(DeveloperScreens, TheTestScreenOffersServersAPlayIdAndTheLayoutBench) {
    startOnTestScreen(game);

    EXPECT_TRUE(game.showsText("v 1.0.0"));
    EXPECT_EQ(game.findAll<RectTextButton>().size(), 13u);
    EXPECT_TRUE(game.showsText("input your playId"));
    EXPECT_TRUE(game.showsText("Test auto ui"));
    game.screenshot("developer/test_screen");

    game.tapText("Test auto ui");
    game.waitFor<TestAutoLayer>();
    EXPECT_EQ(game.findAll<RectTextButton>().size(), 3u);
    game.screenshot("developer/layout_bench");

    // The bench's close button, whole in its corner.
    const auto images = game.findAll<engine::MenuItemImage>();
    // The text buttons are passed over, which leaves the first plain image item as the close
    // button.
    const auto close = std::ranges::find_if(
        images, [](engine::Node* item) { return !dynamic_cast<RectTextButton*>(item); });
    ASSERT_NE(close, images.end());
    const engine::Rect drawn = (*close)->getBoundingBox();
    const engine::Size window = engine::Director::get().getWinSize();
    EXPECT_NEAR(drawn.maxX(), window.width, 1);
    EXPECT_NEAR(drawn.maxY(), window.height, 1);
    // Keeps an image that spans the whole window from passing: it would touch the same corner.
    EXPECT_GT(drawn.minX(), window.width / 2);
}

TEST(DeveloperScreens, APendingNetworkErrorShowsTheFixedBoxOnce) {
    GameDriver game;
    // Put there before the launch, so the error is already waiting when the test screen comes up.
    blackboard().putValue(MyProtocal::kMsgErr, std::string("socket closed by peer"));
    startOnTestScreen(game);

    game.waitFor<NetworkErrBox>();
    EXPECT_TRUE(game.showsKey("network_conten"));
    // The box shows its own fixed text, not the message it was given. Taking the value off the
    // blackboard is what keeps the box from coming up a second time.
    EXPECT_FALSE(game.showsText("socket closed by peer"));
    EXPECT_FALSE(blackboard().hasValue(MyProtocal::kMsgErr));
}

TEST(DeveloperScreens, TheBoxStoresTheLeadingDigitsOfThePlayId) {
    struct Case {
        const char* typed;
        int32_t stored;
    };
    GameDriver game;
    startOnTestScreen(game);
    // An empty box stores -1, while text without a leading digit stores 0, so the two can be told
    // apart. "42abc" is read up to the first letter and gives 42.
    for (const Case& sample : {Case{"", -1}, Case{"42abc", 42}, Case{"abc", 0}, Case{"7", 7}}) {
        // Tapping a server button leaves for the LoginScene, so each case needs a fresh TestScene
        // and has to look up its edit box again.
        game.show(engine::create<TestScene>());
        auto* box = game.find<engine::EditBox>();
        ASSERT_NE(box, nullptr);
        box->setText(sample.typed);

        // A server that is not this machine's local one: nothing answers there.
        game.tapText("LAN :80");
        EXPECT_EQ(UserDefaults::instance().getInt("test_manual_playId"), sample.stored)
            << sample.typed;
        EXPECT_NE(dynamic_cast<LoginScene*>(game.scene()), nullptr);
    }
}

TEST(DeveloperScreens, AServerButtonMovesTheRequestsToItsPortToo) {
    GameDriver game;
    startOnTestScreen(game);

    game.tapText("Mainland test :8088");
    const HttpConfig& requests = *HttpConfig::sharedHttpConfig();
    // Both addresses have to move together: with one left behind, the login and the later requests
    // would go to different servers.
    EXPECT_EQ(requests.getServerAddr(), (ServerAddr{"127.0.0.1", 8088}));
    EXPECT_EQ(requests.getLoginServerAddr(), (ServerAddr{"127.0.0.1", 8088}));
}

SCREEN_TEST(DeveloperScreens, TheTestBoxesOpenAndTheirOkButtonSpeaks) {
    game.showEmptyScene();
    auto* box = TestAutoMessageBox::showMessage();
    game.waitFor<DiscountItem>();
    ASSERT_NE(box->getOkButton(), nullptr);
    game.screenshot("developer/test_box");

    // The tap brings up a text but leaves the box open, so the back key has to close it before the
    // next box is shown.
    game.tap(box->getOkButton());
    game.waitForText("i am ok button!!");
    EXPECT_TRUE(game.find<TestAutoMessageBox>()) << "the OK button only speaks";

    game.backKey();
    game.waitUntilGone<TestAutoMessageBox>();
    SoliderUpdateInfoMessageBox::showMessage();
    game.waitFor<SoliderUpdateInfoMessageBox>();
    game.screenshot("developer/soldier_box");
}

/// Keeps what a rating asks of the map.
struct CountingDelegate : engine::Node, RateDelegate {
    void rateCompelet() override { ++ratings; }
    int ratings = 0;
};

SCREEN_TEST(DeveloperScreens, TheRatingBoxTellsOnlyADelegateTarget) {
    game.showEmptyScene();
    auto* layer = game.show(engine::create<TestAutoUIScene>());
    (void)layer;
    // This button opens the rating box with the bench's own layer as target, which is the case
    // without a delegate.
    game.tapText("Test auto dialog");
    game.waitFor<RateView>();
    EXPECT_TRUE(game.showsText("something"));
    EXPECT_TRUE(game.showsText("nothing"));
    // No star has been tapped yet: showing the box is enough to set the flag.
    EXPECT_TRUE(UserDefaults::instance().getBool("isRated"));
    game.screenshot("developer/rate_view");

    // The bench's layer is no delegate: the rating only closes the box.
    game.tap(game.find<RateView>()->member("star4Btn"));
    game.waitUntilGone<RateView>();

    // The delegate is in no scene, so this RefPtr is what keeps it alive until its count has been
    // read.
    const RefPtr<CountingDelegate> delegate = engine::create<CountingDelegate>();
    RateView::showMessage("Rate us", "Five stars?", delegate.get());
    game.tap(game.waitFor<RateView>()->member("star5Btn"));
    game.waitUntilGone<RateView>();
    EXPECT_EQ(delegate->ratings, 1);
}

TEST(DeveloperScreens, TheTestListAlwaysHasTwentyCells) {
    GameDriver game;
    game.showEmptyScene();
    auto* dialog = openDialog<TestAutoDialog>();
    ASSERT_NE(dialog, nullptr);

    // Empty data must not shrink the list: the count stays at AutoList::kCells. The table argument
    // may be null here, as neither the count nor the cell height needs a table.
    dialog->getList()->setData({});
    EXPECT_EQ(dialog->getList()->numberOfCellsInTableView(nullptr), AutoList::kCells);
    game.waitFor<TestAutoListItem>();
    EXPECT_GT(dialog->getList()->tableCellSizeForIndex(nullptr, 0).height, 10);
}

}  // namespace
}  // namespace vh::test
