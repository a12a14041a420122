/*
 * Opens the game's message boxes one after another, takes a picture of each kind and checks what
 * their buttons answer. The screen tests hand each box to `look`, which photographs it, closes it
 * and waits until it is gone before the next one opens. The other tests press the buttons
 * themselves and collect each `BoxResult` through a callback, so both the number and the order of
 * the answers are checked. The last two tests also switch scenes under an open box.
 */
#include <gmock/gmock.h>

#include "assets/catalogue/catalogue.h"
#include "assets/loading/resource_loader.h"
#include "assets/sprites/resource_data_helper.h"
#include "core/scene/scene_manager.h"
#include "support/screen_test.h"
#include "ui/dialogs/buy_success_message_box.h"
#include "ui/dialogs/consume_boxes.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/dialogs/network_err_box.h"
#include "ui/dialogs/notice_boxes.h"
#include "ui/dialogs/slot_reward_message_box.h"
#include "ui/dialogs/tips_boxes.h"
#include "ui/widgets/scale_button.h"

namespace vh::test {
namespace {

const std::string kQuestion = "Finish training these troops now for 12 gems?";
const std::string kTip = "Tip: archers last longer behind a line of pikemen.";

// Twelve lines, each with its own line break, to fill a box with far more text than `kQuestion`
// has.
std::string longNews() {
    std::string news;
    for (int day = 1; day <= 12; ++day) {
        news += "Day " + std::to_string(day) + ": the raiders come down from the northern pass.\n";
    }
    return news;
}

// The box is already open when this is called, because the call that shows it is the argument. The
// wait lets it settle before the picture.
void look(GameDriver& game, const std::string& name, MessageBoxBase* box) {
    game.wait(0.4f);
    game.screenshot("ui/box_" + name);

    box->toFadeOut();
    // Waits for the base type, so no box of any kind is left to stand in the next picture.
    game.waitUntilGone<MessageBoxBase>();
}

SCREEN_TEST(Boxes, ThoseThatMayShowBeforeLogin) {
    game.showEmptyScene();
    const TextAlignment centred = TextAlignment::Center;

    look(game, "confirm", MyMessageBox::showConfirm("Barracks", kQuestion));
    look(game, "message",
         MyMessageBox::showMessage("A title that is far too long for it", kQuestion, {}, centred,
                                   kTip));
    look(game, "big", MyMessageBoxBig::showConfirm("Rules", longNews(), {}, TextAlignment::Left));
    look(game, "kakao", KakaoPopMessageBox::showConfirm(false, "Log out", kQuestion));
    look(game, "server", ServerMessageBox::showMessage("News", longNews()));
    look(game, "update", UpdateMessageBox::showMessage("Version 1.1", longNews(), {}, false));
    look(game, "network", NetworkErrBox::showMessage("Notice", "The server did not answer."));
}

SCREEN_TEST(Boxes, ThoseOfTheCamp) {
    game.showEmptyScene();
    // Both groups are loaded before the first box is made, since these boxes use pictures from
    // them.
    ResourceLoader::sharedLoader()->loadGroup("common");
    ResourceLoader::sharedLoader()->loadGroup("camp");

    look(game, "activity",
         ActivityMessageBox::showMessage("Harvest fair", longNews(),
                                         {"2026-10-01 08:00", "2026-10-12 20:00"}));
    look(game, "tips",
         TipsMessageBox::showMessage("Defeat", kQuestion, {}, TextAlignment::Center, kTip));
    look(game, "rank", RankStageMessageBox::showMessage("Promotion", 1, kTip));

    auto* prize = SlotRewardMessageBox::showMessage(
        "Jackpot", {ResourceDataHelper::createSpirte(image_ui_item_coin), "500", 28,
                    "The coins are in your treasury.", "You have won", true});
    // The tap comes 0.3 seconds after opening, near the left edge of the screen. It must not start
    // the closing, so the prize is still there for `look` to photograph and close.
    game.wait(0.3f);
    game.tap(engine::Vec2(20, 600));
    EXPECT_FALSE(prize->isClosing());
    look(game, "slot", prize);
}

SCREEN_TEST(Boxes, ThoseThatAskForPayment) {
    game.showEmptyScene();
    ResourceLoader::sharedLoader()->loadGroup("common");
    ResourceLoader::sharedLoader()->loadGroup("camp");

    // Two prices in one box, each with its own picture, and a note with them.
    const ConsumeMessageBox::Terms twoPrices{.price = {40, &image_ui_item_zeus},
                                             .secondPrice = {1500, &image_ui_item_coin},
                                             .note = "The offer ends at midnight."};
    look(game, "consume",
         ConsumeMessageBox::showConfirm("Arena", "Buy another run?", {}, twoPrices));
    look(game, "consume_on_button",
         ConsumeMessage2Box::showConfirm("Barracks", kQuestion, {}, {12, &image_ui_item_zeus},
                                         "Finish"));

    const PurchaseParam costs{.coin = 2000,
                              .material = 5,
                              .soldierSoul = 30,
                              .title = "Forge",
                              .content = "Temper the blade?"};
    look(game, "consume_list", ConsumeMessage3Box::showConfirm(costs));

    look(game, "bought_zeus",
         BuySuccessMessageBox::showConfirm(
             "Thank you", "", {},
             {.amount = 500, .picture = "ui_precious_zeus3", .halo = true, .product = 3}));
    // A pack has an amount of 0 and names no picture, only its product.
    look(game, "bought_pack",
         BuySuccessMessageBox::showConfirm("Thank you", "", {},
                                           {.amount = 0, .halo = true, .product = 9}));
}

TEST(Boxes, OwnButtonsDoWhatTheySay) {
    GameDriver game;
    game.showEmptyScene();
    std::vector<BoxResult> answers;
    // The callback writes to `answers` by reference. Each box is gone before the next one opens,
    // so the answers come in the order of the taps.
    const auto record = BoxCallback::unbound([&](BoxResult result) { answers.push_back(result); });

    UpdateMessageBox::showMessage("Update", "New", record, false);
    game.tapKey("update_later");
    game.waitUntilGone<MessageBoxBase>();

    // With true as the last argument the update can't be put off: the "update_later" button is
    // absent, and "update_now" is pressed instead.
    UpdateMessageBox::showMessage("Update", "New", record, true);
    EXPECT_FALSE(game.showsKey("update_later"));
    game.tapKey("update_now");
    game.waitUntilGone<MessageBoxBase>();

    KakaoPopMessageBox::showConfirm(true, "Log out", "Sure?", record);
    game.tapKey("cancel");
    game.waitUntilGone<MessageBoxBase>();
    // One answer for each box: later is Cancel, now is Ok, and the cancel button is Cancel.
    EXPECT_THAT(answers, testing::ElementsAre(BoxResult::Cancel, BoxResult::Ok, BoxResult::Cancel));

    auto* error = NetworkErrBox::showMessage("Notice", "Lost");
    // The button is found by its widget name, and the link is opened through Java, where the
    // driver counts the calls.
    game.tap(game.find<ScaleButton>(error->widget("twitter")));
    EXPECT_EQ(game.java().count("openURL"), 1);
}

TEST(Boxes, APaymentFlightEndsInOkWhateverComesWhileItFlies) {
    GameDriver game;
    game.showEmptyScene();
    ResourceLoader::sharedLoader()->loadGroup("common");
    std::vector<BoxResult> answers;
    const auto record = BoxCallback::unbound([&](BoxResult result) { answers.push_back(result); });
    // `payAnimation` puts a flight between the tap on OK and the answer, so for a while the box is
    // accepted but still open.
    const ConsumeMessageBox::Terms paid{.price = {40, &image_ui_item_zeus}, .payAnimation = true};

    // Outside the camp too, nothing but the flight's end closes the box.
    auto* box = ConsumeMessageBox::showConfirm("Arena", "Buy another run?", record, paid);
    game.wait(0.3f);
    // The flight starts here. The back key, the close button and a tap near the screen's edge then
    // each try to end the box early. A single Ok at the end shows that none of them added a Cancel
    // or a second Ok.
    game.tap(box->getButtonOk());
    game.backKey();
    game.tap(box->getCloseBtn());
    game.tap(engine::Vec2(20, 600));
    game.waitUntilGone<ConsumeMessageBox>();
    EXPECT_THAT(answers, testing::ElementsAre(BoxResult::Ok));

    // A box that goes down with its scene in mid-flight never answers.
    box = ConsumeMessageBox::showConfirm("Arena", "Buy another run?", record, paid);
    game.wait(0.3f);
    // A weak pointer doesn't keep the box alive, so it turns empty when the scene takes the box
    // down.
    const WeakPtr<ConsumeMessageBox> flying = box;
    game.tap(box->getButtonOk());
    SceneManager::sharedManager()->runScene(SceneType::Empty);
    game.runFrames(2);
    EXPECT_FALSE(flying);
    // Leaves time for a late answer to arrive. The one answer on record is still that of the first
    // box.
    game.wait(3);
    EXPECT_EQ(answers.size(), 1u);
}

TEST(Boxes, APriceOnAButtonIsAskedOnceAtATimeButNotForeverAfterASceneSwitch) {
    GameDriver game;
    game.showEmptyScene();
    ResourceLoader::sharedLoader()->loadGroup("common");
    const auto ask = [] {
        return ConsumeMessage2Box::showConfirm("Arena", "Buy another run?", {},
                                               {40, &image_ui_item_zeus}, "Enter");
    };

    ASSERT_NE(ask(), nullptr);
    // While the first box is open, a second request gets null instead of another box on top.
    EXPECT_EQ(ask(), nullptr);

    // The scene switch removes the open box without an answer. If the mark of an open box outlived
    // it, each later request would get null.
    SceneManager::sharedManager()->runScene(SceneType::Empty);
    game.runFrames(2);
    EXPECT_NE(ask(), nullptr);
}

}  // namespace
}  // namespace vh::test
