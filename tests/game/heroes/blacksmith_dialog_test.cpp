/*
 * Drives the blacksmith dialog through identifying, melting and forging equipment, from choosing a
 * piece in a list to picking up the finished work. IdentifyManager holds the work and the dialog
 * shows it in numbered slots, so tests either tap through the dialog or prepare work in the
 * manager before opening it. Starting and hurrying work share one request name and differ in their
 * op code, which is why recorded requests are forgotten between steps. Picking up has requests of
 * its own, often answered here by canned replies. One button on the slot serves both to hurry work
 * and to pick it up once done.
 */
#include <gmock/gmock.h>

#include "assets/strings/localized_string.h"
#include "core/my_protocal.h"
#include "core/net_params.h"
#include "engine/sprites/nine_slice.h"
#include "engine/widgets/menu_item.h"
#include "game/heroes/blacksmith/complete_boxes.h"
#include "game/heroes/blacksmith/confirm_boxes.h"
#include "game/heroes/blacksmith/identify_dialog.h"
#include "game/heroes/blacksmith/identifying_grid.h"
#include "game/heroes/blacksmith/identifying_item.h"
#include "game/heroes/blacksmith/identifying_speedup_msg_box.h"
#include "game/heroes/blacksmith/unidentifyed_item.h"
#include "game/heroes/model/identify_manager.h"
#include "game/hud/pop_item.h"
#include "game/items/equipment/item_equip.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/identify_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_text_button.h"
#include "util/json_util.h"

namespace vh::test {
namespace {

using namespace engine;
using State = ItemEquip::EQUIP_STATE;

IdentifyManager& smith() {
    return *IdentifyManager::getInstance();
}

/// Taps the cell of an item in a list of the blacksmith, then the pop-up's one button.
void startWorkOn(GameDriver& game, UnidentifyedGrid& grid, int index) {
    game.tap(grid.getCell(index));
    PopItemBtns* pop = game.waitFor<PopItemBtns>();
    game.tap(pop->getButtons().front());
}

// Starts one piece of each kind of work from its own tab and checks the op code that reaches the
// server, 0 for identifying and 19 for recycling.
SCREEN_TEST(BlacksmithDialog, StartsIdentifyingAndRecyclingAndCountsDown) {
    logIn(game, {.patch = R"({"inventory": {"evaluation_num": 3}})"});
    game.showEmptyScene();
    IdentifyDialog* dialog = openDialog<IdentifyDialog>(0);
    game.wait(1);
    game.screenshot("heroes/blacksmith_identify_tab");

    startWorkOn(game, *dialog->getUnidentifiedGrid(), 0);
    auto* box = game.waitFor<IdentifyMessageBox>();
    game.wait(0.5f);
    game.screenshot("heroes/identify_box");
    game.tap(box->getButtonOk());
    const Json::Value op = game.waitForRequest(NetParams::kIdentifyOps).body["operations"][0];
    EXPECT_EQ(op["op"], 0);
    // Accepting the box puts the piece into the first work slot of the manager at once, with its
    // state already changed.
    ASSERT_TRUE(smith().getIdentifyingEquip()[0]);
    EXPECT_EQ(std::dynamic_pointer_cast<ItemEquip>(smith().getIdentifyingEquip()[0])->state,
              State::Identifying);
    // Recycling is sent under the same request name, so the wait further down would otherwise be
    // satisfied by the identifying request.
    game.network().forgetRequests();

    game.tap(dialog->getTabs()->getMyTabBtnsArray()[1]);
    game.wait(0.5f);
    startWorkOn(game, *dialog->getRecycleGrid(), 0);
    auto* recycle = game.waitFor<RecycleMessageBox>();
    game.wait(0.5f);
    game.screenshot("heroes/recycle_box");
    game.tap(recycle->getButtonOk());
    EXPECT_EQ(game.waitForRequest(NetParams::kIdentifyOps).body["operations"][0]["op"], 19);

    // Lets the countdown run for a few seconds so that the picture shows work in progress in the
    // slots.
    game.wait(3);
    game.screenshot("heroes/blacksmith_busy");
}

}  // namespace
}  // namespace vh::test

namespace vh::test {
namespace {

// A board whose picture is smaller than the middle it is told to stretch draws smeared pieces of
// the picture instead: the work slots' groove once showed a green blob and a dark stripe.
TEST(BlacksmithDialog, EveryBoardStretchesAMiddleInsideItsPicture) {
    GameDriver game;
    logIn(game);
    game.showEmptyScene();
    IdentifyDialog* dialog = openDialog<IdentifyDialog>(0);
    game.wait(1);

    // Searches the whole tree of the dialog, so a board added later is covered without a change
    // here. The assertion keeps the test from passing on an empty list.
    const auto boards = game.findAll<engine::NineSlice>(dialog);
    ASSERT_FALSE(boards.empty());
    for (const engine::NineSlice* board : boards) {
        const engine::Rect middle = board->getCapInsets();
        // A board without a middle of its own has nothing that could reach outside the picture.
        if (middle.size.width <= 0 || middle.size.height <= 0) continue;

        const engine::Size picture = board->getOriginalSize();
        // The far edges decide. In a picture of 40 x 40, a middle of 20 x 20 at (10, 10) ends at
        // 30 and fits, while the same middle at (30, 30) ends at 50 and fails.
        EXPECT_TRUE(middle.maxX() <= picture.width && middle.maxY() <= picture.height)
            << "a middle of " << middle.size.width << " x " << middle.size.height << " at ("
            << middle.minX() << ", " << middle.minY() << ") in a picture of " << picture.width
            << " x " << picture.height;
    }
}

}  // namespace
}  // namespace vh::test

namespace vh::test {
namespace {

// Refreshes the dialog before and after a result box is shown over it, since a refresh underneath
// must not take the touch away from the box's button.
TEST(BlacksmithDialogBoxes, AResultBoxOverTheDialogAnswersItsButton) {
    GameDriver game;
    logIn(game);
    game.showEmptyScene();
    IdentifyDialog* dialog = openDialog<IdentifyDialog>(0);
    game.wait(1);
    dialog->refresh();
    int answers = 0;
    // The callback is tied to no node and counts into a local variable, so the box has to answer
    // before this test ends.
    auto* box = RecycleCompleteMessageBox::showConfirm(
        Callback<void(BoxResult)>::unbound([&answers](BoxResult) { ++answers; }), 3, 0, false);
    dialog->refresh();
    game.wait(1);
    game.tap(box->getButtonOk());
    game.waitUntilGone<RecycleCompleteMessageBox>();
    // Exactly one answer: none would mean a dead button, two a callback that fires again on
    // closing.
    EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace vh::test

namespace vh::test {
namespace {

SCREEN_TEST(BlacksmithSlots, ShowWorkWaitingWorkTrialAndLockedSlots) {
    // The trial lasts until a day far ahead.
    logIn(game, {.patch = R"({"inventory": {"evaluation_num": 2}, "smithy_trial_end": 4e9})"});
    game.showEmptyScene();
    const ItemList pieces = IdentifyManager::getUnidentifiedEquip();
    ASSERT_GE(pieces.size(), 2u);
    // Fills slots 0 and 1 through the manager before the dialog exists, so the dialog has to draw
    // work it did not start itself.
    for (const ItemPtr& piece : {pieces[0], pieces[1]}) {
        smith().identifyItem(std::dynamic_pointer_cast<ItemEquip>(piece));
    }
    // Finishes the first piece at once, which gives one slot with work done and one with work
    // still running.
    smith().speedupIdentify(std::dynamic_pointer_cast<ItemEquip>(pieces[0]));

    IdentifyDialog* dialog = openDialog<IdentifyDialog>(0);
    game.wait(1);
    game.screenshot("heroes/blacksmith_slots");
    IdentifyingGrid& slots = *dialog->getIdentifyingGrid();
    // With evaluation_num at 2, slots 0 and 1 carry the work, the trial adds slots 2 and 3, and
    // slot 4 is the first locked one. The running piece must also show a price for hurrying it.
    EXPECT_TRUE(slots.getGridItem(0)->getIsFinish());
    EXPECT_FALSE(slots.getGridItem(1)->getIsFinish());
    EXPECT_GT(slots.getGridItem(1)->getShownPrice(), 0);
    EXPECT_TRUE(slots.getGridItem(2)->getIsFreeTry());
    EXPECT_TRUE(slots.getGridItem(3)->getIsFreeTry());
    EXPECT_TRUE(slots.getGridItem(4)->getIsLocked());
}

// The box that offers a share for the work may stand open past the work's end, here while the
// game is away: a share then shortens nothing, sends nothing and keeps the day's share.
TEST(BlacksmithSlots, AShareForWorkThatEndedWhileItsBoxStoodOpenSpendsNothing) {
    GameDriver game;
    logIn(game, {.patch = R"({"inventory": {"evaluation_num": 3}})"});
    game.showEmptyScene();
    const auto piece =
        std::dynamic_pointer_cast<ItemEquip>(IdentifyManager::getUnidentifiedEquip().front());
    // The work is started without the dialog, and the frames that follow let the manager act on it
    // before the purse is emptied.
    smith().identifyItem(piece);
    game.runFrames(2);
    // Without zeus to pay at once, the speed-up asks how.
    player().getPlayInfoData()->setZeus(0);
    IdentifyDialog* dialog = openDialog<IdentifyDialog>(0);
    game.wait(1);
    game.tap(dialog->getIdentifyingGrid()->getGridItem(0)->getSpeedUpButton());
    game.waitFor<IdentifyingSpeedupMsgBox>();

    // Stays away five seconds longer than the work needs: with 60 seconds remaining, the game is
    // left for 65. The box is still open on return.
    game.leaveFor(piece->remainTime + 5);
    // The rest of the test means nothing unless the work has ended by now, so this stops it early.
    ASSERT_EQ(piece->state, State::IdentifyDone);
    game.tapKey("speed_up_box_share");
    // Plays the platform's report of a successful share, the case in which the speed-up would
    // normally be granted.
    game.javaCallback(MyProtocal::kPlatFbShare, "success");
    game.waitUntilGone<IdentifyingSpeedupMsgBox>();
    // Gives a wrongly sent request time to be recorded before the count is expected to be 0.
    game.runFrames(2);
    EXPECT_EQ(game.network().count(NetParams::kShareSpeedup), 0);
    EXPECT_FALSE(player().getPlayInfoData()->getIsTodayShared());
}

}  // namespace
}  // namespace vh::test

namespace vh::test {
namespace {

/// A melted piece that waits in slot 0, and the blacksmith open beside it.
IdentifyDialog& meltedAndWaiting(GameDriver& game) {
    // Prepares the work through the manager and hurries it to its end, then opens the dialog, so
    // slot 0 offers the pick-up straight away. The returned reference is good only while that
    // dialog stays open.
    logIn(game);
    game.showEmptyScene();
    const auto piece =
        std::dynamic_pointer_cast<ItemEquip>(IdentifyManager::getRecycleableEquip().front());
    smith().recycleItem(piece);
    smith().speedupRecycle(piece);
    IdentifyDialog* dialog = openDialog<IdentifyDialog>(0);
    game.wait(1);
    return *dialog;
}

// Each answer lacks something the pick-up needs: the GUID is absent, the GUID is a number and not
// a string, or the code is unknown. All three must end in the same message, with the piece still
// in its slot.
TEST(BlacksmithPickUp, AnAnswerItCannotUseLeavesTheSlotAndNoWait) {
    const std::pair<const char*, Json::Value> cases[] = {
        {"no piece named", JsonUtil::object({{"ack_code", 77}})},
        {"a piece named by a number", JsonUtil::object({{"ack_code", 77}, {"equip_guid", 5}})},
        {"a code it does not know", JsonUtil::object({{"ack_code", 12}})},
    };
    GameDriver game;
    IdentifyDialog& dialog = meltedAndWaiting(game);
    for (const auto& [what, reply] : cases) {
        SCOPED_TRACE(what);
        game.network().forgetRequests();
        game.network().reply(NetParams::kEnsureDismantle, reply);

        // Work in this slot is already done, so the button asks for the pick-up and not for a
        // speed-up.
        game.tap(dialog.getIdentifyingGrid()->getGridItem(0)->getSpeedUpButton());
        game.waitForRequest(NetParams::kEnsureDismantle);
        game.waitForKey("smith_pick_up_failed");
        EXPECT_FALSE(loading_layer::sharedManager()->getIsShow());
        EXPECT_FALSE(game.find<RecycleCompleteMessageBox>());
        // The piece must remain to be fetched, and the next case depends on it, as it taps the
        // same slot again.
        EXPECT_TRUE(smith().hasUnFetchedEquip());
        game.backKey();
        game.waitUntilGone<MyMessageBox>();
    }
}

TEST(BlacksmithPickUp, MaterialsThatDidNotFitReachTheBagWhenTheBackKeyClosesTheBox) {
    GameDriver game;
    IdentifyDialog& dialog = meltedAndWaiting(game);
    // The bag has no leftovers at the start, so those found at the end can only come from this
    // pick-up.
    ASSERT_FALSE(player().getBackpackData()->hasRemainItems());
    const ItemPtr piece = player().getIdentifypackData()->getItem(0);
    ASSERT_TRUE(piece);
    // The reply names the piece that really waits in slot 0, and reports three pieces of material
    // that found no room.
    game.network().reply(
        NetParams::kEnsureDismantle,
        Json::Value(JsonUtil::object(
            {{"ack_code", 77},
             {"equip_guid", piece->guid},
             {"add_material", 3},
             {"remain_items",
              JsonUtil::object(
                  {{"left_over", JsonUtil::object({{"item_type", 1902}, {"count", 3}})}})}})));

    game.tap(dialog.getIdentifyingGrid()->getGridItem(0)->getSpeedUpButton());
    game.waitFor<RecycleCompleteMessageBox>();
    game.wait(0.5f);
    game.backKey();
    game.waitUntilGone<RecycleCompleteMessageBox>();
    // On closing, the leftovers pass from the dialog to the bag's data. They must be gone from the
    // one and present in the other, even though the box's button was never pressed.
    EXPECT_TRUE(dialog.getRemainItems().empty());
    EXPECT_TRUE(player().getBackpackData()->hasRemainItems());
}

// Answers with the GUID of a piece that no slot holds. The materials still have to be booked, but
// with no piece to show there is no result box, and the wait must end all the same.
TEST(BlacksmithPickUp, APieceInNoSlotStillBringsItsMaterials) {
    GameDriver game;
    IdentifyDialog& dialog = meltedAndWaiting(game);
    const int before = player().getBackpackData()->getSpecialUsedCount(item_id::kMaterialNormal);
    // The update in the reply has to name a stack the bag really holds, so the GUID is taken from
    // the player's own material.
    const std::string guid =
        player()
            .getBackpackData()
            ->getItem(
                player().getBackpackData()->findItemByType(item_id::kMaterialNormal)->posIndex)
            ->guid;
    // The count in an update is the new size of the stack and not what is added to it: with 6
    // held, the reply says 10 for a gain of 4.
    game.network().reply(
        NetParams::kEnsureDismantle,
        Json::Value(JsonUtil::object(
            {{"ack_code", 77},
             {"equip_guid", "gone"},
             {"produce",
              JsonUtil::object(
                  {{"item", JsonUtil::object({{"item_ops", JsonUtil::array(JsonUtil::object(
                                                               {{"op", "update"},
                                                                {"item_guid", guid},
                                                                {"count", before + 4}}))}})}})}})));

    game.tap(dialog.getIdentifyingGrid()->getGridItem(0)->getSpeedUpButton());
    game.waitForRequest(NetParams::kEnsureDismantle);
    game.runFrames(10);
    EXPECT_EQ(player().getBackpackData()->getSpecialUsedCount(item_id::kMaterialNormal),
              before + 4);
    EXPECT_FALSE(game.find<RecycleCompleteMessageBox>());
    EXPECT_FALSE(loading_layer::sharedManager()->getIsShow());
}

}  // namespace
}  // namespace vh::test

namespace vh::test {
namespace {

// Takes a forged piece through its whole course, from start over hurry to pick-up, against the
// server's own replies.
SCREEN_TEST(BlacksmithForge, ForgesAPieceHurriesItAndHandsItOver) {
    logIn(game);
    game.showEmptyScene();
    IdentifyDialog* dialog = openDialog<IdentifyDialog>(IdentifyDialog::kComposeTab);
    game.wait(1);
    game.screenshot("heroes/blacksmith_forge_tab");

    startWorkOn(game, *dialog->getComposeEquipGrid(), 1);
    auto* box = game.waitFor<ComposeEquipMessageBox>();
    game.wait(0.5f);
    game.screenshot("heroes/compose_equip_box");
    game.tap(box->getButtonOk());
    EXPECT_EQ(game.waitForRequest(NetParams::kIdentifyOps).body["operations"][0]["op"], 35);
    // The hurry below goes out under the same request name, so the start has to be forgotten
    // before op 37 can be awaited.
    game.network().forgetRequests();

    IdentifyingItem* slot = dialog->getIdentifyingGrid()->getGridItem(0);
    ASSERT_TRUE(slot && slot->getData());
    game.tap(slot->getSpeedUpButton());
    // A forge's hurry may cost more than is spent without asking.
    if (auto* ask = game.find<MessageBoxBase>()) game.tap(ask->getButtonOk());
    EXPECT_EQ(game.waitForRequest(NetParams::kIdentifyOps).body["operations"][0]["op"], 37);

    // The slot's caption tells that the work is done, and only then does the button hand the piece
    // over.
    game.waitForText(tr("pick_up"));
    // Counted after the forging and just before the pick-up, so that the one item gained is the
    // piece itself and the materials spent do not blur the sum.
    const int pieces = player().getBackpackData()->getUsedBagCount();
    game.tap(dialog->getIdentifyingGrid()->getGridItem(0)->getSpeedUpButton());
    const SentRequest pickUp = game.waitForRequest(NetParams::kEnsureEquipCompose);
    EXPECT_EQ(pickUp.reply["ack_code"], 78);
    game.waitFor<CompleteIdentifyMessageBox>();
    EXPECT_EQ(player().getBackpackData()->getUsedBagCount(), pieces + 1);
    // With the piece handed over, the manager must have no work left.
    EXPECT_FALSE(smith().isIdentifying());
}

}  // namespace
}  // namespace vh::test
