/*
 * Plays the league's shop through its screens against a local server: buying, restocking,
 * refusals, and what happens to a player who is no longer a member. The tests log in, mostly with
 * 300 contribution patched into the bag, enter the camp and open the shop, then compare what the
 * game shows with the requests sent and their replies. Amounts are noted before an action, because
 * the checks afterwards are differences from them. Waiting for requests to settle comes before
 * reading the network log or tapping again.
 */
#include <algorithm>
#include <ostream>

#include "game/camp/camp_stage.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/sources/buttons_in_legend_info.h"
#include "game/items/item_ids.h"
#include "game/league/league_steps.h"
#include "game/league/manage/league_manage_dialog.h"
#include "game/league/model/league_manager.h"
#include "game/league/shop/league_shop_dialog.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/inventory_data.h"
#include "game/shop/goods/shop_normal_item.h"
#include "support/local_server.h"
#include "support/screen_test.h"
#include "support/second_player.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/rect_text_button.h"
#include "ui/widgets/scale_button.h"

namespace vh::test {
namespace {

constexpr int kSinglePiece = 3;

// Contribution is held as an item, so the 300 patched into the bag as type 1907 is the balance
// read here.
int contribution() {
    return player().getBackpackData()->getSpecialUsedCount(item_id::kLeagueCoin);
}

SCREEN_TEST(LeagueShop, AMemberBuysWithContributionAndRestocksForFree) {
    logIn(game, {.patch = R"({"items": {"bag": {"earned": {"item_type": 1907, "count": 300,
                                                           "pos_index": 35}}}})"});
    enterCamp(game);
    LeagueShopDialog& shop = openLeagueShop(game);
    EXPECT_EQ(contribution(), 300);
    // The key shows that the day's free refresh is still unused; it must be gone after the restock
    // below.
    game.waitForKey("free");
    game.screenshot("league/shop");

    // A first tap chooses the goods, the second offers them.
    ShopNormalItem* cell = shop.getGrid()->ItemAtIndex(kSinglePiece);
    ASSERT_TRUE(cell && cell->getItem());
    const int price = cell->getItem()->shopPrice;
    buy(game, cell);
    game.waitUntil([price] { return contribution() == 300 - price; }, "the price paid");

    // The price can leave the bag before the server has answered, so the log is read only once the
    // requests have settled.
    settleRequests(game);
    const Json::Value op = game.network().last("CommitShopOps").body["operations"][0];
    EXPECT_EQ(op["op"], 4);
    EXPECT_EQ(op["cost"], price);
    // The payment names the stack it is taken from, here by the key that the login patch gave it.
    EXPECT_EQ(op["consume_item_ops"][0]["item_guid"], "earned");
    EXPECT_EQ(game.network().last("CommitShopOps").reply["ack_code"], 0);

    settle(game);
    game.tap(shop.getRefreshButton());
    const SentRequest restock = game.waitForRequest("RefreshLeagueShop");
    EXPECT_EQ(restock.body["free"], 1);
    // A refresh that went through is answered with 9, not with 0 as a purchase is.
    EXPECT_EQ(restock.reply["ack_code"], 9);
    game.waitUntilGone<loading_layer>();
    EXPECT_FALSE(game.showsKey("free"));
    EXPECT_EQ(contribution(), 300 - price);
}

TEST(LeagueShop, BuyingAllOfAnOfferTakesItOffTheShelf) {
    GameDriver game;
    logIn(game, {.patch = R"({"items": {"bag": {"earned": {"item_type": 1907, "count": 300,
                                                           "pos_index": 35}}}})"});
    enterCamp(game);
    LeagueShopDialog& shop = openLeagueShop(game);

    ShopNormalItem* cell = shop.getGrid()->ItemAtIndex(0);
    ASSERT_TRUE(cell && cell->getItem());
    // The item is held by its own pointer, since its cell is expected to leave the grid while the
    // checks still need the goods.
    const ItemPtr goods = cell->getItem();
    const int pieces = goods->shopStock;
    // With a single piece, buying all could not be told from buying one.
    ASSERT_GT(pieces, 1);
    const int held = player().getBackpackData()->querryCountByType(goods->typeId);
    buy(game, cell, "purchase_all");
    // shopPrice is for one piece: 4 pieces at 20, say, would leave 300 - 80 = 220.
    game.waitUntil([&] { return contribution() == 300 - pieces * goods->shopPrice; },
                   "the price paid");

    settleRequests(game);
    const SentRequest bought = game.network().last("CommitShopOps");
    EXPECT_EQ(bought.body["operations"][0]["num"], pieces);
    EXPECT_EQ(bought.reply["ack_code"], 0);
    EXPECT_EQ(player().getBackpackData()->querryCountByType(goods->typeId), held + pieces);
    EXPECT_FALSE(shop.getGrid()->getItemByData(goods));
}

SCREEN_TEST(LeagueShop, GoodsAboveTheLeaguesLevelAreRefusedInWords) {
    // The shelf is replaced by one offer whose price asks for level 9, which is above the league's
    // own.
    logIn(game, {.patch = R"({"league_shop": {"items": [{"type": 0, "item_type": 206, "num": 1,
                              "index": 0, "price": {"v": 120, "level": 9}}]}})"});
    enterCamp(game);
    LeagueShopDialog& shop = openLeagueShop(game);

    ShopNormalItem* cell = shop.getGrid()->ItemAtIndex(0);
    ASSERT_TRUE(cell && cell->getItem());
    game.tap(cell);
    game.tap(cell);
    // A text that the package lacks would be logged, and the player would read its key.
    game.waitForKey("league_level_is_too_low");
    EXPECT_FALSE(game.showsText("league_level_is_too_low"));
    // The refusal has to come in place of the purchase choice, not on top of it.
    EXPECT_FALSE(game.showsKey("purchase"));
    game.screenshot("league/shop_level_too_low");
}

// The legend box's way to the league's shop is for members only, as the camp's is: one who has left
// would pay for goods that the server never gives him.
TEST(LeagueShop, APlayerWhoLeftHisLeagueFindsItsShopClosedFromTheLegendBox) {
    GameDriver game;
    logIn(game, {.patch = R"({"items": {"bag": {"earned": {"item_type": 1907, "count": 300,
                                                           "pos_index": 35}}}})"});
    enterCamp(game);
    ASSERT_EQ(leaveThroughTheManageDialog(game), 36);
    // The game's own membership is waited for as well, because the legend box is tested against
    // it.
    game.waitUntil([] { return !leagues().isInLeague(); }, "the leave");
    // The dialog may already have closed by itself, hence the check for null.
    if (auto* dialog = game.find<LeagueManageDialog>()) dialog->closeCallback();
    game.waitUntilGone<LeagueManageDialog>();

    constexpr int kLeagueSuit = 9;
    auto* row = game.show(ButtonsInLegendInfo::create(kLeagueSuit));
    row->setPosition({320, 320});
    const auto ways = game.findAll<ScaleButton>(row);
    ASSERT_EQ(ways.size(), 1u) << "the league's suit is found only in its shop";
    game.tap(ways[0]);
    game.waitForKey("not_in_league");
    // A shop that opened a few frames late would slip past an immediate check, so some frames run
    // first.
    game.runFrames(5);
    EXPECT_FALSE(game.find<LeagueShopDialog>());
    EXPECT_EQ(contribution(), 300);
}

// A member whom an elder puts out of the league while its shop is open: his next refresh or
// purchase is answered that he is in no league, gives back all that it took or placed, and closes
// the shop; he is out of the league to his game too, and a new login finds what the game showed.
struct PutOutCase {
    // Also becomes the last part of the test's name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    const char* request;
    // Index of the cell whose goods are watched, also in the refresh case, which buys nothing.
    int shelf;
    // Key of the purchase choice to take; null means that the refresh button is tapped instead.
    const char* choice;
};

// GoogleTest finds this by argument lookup and prints the name in place of the struct's raw bytes.
void PrintTo(const PutOutCase& row, std::ostream* out) {
    *out << row.name;
}

class PutOutUnderTheOpenShop : public testing::TestWithParam<PutOutCase> {};

TEST_P(PutOutUnderTheOpenShop, GetsBackWhatItTook) {
    const PutOutCase& row = GetParam();
    GameDriver game;
    logIn(game, {.patch = R"({"items": {"bag": {"earned": {"item_type": 1907, "count": 300,
                                                           "pos_index": 35}}}})"});
    const auto elder = anElder(game);
    enterCamp(game);
    LeagueShopDialog& shop = openLeagueShop(game);
    // The day's free refresh first, so that the next one has a price.
    game.tap(shop.getRefreshButton());
    ASSERT_EQ(game.waitForRequest("RefreshLeagueShop").reply["ack_code"], 9);
    settle(game);
    const int price = player().getRefreshEquipPriceInLeagueStore();
    ASSERT_GT(price, 0);
    ShopNormalItem* cell = shop.getGrid()->ItemAtIndex(row.shelf);
    ASSERT_TRUE(cell && cell->getItem());
    const ItemPtr goods = cell->getItem();
    // Stock, count held and bag slots in use are noted while he is still a member, since a refused
    // purchase has to restore all three.
    const int stock = goods->shopStock;
    const int held = player().getBackpackData()->querryCountByType(goods->typeId);
    const int grids = player().getBackpackData()->getUsedBagCount();
    // A fatal failure inside a helper ends only the helper; this wrapper ends the test too.
    ASSERT_NO_FATAL_FAILURE(putOut(*elder));

    // The free refresh above already logged a RefreshLeagueShop, which the wait below could
    // otherwise take for the new one.
    game.network().forgetRequests();
    if (row.choice) {
        buy(game, cell, row.choice);
    } else {
        game.tap(shop.getRefreshButton());
    }
    EXPECT_EQ(game.waitForRequest(row.request).reply["ack_code"], 38);
    game.waitForKey("you_are_not_in_this_league");
    game.waitUntilGone<LeagueShopDialog>();
    settle(game);
    // All 300 must be back: the first refresh was free, and the refused action may keep nothing.
    EXPECT_EQ(contribution(), 300);
    EXPECT_EQ(player().getBackpackData()->querryCountByType(goods->typeId), held);
    EXPECT_EQ(player().getBackpackData()->getUsedBagCount(), grids);
    EXPECT_EQ(goods->shopStock, stock);
    // The very same item object must still be on the shelf, not merely an equal one.
    EXPECT_TRUE(std::ranges::count(player().getInventoryData()->getLeagueShopItems(), goods));
    // A refused refresh must not count as one of the day's, so the next price stays as it was.
    EXPECT_EQ(player().getRefreshEquipPriceInLeagueStore(), price);
    EXPECT_FALSE(leagues().isInLeague());

    // A new login reads the server's state, so a refund made only on the client would show up
    // here.
    logInAgain(game);
    EXPECT_EQ(contribution(), 300);
    EXPECT_EQ(player().getBackpackData()->querryCountByType(goods->typeId), held);
}

// Shelf 0 serves the purchase of all because it holds several pieces, while kSinglePiece is bought
// with the plain choice.
INSTANTIATE_TEST_SUITE_P(
    LeagueShop, PutOutUnderTheOpenShop,
    testing::Values(PutOutCase{"Refresh", "RefreshLeagueShop", 0, nullptr},
                    PutOutCase{"PurchaseOfOne", "CommitShopOps", kSinglePiece, "purchase"},
                    PutOutCase{"PurchaseOfAll", "CommitShopOps", 0, "purchase_all"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vh::test
