/*
 * Plays the shop's sales dialog as a player would, and checks its pages, the requests it sends and
 * what happens to the player's zeus and bag. The screen tests log in, open the dialog through
 * openSales, turn forward with turnTo and buy through buyBox, which also confirms the purchase. A
 * sale is checked in the request, in the game's own figures and, after a new login, in what the
 * server kept. The last two tests start from a common helper that sets the clock a minute before
 * the sale's end, since they depend on when the order reaches the server.
 */
#include <gtest/gtest.h>

#include "assets/strings/localized_string.h"
#include "core/login_state.h"
#include "core/net/asynch_manager.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/shop/model/operations/operate_sales.h"
#include "game/shop/model/store/store_manager.h"
#include "game/shop/value_sales/activity_base_layer.h"
#include "game/shop/value_sales/added_value_sales_dialog.h"
#include "game/shop/value_sales/purcha_box_layer.h"
#include "game/shop/value_sales/sale_layers.h"
#include "support/local_server.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"
#include "ui/widgets/scale_button.h"
#include "util/hstring.h"
#include "util/time_util.h"

namespace vh::test {
namespace {

constexpr int kDragonChest = 1634;

// The data goes in before the dialog opens. The second's wait lets the opening come to rest, so
// that the taps of the callers find the arrows and buttons in their places.
AddedValueSalesDialog* openSales(GameDriver& game) {
    AddedValueSalesDialog* sales = AddedValueSalesDialog::create();
    sales->setData();
    openDialog(sales);
    game.wait(1);
    return sales;
}

// Turns forward only: for a page at or before the current one the loop does nothing. Each tap gets
// 0.7 seconds for the turn, so that getCurrentPage has moved on before it is asked again. The page
// must exist, since the loop ends only when it is reached.
void turnTo(GameDriver& game, AddedValueSalesDialog& sales, int page) {
    while (sales.getCurrentPage() < page) {
        game.tap(sales.getRightArrow());
        game.wait(0.7f);
    }
}

// Leaves as soon as the purchase is confirmed, so the caller still has to wait for the request or
// for its outcome. Called again for the same page, it turns nothing and taps at once.
void buyBox(GameDriver& game, AddedValueSalesDialog& sales, int page) {
    turnTo(game, sales, page);
    game.tap(sales.getPages()[page]->getBuyButton());
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
}

TEST(ValueSales, NameTheirProducts) {
    // A name without a product gives 0, so 0 has to stay free of real products. The suffix counts:
    // "100_gift" and "2_gift" have products of their own, while a plain "1" has none.
    const std::pair<const char*, int> kCases[] = {{"90", 7},     {"100_gift", 15}, {"1", 0},
                                                  {"2_gift", 9}, {"8", 0},         {"", 0}};
    for (const auto& [name, product] : kCases) {
        EXPECT_EQ(ActivityBaseLayer::getPurchesId(name), product) << name;
    }
}

SCREEN_TEST(ValueSales, ABundleShowsItsPackWithItsGoodsAndSellsThePack) {
    logIn(game);
    game.showEmptyScene();
    // No table makes bundles, so the page is shown by itself: the pack of 10 with three goods.
    OperateBundleSales bundles;
    bundles.fromJson(JsonUtil::GetJsonFromString(R"({"id": 900, "type_id": 8,
        "times": [{"begin_time": "2001-01-01 00:00:00", "end_time": "2037-12-31 23:59:59"}],
        "attr": {"10": {"zeus": 300, "silver": 20000, "gem": {"num": 2}, "item": {"1801": 3}}}})"));
    ASSERT_EQ(bundles.bundles.size(), 1u);
    // This dialog is never opened, so the RefPtr holds it for the page that is created with it.
    RefPtr<AddedValueSalesDialog> sales = AddedValueSalesDialog::create();
    BundleSalesLayer* page = BundleSalesLayer::create(sales.get());
    page->setData(&bundles, 0);
    page->setPosition(game.scene()->getContentSize().center() - page->getContentSize().center());
    game.scene()->addChild(page);
    game.wait(1);
    game.screenshot("shop/value_sales_bundle");

    // Price and zeus are read from the pack's table, so the test still holds when the table
    // changes. The bundle's 300 zeus come on top of the pack's own, and the page shows the sum as
    // one number.
    const StoreManager::Rate& pack = StoreManager::SharedManager()->_dollarToZeus[3];
    EXPECT_TRUE(game.showsText(HString::format("%.2f", pack.dollars), page));
    EXPECT_TRUE(game.showsText(HString::format("%d", 300 + static_cast<int>(pack.zeus)), page));
    for (const std::string& good :
         {tr("bundle_silver_des"), tr("random_charms"), tr("1801_name")}) {
        EXPECT_TRUE(game.showsText(good, page)) << good;
    }
    for (const char* count : {"20000", "2", "3"}) {
        EXPECT_TRUE(game.showsText(count, page)) << count;
    }

    game.tap(page->getBuyButton());
    const SentRequest order = game.waitForRequest("CreateOrder", 15);
    EXPECT_FALSE(order.body["product_id"].asString().empty());
}

SCREEN_TEST(ValueSales, TurnTheirPagesByArrowsAndSwipes) {
    logIn(game);
    AddedValueSalesDialog* sales = openSales(game);
    ASSERT_EQ(sales->getPageCount(), 5);
    EXPECT_FALSE(sales->getLeftArrow()->isVisible());
    EXPECT_TRUE(sales->getRightArrow()->isVisible());

    // The first page: 2000 diamonds, and 30% more.
    auto* first = dynamic_cast<AddedValueSalesLayer*>(sales->getPages()[0]);
    ASSERT_TRUE(first);
    // The amount shown already includes the extra: 2000 and 30% of it, 600, make 2600.
    EXPECT_EQ(first->getProductIndex(), 3);
    EXPECT_EQ(first->getExtraAmount()->getNumber()->getString(), "2600");
    game.screenshot("shop/value_sales");

    // A slow short drag snaps back, a long one turns.
    const engine::Vec2 middle = sales->getPages()[0]->convertToWorldSpace({400, 300});
    // Both drags take 1.5 seconds, so they differ in length: 60 units, 40 a second, leave page 0
    // in place, and 300 units, 200 a second, turn to page 1.
    game.drag(middle, middle + engine::Vec2(-60, 0), 1.5f);
    game.wait(1);
    EXPECT_EQ(sales->getCurrentPage(), 0);
    game.drag(middle, middle + engine::Vec2(-300, 0), 1.5f);
    game.wait(1);
    EXPECT_EQ(sales->getCurrentPage(), 1);

    turnTo(game, *sales, 4);
    EXPECT_TRUE(sales->getLeftArrow()->isVisible());
    EXPECT_FALSE(sales->getRightArrow()->isVisible());
    game.screenshot("shop/value_sales_box");
}

SCREEN_TEST(ValueSales, ASwipeFromTheBuyButtonTurnsThePageAndBuysNothing) {
    logIn(game);
    AddedValueSalesDialog* sales = openSales(game);
    RectTextButton* buy = sales->getPages()[0]->getBuyButton();
    const engine::Vec2 start = buy->convertToWorldSpace(buy->getContentSize().center());

    // The finger goes down and comes up in a swipe that starts on the button, which must not count
    // as a tap. The two seconds give a wrongly sent order time to show up before the requests are
    // counted.
    game.drag(start, start + engine::Vec2(-300, 0));
    game.wait(2);
    EXPECT_EQ(sales->getCurrentPage(), 1);
    EXPECT_EQ(game.network().count("CreateOrder"), 0);
    EXPECT_FALSE(loading_layer::sharedManager()->getIsShow());
}

SCREEN_TEST(ValueSales, ABoxIsBoughtForZeusThatTheServerTakes) {
    logIn(game, {.patch = R"({"player_info": {"zeus": 500}})"});
    AddedValueSalesDialog* sales = openSales(game);
    const int chests = player().getBackpackData()->querryCountByType(kDragonChest);

    // Pages 3 and 4 both sell boxes through BuyActivityBox, and page 4 sends index 1: the request
    // names the box by its own index, not by the page's number. The box costs 180, which takes 500
    // zeus to 320.
    buyBox(game, *sales, 4);
    const SentRequest sent = game.waitForRequest("BuyActivityBox", 10);
    EXPECT_EQ(sent.body["index"].asInt(), 1);
    EXPECT_FALSE(sent.body.isMember("id"));
    EXPECT_EQ(sent.reply["ack_code"].asInt(), PurchaBoxLayer::kBought);
    game.wait(1);
    EXPECT_EQ(player().getZeus(), 320);
    EXPECT_EQ(player().getBackpackData()->querryCountByType(kDragonChest), chests + 1);
    EXPECT_FALSE(loading_layer::sharedManager()->getIsShow());

    // The requests must be settled before the new login. The figures then come from the server's
    // account, which shows that it booked the same purchase as the game.
    settleRequests(game);
    logInAgain(game);
    EXPECT_EQ(player().getZeus(), 320);
    EXPECT_EQ(player().getBackpackData()->querryCountByType(kDragonChest), chests + 1);
}

SCREEN_TEST(ValueSales, ABadAnswerChangesNothingAndSaysSo) {
    logIn(game, {.patch = R"({"player_info": {"zeus": 500}})"});
    AddedValueSalesDialog* sales = openSales(game);
    const int chests = player().getBackpackData()->querryCountByType(kDragonChest);

    // A plain refusal, a sale whose balance is text instead of a number, and a sale whose item
    // changes are an object with nothing but an op. An answer that can't be read in full must not
    // be applied in part: zeus stays at 500 and does not become 320.
    const char* kReplies[] = {R"({"ack_code": 3})", R"({"ack_code": 81, "player_zeus": "320"})",
                              R"({"ack_code": 81, "item_ops": {"op": "insert"}})"};
    for (const char* reply : kReplies) {
        game.network().reply("BuyActivityBox", JsonUtil::GetJsonFromString(reply));
        buyBox(game, *sales, 3);
        game.waitForKey("purchaes_box_failed");
        EXPECT_FALSE(loading_layer::sharedManager()->getIsShow()) << reply;
        EXPECT_EQ(player().getZeus(), 500) << reply;
        EXPECT_EQ(player().getBackpackData()->querryCountByType(kDragonChest), chests) << reply;
        // The failure box has to be gone before the next round. Otherwise waitForKey would find
        // the old box's text, and the next purchase would be tapped under it.
        game.wait(1);
        game.backKey();
        game.waitUntilGone<MyMessageBox>();
    }

    // A sale without a balance keeps the purse as it was.
    game.network().reply("BuyActivityBox", JsonUtil::GetJsonFromString(R"({"ack_code": 81})"));
    buyBox(game, *sales, 3);
    game.wait(2);
    EXPECT_EQ(player().getZeus(), 500);
    game.screenshot("shop/value_sales_failed");
}

// When the sample package's sales end.
constexpr int kEnd = 2'145'916'799;

/// A player with 500 zeus on the boxes' page a minute before the sale ends, and the dragon chests
/// that his bag holds.
std::pair<AddedValueSalesDialog*, int> openTheBoxesAMinuteBeforeTheEnd(GameDriver& game) {
    // The clock is set before the login, so that login, dialog and page all come up while the sale
    // still runs.
    game.clock().set(kEnd - 60);
    logIn(game, {.patch = R"({"player_info": {"zeus": 500}})"});
    AddedValueSalesDialog* sales = openSales(game);
    const int chests = player().getBackpackData()->querryCountByType(kDragonChest);
    turnTo(game, *sales, 4);
    return {sales, chests};
}

// A box bought in the sale's last seconds whose transfer fails is sold when the player tries again
// after the end, with the retry box standing half a minute: the game offered it on sale.
TEST(ValueSales, ABoxBoughtInTheSalesLastSecondsIsSoldWhenAFailedTransferHeldItPastTheEnd) {
    GameDriver game;
    auto [sales, chests] = openTheBoxesAMinuteBeforeTheEnd(game);
    // Waits until three seconds are left, however long the login and the turning of pages took.
    game.wait(static_cast<float>(kEnd - getServerTimeInSec() - 3));

    // The failure has to be ordered before the purchase that it hits. The 30 seconds then carry
    // the clock from three seconds before the end to about 27 after it, so the second try, by the
    // retry box's button, goes out when the sale is over.
    game.network().failNext();
    buyBox(game, *sales, 4);
    game.waitForKey("network_retry");
    game.wait(30);
    ASSERT_GE(getCurrentTimeInSec(), kEnd) << "the retry box stood past the end";
    game.tap(game.find<MyMessageBox>()->getButtonOk());
    game.waitUntil([&] { return game.network().last("BuyActivityBox").reply.isObject(); },
                   "the box's answer", 10);
    EXPECT_EQ(game.network().last("BuyActivityBox").reply["ack_code"].asInt(),
              PurchaBoxLayer::kBought);
    game.wait(1);
    EXPECT_FALSE(loading_layer::sharedManager()->getIsShow());
    EXPECT_EQ(player().getZeus(), 320);
    EXPECT_EQ(player().getBackpackData()->querryCountByType(kDragonChest), chests + 1);

    settleRequests(game);
    logInAgain(game);
    EXPECT_EQ(player().getZeus(), 320);
    EXPECT_EQ(player().getBackpackData()->querryCountByType(kDragonChest), chests + 1);
}

// The box's page stays open past its operation's end. A box bought while the game's clock, more
// than the batch's hold behind the server's, shows a moment left is not sold, and says so; after
// the game's own end the page asks for none.
TEST(ValueSales, ABoxIsNotSoldPastItsEnd) {
    GameDriver game;
    auto [sales, chests] = openTheBoxesAMinuteBeforeTheEnd(game);
    // The server's clock runs a batch's hold and its slack, and four seconds more, ahead of the
    // page's.
    game.wait(static_cast<float>(kEnd - getServerTimeInSec() - 4));
    // The page still shows four seconds left, while the server stands at the end minus 4, plus the
    // hold, plus 1, plus 4: the hold and one second past the end. So the order comes too late even
    // without waiting in the batch.
    game.clock().advance(AsynchManager::kQueueDelaySeconds + 1 + 4);

    buyBox(game, *sales, 4);
    const SentRequest sent = game.waitForRequest("BuyActivityBox", 10);
    EXPECT_GE(sent.reply["ack_code"].asInt(), 0);
    EXPECT_NE(sent.reply["ack_code"].asInt(), PurchaBoxLayer::kBought);
    game.waitForKey("purchaes_box_failed");
    EXPECT_FALSE(loading_layer::sharedManager()->getIsShow());
    EXPECT_EQ(player().getZeus(), 500);
    EXPECT_EQ(player().getBackpackData()->querryCountByType(kDragonChest), chests);
    game.wait(1);
    game.backKey();
    game.waitUntilGone<MyMessageBox>();

    // Four more seconds bring the page's own clock to the end. From then on the game refuses by
    // itself, which is why the count of requests stays at the one sent before.
    game.wait(4);
    game.tap(sales->getPages()[4]->getBuyButton());
    game.waitForKey("can_not_purchase");
    settleRequests(game);
    EXPECT_EQ(game.network().count("BuyActivityBox"), 1);
    EXPECT_EQ(game.server().account(player().getPlayerId())["player_info"]["zeus"].asInt(), 500);
}

}  // namespace
}  // namespace vh::test
