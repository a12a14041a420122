/*
 * Checks how prices are weighed against the player's purse and how the purchase boxes answer their
 * callers. The tests first log in, then set the purse with `hold`, then open boxes through
 * `purchases()` and answer them with `confirm` or the back key. What the boxes report gathers in
 * an `Answers` list, so a test can tell a box that has answered from one that has only led to
 * another box.
 */
#include "game/items/tables/item_configs.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/boxes/buy_nums_message_box.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "ui/dialogs/consume_boxes.h"
#include "ui/widgets/scale_button.h"

namespace vh::test {
namespace {

// Sets the purse in the player's model, so it must follow `logIn`, which brings in the player's
// own data.
void hold(int coins, int zeus) {
    player().getPlayInfoData()->setMoney(coins);
    player().getPlayInfoData()->setZeus(zeus);
}

int held(int itemType) {
    return player().getBackpackData()->getSpecialUsedCount(itemType);
}

// Collects the results of several boxes in the order in which they arrive. The callback writes
// through `this`, so the object has to outlive the boxes it was handed to and must not be moved
// meanwhile.
struct Answers : Trackable, std::vector<BoxResult> {
    BoxCallback take() {
        return {this, [this](BoxResult result) { push_back(result); }};
    }
};

void show(GameDriver& game, const std::string& name) {
    game.wait(1);
    game.screenshot("shop/" + name);
}

// Takes whichever message box is up. The wait afterwards gives that box time to close and a
// following one time to open, so that two calls in a row answer two different boxes.
void confirm(GameDriver& game) {
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    game.wait(2);
}

TEST(PriceCheck, TurnsShortfallsIntoWholeZeus) {
    GameDriver game;
    logIn(game);
    const int coinsPerZeus = ItemConfigs::convertToCoin(1);
    hold(1000, 10);

    // Missing coins are rounded up to whole zeus and added to the price's own zeus. A shortfall of
    // one and a half zeus counts as 2: with 8 zeus asked the total is 10, just what is held, and
    // with 9 it is 11, one too many. Where the coins suffice but the zeus do not, the total is 0.
    const struct {
        int coins, zeus;
        bool payable;
        int total;
    } cases[] = {
        {1000, 10, true, 10},
        {1000, 11, false, 0},
        {1000 + coinsPerZeus, 0, true, 1},
        {1000 + coinsPerZeus * 3 / 2, 8, true, 10},
        {1000 + coinsPerZeus * 3 / 2, 9, false, 11},
    };
    for (const auto& each : cases) {
        Price price(each.coins, each.zeus);
        EXPECT_EQ(PurchaseDialogHelper::canPurchase(price), each.payable) << each.coins;
        EXPECT_EQ(price.totalZeus, each.total) << each.coins;
    }

    // The largest price paid without a question depends on the zeus held: 50 with 500 zeus, 100
    // from 501 on. Both sides of each limit are tried, so 51 with 500 zeus must already ask.
    for (const auto& [zeus, most] : {std::pair(500, 50), std::pair(501, 100)}) {
        hold(0, zeus);
        EXPECT_TRUE(PurchaseDialogHelper::purchaseWithoutConfirm({0, most}));
        EXPECT_FALSE(PurchaseDialogHelper::purchaseWithoutConfirm({0, most + 1}));
    }
}

SCREEN_TEST(PriceCheck, AsksAndTopsUpButNeverCharges) {
    logIn(game);
    hold(1000, 100);
    Answers answers;

    purchases().purchase({800, 20}, "Upgrade", "Raise the walls by one level?", answers.take(),
                         {.note = "The work is done at once."});
    show(game, "consume_two_prices");
    confirm(game);

    purchases().purchaseByConsume2(0, 40, "Arena", "Buy another run?", answers.take(), "Enter");
    // Asked while the first question is still up. It adds no answer of its own: after this pair
    // and the purchase before it, the list holds two results, not three.
    purchases().purchaseByConsume2(0, 40, "Arena", "Twice?", answers.take(), "Enter");
    show(game, "consume_on_button");
    confirm(game);

    // The top-up is the zeus of the price and those for the missing souls.
    const int souls = held(item_id::kSoldierSoul) + 7;
    purchases().purchase({.coin = 500,
                          .soldierSoul = souls,
                          .title = "Train",
                          .content = "Train the archers?",
                          .callback = answers.take()});
    show(game, "consume_list");
    confirm(game);
    // Confirming the list has not answered the caller yet, because seven souls are missing. The
    // third Ok comes only when the top-up box is confirmed too.
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_TRUE(game.showsKey("pay_for_zenus"));
    show(game, "top_up");
    confirm(game);

    purchases().lengendUpgrade(0, 101, 0, 0, 0, answers.take());
    game.waitForText("101");
    game.wait(1);
    game.backKey();
    game.wait(1);

    using enum BoxResult;
    // The cast picks the vector base of `Answers` for the comparison. The last entry is the back
    // key's, which counts as Cancel.
    EXPECT_EQ(static_cast<std::vector<BoxResult>&>(answers), std::vector({Ok, Ok, Ok, Cancel}));
    // The boxes only report the player's decision. Paying is left to the callback, and the one
    // given here pays nothing, so the purse is as it was after three confirmed purchases.
    EXPECT_EQ(player().getCoin(), 1000);
    EXPECT_EQ(player().getZeus(), 100);
}

SCREEN_TEST(PriceCheck, AQuantityStopsAtTheLimitAndCanBeToppedUp) {
    logIn(game);
    hold(1000, 100);
    Answers answers;

    const auto nums = std::make_shared<NumsInfo>();
    nums->goodsFrame = "item_223";
    nums->goodsName = "Ticket";
    // With 17 used already, the count can grow to 3 and no further, 20 in all.
    nums->usedCount = 17;
    purchases().purchaseBuyNums(400, 0, "Tickets", "", answers.take(), nums);

    auto* box = game.waitFor<BuyNumsMessageBox>();
    game.wait(1);
    game.screenshot("shop/quantity");
    // The button is held down rather than tapped, so the count goes on rising until the release.
    // The point is given in the button's own space and turned into the world's.
    game.press(box->widget("plus")->convertToWorldSpace({42, 45}));
    game.wait(1.6f);
    game.release();
    EXPECT_EQ(nums->count, 3);
    EXPECT_TRUE(game.showsKey("item_reach_limit"));

    confirm(game);
    // Three tickets at 400 coins cost 1200, which is 200 more than the purse holds. The first OK
    // therefore leads to the top-up, and the caller hears nothing until that is confirmed as well.
    EXPECT_TRUE(answers.empty());
    confirm(game);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], BoxResult::Ok);
    EXPECT_TRUE(nums->confirmed);
}

TEST(PriceCheck, ADonationKeepsItsOwnLineAndAContributionAsksInABoxOfItsOwn) {
    GameDriver game;
    logIn(game);
    hold(1000, 100);
    Answers answers;

    purchases().leagueDonate(10, 0, "Donate", "Coins for the hall", answers.take(),
                             std::make_shared<NumsInfo>());
    game.waitFor<BuyNumsMessageBox>();
    game.waitForText("Coins for the hall", 1);
    game.backKey();
    // The donation's box has to be gone before the next one opens, or the last check of this test
    // could find it instead.
    game.waitUntilGone<BuyNumsMessageBox>();

    PurchaseParam param;
    param.title = "Tickets";
    param.contribution = 5;
    param.callback = answers.take();
    const auto tickets = std::make_shared<NumsInfo>();
    tickets->goodsFrame = "item_223";
    purchases().purchaseBuyNumsWithContribution(param, tickets);
    game.waitFor<BuyNumsMessageBoxWithContribution>();
    // The contribution's box is a type of its own, not a kind of `BuyNumsMessageBox`, so code that
    // looks for the latter does not find it.
    EXPECT_FALSE(game.find<BuyNumsMessageBox>());
}

}  // namespace
}  // namespace vh::test
