/*
 * Plays through the backpack dialog in a driven game: a test logs in, shows an empty scene, opens
 * the dialog and then taps, drags or closes it as a player would. The results are read in three
 * places, the widgets on screen, the player's own data through bag() and player(), and the
 * requests recorded by the game's network. Bag operations are looked for in a commit request after
 * the dialog fades out, so those checks come last in their tests. Where the server's answer
 * matters, a canned reply is set before the tap that triggers the request. SCREEN_TEST bodies use
 * a game they do not declare, while TEST bodies build their own GameDriver.
 */
#include <gmock/gmock.h>

#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net_params.h"
#include "game/guide/widgets/guide_pumkin_spine.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/heroes/backpack/backpack_tab_item.h"
#include "game/heroes/backpack/base_item_grid.h"
#include "game/heroes/backpack/package_arrange.h"
#include "game/heroes/bag_steps.h"
#include "game/heroes/blacksmith/level_box_message_box.h"
#include "game/hud/pop_item.h"
#include "game/hud/resources_bar.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/purse.h"
#include "game/player/settings/name_change_dailog.h"
#include "game/shop/model/goods/shop_purchases.h"
#include "game/shop/model/store/products.h"
#include "game/shop/model/store/provider_helper.h"
#include "game/shop/model/store/store_helper.h"
#include "game/shop/zeus/shop_zeus_grid.h"
#include "game/shop/zeus/shop_zeus_item.h"
#include "game/social/mail/treasure_message_box.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "support/test_java.h"
#include "ui/dialogs/buy_success_message_box.h"
#include "ui/dialogs/consume_boxes.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/my_tab_btn.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_text_button.h"
#include "util/json_util.h"

namespace vh::test {
namespace {

using namespace engine;

// Joins the operation codes of all recorded requests with this name into one list, in the order
// they were sent. Operations split over several commits therefore read as one sequence, and a name
// that was never sent gives an empty list.
std::vector<int> opsOf(const TestNetwork& network, const std::string& name) {
    std::vector<int> ops;
    for (const SentRequest& sent : network.requests()) {
        if (sent.name != name) continue;
        for (const Json::Value& op : sent.body["operations"]) ops.push_back(op["op"].asInt());
    }
    return ops;
}

// One long session whose steps lean on each other: the slot emptied by selling the boots is where
// the potion is dropped later, and the final request must carry the codes of the whole session.
// Moving a step changes what the later ones find.
SCREEN_TEST(Backpack, TheBagMovesBuysSellsOpensAndComposes) {
    logIn(game);
    game.showEmptyScene();
    auto* dialog = openDialog<BackpackDialog>(false);
    game.wait(1);
    game.screenshot("heroes/backpack_bag");
    // Slots count from 0, so with 36 open the last open one is 35 and the first locked one is 36.
    ASSERT_EQ(bag().getOpenCount(), 36);
    EXPECT_TRUE(showSlot(game, *dialog, 36)->getIsLocked());
    EXPECT_FALSE(showSlot(game, *dialog, 35)->getIsLocked());

    // The fourth locked slot offers four at once.
    const int zeus = player().getZeus();
    // Slots 36, 37, 38 and 39 are locked, so tapping 39 asks for four at once. Accepting raises
    // the open count from 36 to 40 and costs 56 zeus for the lot.
    game.tap(showSlot(game, *dialog, 39));
    auto* price = game.waitFor<ConsumeMessageBox>();
    game.wait(0.5f);
    game.screenshot("heroes/backpack_buy_slots");
    game.tap(price->getButtonOk());
    game.waitUntilGone<ConsumeMessageBox>();
    EXPECT_EQ(bag().getOpenCount(), 40);
    EXPECT_EQ(player().getZeus(), zeus - 56);

    // The white boots sell for 35 coins.
    const int coins = player().getCoin();
    // Looks the slot up by content instead of fixing its number. The colour limit matters because
    // the type alone would also accept boots of a higher colour, whose price need not be 35. A
    // result of -1 stops the test at the assertion below.
    const int boots = [] {
        for (int slot = 0; slot < bag().getOpenCount(); ++slot) {
            const ItemPtr item = bag().getItem(slot);
            if (item && item->typeId == 105 && item->color <= 1) return slot;
        }
        return -1;
    }();
    ASSERT_GE(boots, 0);
    // Scrolls to the boots, taps their cell and presses the sell button of the pop-up. Nothing is
    // sold until the question that follows is answered.
    act(game, *dialog, boots, "sell");
    auto* sale = game.waitFor<ConsumeMessageBox>();
    game.wait(0.5f);
    game.screenshot("heroes/backpack_sell");
    game.tap(sale->getButtonOk());
    game.waitUntilGone<ConsumeMessageBox>();
    EXPECT_EQ(player().getCoin(), coins + 35);
    // A sold single item leaves its slot empty, and the drag below relies on that slot being free.
    EXPECT_FALSE(bag().getItem(boots));

    // A potion held for a second follows the finger to the boots' slot, two rows up.
    const int potion = slotOf(201);
    ASSERT_GE(potion, 0);
    const int free = boots;
    BpGroupGrid* grid = dialog->getBagTab()->getBpGroupGrid();
    // Scrolls the grid back to its first row before any position is taken. The world positions
    // below depend on the scroll offset, so scrolling after computing them would send the finger
    // to the wrong cells.
    showSlot(game, *dialog, 0);
    const Vec2 from = grid->ItemAtIndex(potion)->convertToWorldSpace(
        grid->ItemAtIndex(potion)->getContentSize().center());
    const Vec2 to = grid->ItemAtIndex(free)->convertToWorldSpace(
        grid->ItemAtIndex(free)->getContentSize().center());
    // The hold has to last before the finger moves, since a quick press and move would not pick
    // the item up. The wait of 1.1 seconds leaves a little margin over the one second needed.
    game.press(from);
    game.wait(1.1f);
    game.moveTo(to);
    game.screenshot("heroes/backpack_drag");
    game.release();
    game.wait(0.3f);
    // The drop is checked from both ends: the potion is in the target slot and its old slot is
    // empty, so it was moved and not copied.
    ASSERT_TRUE(bag().getItem(free));
    EXPECT_EQ(bag().getItem(free)->typeId, 201);
    EXPECT_FALSE(bag().getItem(potion));
    // The next step waits for a pop-up of this same type, so one left from the drag has to be gone
    // first or it could be taken for the chest's.
    game.waitUntilGone<PopItemBtns>();

    // The treasure opens into the bag.
    const int chest = [] {
        for (int slot = 0; slot < bag().getOpenCount(); ++slot) {
            if (ItemPtr item = bag().getItem(slot); item && ItemBase::isTreasure(item->typeId))
                return slot;
        }
        return -1;
    }();
    ASSERT_GE(chest, 0);
    act(game, *dialog, chest, "open");
    // The dialog counts as opening from the tap on the button until the treasure's box appears.
    // The flag is read on both sides of that wait to catch one that is never set or never cleared.
    EXPECT_TRUE(dialog->isOpening());
    auto* treasure = game.waitFor<TreasureMessageBox>(3);
    EXPECT_FALSE(dialog->isOpening());
    game.wait(0.5f);
    game.screenshot("heroes/backpack_treasure");
    game.tap(treasure->getButtonOk());
    game.waitUntilGone<TreasureMessageBox>();
    // The contents of the chest may land in the slot it has just freed, so an empty slot and a
    // slot with some other item both pass. Only a treasure still lying there fails.
    EXPECT_FALSE(bag().getItem(chest) && ItemBase::isTreasure(bag().getItem(chest)->typeId));

    // Closing sends what was done.
    dialog->toFadeOut();
    // The first commit ends this wait, and the extra second gives any further one time to be
    // recorded before the codes are collected.
    game.waitForRequest(NetParams::kCommitBagOps);
    game.wait(1);
    const std::vector<int> ops = opsOf(game.network(), NetParams::kCommitBagOps);
    // A superset match ignores the order and accepts further codes, so the test does not depend on
    // how the session's operations are grouped or what else is sent along.
    EXPECT_THAT(ops, testing::IsSupersetOf({0, 4, 3, 6}));
}

// Leaves the game in the middle of a drag, when no release will ever arrive, and checks that the
// drag is undone completely and that a new one can start.
SCREEN_TEST(Backpack, AnItemCarriedWhenTheGameGoesAwayIsBackInItsSlotOnReturn) {
    logIn(game);
    game.showEmptyScene();
    auto* dialog = openDialog<BackpackDialog>(false);
    game.wait(1);
    const int potion = slotOf(201);
    ASSERT_GE(potion, 0);
    BpGroupGrid* grid = dialog->getBagTab()->getBpGroupGrid();
    BaseItemGrid* cell = showSlot(game, *dialog, potion);
    const Vec2 from = cell->convertToWorldSpace(cell->getContentSize().center());
    game.press(from);
    game.wait(1.1f);
    game.moveTo(from + Vec2(40, 120));
    // The carried item is shown by a child of the dialog under this tag, not by the grid.
    // Asserting it here proves that a drag is really under way before the game is left.
    ASSERT_TRUE(dialog->getChildByTag(BaseGroupGrid::kDragTag));

    // The finger that carried it is never seen to lift.
    game.leaveFor(10);
    game.wait(0.5f);
    // Each part of the drag's state is checked by itself: the carried picture is gone, the cell
    // shows its item, the grid no longer waits for a drag, and the list scrolls again. A drag
    // undone only in part would leave the bag stuck.
    EXPECT_FALSE(dialog->getChildByTag(BaseGroupGrid::kDragTag));
    EXPECT_FALSE(cell->getIsEmpty());
    EXPECT_FALSE(grid->isDragArmed());
    EXPECT_TRUE(grid->getListView()->getMoveEnable());
    // The cell could look right while the data had changed, so the bag itself is asked for the
    // potion as well.
    ASSERT_TRUE(bag().getItem(potion));
    EXPECT_EQ(bag().getItem(potion)->typeId, 201);

    // The next hold carries it again.
    game.press(from);
    game.wait(1.1f);
    game.moveTo(from + Vec2(40, 120));
    EXPECT_TRUE(dialog->getChildByTag(BaseGroupGrid::kDragTag));
    game.release();
    game.wait(0.3f);
    EXPECT_FALSE(dialog->getChildByTag(BaseGroupGrid::kDragTag));
}

SCREEN_TEST(Backpack, FiltersAndThePackTab) {
    logIn(game);
    game.showEmptyScene();
    auto* dialog = openDialog<BackpackDialog>(false);
    game.wait(1);
    BackpackTabItem* tab = dialog->getBagTab();

    game.tap(tab->getFilterButton(BackpackTabItem::kEquipment));
    game.wait(0.5f);
    game.screenshot("heroes/backpack_equipment");
    // Reads the grid's filtered data, not the cells in view, so items scrolled out of sight are
    // checked too. Types 101 to 106 count as equipment: boots of type 105 belong here, a potion of
    // type 201 does not.
    for (const ItemPtr& item : tab->getBpGroupGrid()->getData()) {
        EXPECT_TRUE(item->typeId >= 101 && item->typeId <= 106) << item->typeId;
    }
    game.tap(tab->getFilterButton(BackpackTabItem::kUsed));
    game.wait(0.5f);
    game.screenshot("heroes/backpack_used");
    // The same range turned round: what the first filter lets through must be missing from this
    // one.
    for (const ItemPtr& item : tab->getBpGroupGrid()->getData()) {
        EXPECT_FALSE(item->typeId >= 101 && item->typeId <= 106) << item->typeId;
    }

    dialog->showTab(BackpackDialog::kPacksTab);
    game.wait(0.5f);
    EXPECT_EQ(dialog->getCurrentTab(), BackpackDialog::kPacksTab);
    // The packs are bought with this same button, so it has to be visible on their tab.
    EXPECT_TRUE(dialog->getSellButton()->isVisible());
    game.screenshot("heroes/backpack_packs");
}

// Compares the picture heights of the tab heads with that of the first head, so no picture looks
// shrunken or swollen beside the others.
TEST(Backpack, EveryTabHeadsPictureIsOfOneSize) {
    GameDriver game;
    logIn(game);
    game.showEmptyScene();
    auto* dialog = openDialog<BackpackDialog>(false);
    game.wait(1);

    const auto& heads = dialog->getMyTab()->getMyTabBtnsArray();
    // The reference height. Inside this test the name hides the bag() helper, so the player's bag
    // cannot be reached through it here.
    const float bag = heads.front()->getIcon()->getContentSize().height;
    int seen = 0;
    for (const auto& head : heads) {
        // A head can be taken out of the row by hiding it or by scaling it to 0, and neither kind
        // is measured or counted.
        if (!head->isVisible() || head->getScale() == 0) continue;
        ++seen;
        const float height = head->getIcon()->getContentSize().height;
        // The band is 85 to 120 percent of the first picture: for a height of 100, anything from
        // 85 to 120 passes.
        EXPECT_GE(height, 0.85f * bag) << "tab " << seen;
        EXPECT_LE(height, 1.2f * bag) << "tab " << seen;
    }
    // Guards the loop above: a head that wrongly disappeared would be skipped without a failure,
    // but the count would then fall short of four.
    EXPECT_EQ(seen, 4) << "the bag, the legends, the pets and the packs";
}

}  // namespace
}  // namespace vh::test

namespace vh::test {
namespace {

/// The veteran, with a tonic of double experience, a shield and a token of action points.
constexpr const char* kConsumables = R"({"items": {"bag": {
    "tonic": {"item_type": 207, "count": 2, "pos_index": 33},
    "shield": {"item_type": 210, "count": 1, "pos_index": 34},
    "ap": {"item_type": 219, "count": 1, "pos_index": 35}}}})";

// Uses items that ask a question first. The tonic starts as a stack of two and the shield as a
// single one, so one use leaves a smaller stack in slot 33 and an empty slot 34.
TEST(BackpackActions, ConsumablesAreUsedAfterAskingAndTheirStacksShrink) {
    GameDriver game;
    logIn(game, {.patch = kConsumables});
    game.showEmptyScene();
    auto* dialog = openDialog<BackpackDialog>(false);
    game.wait(1);

    // Taken before the use, because the account may already have some doubled time left and only
    // the growth is of interest.
    const float doubled = player().expDoubleRemain;
    act(game, *dialog, 33, "use");
    game.tap(game.waitFor<MyMessageBoxBig>()->getButtonOk());
    game.waitUntilGone<MyMessageBoxBig>();
    EXPECT_GT(player().expDoubleRemain, doubled);
    ASSERT_TRUE(bag().getItem(33));
    EXPECT_EQ(bag().getItem(33)->count, 1);

    // The shield asks first; closing the question uses nothing.
    act(game, *dialog, 34, "use");
    game.backKey();
    game.waitUntilGone<MyMessageBoxBig>();
    EXPECT_TRUE(bag().getItem(34));
    act(game, *dialog, 34, "use");
    game.tap(game.waitFor<MyMessageBoxBig>()->getButtonOk());
    game.waitUntilGone<MyMessageBoxBig>();
    EXPECT_FALSE(bag().getItem(34));

    dialog->toFadeOut();
    game.waitForRequest(NetParams::kCommitBagOps);
    game.wait(1);
    EXPECT_THAT(opsOf(game.network(), NetParams::kCommitBagOps), testing::IsSupersetOf({9, 10}));
    // Sending the operations is not enough, the server must also take them. A negative code is a
    // refusal, and the reply is printed with the failure.
    for (const SentRequest& sent : game.network().requests()) {
        if (sent.name == NetParams::kCommitBagOps) {
            EXPECT_GE(sent.reply[NetParams::kAckCode].asInt(), 0) << sent.reply;
        }
    }
}

// The name board that a name tag opens from the bag leaves the bag's purse in sight, at both
// widths: the coins and the zeus stand clear of it.
SCREEN_TEST(BackpackActions, TheRenameBoardLeavesThePurseInSight) {
    constexpr int kNameTag = 226;
    // The item is used and its question answered inside the helper, so the rename board is already
    // on its way when this returns. The bag stays open below it, which keeps the pointer valid for
    // reading the purse.
    BackpackDialog* dialog = &logInAndUse(game, kNameTag, 35);
    auto* rename = game.waitFor<NameChangeDailog>();
    game.wait(1);
    game.screenshot("heroes/backpack_rename");

    const Rect board = rename->getRootWidget()->getWorldBoundingBox();
    const Rect purse = dialog->getResourceBar()->getWorldBoundingBox();
    const Size shared = board.intersection(purse).size;
    // Both sides of the shared area must be positive for the board to cover anything. Rectangles
    // that merely touch, sharing 0 by 40 for example, pass.
    EXPECT_FALSE(shared.width > 0 && shared.height > 0)
        << "the board from " << board.minX() << "," << board.minY() << " to " << board.maxX() << ","
        << board.maxY() << " covers the purse from " << purse.minX() << "," << purse.minY()
        << " to " << purse.maxX() << "," << purse.maxY();
}

// An overlay that does not exist and one that exists but is hidden both count as not shown.
bool overlayShown(GameDriver& game) {
    const loading_layer* overlay = game.find<loading_layer>();
    return overlay && overlay->getIsShow();
}

/// A level box of level 5 in slot 35, and what the server answers when it is opened.
constexpr const char* kLevelBox = R"({"items": {"bag": {
    "box5": {"item_type": 1701, "count": 1, "pos_index": 34},
    "box10": {"item_type": 1702, "count": 1, "pos_index": 35}}}})";

// Sends several answers to the same opening and checks that the box stays until a complete success
// arrives. The bag holds type 1701 in slot 34 and type 1702 in slot 35. The later one is opened,
// so code that takes the first level box it finds would remove the wrong item.
TEST(BackpackActions, ALevelBoxGoesOnlyWhenTheServerOpensIt) {
    GameDriver game;
    logIn(game, {.patch = kLevelBox});
    game.showEmptyScene();
    auto* dialog = openDialog<BackpackDialog>(false);
    game.wait(1);
    const int coins = player().getCoin();

    // An answer that neither opens nor refuses the box changes nothing, says so and leaves no
    // overlay up.
    const char* const unclear[] = {
        R"({"ack_code": 3})",
        R"({"ack_code": 76, "result": {"player_money": 1000, "player_zeus": 1200}})",
        R"({"ack_code": 76, "content": {"money": 500},
            "result": {"player_money": "1000", "player_zeus": 1200}})",
    };
    // The code 76 is also the one in the success reply further down, so it does not prove success
    // by itself. The second answer has it without any content, and the third gives the coins as a
    // string where a number is expected.
    for (const char* reply : unclear) {
        SCOPED_TRACE(reply);
        // The canned answer must be in place before the tap, since the request goes out as soon as
        // the button is pressed.
        game.network().reply("OpenLevelBox", JsonUtil::parse(reply).value());
        act(game, *dialog, 35, "open");
        game.waitForRequest("OpenLevelBox");
        auto* told = game.waitFor<MyMessageBox>();
        game.wait(0.5f);
        EXPECT_TRUE(game.showsText(tr("level_box_not_opened"), told));
        // A waiting overlay left up would block the player after a failed opening, so its end is
        // checked along with the message.
        EXPECT_FALSE(overlayShown(game));
        ASSERT_TRUE(bag().getItem(35));
        EXPECT_EQ(bag().getItem(35)->typeId, 1702);
        EXPECT_EQ(player().getCoin(), coins);
        game.backKey();
        game.waitUntilGone<MyMessageBox>();
        // Without this, the wait for a request in the next round would be met at once by the one
        // from this round.
        game.network().forgetRequests();
    }

    // Success takes the box whose GUID was sent, not the first level box of the bag.
    game.network().reply("OpenLevelBox", JsonUtil::parse(R"({"ack_code": 76,
        "content": {"money": 500},
        "result": {"player_money": 1000, "player_zeus": 1200, "item_ops": [],
                   "remain_items": {}}})")
                                             .value());
    game.network().forgetRequests();
    // Copied before the opening, because the item has left the slot by the time the request is
    // compared.
    const std::string sent = bag().getItem(35)->guid;
    act(game, *dialog, 35, "open");
    EXPECT_EQ(game.waitForRequest("OpenLevelBox").body["item_guid"], sent);
    auto* box = game.waitFor<LevelBoxMessageBox>();
    game.wait(0.5f);
    EXPECT_FALSE(overlayShown(game));
    EXPECT_FALSE(bag().getItem(35));
    ASSERT_TRUE(bag().getItem(34));
    EXPECT_EQ(bag().getItem(34)->typeId, 1701);
    // The balance becomes the total named in the result, 1000. The 500 under content is what the
    // box held and is not the figure checked here.
    EXPECT_EQ(player().getCoin(), 1000);
    // Makes the line above meaningful: had the account started with 1000 coins, an ignored reply
    // would have passed too.
    EXPECT_NE(player().getCoin(), coins);
    game.tap(box->getButtonOk());
    game.waitUntilGone<LevelBoxMessageBox>();
}

}  // namespace
}  // namespace vh::test

namespace vh::test {
namespace {

// Opens the bag from the arrange box, where it works under tighter rules: no packs tab, no buttons
// on a chest, and an answer to the caller only when the bag closes.
SCREEN_TEST(BackpackArrange, ArrangingOpensTheBagAloneAndClosingItPlacesWhatFits) {
    logIn(game);
    Node* scene = game.showEmptyScene();
    std::vector<bool> answers;
    // The callback writes into a local list, which lets the test check both the value and the
    // number of answers. It stays empty as long as the arrangement is undecided.
    const PackageArrange::Done done{scene, [&](bool sell) { answers.push_back(sell); }};
    const ItemPtr bomb = ItemBase::createGemLikeItemByTypeID(218);
    const ItemPtr potions = ItemBase::createGemLikeItemByTypeID(201);
    openDialog<PackageArrange>(done, ItemList{bomb, potions});
    game.wait(0.5f);
    game.tapKey("package_arrange");

    auto* dialog = game.waitFor<BackpackDialog>();
    game.wait(1);
    game.screenshot("heroes/backpack_arrange");
    EXPECT_TRUE(dialog->getArrangeOpen());
    EXPECT_TRUE(answers.empty());
    const auto& heads = dialog->getMyTab()->getMyTabBtnsArray();
    // The packs are the last head, so this line depends on the order of the tabs.
    EXPECT_FALSE(heads.back()->isVisible()) << "the packs are not for sale while arranging";

    // A chest cannot be opened while arranging: its cell offers no button.
    const int chest = [] {
        for (int slot = 0; slot < bag().getOpenCount(); ++slot) {
            if (ItemPtr item = bag().getItem(slot); item && ItemBase::isTreasure(item->typeId)) {
                return slot;
            }
        }
        return -1;
    }();
    ASSERT_GE(chest, 0);
    game.tap(showSlot(game, *dialog, chest));
    game.wait(0.5f);
    EXPECT_FALSE(game.find<PopItemBtns>());

    // Without the zeus for more slots, the way to the shop leaves the bag open, and the
    // arrangement goes on.
    Purse().payZeus(player().getZeus()).store();
    // The open count is also the index of the first locked slot: with 36 open, this taps slot 36.
    game.tap(showSlot(game, *dialog, bag().getOpenCount()));
    game.tap(game.waitFor<ConsumeMessageBox>()->getButtonOk());
    game.waitUntilGone<ConsumeMessageBox>();
    game.wait(0.5f);
    EXPECT_FALSE(dialog->isClosing());
    EXPECT_TRUE(answers.empty());

    game.tap(dialog->getCloseBtn());
    game.waitUntilGone<BackpackDialog>();
    // Comparing the whole list demands exactly one answer, and that it is false. A second call or
    // a true would fail.
    EXPECT_EQ(answers, std::vector<bool>{false});
}

SCREEN_TEST(BackpackDialogs, TheLegendBoxsWayToTheShopClosesTheBag) {
    logIn(game);
    game.showEmptyScene();
    openDialog<BackpackDialog>(false);
    game.wait(1);
    // Posts the closing event directly, with no legend box on screen, so only the bag's reaction
    // to the event is tested.
    EventUtil::postEvent(MyProtocal::kCloseBackpackDialog);
    game.waitUntilGone<BackpackDialog>();
}

}  // namespace
}  // namespace vh::test

namespace vh::test {
namespace {

// Runs the same steps for both kinds of account in one game. The login reply is edited before the
// client reads it, so month_card_show alone decides the outcome.
TEST(BackpackPacks, TheSeasonPassIsOfferedOnlyWhereTheAccountMayHoldOne) {
    GameDriver game;
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed);
        logIn(game, {.editReply = [allowed](Json::Value& reply) {
                  reply["month_card_show"] = allowed ? 1 : 0;
              }});
        game.showEmptyScene();
        auto* dialog = openDialog<BackpackDialog>(false);
        game.wait(0.5f);
        const ItemList& packs = dialog->getPackGrid()->getData();
        // The pass is an additional card at the front: 13 packs with it, 12 without, and the first
        // card then has type 0.
        ASSERT_EQ(packs.size(), allowed ? 13u : 12u);
        EXPECT_EQ(packs.front()->typeId, allowed ? product::kSeason : 0);
        dialog->toFadeOut();
        // The old dialog has to be gone before the next round logs in and opens another one.
        game.waitUntilGone<BackpackDialog>();
    }
}

TEST(BackpackPacks, ACoinPackIsExchangedHoweverItsSuccessBoxCloses) {
    GameDriver game;
    logIn(game);
    game.showEmptyScene();
    auto* dialog = openDialog<BackpackDialog>(false);
    game.wait(1);
    dialog->showTab(BackpackDialog::kPacksTab);
    game.wait(0.5f);

    int pack = -1;
    // Searches the four gift packs for the one priced at 50 zeus, so the test does not fix its
    // place among them. If none matches, -1 fails the assertion.
    for (int index = product::kFirstGiftPack; index < product::kFirstGiftPack + 4; ++index) {
        if (shop_purchases::zeusOfPack(index) == 50) pack = index;
    }
    ASSERT_GE(pack, 0) << "a coin pack costs 50 zeus";
    // The gift packs are the last four cards of the row, so the position is counted from the end.
    // With 13 cards, the second gift pack gives 13 - (4 - 1) = 10, and the four occupy positions 9
    // to 12.
    const int position = static_cast<int>(dialog->getPackGrid()->getData().size()) -
                         (product::kFirstGiftPack + 4 - pack);
    GridView* view = dialog->getPackGrid()->getListView();
    // Scrolls to the far end of the row, since a card has to be in view to be tapped.
    view->setContentOffset(view->minContainerOffset());
    game.wait(0.3f);
    game.tap(dialog->getPackGrid()->cardAt(position));
    game.tap(dialog->getSellButton());
    game.tap(game.waitFor<ConsumeMessageBox>()->getButtonOk());

    // The back key closes the success box: the coins are bought all the same.
    game.waitFor<BuySuccessMessageBox>();
    game.wait(0.5f);
    game.backKey();
    // The exchange is awaited only after the back key, so closing the box without its button must
    // still lead to the request.
    const SentRequest exchange = game.waitForRequest(NetParams::kExchangeMoney);
    EXPECT_EQ(exchange.body["cost_zeus"], 50);
    EXPECT_EQ(exchange.body["add_money"], 11000);
}

/// Where a rectangle of that size at a node's origin lies on the screen.
Rect onScreen(const Node* node, Size size) {
    // Both corners are converted, not just the origin, so the scale of the node and its parents
    // shows in the size. A width of 100 at half scale comes out as 50.
    const Vec2 corner = node->convertToWorldSpace({0, 0});
    const Vec2 far = node->convertToWorldSpace({size.width, size.height});
    return {corner.x, corner.y, far.x - corner.x, far.y - corner.y};
}

// Follows the banner from its first showing to the purchase that removes it. The banner and the
// cards of the row share a single choice: choosing one side clears the other.
SCREEN_TEST(BackpackPacks, TheFirstPurchaseBannerSellsTheFirstPackUntilItIsBought) {
    // Both the right to a first purchase and the outcome of the pretended payment are settled
    // before the login.
    DataManager::setCanFirstPurchase(true);
    game.java().store().setOutcome(shell::PretendStore::Outcome::Pay);
    logIn(game);
    game.showEmptyScene();
    auto* dialog = openDialog<BackpackDialog>(false);
    game.wait(1);
    Node* banner = dialog->getFirstPurchaseBanner();
    EXPECT_FALSE(banner->isVisible()) << "only the packs' tab shows it";
    dialog->showTab(BackpackDialog::kPacksTab);
    game.wait(1);

    // Opened, the tab has the banner chosen, its title under the row, and the mascot peeking in.
    ShopZeusGrid* grid = dialog->getPackGrid();
    GridView* row = grid->getListView();
    ASSERT_TRUE(banner->isVisible());
    EXPECT_TRUE(dialog->isFirstPurchaseSelected());
    EXPECT_EQ(grid->getActiveUI(), nullptr);
    // The child with this tag is visible exactly while the banner is chosen, as the check after
    // tapping a pack shows.
    EXPECT_TRUE(banner->getChildByTag(888)->isVisible());
    EXPECT_TRUE(game.showsText(firstPurchaseTitle()));
    ASSERT_TRUE(dialog->getPumkinSpine());
    EXPECT_TRUE(dialog->getPumkinSpine()->isVisible());
    // Measured now, because the banner will be gone when the row is compared with these values
    // after the purchase.
    const Rect bannerRect = onScreen(banner, banner->getContentSize());
    const Rect narrowed = onScreen(row, row->getViewSize());
    EXPECT_GT(narrowed.minX(), bannerRect.maxX()) << "the row stands beside the banner";
    game.screenshot("heroes/backpack_first_purchase");

    // A pack chosen leaves the banner; the banner chosen again clears the row's choice.
    game.tap(grid->cardAt(2));
    EXPECT_FALSE(dialog->isFirstPurchaseSelected());
    EXPECT_FALSE(banner->getChildByTag(888)->isVisible());
    EXPECT_FALSE(game.showsText(firstPurchaseTitle()));
    game.tap(banner);
    EXPECT_TRUE(dialog->isFirstPurchaseSelected());
    EXPECT_EQ(grid->getActiveUI(), nullptr);
    EXPECT_FLOAT_EQ(banner->getScale(), 1) << "back to its size when the finger lifts";

    // Bought from the banner, the first pack goes through the store.
    game.tap(dialog->getSellButton());
    const SentRequest order = game.waitForRequest("CreateOrder", 15);
    // The order must name the product as the current store knows it, so the expected id is asked
    // of the store helper and not written out.
    EXPECT_EQ(order.body["product_id"].asString(),
              ProviderHelper::getMainStoreHelper()->productId(product::kFirstPurchase));
    // The overlay stays up during the payment, and its end is the sign that the success box can be
    // looked for.
    game.waitUntil([] { return !loading_layer::sharedManager()->getIsShow(); }, "the payment", 30);
    game.tap(game.waitFor<BuySuccessMessageBox>()->getButtonOk());
    game.waitUntilGone<BuySuccessMessageBox>();
    game.waitForKey("items_mlm_sended_to_mail");
    game.wait(0.5f);
    game.backKey();
    game.waitUntilGone<MyMessageBox>();
    game.wait(1);

    // With no first purchase left, the banner and the mascot are gone and the row is whole.
    EXPECT_FALSE(banner->isVisible());
    EXPECT_FALSE(dialog->isFirstPurchaseSelected());
    // The mascot is removed, not hidden, so the pointer itself has to be null.
    EXPECT_EQ(dialog->getPumkinSpine(), nullptr);
    const Rect whole = onScreen(row, row->getViewSize());
    // The row now starts further left than the banner did and has gained more than the banner's
    // width, so no gap is left in its place.
    EXPECT_LT(whole.minX(), bannerRect.minX());
    EXPECT_GT(whole.size.width, narrowed.size.width + banner->getWidth());
    EXPECT_EQ(grid->getData().size(), 13u);
    game.screenshot("heroes/backpack_first_purchase_made");
}

}  // namespace
}  // namespace vh::test
