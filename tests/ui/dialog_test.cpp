/*
 * Drives real dialogs through a simulated game: the tests open them, send taps, drags, back keys
 * and waiting time through the GameDriver, and compare what the callbacks recorded with what a
 * player should get. The Dialogs fixture owns the driver and collects the answers of message
 * boxes, while TwoButtonDialog notes its own button presses. Opening and closing take time, so a
 * test waits for the opening before it touches a dialog and for the removal before it reads the
 * outcome.
 */
#include <gmock/gmock.h>

#include "support/expected_error.h"
#include "support/screen_test.h"
#include "ui/dialogs/close_button_dialog.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "ui/ui_hooks.h"
#include "ui/widgets/rect_text_button.h"

namespace vh::test {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

// Lies beside the dialogs' boards, so a tap here counts as a tap outside: it dismisses a message
// box and closes a plain dialog.
constexpr Vec2 kOutside{20, 600};

/// Two buttons that touch each other, on a board.
class TwoButtonDialog : public CloseButtonDialog {
public:
    // The base init comes first, because the buttons are added to the widget "ok" of the layout
    // that createRootWidget loads.
    bool init() {
        if (!CloseButtonDialog::init()) return false;

        left = addTextButton("ok", "Left", {this, [this] { taps.push_back("left"); }});
        right = addTextButton("ok", "Right", {this, [this] { taps.push_back("right"); }});
        // Both buttons start at the same widget, so the right one is shifted by the left one's
        // width. Their edges then meet, and a finger can slide from one to the other without
        // leaving the buttons.
        UIHelper::moveNode(right, {left->getWidth(), 0});
        return true;
    }

    RectTextButton* left = nullptr;
    RectTextButton* right = nullptr;
    std::vector<std::string> taps;

private:
    WidgetLayout* createRootWidget() override { return loadLayout("confirmbox_big"); }
};

// Derives from Trackable so that the fixture itself can be the owner in the {this, ...} callbacks.
class Dialogs : public testing::Test, public Trackable {
protected:
    Dialogs() { game.showEmptyScene(); }

    TwoButtonDialog* showDialog() {
        auto* dialog = openDialog<TwoButtonDialog>();
        // Lets the opening finish, so that the touches of the test meet a dialog that is ready for
        // them.
        game.wait(0.3f);
        return dialog;
    }

    MyMessageBox* ask() {
        auto* box = MyMessageBox::showConfirm(
            "Title", "Sure?", {this, [this](BoxResult result) { answers.push_back(result); }});
        game.wait(0.3f);
        return box;
    }

    GameDriver game;
    std::vector<BoxResult> answers;
};

TEST_F(Dialogs, ABoxReportsHowItWasAnswered) {
    game.tap(ask()->getButtonOk());
    game.waitUntilGone<MyMessageBox>();
    game.tap(ask()->getCloseBtn());
    game.waitUntilGone<MyMessageBox>();

    ask();
    game.backKey();
    game.waitUntilGone<MyMessageBox>();

    ask();
    game.tap(kOutside);
    game.waitUntilGone<MyMessageBox>();

    // The close button and the back key both count as Cancel, while the tap beside the box is told
    // apart as Dismissed.
    EXPECT_THAT(answers, ElementsAre(BoxResult::Ok, BoxResult::Cancel, BoxResult::Cancel,
                                     BoxResult::Dismissed));
}

TEST_F(Dialogs, TheFirstAnswerArrivesOnceTheBoxHasLeft) {
    MyMessageBox* box = ask();
    bool finished = false;
    // Pins the order of closing: when the finish callback runs, the scene no longer finds the box
    // under its tag, and the answer has not been given yet.
    box->setFinishCallbcak({this, [&] {
                                finished = true;
                                EXPECT_EQ(game.scene()->getChildByTag(MessageBoxBase::kTag),
                                          nullptr);
                                EXPECT_THAT(answers, IsEmpty());
                            }});

    // Two answers fall into one closing. The first one counts and the second is ignored, so the
    // list ends with a single Ok.
    box->bnOkCallBack();
    box->bnCancelCallBack();
    // After 0.25 s the box is still closing and must not have answered; 0.2 s more is enough for
    // it to finish.
    game.wait(0.25f);
    EXPECT_THAT(answers, IsEmpty());

    game.wait(0.2f);
    EXPECT_TRUE(finished);
    EXPECT_THAT(answers, ElementsAre(BoxResult::Ok));
}

TEST_F(Dialogs, ABoxTakesTheTouchAndOutlivesTheDialogUnderIt) {
    const WeakPtr<TwoButtonDialog> dialog = showDialog();
    // The callback belongs to the dialog, which is destroyed before Ok is tapped. FAIL() would
    // show that a callback had run after its owner's death.
    auto* box = MyMessageBox::showConfirm("Title", "Sure?", {dialog.get(), [] { FAIL(); }});
    // Without this, a tap that misses the box's board would close the box, which the test still
    // needs after its tap on the dialog's button.
    box->setCloseOnOutsideTap(false);
    game.wait(0.3f);

    game.tap(dialog->right);
    EXPECT_THAT(dialog->taps, IsEmpty());

    dialog->toFadeOut();
    game.wait(0.5f);
    EXPECT_FALSE(dialog);

    game.tap(box->getButtonOk());
    game.waitUntilGone<MyMessageBox>();
}

TEST_F(Dialogs, TheBackKeyClosesFromTheTopAndThenAsksToLeave) {
    showDialog();
    ask();

    // While isGuiding answers true the back key does nothing, so the box stays open and
    // unanswered.
    uiHooks().isGuiding = [] { return true; };
    game.backKey();
    game.wait(0.5f);
    EXPECT_THAT(answers, IsEmpty());

    uiHooks().isGuiding = [] { return false; };
    // One press closes one dialog, the topmost; the dialog under the box has to survive it.
    game.backKey();
    game.waitUntilGone<MyMessageBox>();
    EXPECT_TRUE(game.find<TwoButtonDialog>());

    game.backKey();
    game.waitUntilGone<TwoButtonDialog>();

    // With no dialog left, the back key asks whether to leave. A second press cancels that
    // question, so "exit" reaches Java only after Ok, at the end of the test.
    game.backKey();
    game.waitForKey("are_you_want_to_exit");
    game.backKey();
    game.waitUntilGone<MyMessageBox>();
    EXPECT_EQ(game.java().count("exit"), 0);

    game.backKey();
    game.tap(game.waitFor<MyMessageBox>()->getButtonOk());
    game.waitUntilGone<MyMessageBox>();
    EXPECT_EQ(game.java().count("exit"), 1);
}

TEST_F(Dialogs, AButtonFiresOnlyForAFingerThatNeverLeftTheButtons) {
    TwoButtonDialog* dialog = showDialog();
    const Vec2 left = centreOf(dialog->left);

    // The finger leaves the buttons upwards and comes back. The press is lost for good, and the
    // button must also drop its pressed scale.
    game.press(left);
    game.moveTo(left + Vec2(0, 150));
    game.moveTo(left);
    game.release();
    EXPECT_THAT(dialog->taps, IsEmpty());
    EXPECT_EQ(dialog->left->getScaleX(), 1);

    // Here the finger stays on the touching buttons all the way, so the press passes on and the
    // button under the lifting finger fires.
    game.drag(left, centreOf(dialog->right));
    EXPECT_THAT(dialog->taps, ElementsAre("right"));

    // Hides the widget that the buttons were added to, not the buttons themselves; they must stop
    // firing all the same.
    dialog->widget("ok")->setVisible(false);
    game.tap(left);
    EXPECT_THAT(dialog->taps, ElementsAre("right"));
}

TEST_F(Dialogs, ADialogClosedWhileOpeningFinishesOnce) {
    auto* dialog = openDialog<TwoButtonDialog>();
    int finishes = 0;
    dialog->setFinishCallbcak({this, [&](engine::Node* node) {
                                   ++finishes;
                                   EXPECT_TRUE(node->getParent());
                               }});

    // The dialog is still opening, as nothing has waited since openDialog. The second call must
    // not start another closing, or finishes would reach 2.
    dialog->closeCallback();
    dialog->closeCallback();
    game.wait(0.25f);
    // Asked before the wait for the removal: existDialog() need not hold out until the node is
    // gone.
    EXPECT_FALSE(CloseButtonDialog::existDialog());

    game.waitUntilGone<TwoButtonDialog>();
    EXPECT_EQ(finishes, 1);
}

TEST_F(Dialogs, TheOptionsPlaceTagDelayAndFinishADialog) {
    auto* parent = engine::create<engine::Node>();
    game.scene()->addChild(parent);
    int finishes = 0;
    const auto finished = [&] { ++finishes; };
    const DialogOptions options{
        .parent = parent, .zOrder = 7, .tag = kDialogTag, .delay = 1, .onFinish = {this, finished}};
    auto* dialog = openDialog<TwoButtonDialog>(options);

    ASSERT_EQ(dialog->getParent(), parent);
    EXPECT_EQ(dialog->getZOrder(), 7);
    EXPECT_TRUE(isDialogOpen(parent));
    // The check goes by the direct parent: the dialog is in this scene, but one level further
    // down, so the scene itself has no open dialog.
    EXPECT_FALSE(isDialogOpen(game.scene()));
    // With a delay of 1 s the dialog is in the tree at once but hidden: still at 0.8 s, no longer
    // at 1.3 s.
    game.wait(0.8f);
    EXPECT_FALSE(dialog->isVisible());
    game.wait(0.5f);
    EXPECT_TRUE(dialog->isVisible());

    game.tap(dialog->getCloseBtn());
    game.waitUntilGone<TwoButtonDialog>();
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(isDialogOpen(parent));
}

TEST_F(Dialogs, TheWaitOverlaySwallowsTouchesAndNeverFlickers) {
    TwoButtonDialog* dialog = showDialog();
    loading_layer* overlay = loading_layer::sharedManager();

    // Hiding right after showing does not take the overlay away at once. It stays up for a short
    // while and keeps both taps from the dialog, the one on the button and the one outside.
    showWaitOverlay();
    hideWaitOverlay();
    game.tap(centreOf(dialog->left));
    game.tap(kOutside);
    EXPECT_TRUE(overlay->getIsShow());
    EXPECT_THAT(dialog->taps, IsEmpty());
    EXPECT_FALSE(dialog->isClosing());

    game.wait(0.5f);
    EXPECT_FALSE(overlay->getIsShow());
    game.tap(kOutside);
    game.waitUntilGone<TwoButtonDialog>();
}

TEST_F(Dialogs, TheWaitOverlayTimesOutAndGoesWithItsScene) {
    int timeouts = 0;
    uiHooks().onWaitTimedOut = [&] { ++timeouts; };

    showWaitOverlay(3);
    // The limit is 3 s: nothing is reported at 2.9 s, and one timeout at 3.1 s.
    game.wait(2.9f);
    EXPECT_EQ(timeouts, 0);
    game.wait(0.2f);
    EXPECT_EQ(timeouts, 1);

    // A new scene takes the overlay with it, and the next showWaitOverlay must still work there
    // with a limit of its own.
    game.showEmptyScene();
    EXPECT_FALSE(loading_layer::sharedManager()->getIsShow());

    showWaitOverlay(1);
    game.wait(2);
    EXPECT_EQ(timeouts, 2);
    EXPECT_FALSE(game.find<loading_layer>());
}

TEST_F(Dialogs, AMissingLayoutOrWidgetIsOnlyLogged) {
    class LostDialog : public CloseButtonDialog {
        WidgetLayout* createRootWidget() override { return loadLayout("nowhere"); }
    };

    // Stands before the call that logs, so that it is there to meet the error.
    const ExpectedError noLayout("there is no layout nowhere");
    EXPECT_EQ(openDialog<LostDialog>(), nullptr);

    const ExpectedError noWidget("has no widget nothing");
    // The label is still created, so a caller may go on using the pointer, but it appears nowhere
    // on the screen.
    EXPECT_NE(showDialog()->addLabel("nothing", "Lost", 20), nullptr);
    EXPECT_FALSE(game.showsText("Lost"));
}

}  // namespace
}  // namespace vh::test
