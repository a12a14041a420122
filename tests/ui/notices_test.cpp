/*
 * Checks what appears on top of the game for a while: toasts, event notices, played effects and
 * flying rewards. The tests that need the camp go through enterCamp, which loads the common
 * resources and shows a BareCamp. Time is the main input: the toast tests let the whole game run
 * with wait, while the tests of the event manager and of a single animation call update themselves
 * to hit exact moments. The managers are shared objects, so a test may have to clear out earlier
 * effects before it looks for its own.
 */
#include <gmock/gmock.h>

#include "assets/catalogue/catalogue.h"
#include "assets/loading/resource_loader.h"
#include "assets/skeleton/skeleton.h"
#include "assets/strings/localized_string.h"
#include "core/scene/my_scene.h"
#include "engine/scene/director.h"
#include "engine/sprites/nine_slice.h"
#include "support/screen_test.h"
#include "ui/dialogs/esc_helper.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/effects/anim_effect_manager.h"
#include "ui/effects/fly_effect_helper.h"
#include "ui/notices/event_notify_manager.h"
#include "ui/notices/loading_layer.h"
#include "ui/notices/toast.h"
#include "util/hstring.h"

namespace vh::test {
namespace {

// A scene that is the camp by its type and has nothing else in it, for code that asks where the
// player is.
class BareCamp : public MyScene {
public:
    BareCamp() : MyScene(SceneType::Camp) {}
};

// The resource group is loaded before the camp is shown, so that effects and notices find their
// images there.
void enterCamp(GameDriver& game) {
    game.showEmptyScene();
    ResourceLoader::sharedLoader()->loadGroup("common");
    game.show(engine::create<BareCamp>());
}

SCREEN_TEST(Notices, FourToastsShowOverTheWaitOverlayAndFade) {
    game.showEmptyScene();
    showWaitOverlay();
    Toast::showWarning("Not enough coins");
    // With the warning these make five toasts in a row, one more than can show.
    for (const char* text : {"Two", "Three", "Four", "Five"}) Toast::showNotice(text);

    game.wait(2);
    game.screenshot("ui/toasts_and_wait");
    // Older toasts stand higher, so "Two" is above "Four".
    EXPECT_GT(centreOf(game.findText("Two")).y, centreOf(game.findText("Four")).y);
    // The fifth is dropped rather than queued: it is missing here, and it does not turn up later
    // beside "Six" either.
    EXPECT_FALSE(game.showsText("Five"));

    game.wait(1.3f);
    Toast::showNotice("Six");
    EXPECT_THAT(game.texts(), testing::Each("Six"));
    // Needed beside the line above, since Each also holds for an empty list of texts.
    EXPECT_TRUE(game.showsText("Six"));
}

// Two opposite corners are enough, as both rectangles are upright. The margin widens the inner
// one: with 4, a text has to keep 4 units from the edge of its board.
bool holds(const engine::Rect& outer, const engine::Rect& inner, float margin = 0) {
    return outer.contains(inner.origin - engine::Vec2(margin, margin)) &&
           outer.contains({inner.maxX() + margin, inner.maxY() + margin});
}

/// The board that a text stands on, if any of its parents is one.
const engine::NineSlice* boardUnder(const engine::Node* text) {
    for (const engine::Node* node = text->getParent(); node; node = node->getParent()) {
        if (const auto* board = dynamic_cast<const engine::NineSlice*>(node)) return board;
    }
    return nullptr;
}

SCREEN_TEST(Notices, AToastReadsOnABoardOfItsOwnOverADialogsText) {
    game.showEmptyScene();
    MyMessageBox::showMessage("The formation needs a name.",
                              "Every field of this box lies where a toast may land.");
    game.wait(0.5f);
    // The longest of the game's toasts, which must still fit the narrow window.
    const std::vector<std::string> texts = {
        "The formation needs a name.", "Your treasury is full. Spend some coins first.",
        "The mine is yours! Its monsters guard it now, stronger than before."};
    Toast::showWarning(texts[0]);
    Toast::showWarning(texts[1]);
    Toast::showNotice(texts[2]);
    game.wait(0.5f);
    game.screenshot("ui/toasts_over_a_box");

    const engine::Rect window{{0, 0}, engine::Director::get().getVisibleSize()};
    // Measures the board under a text and checks on the way that the text fits its board and the
    // board fits the window.
    const auto boardOf = [&](const std::string& text) {
        // The topmost, over the box's title of the same words.
        const engine::Node* label = game.findText(text);
        EXPECT_TRUE(label) << text;
        const engine::NineSlice* board = label ? boardUnder(label) : nullptr;
        // Reports the failure and returns an empty rectangle instead of reading through null, so
        // the remaining texts are still checked.
        if (!board) {
            ADD_FAILURE() << text << " stands on nothing";
            return engine::Rect{};
        }
        const engine::Rect own = board->getWorldBoundingBox();
        EXPECT_TRUE(holds(own, label->getWorldBoundingBox(), 4)) << text << " runs off its board";
        EXPECT_TRUE(holds(window, own)) << text << " runs out of the window";
        return own;
    };
    // Expects the texts in the order they were shown, the oldest on top.
    const auto expectStacked = [&](const auto& shown) {
        std::vector<engine::Rect> boards;
        for (const std::string& text : shown) boards.push_back(boardOf(text));
        for (size_t i = 1; i < boards.size(); ++i) {
            // A board's top may reach at most 1 unit above the bottom of the one before: if that
            // one ends at y 300, this one may go up to 301.
            EXPECT_LE(boards[i].maxY(), boards[i - 1].minY() + 1) << "the boards stack apart";
        }
    };
    expectStacked(texts);

    // The game's two longest toasts, once those have gone, and one that no window holds at the
    // font's size, as a long name can make: a board wider than the window cuts its words at both
    // ends, and one that shrinks still stacks clear of the others.
    game.wait(4);
    const std::string gift = tr("friend_gift_total_missing");
    const std::string longest[] = {gift,
                                   HString::format(tr("legend_replace_fragment_lack_grid"), 12),
                                   gift + " " + gift + " " + gift};
    for (const std::string& text : longest) {
        Toast::showWarning(text);
        // Lets each toast settle before the next pushes in; all three are still up for the
        // picture.
        game.wait(0.5f);
    }
    game.screenshot("ui/toasts_longest");
    expectStacked(longest);
}

TEST(Notices, EventsWaitForTheCampAndComeOneASecond) {
    using Type = EventNotifyManager::NotifyType;
    GameDriver game;
    game.showEmptyScene();
    // The event carries just the id 7; the notice gets its name from this hook, here "Wolves 7".
    uiHooks().growthTaskName = [](int id) { return "Wolves " + std::to_string(id); };

    EventNotifyManager& events = *EventNotifyManager::getInstance();
    events.notifyEvent(Type::GrowthTask, "", 0, 7, 3, 5);
    events.notifyEvent(Type::GrowthTask, "", 0, 7, 5, 5);
    // Outside the camp even two seconds bring nothing up, but both events must be kept for later.
    events.update(2);
    EXPECT_THAT(game.texts(), testing::IsEmpty());

    enterCamp(game);
    // The first notice comes with this short step. The next 0.9 s stay below the one second
    // between notices, and the 0.2 s after that pass it.
    events.update(0.1f);
    events.update(0.9f);
    EXPECT_TRUE(game.showsText("Task \"Wolves 7\": 3/5"));
    EXPECT_FALSE(game.showsTextContaining("complete"));

    events.update(0.2f);
    EXPECT_TRUE(game.showsText("Task \"Wolves 7\" is complete!"));
}

TEST(Notices, TheCampIgnoresTheBackKeyWhileItWaits) {
    GameDriver game;
    enterCamp(game);

    // The overlay stands for a running wait. While it is up, the back key must not bring the
    // question about leaving.
    showWaitOverlay();
    game.backKey();
    game.wait(0.5f);
    EXPECT_FALSE(game.showsKey("are_you_want_to_exit"));
}

// Counts the reports of all effects together, so the test can compare totals instead of following
// single ones.
class Watcher : public Trackable, public AnimDelegate {
public:
    void onOver(const std::string&) override { ++overs; }
    void onKeyPoint(const std::string&) override { ++keyPoints; }

    int overs = 0;
    int keyPoints = 0;
};

TEST(Effects, AnyNumberPlayToTheirEndAndLeave) {
    GameDriver game;
    enterCamp(game);
    Watcher watcher;
    watcher.setKeyPointEnabled(true);
    watcher.setKeyPointTime(0.05f);

    AnimEffectManager& effects = *AnimEffectManager::Instance();
    for (int i = 0; i < 101; ++i) {
        effects.addAnimItem(spine_sp_item_ready, game.scene(), {99, 99}, 0, &watcher);
    }
    // An animation that does not exist still reports its end, so whoever waits for it is not left
    // hanging. It has no key point, hence 102 ends but 101 key points.
    effects.addAnimItem(spine_sp_item_ready, game.scene(), {}, 0, &watcher, "no such animation");

    game.waitUntilGone<Skeleton>();
    EXPECT_EQ(watcher.keyPoints, 101);
    EXPECT_EQ(watcher.overs, 102);
}

TEST(Effects, AnItemRepeatsItsStateUntilTheNextIsAsked) {
    GameDriver game;
    enterCamp(game);
    auto* item = engine::create<AnimItem>(spine_ui_loading);

    item->changePlayer("stand");
    item->update(60);
    // No next state has been asked for, so "stand" starts over at its end instead of stopping, and
    // the count goes up.
    EXPECT_EQ(item->getCurStateCount(), 2);

    // The change waits for the running round to end: 0.01 s later the item still stands, and after
    // a long step it has changed and counts from 0 again.
    item->setToNextState("behit");
    item->update(0.01f);
    EXPECT_EQ(item->getCurState(), "stand");
    item->update(60);
    EXPECT_EQ(item->getCurState(), "behit");
    EXPECT_EQ(item->getCurStateCount(), 0);
}

TEST(Effects, AFlyingRewardSpellsItsAmount) {
    GameDriver game;
    enterCamp(game);

    const auto digitsOf = [&](int count) {
        // Removes the effects of the call before, so that the skeleton found below belongs to this
        // amount.
        AnimEffectManager::Instance()->release();
        FlyEffectHelper::showFlyEffect(count, image_ui_item_coin, game.scene(), {300, 300});
        game.runFrames(3);

        std::string digits;
        Skeleton* figure = game.find<Skeleton>();
        // The figure has five bones for digits, bone1 to bone5. Unused ones are disabled, and the
        // last character of an attachment's name is its digit, so 305 reads three bones. Without a
        // figure the loop does not run and the result is empty.
        for (int place = 1; figure && place <= 5; ++place) {
            const Bone* bone = figure->findBone("bone" + std::to_string(place));
            if (bone->getEnable()) digits += bone->getAttachName().back();
        }
        return digits;
    };

    EXPECT_EQ(digitsOf(305), "305");
    // Six digits do not fit five bones, so the amount is shown as the largest that does, 99999.
    EXPECT_EQ(digitsOf(123456), "99999");
    EXPECT_EQ(digitsOf(0), "");
}

}  // namespace
}  // namespace vh::test
