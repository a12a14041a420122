/*
 * Buys in the shop and in the refreshed shop by tapping as a player does, and follows each
 * purchase from the box through the request to the purse. The login's patch fixes the level and
 * the purse, so the sums expected later follow from the numbers in it. Requests are remembered by
 * the network until they are forgotten, so tests that count them clear the record first. Several
 * tests end with a new login, which shows whether the server kept what the game displayed.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "assets/strings/localized_string.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/heroes/equipment/hero_equip_dialog.h"
#include "game/heroes/spells/hero_spell_dialog.h"
#include "game/hud/resources_bar.h"
#include "game/items/item_ids.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/inventory_data.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/boxes/buy_nums_message_box.h"
#include "game/shop/dialog/shop_dialog.h"
#include "game/shop/goods/shop_normal_item.h"
#include "game/shop/refreshed/refreshed_shop_dialog.h"
#include "game/shop/shop_steps.h"
#include "game/shop/value_sales/added_value_sales_dialog.h"
#include "game/shop/zeus/shop_zeus_grid.h"
#include "game/shop/zeus/shop_zeus_item.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "ui/dialogs/buy_success_message_box.h"
#include "ui/dialogs/consume_boxes.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/my_tab_btn.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_text_button.h"
#include "util/hstring.h"

namespace vh::test {
namespace {

constexpr int kWaystone = 206;

// Looks the bag up at each call instead of keeping a reference, so it is also right after a new
// login.
BackPackData& bag() {
    return *player().getBackpackData();
}

SCREEN_TEST(Shop, BuysGoodsWithTheShortfallInZeus) {
    logIn(game, {.patch = R"({"hero": {"level": 8}, "player_info": {"money": 1020, "zeus": 40}})"});
    auto* shop = openDialog<ShopDialog>(ShopDialog::ShopType::Full, false);
    game.wait(1);
    game.screenshot("shop/goods");

    ShopNormalItem* waystone = cellOf(*shop, kWaystone);
    // Stops the test here if the waystone has no cell, since the cell is used right away.
    ASSERT_NE(waystone, nullptr);
    EXPECT_TRUE(game.showsText("410", waystone));
    game.tap(waystone);
    game.waitForKey("purchase");
    game.tapKey("purchase");
    auto* quantity = game.waitFor<BuyNumsMessageBox>();
    // The box starts at one piece, so six taps make seven.
    for (int step = 1; step < 7; ++step) game.tap(quantity->widget("plus"));
    game.screenshot("shop/goods_quantity");
    game.tap(quantity->getButtonOk());

    game.waitForKey("pay_for_zenus");
    // Seven at 410 cost 2870, and 1020 coins leave 1850 to find. At 100 coins to the zeus that is
    // 18.5, rounded up to 19.
    EXPECT_TRUE(game.showsText("19"));
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());

    const SentRequest sent = game.waitForRequest("CommitShopOps");
    const Json::Value& op = sent.body["operations"][0];
    EXPECT_EQ(op["op"].asInt(), 1);
    EXPECT_EQ(op["num"].asInt(), 7);
    EXPECT_EQ(op["cost_money"].asInt(), 2870);
    EXPECT_EQ(bag().querryCountByType(kWaystone), 7);
    // The 19 zeus bring 1900 coins, 50 more than were missing, and the player keeps the rest: 1020
    // + 1900 - 2870 = 50. The zeus fall from 40 to 21.
    EXPECT_EQ(player().getCoin(), 50);
    EXPECT_EQ(player().getZeus(), 21);

    logInAgain(game);
    EXPECT_EQ(bag().querryCountByType(kWaystone), 7);
    EXPECT_EQ(player().getCoin(), 50);
    EXPECT_EQ(player().getZeus(), 21);
}

SCREEN_TEST(Shop, SellsSpellsOnceAndScrollsByTheDozen) {
    logIn(game, {.patch = R"({"hero": {"level": 20}, "player_info": {"zeus": 2000}})"});
    auto* shop = openDialog<ShopDialog>(ShopDialog::ShopType::Full, false);
    game.wait(1);
    game.tap(shop->getTabs()->getMyTabBtnsArray().at(1));
    game.wait(1);
    game.screenshot("shop/spells");

    const ItemList spells = shop->getGoodsGrid()->getData();
    ASSERT_FALSE(spells.empty());
    ShopNormalItem* first = shop->getGoodsGrid()->ItemAtIndex(0);
    // A spell that is already known has its cell disabled and cannot be bought, so the test has
    // nothing to show for such a player.
    if (first->disableSpell()) GTEST_SKIP() << "the veteran knows the first spell";
    const int zeus = player().getZeus();
    game.tap(first);
    game.tapKey("purchase");
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    const SentRequest sent = game.waitForRequest("BuySpell");
    // The grid's data and its cells run in the same order, so entry 0 of the list describes the
    // cell that was tapped.
    EXPECT_EQ(sent.body["spell_id"].asInt(), spells[0]->typeId);
    EXPECT_EQ(player().getZeus(), zeus - spells[0]->sellPrice);
    // The cell must change while the shop stays open, which is what stops a second purchase of the
    // same spell.
    game.waitUntil([&] { return first->disableSpell(); }, "the spell is known");
}

SCREEN_TEST(Shop, PremiumPacksAndCoins) {
    logIn(game, {.patch = R"({"player_info": {"zeus": 200, "money": 0}})"});
    auto* shop = openDialog<ShopDialog>(ShopDialog::ShopType::Premium, false);
    game.wait(1);
    game.screenshot("shop/premium");
    EXPECT_EQ(shop->getPackGrid()->getData().size(), 13u);
    EXPECT_EQ(shop->getPackGrid()->getData().front()->typeId, 8);
    // What a diamond pack's first purchase adds is a pet, not as many diamonds again.
    ShopZeusItem* smallest = shop->getPackGrid()->cardAt(1);
    EXPECT_TRUE(game.showsText("200", smallest));
    EXPECT_TRUE(game.showsText("+ a pet", smallest));
    EXPECT_FALSE(game.showsText("+200", smallest));

    // Brings the smallest coin pack to the place that the purchase button acts on. The button buys
    // the pack at the current offset, so the offset has to be set before it is tapped.
    shop->setZeusTabOffsetToIndex(9);
    game.wait(1);
    game.screenshot("shop/premium_coins");
    game.tap(shop->getPurchaseButton());
    game.tap(game.waitFor<ConsumeMessageBox>()->getButtonOk());
    game.waitFor<BuySuccessMessageBox>();
    game.wait(1);
    // The back key too takes the coins: the box only tells of the purchase.
    game.backKey();

    const SentRequest sent = game.waitForRequest("ExchangeMoney");
    EXPECT_EQ(sent.body["cost_zeus"].asInt(), 10);
    // The request carries the doubled sum: the pack's own 1000 coins and 1000 more for the first
    // purchase.
    EXPECT_EQ(sent.body["add_money"].asInt(), 2000);
    EXPECT_EQ(player().getCoin(), 2000);
    EXPECT_EQ(player().getZeus(), 190);

    // The first purchase of a pack is doubled once.
    shop->setZeusTabOffsetToIndex(9);
    game.tap(shop->getPurchaseButton());
    game.tap(game.waitFor<ConsumeMessageBox>()->getButtonOk());
    game.waitFor<BuySuccessMessageBox>();
    game.wait(1);
    game.tap(game.find<BuySuccessMessageBox>()->getButtonOk());
    // The second time the pack gives just its 1000, so 2000 becomes 3000. The wait is needed
    // because the coins are added only when the success box is closed.
    game.waitUntil([] { return player().getCoin() == 3000; }, "the second pack's coins");

    logInAgain(game);
    EXPECT_EQ(player().getCoin(), 3000);
    EXPECT_EQ(player().getZeus(), 180);
    // First purchases are remembered by the pack's price in zeus, here 10, and the record must
    // survive the login, or the pack would be doubled again.
    EXPECT_FALSE(player().isFirstBuyCoinUsedZeus(10));
}

SCREEN_TEST(Shop, WhatIsBoughtOverADialogThatStaysOpenShowsInItsPurse) {
    logIn(game, {.patch = R"({"player_info": {"zeus": 200, "money": 0}})"});
    // These dialogs stay open when a price that is short sends the player to the shop, which the
    // camp then opens over them.
    const std::vector<std::pair<std::string, std::function<MyCampDialog*()>>> dialogs{
        {"spells", [] { return openDialog<HeroSpellDialog>(); }},
        {"equipment", [] { return openDialog<HeroEquipDialog>(); }},
        {"bag", [] { return openDialog<BackpackDialog>(false); }},
        {"value sales", [] {
             AddedValueSalesDialog* sales = AddedValueSalesDialog::create();
             sales->setData();
             return openDialog(sales) ? sales : nullptr;
         }}};
    for (const auto& [name, open] : dialogs) {
        SCOPED_TRACE(name);
        // Clears what the dialog before has sent, so that its purchase cannot be taken for this
        // one's.
        game.network().forgetRequests();
        MyCampDialog* dialog = open();
        ASSERT_NE(dialog, nullptr);
        // The shop is laid over the dialog only once that has finished opening, as it would be for
        // a player who goes from one to the other.
        game.waitUntil([dialog] { return dialog->getState() == MyWidgetLayer::State::Normal; });

        ShopDialog* shop =
            ShopDialog::openOverScene(ShopDialog::ShopType::Premium, ShopDialog::kOverSceneZOrder);
        ASSERT_NE(shop, nullptr);
        game.wait(1);
        // The coins are looked for in the resource bar of the dialog underneath, not in the shop's
        // own, since that is the one that could be left showing the old sum.
        buyCoinsOver(game, *shop, dialog->getResourceBar(), "the dialog's purse");
        dialog->closeCallback();
        game.wait(1);
    }
}

/// Coins that would not fit in the purse are not bought: the box offers a larger purse instead,
/// which costs zeus and holds more at once and after the next login, up to the largest.
SCREEN_TEST(Shop, CoinsPastThePurseOfferALargerPurseUntilTheLargest) {
    logIn(game, {.patch = R"({"player_info": {"zeus": 700, "money": 179000, "money_max": 100000,
                                             "money_max_lv": 4}})"});
    // The limit is made of two parts: the 100000 of `money_max` and 80000 for the fourth size. The
    // sums below rest on this, so the test stops if it does not hold.
    ASSERT_EQ(player().getMaxCoin(), 180000);
    auto* shop = openDialog<ShopDialog>(ShopDialog::ShopType::Premium, false);
    game.wait(1);
    game.network().forgetRequests();

    // The smallest pack's 2000 coins would pass the purse's 180000.
    shop->setZeusTabOffsetToIndex(9);
    game.tap(shop->getPurchaseButton());
    auto* box = game.waitFor<ConsumeMessage2Box>();
    EXPECT_TRUE(game.showsKey("coin_beyond_max", box));
    EXPECT_TRUE(game.showsText("500", box)) << "the fifth size's price";
    game.wait(0.5f);
    game.screenshot("shop/purse_full");
    game.tap(box->getButtonOk());

    const SentRequest raised = game.waitForRequest("SilverMaxUpgrade");
    EXPECT_EQ(raised.body["level"], 5);
    EXPECT_EQ(raised.body["cost"], 500);
    // The message names what the fifth size adds, 100000, not the new limit, which is 100000 +
    // 100000 = 200000.
    game.waitForText(HString::format(tr("you_get_coin_limit"), 100000));
    settleRequests(game);
    // Counted after the requests have settled, so a late exchange would show. Raising the purse
    // does not go on to buy the coins that were first asked for: the player still has 179000 and
    // has to ask again.
    EXPECT_EQ(game.network().count("ExchangeMoney"), 0) << "no coins are bought meanwhile";
    EXPECT_EQ(player().getMaxCoin(), 200000);
    EXPECT_EQ(player().getZeus(), 200);
    EXPECT_EQ(player().getCoin(), 179000);

    logInAgain(game);
    EXPECT_EQ(player().getPlayInfoData()->getExMoneyMaxLv(), 5);
    EXPECT_EQ(player().getMaxCoin(), 200000);
    EXPECT_EQ(player().getZeus(), 200);
    EXPECT_EQ(player().getCoin(), 179000);

    // The largest purse grows no more, and its coins still do not pass it.
    player().getPlayInfoData()->setMoney(199000);
    // The purse is filled before the shop is opened. From 199000 the pack's 2000 coins would make
    // 201000, past the limit of 200000.
    shop = openDialog<ShopDialog>(ShopDialog::ShopType::Premium, false);
    game.wait(1);
    game.network().forgetRequests();
    shop->setZeusTabOffsetToIndex(9);
    game.tap(shop->getPurchaseButton());
    game.waitForKey("buy_coin_overflow");
    game.wait(1);
    // At the largest size there is nothing left to offer, so a passing notice takes the place of
    // the box. The wait before this gives a box time to appear if one were coming.
    EXPECT_FALSE(game.find<MessageBoxBase>());
    EXPECT_EQ(game.network().count("SilverMaxUpgrade") + game.network().count("ExchangeMoney"), 0);
    EXPECT_EQ(player().getZeus(), 200);
}

SCREEN_TEST(RefreshedShop, RefreshesFreeThenSellsAllOfAStock) {
    logIn(game, {.patch = R"({"player_info": {"zeus": 500, "money": 50000}})"});
    auto* shop = openDialog<RefreshedShopDialog>();
    game.wait(1);
    game.screenshot("shop/refreshed");
    // The first refresh costs nothing. Once it is used the word must be gone from the button,
    // which is checked again after the new goods arrive.
    EXPECT_TRUE(game.showsKey("free"));

    game.tap(shop->getRefreshButton());
    const SentRequest refresh = game.waitForRequest("RefreshShopEquips");
    EXPECT_EQ(refresh.body["cost"].asInt(), 0);
    EXPECT_TRUE(refresh.body["free"].asBool());
    // The loading layer stands until the server's goods are in. Reading the grid earlier could
    // give the old stock.
    game.waitUntil([] { return !loading_layer::sharedManager()->getIsShow(); }, "the new goods");
    game.wait(1);
    EXPECT_FALSE(game.showsKey("free"));

    // Stacks come after the four pieces of equipment.
    const ItemList goods = shop->getGrid()->getData();
    int place = 0;
    while (place < std::ssize(goods) && goods[place]->isEquip()) ++place;
    ASSERT_LT(place, std::ssize(goods));
    const ItemPtr stack = goods[place];
    // Taken as a number before the purchase, because the item itself may change when its stock is
    // sold.
    const int stock = stack->shopStock;
    game.tap(shop->getGrid()->ItemAtIndex(place));
    // The refreshed goods are random, so the stack may hold one piece or more, and the two cases
    // use different buttons. For more than one, the quantity box opens at the whole stock, so its
    // OK is tapped without touching the count.
    if (stock > 1) {
        game.tapKey("purchase_all");
        auto* quantity = game.waitFor<BuyNumsMessageBox>();
        game.screenshot("shop/refreshed_all");
        game.tap(quantity->getButtonOk());
    } else {
        game.tapKey("purchase");
        game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    }
    const SentRequest sent = game.waitForRequest("CommitShopOps");
    // Goods from the refreshed shop are reported as operation 0, while those of the ordinary shop
    // go as 1.
    EXPECT_EQ(sent.body["operations"][0]["op"].asInt(), 0);
    EXPECT_EQ(sent.body["operations"][0]["num"].asInt(), stock);
    // The whole stock was bought, so the entry leaves the grid and no empty place remains.
    EXPECT_EQ(shop->getGrid()->getData().size(), goods.size() - 1);

    settleRequests(game);
    logInAgain(game);
    EXPECT_EQ(player().getInventoryData()->getShopItems().size(), goods.size() - 1);
}

SCREEN_TEST(RefreshedShop, KeepsItsGoodsAndZeusWhenTheServerRefuses) {
    // No free refresh is left, so each try has a price that must come back when it is refused.
    logIn(game, {.patch = R"({"player_info": {"zeus": 500}, "shop_refresh": {"free": 0}})"});
    auto* shop = openDialog<RefreshedShopDialog>();
    const ItemList before = shop->getGrid()->getData();
    const int zeus = player().getZeus();
    // What the spending sums count: zeus that came back were never spent.
    const int spent = player().getOwnData()->getConsumeAccumZenus();

    // Three ways to fail: a refusal with another code, a reply without any goods, and one whose
    // goods are a number where a list belongs. The last two share a code, so the game must look at
    // the goods themselves and not at the code alone.
    for (const char* reply :
         {R"({"ack_code": 3})", R"({"ack_code": 9})", R"({"ack_code": 9, "shop_equips": 7})"}) {
        game.network().reply("RefreshShopEquips", JsonUtil::GetJsonFromString(reply));
        game.tap(shop->getRefreshButton());
        game.wait(1);  // A small price may be paid without a question.
        if (game.showsKey("confirm_to_refresh_weapon")) {
            game.tap(game.find<MessageBoxBase>()->getButtonOk());
        }
        game.waitForKey("shop_refresh_failed");
        // The layer must go on failure too, or the player would be left unable to tap anything.
        EXPECT_FALSE(loading_layer::sharedManager()->getIsShow());
        EXPECT_EQ(player().getZeus(), zeus);
        EXPECT_EQ(player().getOwnData()->getConsumeAccumZenus(), spent) << reply;
        // Compares the lists entry by entry as pointers, so the goods must be the same items as
        // before, not new ones that look alike.
        EXPECT_EQ(shop->getGrid()->getData(), before);
        game.screenshot("shop/refreshed_refused");
        game.wait(1);
        game.backKey();
        // The message of this try has to be gone, or the next round would find it at once and pass
        // without waiting for its own reply.
        game.waitUntilGone<MyMessageBox>();
    }
    // The replies were made up for the game alone. The new login shows that the account still has
    // the same zeus and the same sum of spending.
    logInAgain(game);
    EXPECT_EQ(player().getZeus(), zeus);
    EXPECT_EQ(player().getOwnData()->getConsumeAccumZenus(), spent);
}

}  // namespace
}  // namespace vh::test
