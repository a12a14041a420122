/*
 * Checks the rules behind the shop's offers, mostly below the dialogs: which configured operation
 * is current, how long a shown sale runs, when a receipt stops being pending, what products grant
 * and how slot spins are paid for. The configuration tests load small JSON documents straight into
 * shared managers, while the others log in through a GameDriver and script the server's replies
 * before acting. Because those managers outlive a login, several tests log in or load twice and
 * check what was kept and what was replaced.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/app_config.h"
#include "core/login_state.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/shop/model/activities/activities_manager.h"
#include "game/shop/model/activities/purchase_sales_activity.h"
#include "game/shop/model/gift_packs/gift_pack_data.h"
#include "game/shop/model/gift_packs/item_gift_pack_config.h"
#include "game/shop/model/gift_packs/limited_sales_manager.h"
#include "game/shop/model/operations/operate_accum.h"
#include "game/shop/model/operations/operate_bonuses.h"
#include "game/shop/model/operations/operation_config.h"
#include "game/shop/model/slots/slots_manager.h"
#include "game/shop/model/store/provider_helper.h"
#include "game/shop/model/store/store_helper.h"
#include "game/shop/model/store/store_manager.h"
#include "support/map_screen.h"
#include "support/player_login.h"
#include "support/test_java.h"
#include "ui/dialogs/consume_boxes.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "util/hstring.h"
#include "util/log.h"

namespace vh::test {
namespace {

TEST(Operations, TheFirstCurrentOneOfTheFileCounts) {
    OperationConfig::sharedConfigs().load(JsonUtil::GetJsonFromString(R"({"ops": [
        {"type_id": 8},
        {"type_id": 2, "attr": {"zeus": 10},
         "times": [{"begin_time": "1970-01-02 00:00:00", "end_time": "1970-01-02 00:01:00"}]},
        {"type_id": 2, "priority": 9, "attr": {"zeus": 20},
         "times": [{"begin_time": "?", "end_time": "1970-01-03 00:00:00"}]},
        {"type_id": 19, "attr": [{"details": {"100": [], "20": []},
                                  "details_replace": {"20": [], "101": [{"t0": 3}]}}]}]})"));

    // The first entry covers 86400 up to but not including 86460; the second has an unreadable
    // start, which counts as already begun, and ends at 172800. So 86399 gives 20, 86400 gives 10
    // because file order beats the second's priority of 9, 86460 gives 20 again, and 172800 gives
    // none.
    for (const auto& [now, bonus] : {std::pair(86399, 20), {86400, 10}, {86460, 20}, {172800, 0}}) {
        LoginState::instance().setServerTime(now);
        const auto* current = OperationConfig::current<OperateZeus>();
        EXPECT_EQ(current ? current->zeus : 0, bonus) << now;
    }

    const OperationConfig& config = OperationConfig::sharedConfigs();
    EXPECT_TRUE(config.queryOpByType(OperateType::BundleSales).empty());
    const auto& daily =
        dynamic_cast<const OperateDailyAccum&>(*config.queryOpByType(OperateType::DailyAccum)[0]);
    // Levels are ordered as numbers; as text, "100" would come before "20".
    EXPECT_EQ(daily.days[0].keys, std::vector({20, 100}));
    // A replacement is named one above its level; a level without one keeps its rewards.
    ASSERT_TRUE(daily.days[0].replacementFor(100));
    // The key "101" serves level 100, and its t0 of 3 becomes a single reward. The key "20" would
    // serve level 19, so level 20 finds nothing.
    EXPECT_EQ(*daily.days[0].replacementFor(100), RewardList({{3, 0, 0}}));
    EXPECT_FALSE(daily.days[0].replacementFor(20));
}

TEST(Activities, AShownSaleRunsOnAcrossLoginsUntilItsTimeIsUp) {
    GameDriver game;
    logIn(game);
    ActivitiesManager& activities = *ActivitiesManager::getInstance();

    // The daily reward, five fixed pages and today's three packs.
    ASSERT_EQ(activities.getActiveActivities().size(), 9u);
    EXPECT_EQ(activities.getActiveActivities().front()->getType(), ActivityType::DailyReward);
    EXPECT_EQ(activities.getActiveActivities().back()->getPriority(), -1);
    EXPECT_FALSE(playerGiftPacks().find("money")->isTimeAvail);
    ASSERT_TRUE(playerGiftPacks().isShowLimitedTroop("limit1"));

    LimitedSalesManager::getInstance()->setLimiteTroopSalesParam("limit1");
    LimitedSalesManager::getInstance()->setLimiteSuitSalesParam("pvp_attack");
    // The reference to the manager was taken before this second login and is used after it, so one
    // instance must serve both.
    logInAgain(game);

    auto* sale =
        dynamic_cast<PurchaseSalesActivity*>(activities.getActivity(ActivityType::TroopSales));
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->getCurPrice(), "$1.99");
    EXPECT_EQ(sale->getTroops()[1], std::pair(60, 8));
    EXPECT_FALSE(playerGiftPacks().isShowLimitedTroop("limit1"));

    // Waiting 2 outlasts the 1 that remains. Adding the sale again must then fail, since its time
    // is up, rather than start it afresh.
    sale->setRemain(1);
    game.wait(2);
    activities.addActivity(ActivityType::TroopSales, "limit1");
    EXPECT_FALSE(activities.getActivity(ActivityType::TroopSales));
}

TEST(GiftPacks, EachLoginsFilesReplaceTheLast) {
    ItemDailyGiftPackConfig& daily = *ItemDailyGiftPackConfig::getInstance();
    ItemGiftPackConfig& packs = ItemGiftPackConfig::Instance();
    // Both passes load into the same two managers, so anything left of "old" or product 9
    // afterwards would mean that loading merges instead of replacing.
    for (const auto& [key, product] : {std::pair("old", 9), std::pair("new", 10)}) {
        daily.loadConfig(JsonUtil::GetJsonFromString(HString::format(
            R"({"data": {"%s": {"product_id": "%d"}}, "day1": ["%s"]})", key, product, key)));
        packs.loadConfig(JsonUtil::GetJsonFromString(HString::format(
            R"({"giftpacks": {"limitpack": {"gem": {"product_id": "%d"}}}})", product)));
    }

    // Days count from zero here: index 0 reads "day1". A day without a list, such as 1, and an
    // index past the week, 7, both give an empty list.
    EXPECT_EQ(daily.getItemIds(0), std::vector<std::string>{"new"});
    EXPECT_TRUE(daily.getItemIds(1).empty());
    EXPECT_TRUE(daily.getItemIds(7).empty());
    EXPECT_FALSE(daily.getItemPack("old"));
    ASSERT_TRUE(daily.getItemPack("new"));
    ASSERT_TRUE(packs.getLimitPack("gem"));
    EXPECT_EQ(packs.getLimitPack("gem")->productId, 10);
}

TEST(LimitedSales, AnOfferMadeOnTheMapIsRecordedAsShown) {
    GameDriver game;
    logIn(game);
    openMap(game);
    game.network().forgetRequests();

    // Nothing is tapped or closed afterwards, so opening the offer must be enough to send the
    // report and use up the pack.
    LimitedSalesManager::getInstance()->openSalesDialog(GiftPackData::kPvpDefend);
    settleRequests(game);
    ASSERT_EQ(game.network().count("OnShowGiftpack"), 1);
    EXPECT_EQ(game.network().last("OnShowGiftpack").body["pack_id"], GiftPackData::kPvpDefend);
    const GiftPackState* pack = playerGiftPacks().find(GiftPackData::kPvpDefend);
    ASSERT_TRUE(pack);
    EXPECT_FALSE(pack->isTimeAvail);
}

TEST(Stores, AReceiptStaysPendingUntilTheServerHasJudgedIt) {
    GameDriver game;
    logIn(game);
    // Scripts the server's answer, delivers a successful Google purchase, then counts the receipts
    // that the next login would send along.
    const auto pendingAfter = [&](int code) {
        game.network().reply("BuyZeus", JsonUtil::object({{"ack_code", code}}));
        ProviderHelper::helperOf(StoreProvider::Google)
            ->purchaseComplete("success",
                               R"({"productId": "unknown", "purchaseToken": "purchase-token"})");
        game.wait(1);

        Json::Value pending;
        StoreHelper::setPurchaseInfoWhenLogin(pending);
        return pending.size();
    };

    std::string log;
    // The sink writes to a local string by reference, so the previous one must be put back before
    // that string goes out of scope.
    const LogSink previous = setLogSink([&](LogKind, std::string_view line) { log += line; });
    EXPECT_EQ(pendingAfter(7), 1u);
    EXPECT_EQ(pendingAfter(54), 1u);
    setLogSink(previous);
    // One receipt is still pending after the answers 7 and 54. Once the restore has run, with 54
    // still the scripted reply, a further purchase must leave none.
    StoreHelper::restorePurchaseSuccessWhenLogin();
    EXPECT_EQ(pendingAfter(54), 0u);

    // The receipt and the login token went out, and into the log, masked.
    EXPECT_THAT(log, testing::HasSubstr("c2s_checkReceipt"));
    // Shows that the request was logged at all; on an empty log the two negative checks below
    // would pass without proving anything.
    EXPECT_THAT(log, testing::HasSubstr("purchaseString"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("purchase-token")));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr(LoginState::instance().getSessionID())));
}

TEST(Stores, ABadAnswerToAnOrdersStatusEndsInAMessageAndCreditsNothing) {
    GameDriver game;
    logIn(game);
    game.java().store().setOutcome(shell::PretendStore::Outcome::Pay);
    const int zeus = player().getZeus();
    // The payment itself succeeds each time, so the failure must come from the reply: a code other
    // than 0, a missing status, a status given as text, and the status 9.
    const char* kReplies[] = {R"({"ack_code": 7})", R"({"ack_code": 0})",
                              R"({"ack_code": 0, "order_status": "paid"})",
                              R"({"ack_code": 0, "order_status": 9})"};
    for (const char* reply : kReplies) {
        game.network().reply("OrderStatus", JsonUtil::GetJsonFromString(reply));
        StoreManager::SharedManager()->purchaseByTypeID(3);
        game.waitForKey("purchase_failed", 30);
        EXPECT_FALSE(loading_layer::sharedManager()->getIsShow()) << reply;
        EXPECT_EQ(player().getZeus(), zeus) << reply;
        // The box has to go before the next round, or its message would satisfy the next wait for
        // the same key.
        game.wait(1);
        game.backKey();
        game.waitUntilGone<MyMessageBox>();
    }
}

TEST(Stores, KnowWhatEachProductCostsAndGrants) {
    const StoreManager& manager = *StoreManager::SharedManager();
    const StoreHelper& main = *ProviderHelper::getMainStoreHelper();

    const std::pair<ProductIndex, float> zeus[] = {{0, 200}, {2, 1000}, {7, 18000}, {8, 0},
                                                   {15, 0},  {16, 0},   {-1, 0}};
    for (const auto& [index, granted] : zeus) {
        EXPECT_EQ(StoreManager::getIAPZeusBase(index), granted) << index;
        // The lookup function accepts any index and grants 0 outside the range, but the table is
        // indexed directly and must not be.
        if (index < 0 || index >= product::kCount) continue;
        EXPECT_EQ(manager._dollarToZeus[index].zeus, granted) << index;
        EXPECT_EQ(manager._dollarToZeus[index].dollars, main.price(index)) << index;
    }

    // The older names stop one short of the products.
    EXPECT_EQ(StoreHelper::productName(14), "zeus_29_99_gift");
    for (const ProductIndex outside : {-1, 15, 16}) {
        EXPECT_EQ(StoreHelper::productName(outside), "") << outside;
    }
}

TEST(Stores, GooglesPaymentStartsWithTheConfiguredKey) {
    GameDriver game;
    logIn(game);
    game.network().reply("BuyZeusRecord", JsonUtil::object({{"ack_code", 0}}));

    ProviderHelper::helperOf(StoreProvider::Google)->beginPurchase({.product = 2});
    game.wait(1);

    const std::string key = appConfig().getValue("store.google_key");
    EXPECT_FALSE(key.empty());
    const auto calls = game.java().calls("startPayGooglePlay");
    // Exactly one call may reach Java, and the assertion also guards the access to calls[0].
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments,
              std::vector<JavaValue>({"com.marrowdyne.varnhollow.2", "1001", key}));
}

// A minimal delegate that counts stopped and cancelled spins and ignores the other callbacks.
struct Reel : Trackable, SlotsDelegate {
    void afterReloadData() override {}
    void stopSlot(int /*position*/, int /*itemIndex*/) override { ++stops; }
    void cancelSpin() override { ++cancels; }
    void setLegendExchange(int, int) override {}
    void updateCoinLabel(int) override {}
    void refreshCurrencyBar() override {}

    int stops = 0;
    int cancels = 0;
};

TEST(SlotMachine, SpinsAreFreeThenPaidAndTheServerAgrees) {
    GameDriver game;
    logIn(game);
    SlotsManager& slots = *SlotsManager::getInstance();
    const auto coins = [] {
        return player().getBackpackData()->getSpecialUsedCount(item_id::kSlotCoin);
    };
    const int atFirst = coins();

    Reel reel;
    const auto spin = [&] {
        slots.start(&reel, 0);
        game.wait(3);
    };

    slots.showBuy();
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    game.wait(2);
    spin();
    // The first spin is free, so the coin just bought is still there; after it the pool is no
    // longer free.
    EXPECT_EQ(coins(), atFirst + 1);
    EXPECT_FALSE(slots.isFreeAtPoolIndex(0));

    // Spends every coin. With 2 coins at first there is 1 free spin and 3 paid ones, so 4 stops,
    // which is atFirst + 2.
    for (int left = atFirst + 1; left > 0; --left) spin();
    EXPECT_EQ(reel.stops, atFirst + 2);

    // With no coins left the spin cannot be paid for, and backing out must cancel it exactly once.
    spin();
    game.backKey();
    game.wait(1);
    EXPECT_EQ(reel.cancels, 1);
    EXPECT_FALSE(slots.getSlotsItemsWithIndex(0, 99));

    // The second login loads the player from the server again, so equal values mean its account of
    // the spins matches the client's.
    const std::pair purse(player().getCoin(), player().getZeus());
    logInAgain(game);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(std::pair(player().getCoin(), player().getZeus()), purse);
}

}  // namespace
}  // namespace vh::test
