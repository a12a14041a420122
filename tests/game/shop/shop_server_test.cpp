// What the shop's purchases and claims leave on the server: each is priced there, whatever the
// client reports, and each is kept.

#include <gtest/gtest.h>

#include <functional>

#include "core/login_state.h"
#include "core/net/request.h"
#include "game/camp/camp_stage.h"
#include "game/heroes/model/hero_spell_quests.h"
#include "game/items/kinds/usable_items.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/boxes/buy_nums_message_box.h"
#include "game/shop/model/activities/accum_claims.h"
#include "game/shop/model/goods/shop_goods.h"
#include "game/shop/model/goods/shop_purchases.h"
#include "game/shop/model/operations/operate_base.h"
#include "game/shop/model/operations/operate_bonuses.h"
#include "game/shop/model/operations/operation_config.h"
#include "game/shop/refreshed/refreshed_shop_dialog.h"
#include "game/shop/shop_steps.h"
#include "support/local_server.h"
#include "support/player_login.h"
#include "ui/dialogs/consume_boxes.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/widgets/my_toggle_tab.h"
#include "util/time_util.h"

namespace vh::test {
namespace {

constexpr int kWaystone = 206;
constexpr ProductIndex kSmallestCoinPack = 9;
// When the package's operation that takes a fifth off the shop's prices begins and ends.
constexpr int kSaleBegins = 1'130'457'600;
constexpr int kSaleEnds = 1'130'889'599;

/// A purchase made through the game's own code, and what the shop showed for it.
struct Purchase {
    const char* what;
    int coins;
    int zeus;
    std::function<void()> buy;
};

class ShopServer : public testing::Test {
protected:
    void logInWith(const std::string& patch) {
        logIn(game, {.patch = patch});
        playerId_ = player().getPlayerId();
    }

    /// The purse as the server keeps it.
    std::pair<int, int> serverPurse() {
        const Json::Value info = game.server().account(playerId_)["player_info"];
        return {info["money"].asInt(), info["zeus"].asInt()};
    }

    /// The code of the server's answer to the request. A negative one sends the game back to its
    /// login, so the test logs in again after each.
    int answerTo(const Request& request) {
        const std::string name = request.body()["req_code"].asString();
        game.network().forgetRequests();
        request.send();
        const int code = game.waitForRequest(name).reply["ack_code"].asInt();
        game.wait(2);
        logInAgain(game);
        return code;
    }

    static ItemPtr goods(const std::function<bool(const ItemBase&)>& wanted) {
        for (const ItemPtr& item : shop_goods::usedItems()) {
            if (wanted(*item)) return item;
        }
        return nullptr;
    }

    /// A spell that the player may buy, or a scroll of one that he may sell, as the shop prices
    /// them now.
    static std::shared_ptr<ItemSkill> spellForSale(bool scroll) {
        for (const ItemPtr& item : shop_goods::spells()) {
            auto skill = std::dynamic_pointer_cast<ItemSkill>(item);
            if (!skill || player().getLevel() < skill->level) continue;
            if (skill->getIsScrollSkill() != scroll) continue;
            SpellPackData& pack = *player().getSpellData();
            if (scroll ? !whyNotSellScrolls(skill->typeId) : !pack.isSpellBuyed(skill->typeId)) {
                return skill;
            }
        }
        return nullptr;
    }

    /// Brings the server's clock to `instant` while the game's still reads the second before it:
    /// the game counts the server's time from the stamp of the reply that it read last, in whole
    /// seconds, and that reply was stamped late in its second.
    void crossWithTheGameASecondBehind(int instant) {
        game.clock().set(instant - 1.1);
        game.network().forgetRequests();
        Request("GetUnixTimestamp").send();
        game.waitForRequest("GetUnixTimestamp");
        game.waitUntil([&] { return getCurrentTimeInSec() >= instant; }, "the server's second", 2);
        ASSERT_EQ(getServerTimeInSec(), instant - 1);
    }

    GameDriver game;

private:
    int playerId_ = 0;
};

TEST_F(ShopServer, PricesEachPurchaseItselfWhateverTheTotalsSay) {
    logInWith(R"({"hero": {"level": 20}, "player_info": {"money": 40000, "zeus": 3000}})");
    const ItemPtr waystones = goods([](const ItemBase& item) { return item.typeId == kWaystone; });
    const ItemPtr gem = goods([](const ItemBase& item) { return item.isGem(); });
    const ItemPtr zeusGoods = goods(
        [](const ItemBase& item) { return !item.isGem() && shop_purchases::isPricedInZeus(item); });
    std::shared_ptr<ItemSkill> spell, scroll;
    for (const ItemPtr& item : shop_goods::spells()) {
        auto skill = std::dynamic_pointer_cast<ItemSkill>(item);
        if (!skill) continue;
        if (player().getLevel() < skill->level) continue;
        if (skill->getIsScrollSkill() && !scroll) scroll = skill;
        const bool known = player().getSpellData()->isSpellBuyed(skill->typeId);
        if (!skill->getIsScrollSkill() && !spell && !known) spell = skill;
    }
    ASSERT_TRUE(waystones && gem && zeusGoods && spell && scroll);
    const auto capacity = shop_purchases::nextCoinCapacity();
    ASSERT_TRUE(capacity);
    const int purseLevel = player().getPlayInfoData()->getExMoneyMaxLv();
    const int scrolls = player().getSpellData()->getScrollCountById(scroll->typeId);

    const Purchase purchases[] = {
        {"goods for coins", 3 * waystones->sellPrice, 0,
         [&] { shop_purchases::buyGoods(*waystones, 3); }},
        {"a gem", 0, gem->sellPrice, [&] { shop_purchases::buyGoods(*gem, 1); }},
        {"goods for zeus", 0, 2 * zeusGoods->sellPrice,
         [&] { shop_purchases::buyGoods(*zeusGoods, 2); }},
        {"a spell", 0, spell->sellPrice, [&] { shop_purchases::buySpell(*spell); }},
        {"scrolls", 4 * scroll->sellPrice, 0, [&] { shop_purchases::buyScrolls(*scroll, 4); }},
        {"a larger purse", 0, capacity->cost, [] { shop_purchases::raiseCoinCapacity(); }},
        {"coins for zeus", -shop_purchases::coinsOfPack(kSmallestCoinPack),
         shop_purchases::zeusOfPack(kSmallestCoinPack),
         [] { shop_purchases::exchangeCoins(kSmallestCoinPack); }},
    };
    for (const Purchase& purchase : purchases) {
        const auto [coins, zeus] = serverPurse();
        // The totals that each report carries claim a fortune of zeus.
        player().getPlayInfoData()->setZeus(player().getZeus() + 100000);
        purchase.buy();
        settleRequests(game);
        EXPECT_EQ(serverPurse(), std::pair(coins - purchase.coins, zeus - purchase.zeus))
            << purchase.what;
        logInAgain(game);
    }

    // And the goods themselves stay bought.
    EXPECT_TRUE(player().getSpellData()->isSpellBuyed(spell->typeId));
    EXPECT_EQ(player().getSpellData()->getScrollCountById(scroll->typeId), scrolls + 4);
    EXPECT_EQ(player().getPlayInfoData()->getExMoneyMaxLv(), purseLevel + 1);
    EXPECT_FALSE(player().isFirstBuyCoinUsedZeus(shop_purchases::zeusOfPack(kSmallestCoinPack)));
}

TEST_F(ShopServer, ASaleOfTheShopPricesSpellsAndScrollsAsTheGameShowsThem) {
    // Within the week in which the package's operation takes a fifth off the shop's prices.
    constexpr int kOnSale = 1'130'630'400;
    logInWith(R"({"hero": {"level": 20}, "player_info": {"money": 40000, "zeus": 3000}})");
    game.clock().set(kOnSale);
    logInAgain(game);
    ASSERT_TRUE(OperationConfig::current<OperateFreshShop>());

    const ItemPtr waystones = goods([](const ItemBase& item) { return item.typeId == kWaystone; });
    std::shared_ptr<ItemSkill> spell, scroll;
    for (const ItemPtr& item : shop_goods::spells()) {
        auto skill = std::dynamic_pointer_cast<ItemSkill>(item);
        if (!skill || player().getLevel() < skill->level) continue;
        if (skill->getIsScrollSkill() && !scroll) scroll = skill;
        const bool known = player().getSpellData()->isSpellBuyed(skill->typeId);
        if (!skill->getIsScrollSkill() && !spell && !known) spell = skill;
    }
    ASSERT_TRUE(waystones && spell && scroll);

    const Purchase purchases[] = {
        {"goods", 2 * waystones->sellPrice, 0, [&] { shop_purchases::buyGoods(*waystones, 2); }},
        {"a spell", 0, spell->sellPrice, [&] { shop_purchases::buySpell(*spell); }},
        {"scrolls", 3 * scroll->sellPrice, 0, [&] { shop_purchases::buyScrolls(*scroll, 3); }},
        // The shop's scrolls sell back at a tenth of their price, the sale's included.
        {"scrolls sold", -2 * scrollSalePrice(scroll->typeId), 0,
         [&] { sellSpellScrolls(scroll->typeId, 2); }},
    };
    for (const Purchase& purchase : purchases) {
        const auto [coins, zeus] = serverPurse();
        purchase.buy();
        settleRequests(game);
        EXPECT_EQ(serverPurse(), std::pair(coins - purchase.coins, zeus - purchase.zeus))
            << purchase.what;
        EXPECT_EQ(serverPurse(), std::pair(player().getCoin(), player().getZeus()))
            << purchase.what;
    }
}

// The game prices by its clock of the server, in whole seconds, which may read the second before
// the server's: what it buys in the last second before a sale begins or ends reaches the server in
// the first second after it, and is priced as the game priced it.
TEST_F(ShopServer, APurchaseOfTheLastSecondBeforeASaleBeginsOrEndsIsPricedAsTheGamePricedIt) {
    logInWith(R"({"hero": {"level": 20}, "player_info": {"money": 40000, "zeus": 3000},
                  "shop_refresh": {"free": 0}})");
    for (const int boundary : {kSaleBegins, kSaleEnds}) {
        SCOPED_TRACE(boundary == kSaleBegins ? "as the sale begins" : "as the sale ends");
        crossWithTheGameASecondBehind(boundary);
        EXPECT_EQ(OperationConfig::current<OperateFreshShop>() != nullptr, boundary == kSaleEnds);
        const auto spell = spellForSale(false);
        ASSERT_TRUE(spell);
        // What the game holds after each, as it reports it.
        std::vector<std::pair<int, int>> held;
        const struct {
            const char* request;
            std::function<void()> buy;
        } purchases[] = {
            {"BuySpell", [&] { shop_purchases::buySpell(*spell); }},
            {"BuySpellScroll", [&] { shop_purchases::buyScrolls(*spellForSale(true), 2); }},
            {"SellSpellScroll", [&] { sellSpellScrolls(spellForSale(true)->typeId, 1); }},
            {"RefreshShopEquips",
             [] { shop_purchases::refreshGoods(player().getRefreshEquipPrice(), {}); }},
        };
        for (const auto& purchase : purchases) {
            purchase.buy();
            held.emplace_back(player().getCoin(), player().getZeus());
        }
        ASSERT_EQ(getServerTimeInSec(), boundary - 1) << "the game priced all in one second";
        settleRequests(game);
        for (size_t each = 0; each < std::size(purchases); ++each) {
            const Json::Value& reply = game.network().last(purchases[each].request).reply;
            EXPECT_EQ(std::pair(reply["player_money"].asInt(), reply["player_zeus"].asInt()),
                      held[each])
                << purchases[each].request;
        }
        EXPECT_EQ(serverPurse(), std::pair(player().getCoin(), player().getZeus()));
    }
}

/// What becomes of the camp's batch that carries a purchase, and the coins that the player holds
/// beyond the sale's price.
struct BatchOnItsWay {
    const char* name;
    int spare;
    /// The transfers of the batch that fail; while the retry box stands nothing goes, as the game
    /// leaves either.
    int failures = 0;
    /// While the retry box stands; it ends with the batch sent again.
    std::function<void(GameDriver&)> meanwhile;
};

class GoodsBoughtInASalesLastSeconds : public ShopServer,
                                       public testing::WithParamInterface<BatchOnItsWay> {};

// In the camp the commit queue holds goods bought in a sale's last seconds past its end, and a
// failed transfer may hold them minutes longer, over a new login too: the server prices them as
// the game did, for a player who holds just the sale's price and one who has coins to spare alike.
TEST_P(GoodsBoughtInASalesLastSeconds, ArePricedAsTheGamePricedThem) {
    const BatchOnItsWay& way = GetParam();
    game.clock().set(kSaleEnds - 60);
    logInWith(R"({"hero": {"level": 20}, "player_info": {"zeus": 0}})");
    const ItemPtr waystone = goods([](const ItemBase& item) { return item.typeId == kWaystone; });
    ASSERT_TRUE(waystone && OperationConfig::current<OperateFreshShop>());
    Json::Value purse;
    purse["player_info"]["money"] = waystone->sellPrice + way.spare;
    game.server().patchAccount(player().getPlayerId(), purse);
    logInAgain(game);
    const int waystones = player().getBackpackData()->querryCountByType(kWaystone);
    enterCamp(game);
    game.wait(12);  // what the camp's arrival sent is out

    auto* shop = openDialog<ShopDialog>(ShopDialog::ShopType::Full, false);
    game.wait(static_cast<float>(kSaleEnds - 3 - getServerTimeInSec()));
    game.network().setHeld(way.failures > 0);
    game.tap(cellOf(*shop, kWaystone));
    game.tapKey("purchase");
    game.tap(game.waitFor<BuyNumsMessageBox>()->getButtonOk());
    // Back in the camp, where the retry box stands alone.
    game.waitUntilGone<BuyNumsMessageBox>();
    game.backKey();
    game.waitUntilGone<ShopDialog>();
    const SentRequest sent = game.waitForRequest("CommitShopOps", 15);
    EXPECT_GE(getCurrentTimeInSec(), kSaleEnds) << "the camp's queue held it past the end";
    EXPECT_EQ(sent.body["operations"][0]["cost_money"], waystone->sellPrice);
    EXPECT_EQ(player().getCoin(), way.spare);
    if (way.failures > 0) {
        for (int failure = 0; failure < way.failures; ++failure) game.network().failNext();
        game.network().setHeld(false);
        game.waitForKey("network_retry");
        way.meanwhile(game);
        game.waitUntil([&] { return game.network().last("CommitShopOps").reply.isObject(); },
                       "the batch's answer", 10);
        EXPECT_EQ(game.network().last("CommitShopOps").reply["ack_code"], 0);
    }

    logInAgain(game);
    EXPECT_EQ(std::pair(player().getCoin(), player().getZeus()), std::pair(way.spare, 0));
    EXPECT_EQ(player().getBackpackData()->querryCountByType(kWaystone), waystones + 1);
}

INSTANTIATE_TEST_SUITE_P(
    ShopServer, GoodsBoughtInASalesLastSeconds,
    testing::Values(BatchOnItsWay{"JustTheSalesPrice", 0}, BatchOnItsWay{"CoinsToSpare", 10'000},
                    BatchOnItsWay{"RetriedAfter30s", 0, 1,
                                  [](GameDriver& game) {
                                      game.wait(30);
                                      game.tap(game.find<MyMessageBox>()->getButtonOk());
                                  }},
                    // The game logs in again as it comes back, and what the old login queued
                    // goes first, under its token.
                    BatchOnItsWay{"AwayPastTheLogin", 0, 1,
                                  [](GameDriver& game) { game.leaveFor(310); }}),
    [](const auto& info) { return std::string(info.param.name); });

/// A sale of the shop that ends while the shop stays open, for a player who holds just the sale's
/// price and one who has coins or zeus to spare.
class ASaleEndingUnderAnOpenShop : public ShopServer, public testing::WithParamInterface<int> {
protected:
    /// In the camp a minute before the sale ends, with the sale's price of the waystones in coins
    /// and `GetParam()` to spare, and the zeus that `zeus` says as the sale prices.
    void enterCampBeforeTheEnd(const std::function<int()>& zeus = [] { return 0; }) {
        game.clock().set(kSaleEnds - 60);
        logInWith(R"({"hero": {"level": 20}, "shop_refresh": {"free": 0}})");
        ASSERT_TRUE(OperationConfig::current<OperateFreshShop>());
        salePrice_ =
            goods([](const ItemBase& item) { return item.typeId == kWaystone; })->sellPrice;
        saleRefresh_ = player().getRefreshEquipPrice();
        Json::Value purse;
        purse["player_info"]["money"] = salePrice_ + GetParam();
        zeus_ = zeus();
        purse["player_info"]["zeus"] = zeus_;
        game.server().patchAccount(player().getPlayerId(), purse);
        logInAgain(game);
        enterCamp(game);
        game.wait(12);  // what the camp's arrival sent is out
    }

    /// Few enough that a refresh at the sale's price is still asked.
    static int zeusToSpare() { return GetParam() > 0 ? 300 : 0; }

    void waitUntilPastTheEnd() {
        game.wait(static_cast<float>(kSaleEnds + 20 - getServerTimeInSec()));
        ASSERT_FALSE(OperationConfig::current<OperateFreshShop>());
        ASSERT_GT(goods([](const ItemBase& item) { return item.typeId == kWaystone; })->sellPrice,
                  salePrice_);
        ASSERT_GT(player().getRefreshEquipPrice(), saleRefresh_);
    }

    /// The box that asks again, at the price of now.
    template <class Box>
    Box* askedAgainAt(int price) {
        game.waitUntil(
            [&] {
                Box* box = game.find<Box>();
                return box && game.showsText(std::to_string(price), box);
            },
            "the question asked again at the price of now", 5);
        return game.find<Box>();
    }

    /// What the camp's queue sends of a purchase, or nothing, and the purse as the next login
    /// reads it, which must be the game's.
    void expectPaidOrNothingSent(const char* request, int paid) {
        game.wait(12);
        if (GetParam() == 0) {
            EXPECT_EQ(game.network().count(request), 0) << "the player cannot pay the price of now";
        } else {
            EXPECT_EQ(game.network().count(request), 1);
        }
        const std::pair held(player().getCoin(), player().getZeus());
        logInAgain(game);
        EXPECT_EQ(std::pair(player().getCoin(), player().getZeus()), held);
        EXPECT_EQ(held, std::pair(salePrice_ + GetParam() - (GetParam() > 0 ? paid : 0), zeus_))
            << request;
    }

    int salePrice_ = 0;
    int saleRefresh_ = 0;
    int zeus_ = 0;
};

// The shop builds its lists once as it opens; the sale's end, passing under it, prices them anew:
// what it shows and charges is the price of now, which the server takes.
TEST_P(ASaleEndingUnderAnOpenShop, PricesItsGoodsAnew) {
    enterCampBeforeTheEnd();
    auto* shop = openDialog<ShopDialog>(ShopDialog::ShopType::Full, false);
    EXPECT_TRUE(game.showsText(std::to_string(salePrice_), cellOf(*shop, kWaystone)));
    waitUntilPastTheEnd();
    const int price =
        goods([](const ItemBase& item) { return item.typeId == kWaystone; })->sellPrice;
    EXPECT_TRUE(game.showsText(std::to_string(price), cellOf(*shop, kWaystone)));
    game.screenshot("shop/priced_after_the_sale");

    game.network().forgetRequests();
    game.tap(cellOf(*shop, kWaystone));
    game.tapKey("purchase");
    auto* box = game.waitFor<BuyNumsMessageBox>();
    EXPECT_TRUE(game.showsText(std::to_string(price), box));
    game.tap(box->getButtonOk());
    expectPaidOrNothingSent("CommitShopOps", price);
}

// A question that stood open across the sale's end is asked again at the price of now.
TEST_P(ASaleEndingUnderAnOpenShop, AsksAgainAQuestionThatStoodAcrossIt) {
    enterCampBeforeTheEnd();
    auto* shop = openDialog<ShopDialog>(ShopDialog::ShopType::Full, false);
    game.tap(cellOf(*shop, kWaystone));
    game.tapKey("purchase");
    auto* box = game.waitFor<BuyNumsMessageBox>();
    waitUntilPastTheEnd();
    const int price =
        goods([](const ItemBase& item) { return item.typeId == kWaystone; })->sellPrice;
    game.network().forgetRequests();
    game.tap(box->getButtonOk());
    box = askedAgainAt<BuyNumsMessageBox>(price);
    if (GetParam() > 0) game.tap(box->getButtonOk());
    expectPaidOrNothingSent("CommitShopOps", price);
}

TEST_P(ASaleEndingUnderAnOpenShop, AsksAgainASpellThatStoodAcrossIt) {
    enterCampBeforeTheEnd([&] { return spellForSale(false)->sellPrice + zeusToSpare(); });
    const auto spell = spellForSale(false);
    auto* shop = openDialog<ShopDialog>(ShopDialog::ShopType::Full, false);
    shop->getTabs()->setActivatedIndex(static_cast<int>(ShopDialog::TabType::Spells));
    game.tap(cellOf(*shop, spell->typeId));
    game.tapKey("purchase");
    auto* box = game.waitFor<ConsumeMessageBox>();
    waitUntilPastTheEnd();
    const int price = spellForSale(false)->sellPrice;
    game.network().forgetRequests();
    game.tap(box->getButtonOk());
    box = askedAgainAt<ConsumeMessageBox>(price);
    if (GetParam() > 0) game.tap(box->getButtonOk());
    game.wait(12);
    EXPECT_EQ(game.network().count("BuySpell"), GetParam() > 0 ? 1 : 0);
    const std::pair held(player().getCoin(), player().getZeus());
    logInAgain(game);
    EXPECT_EQ(std::pair(player().getCoin(), player().getZeus()), held);
    EXPECT_EQ(held.second, zeus_ - (GetParam() > 0 ? price : 0));
}

TEST_P(ASaleEndingUnderAnOpenShop, AsksAgainARefreshThatStoodAcrossIt) {
    enterCampBeforeTheEnd([] { return player().getRefreshEquipPrice() + zeusToSpare(); });
    auto* shop = openDialog<RefreshedShopDialog>();
    game.tap(shop->getRefreshButton());
    auto* box = game.waitFor<ConsumeMessageBox>();
    waitUntilPastTheEnd();
    const int price = player().getRefreshEquipPrice();
    game.network().forgetRequests();
    game.tap(box->getButtonOk());
    box = askedAgainAt<ConsumeMessageBox>(price);
    if (GetParam() > 0) game.tap(box->getButtonOk());
    game.wait(12);
    EXPECT_EQ(game.network().count("RefreshShopEquips"), GetParam() > 0 ? 1 : 0);
    const std::pair held(player().getCoin(), player().getZeus());
    logInAgain(game);
    EXPECT_EQ(std::pair(player().getCoin(), player().getZeus()), held);
    EXPECT_EQ(held.second, zeus_ - (GetParam() > 0 ? price : 0));
}

INSTANTIATE_TEST_SUITE_P(ShopServer, ASaleEndingUnderAnOpenShop, testing::Values(0, 10'000));

TEST_F(ShopServer, ASumIsClaimedOnceAndOnlyWhenReached) {
    logInWith(R"({"purchase_accum": {"sum": 500, "accepted": []},
                  "consume_accum": {"sum": 150, "accepted": []}})");
    const int zeus = serverPurse().second;
    for (const auto& [type, key] :
         {std::pair(OperateType::PurchaseAccum, 400), std::pair(OperateType::ConsumeAccum, 100)}) {
        ASSERT_TRUE(accum_claims::claimSum(type, key));
    }
    settleRequests(game);
    logInAgain(game);
    BasicData& own = *player().getOwnData();
    EXPECT_TRUE(BasicData::findValueInVector(own.purchaseAccumAccepted, 400));
    EXPECT_TRUE(BasicData::findValueInVector(own.consumeAccumAccepted, 100));

    // Twice, or above the sum: the server refuses, and gives nothing.
    const auto [coins, _] = serverPurse();
    for (const int key : {400, 2000}) {
        const ExpectedRefusal refusal("AcceptPurchaseAccum");
        EXPECT_NE(answerTo(Request("AcceptPurchaseAccum").set("accum_id", key)), 0) << key;
    }
    EXPECT_EQ(serverPurse(), std::pair(coins, zeus));
}

TEST_F(ShopServer, AMalformedRequestGetsANegativeCodeAndChangesNothing) {
    logInWith(R"({"player_info": {"zeus": 3000}})");
    const auto purse = serverPurse();
    const Json::Value kRequests[] = {
        JsonUtil::object({{"req_code", "SilverMaxUpgrade"}}),
        JsonUtil::object({{"req_code", "SilverMaxUpgrade"}, {"level", "two"}}),
        JsonUtil::object({{"req_code", "ExchangeMoney"}, {"cost_zeus", Json::Value()}}),
        JsonUtil::object({{"req_code", "BuySpellScroll"}, {"spell_id", 1401}, {"num", -3}}),
        JsonUtil::object({{"req_code", "RefreshShopEquips"}, {"cost", "free"}}),
        JsonUtil::object({{"req_code", "BuyActivityBox"}}),
    };
    for (const Json::Value& body : kRequests) {
        const ExpectedRefusal refusal(body["req_code"].asString());
        Request request(body["req_code"].asString());
        for (const std::string& member : JsonUtil::memberNames(body)) {
            if (member != "req_code") request.set(member, body[member]);
        }
        EXPECT_LT(answerTo(request), 0) << body;
    }
    EXPECT_EQ(serverPurse(), purse);
}

}  // namespace
}  // namespace vh::test
