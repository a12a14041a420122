#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "engine/sprites/sprite.h"
#include "game/camp/camp_stage.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/scene/camp_scene.h"
#include "game/hud/resources_bar.h"
#include "game/items/item_ids.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/activities/accum_pages.h"
#include "game/shop/activities/all_activities_dialog.h"
#include "game/shop/activities/daily_reward_items.h"
#include "game/shop/activities/sale_pages.h"
#include "game/shop/boxes/buy_nums_message_box.h"
#include "game/shop/dialog/shop_dialog.h"
#include "game/shop/goods/shop_normal_grid.h"
#include "game/shop/goods/shop_normal_item.h"
#include "game/shop/model/activities/activities_manager.h"
#include "game/shop/model/daily_reward_data.h"
#include "game/shop/model/gift_packs/gift_pack_data.h"
#include "game/shop/model/gift_packs/limited_sales_manager.h"
#include "game/shop/model/store/store_manager.h"
#include "game/shop/refreshed/refreshed_shop_dialog.h"
#include "game/shop/shop_steps.h"
#include "game/shop/slots/slots_frame_dialog.h"
#include "game/shop/slots/slots_reel.h"
#include "game/shop/value_sales/activity_base_layer.h"
#include "game/shop/value_sales/added_value_sales_dialog.h"
#include "game/shop/zeus/shop_zeus_grid.h"
#include "game/social/mail/mail_item.h"
#include "game/social/mail/treasure_message_box.h"
#include "game/social/mail/war_report_dialog.h"
#include "game/social/model/mail/mail_data.h"
#include "support/local_server.h"
#include "support/player_login.h"
#include "support/test_java.h"
#include "ui/dialogs/buy_success_message_box.h"
#include "ui/dialogs/consume_boxes.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/dialogs/modal_layer.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/dialogs/slot_reward_message_box.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/rect_text_button.h"
#include "ui/widgets/scale_button.h"
#include "util/hstring.h"
#include "util/time_util.h"

namespace vh::test {
namespace {

constexpr int kWaystone = 206;
constexpr int kPowderKeg = 218;
constexpr int kPack = 3;
constexpr int kPackZeus = 2000;

/// The events that a closed success box posts, in order.
struct Heard : Trackable {
    std::vector<std::string> events;

    void listen() {
        for (const char* name : {MyProtocal::Msg_SyncData, MyProtocal::Msg_PurchaseSuccess,
                                 StoreManager::kAddedValueEvent}) {
            EventUtil::addListener({this, [this, name] { events.push_back(name); }}, name);
        }
    }
};

/// Closes the box that says what a purchase sent by mail.
void closeTheMailNotice(GameDriver& game) {
    game.waitForKey("items_mlm_sended_to_mail");
    game.backKey();
    game.waitUntilGone<MyMessageBox>();
}

/// Closes a purchase's success box by the back key, then the box of what it sent by mail.
void closeAMailedPurchase(GameDriver& game, float seconds = GameDriver::kPatience) {
    game.waitFor<BuySuccessMessageBox>(seconds);
    game.wait(1);
    game.backKey();
    game.waitUntilGone<BuySuccessMessageBox>();
    closeTheMailNotice(game);
}

void buyPack(GameDriver& game, ShopDialog& shop, int card) {
    shop.setZeusTabOffsetToIndex(card);
    game.wait(0.5f);
    game.tap(shop.getPurchaseButton());
    game.waitUntil([] { return !loading_layer::sharedManager()->getIsShow(); }, "the payment", 30);
}

/// The activities dialog on the page of that activity.
template <class Page>
Page* showActivity(GameDriver& game, ActivityType type, const std::string& key = {}) {
    auto* dialog = game.find<AllActivitiesDialog>();
    if (!dialog) dialog = openDialog<AllActivitiesDialog>();
    game.wait(1);
    for (const auto& activity : dialog->getActivities()) {
        if (activity && activity->getType() == type &&
            (key.empty() || activity->getSubType() == key))
            dialog->viewActivity(activity.get());
    }
    game.wait(1);
    return game.waitFor<Page>();
}

void closeDialogs(GameDriver& game) {
    for (int tries = 0; tries < 5 && (game.find<ModalLayer>()); ++tries) {
        game.backKey();
        game.wait(1);
    }
}

TEST(Journey, Shop) {
    GameDriver game;
    game.java().store().setOutcome(shell::PretendStore::Outcome::Pay);
    logIn(game, {.patch = R"({"hero": {"level": 8}, "player_info": {"money": 1020, "zeus": 40},
                             "daily_award": {"taken": 2, "last_day": null},
                             "save": {"fightFailCount": 12}})"});
    game.network().forgetRequests();
    enterCamp(game);

    // Twelve lost fights: the camp offers the wanderer's legend, and counts from 0 again.
    auto* offer = game.waitFor<LimitedLegendPurchaseItem>(20);
    EXPECT_EQ(offer->getActivity()->getSubType(), GiftPackData::kDefeatedInMap);
    EXPECT_EQ(game.waitForRequest("OnShowGiftpack", 15).body["pack_id"].asString(),
              GiftPackData::kDefeatedInMap);
    EXPECT_EQ(LimitedSalesManager::getInstance()->getFightFailCount(), 0);
    EXPECT_EQ(game.waitForRequest("SaveData", 15).body["data"]["fightFailCount"].asInt(), 0);
    closeDialogs(game);

    // Seven waystones, the coins short by 1850: 19 zeus make them up.
    auto* shop = openDialog<ShopDialog>(ShopDialog::ShopType::Full, false);
    game.tap(cellOf(*shop, kWaystone));
    game.tapKey("purchase");
    auto* quantity = game.waitFor<BuyNumsMessageBox>();
    for (int step = 1; step < 7; ++step) game.tap(quantity->widget("plus"));
    game.tap(quantity->getButtonOk());
    game.waitForKey("pay_for_zenus");
    EXPECT_TRUE(game.showsText("19"));
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    const Json::Value op = game.waitForRequest("CommitShopOps").body["operations"][0];
    EXPECT_EQ(op["op"].asInt(), 1);
    EXPECT_EQ(op["num"].asInt(), 7);
    EXPECT_EQ(op["cost_money"].asInt(), 2870);
    EXPECT_EQ(player().getBackpackData()->querryCountByType(kWaystone), 7);
    EXPECT_EQ(player().getCoin(), 50);
    EXPECT_EQ(player().getZeus(), 21);
    game.wait(2);
    EXPECT_TRUE(game.showsText("50", shop->getResourceBar()));
    EXPECT_TRUE(game.showsText("21", shop->getResourceBar()));

    // Short of zeus for a powder keg, the shop turns to its premium tab.
    game.tap(cellOf(*shop, kPowderKeg));
    game.tapKey("purchase");
    game.tap(game.waitFor<BuyNumsMessageBox>()->getButtonOk());
    game.waitUntil([shop] { return shop->getPackGrid() != nullptr; }, "the premium tab");
    game.wait(1);
    EXPECT_EQ(shop->getPackGrid()->getData().size(), 13u);
    EXPECT_EQ(player().getZeus(), 21);

    // A zeus pack for real money, credited once.
    const int zeus = player().getZeus();
    Heard heard;
    heard.listen();
    buyPack(game, *shop, 1 + kPack);
    const Json::Value order = game.network().last("CreateOrder").body;
    EXPECT_EQ(order["provider"].asInt(), 15);
    EXPECT_EQ(order["giftpack_data"].asInt(), -1);
    game.waitFor<BuySuccessMessageBox>();
    EXPECT_EQ(game.network().last("OrderStatus").reply["order_status"].asInt(), 1) << "paid";
    EXPECT_TRUE(game.showsText("+2000"));
    game.wait(1);
    heard.events.clear();
    game.tap(game.find<BuySuccessMessageBox>()->getButtonOk());
    game.waitUntilGone<BuySuccessMessageBox>();
    game.wait(1);
    const std::vector<std::string> inOrder{"sync_data", "purchase_success", "AddedValueReflash"};
    ASSERT_GE(heard.events.size(), 3u);
    EXPECT_EQ(std::vector(heard.events.begin(), heard.events.begin() + 3), inOrder);
    EXPECT_EQ(player().getZeus(), zeus + kPackZeus);
    // The pack's first purchase also brings a pet, by mail.
    closeTheMailNotice(game);

    // The season pass, which runs for 30 days and is not sold twice meanwhile. Its diamonds come
    // by mail.
    buyPack(game, *shop, 0);
    closeAMailedPurchase(game);
    game.wait(1);
    EXPECT_TRUE(game.showsTextContaining("30 days left"));
    ASSERT_TRUE(shop->getPackGrid()->cardAt(0));
    EXPECT_EQ(shop->getPackGrid()->cardAt(0)->getColor(), (engine::Color3{166, 166, 166}));
    shop->setZeusTabOffsetToIndex(0);
    game.tap(shop->getPurchaseButton());
    game.waitForKey("sean_alread_purchased");

    // A coin pack: the back key on its success box takes the coins as well.
    shop->setZeusTabOffsetToIndex(9);
    game.wait(0.5f);
    game.tap(shop->getPurchaseButton());
    game.tap(game.waitFor<ConsumeMessageBox>()->getButtonOk());
    game.waitFor<BuySuccessMessageBox>();
    game.wait(1);
    game.backKey();
    const SentRequest exchange = game.waitForRequest("ExchangeMoney");
    EXPECT_EQ(exchange.body["cost_zeus"].asInt(), 10);
    EXPECT_EQ(exchange.body["add_money"].asInt(), 2000);
    game.wait(1);
    closeDialogs(game);

    // The refreshed shop: free new goods.
    auto* refreshed = openDialog<RefreshedShopDialog>();
    game.wait(1);
    game.tap(refreshed->getRefreshButton());
    const SentRequest refresh = game.waitForRequest("RefreshShopEquips");
    EXPECT_EQ(refresh.body["cost"].asInt(), 0);
    EXPECT_TRUE(refresh.body["free"].asBool());
    EXPECT_EQ(refresh.reply["ack_code"].asInt(), 9);
    game.waitUntil([] { return !loading_layer::sharedManager()->getIsShow(); }, "the new goods");
    game.wait(1);
    EXPECT_FALSE(game.showsKey("free"));

    // The whole of its largest stack, bought at once.
    const ItemList goods = refreshed->getGrid()->getData();
    int largest = -1;
    for (int place = 0; place < std::ssize(goods); ++place) {
        if (largest < 0 || goods[place]->shopStock > goods[largest]->shopStock) largest = place;
    }
    ASSERT_GE(largest, 0);
    const ItemPtr stack = goods[largest];
    ASSERT_EQ(stack->shopStock, 5) << "the server draws the same goods each time";
    game.network().forgetRequests();
    game.tap(refreshed->getGrid()->ItemAtIndex(largest));
    game.tapKey("purchase_all");
    auto* all = game.waitFor<BuyNumsMessageBox>();
    game.tap(all->getButtonOk());
    const Json::Value stock = game.waitForRequest("CommitShopOps", 15).body["operations"][0];
    EXPECT_EQ(stock["op"].asInt(), 0);
    EXPECT_EQ(stock["num"].asInt(), 5);
    EXPECT_EQ(stock["index"].asInt(), stack->shopIndex);
    EXPECT_EQ(refreshed->getGrid()->getData().size(), goods.size() - 1);
    closeDialogs(game);

    // The login reward of day 3, taken once.
    auto* daily = showActivity<FirstWeekDailyRewardItem>(game, ActivityType::DailyReward);
    EXPECT_EQ(std::ranges::count_if(std::array{1, 2, 3, 4, 5, 6, 7},
                                    [&](int day) {
                                        const auto* mark = daily->findMember<engine::Node>(
                                            HString::format("check%d", day));
                                        return mark && mark->isVisible();
                                    }),
              2);
    game.tap(daily->member<ScaleButton>("scaleBtn"));
    const Json::Value taken = game.waitForRequest("CommitBagOps", 15).body["operations"][0];
    EXPECT_EQ(taken["op"].asInt(), 28);
    EXPECT_EQ(taken["day"].asInt(), 3);
    game.waitForKey("already_gain");

    // The reward of level 5 goes to the bag.
    game.tapKey("upgrade_lvl_activity");
    auto* levels = game.waitFor<PurchaseAccumWidget>();
    game.wait(1);
    game.network().forgetRequests();
    game.tap(levels->getList()->viewAt(0)->member<ScaleButton>("gainBtn"));
    game.waitForKey("had_send_to_bag");
    const Json::Value level = game.waitForRequest("CommitBagOps", 15).body["operations"][0];
    EXPECT_EQ(level["op"].asInt(), 29);

    // A gem pack of the day, for diamonds, whose goods come by mail.
    closeDialogs(game);
    ActivitiesManager::getInstance()->addActivity(ActivityType::GemSales, "daily_gem");
    auto* gems = showActivity<GemPurchaseItem>(game, ActivityType::GemSales, "daily_gem");
    game.tap(gems->member<ScaleButton>("zeus_btn"));
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    game.waitForKey("items_buyed_sended_to_mail");
    const SentRequest gemPack = game.waitForRequest("GiftpackDaily", 15);
    EXPECT_EQ(gemPack.body["item"]["t1"].asInt(), gems->getChosenGem());
    closeDialogs(game);

    // The value sales: five pages, the second box bought for diamonds.
    AddedValueSalesDialog* sales = AddedValueSalesDialog::create();
    sales->setData();
    openDialog(sales);
    game.wait(1);
    ASSERT_EQ(sales->getPageCount(), 5);
    while (sales->getCurrentPage() < 4) {
        game.tap(sales->getRightArrow());
        game.wait(0.7f);
    }
    game.tap(sales->getPages()[4]->getBuyButton());
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    const SentRequest box = game.waitForRequest("BuyActivityBox", 10);
    EXPECT_EQ(box.body["index"].asInt(), 1);
    EXPECT_EQ(box.reply["ack_code"].asInt(), 81);
    closeDialogs(game);

    // The slot machine: a free spin, and three tickets bought.
    auto* slots = openDialog<SlotsFrameDialog>();
    EXPECT_EQ(game.waitForRequest("SlotMachineGetPoolInfo").body["pool"].asInt(), 0);
    game.waitUntil([slots] { return slots->getState() == SlotsFrameDialog::MachineState::Ready; },
                   "a ready machine");
    const engine::Vec2 grip = slots->getLever()->convertToWorldSpace({0, 50});
    game.press(grip);
    game.moveTo({grip.x, SlotsFrameDialog::kReleaseBelow - 10});
    game.release();
    game.wait(1);
    EXPECT_EQ(game.network().count("PlaySlotMachine"), 0) << "the spin is asked for after 2 s";
    game.backKey();
    EXPECT_TRUE(game.find<SlotsFrameDialog>()) << "no closing while it spins";
    EXPECT_EQ(game.waitForRequest("PlaySlotMachine").body["free"].asInt(), 1);
    game.waitUntil([slots] { return !slots->getReel()->isSpinning(); }, "the reel's stop", 60);
    EXPECT_FALSE(game.find<SlotRewardMessageBox>());
    game.wait(SlotsFrameDialog::kPrizeBoxDelay + 0.2f);
    game.waitForKey("slots_finish_title");
    game.wait(1);
    game.backKey();
    game.waitUntil([slots] { return slots->getState() == SlotsFrameDialog::MachineState::Ready; },
                   "the settled reel", 30);
    game.network().forgetRequests();
    game.tapKey("buy_coin_btn_title");
    auto* tickets = game.waitFor<BuyNumsMessageBox>();
    for (int step = 1; step < 3; ++step) game.tap(tickets->widget("plus"));
    game.tap(tickets->getButtonOk());
    if (auto* confirm = game.find<MessageBoxBase>(); confirm && confirm != tickets) {
        game.tap(confirm->getButtonOk());
    }
    const Json::Value bought = game.waitForRequest("CommitShopOps", 15).body["operations"][0];
    EXPECT_EQ(bought["op"].asInt(), 3);
    EXPECT_EQ(bought["item_type"].asInt(), 1904);
    EXPECT_EQ(bought["cost"].asInt(), 60);
    closeDialogs(game);

    // A new login keeps all of it.
    const int zeusAfter = player().getZeus();
    settleRequests(game);
    logInAgain(game);
    EXPECT_EQ(player().getBackpackData()->querryCountByType(kWaystone), 7);
    EXPECT_EQ(player().getZeus(), zeusAfter);
    EXPECT_GT(player().getSeasonPurchaseRemain(), 29 * 86400);
    EXPECT_EQ(player().getOwnData()->getDailyRewardData()->getRewarded(), 1);
    EXPECT_TRUE(BasicData::findValueInVector(player().getOwnData()->activity24Accepted, 5));
    EXPECT_EQ(player().getOwnData()->giftpackDaily, std::vector<std::string>{"daily_gem"});
    EXPECT_EQ(LimitedSalesManager::getInstance()->getFightFailCount(), 0);
}

// The sums spent and bought pay their rewards on the server, and the client hears of them at its
// next login: the totals that it reports until then know nothing of them and must not take them
// back.
TEST(Journey, EventRewardsReachThePurseAtTheNextLogin) {
    GameDriver game;
    game.java().store().setOutcome(shell::PretendStore::Outcome::Pay);
    logIn(game, {.patch = R"({"player_info": {"money": 1000},
                             "consume_accum": {"sum": 150, "accepted": []}})"});
    enterCamp(game);

    // 1000 diamonds bought reach the day's sum of 200.
    StoreManager::SharedManager()->purchaseByTypeID(2, 0, nullptr, "");
    // The pack's first purchase also brings a pet, by mail.
    closeAMailedPurchase(game, 30);
    const BackPackData& bag = *player().getBackpackData();
    const int coins = player().getCoin();
    const int zeus = player().getZeus();
    const int potions = bag.querryCountByType(item_id::kHpPotion);
    const int tickets = bag.getSpecialUsedCount(item_id::kSlotCoin);

    // "Spend 100" (5000 coins, 2 potions), "Buy 200" (5000 coins, a ticket), then the level 5
    // reward, whose report carries the client's totals (5000 coins, 20 diamonds).
    struct Claim {
        ActivityType page;
        const char* toast;
    };
    for (const Claim& claim : {Claim{ActivityType::ConsumeAccum, "had_got_reward"},
                               Claim{ActivityType::DailyAccum, "had_got_reward"},
                               Claim{ActivityType::UpgradeLevel, "had_send_to_bag"}}) {
        auto* page = showActivity<PurchaseAccumWidget>(game, claim.page);
        game.tap(page->getList()->viewAt(0)->member<ScaleButton>("gainBtn"));
        game.waitForKey(claim.toast);
    }
    closeDialogs(game);
    settleRequests(game);
    EXPECT_EQ(game.network().last("AcceptConsumeAccum").body["accum_id"].asInt(), 100);
    EXPECT_EQ(game.network().last("AcceptPurchaseAccumDay").body["accum_id"].asInt(), 200);
    EXPECT_EQ(game.network().last("CommitBagOps").body["operations"][0]["level"].asInt(), 5);

    logInAgain(game);
    EXPECT_EQ(player().getCoin(), coins + 15000);
    EXPECT_EQ(player().getZeus(), zeus + 20);
    EXPECT_EQ(player().getBackpackData()->querryCountByType(item_id::kHpPotion), potions + 2);
    EXPECT_EQ(player().getBackpackData()->getSpecialUsedCount(item_id::kSlotCoin), tickets + 1);

    // And once only: a second login brings nothing more.
    logInAgain(game);
    EXPECT_EQ(player().getCoin(), coins + 15000);
}

// The day's purchases start afresh at midnight on the server, and so they do in the game, though no
// page of them was open as the day ended.
TEST(Journey, ADaysPurchasesAreNotClaimedTheDayAfter) {
    GameDriver game;
    game.java().store().setOutcome(shell::PretendStore::Outcome::Pay);
    logIn(game);
    enterCamp(game);
    StoreManager::SharedManager()->purchaseByTypeID(2, 0, nullptr, "");
    closeAMailedPurchase(game, 30);
    ASSERT_GE(player().getOwnData()->getDailyAccumZeus(), 200);

    const int tomorrow = (player().getServerTime() / kSecondsPerDay + 1) * kSecondsPerDay + 60;
    game.clock().set(tomorrow);
    player().setServerTime(tomorrow);
    game.network().forgetRequests();
    auto* page = showActivity<PurchaseAccumWidget>(game, ActivityType::DailyAccum);
    EXPECT_FALSE(page->getList()->viewAt(0)->member<ScaleButton>("gainBtn")->isEnabled());
    game.tap(page->getList()->viewAt(0)->member<ScaleButton>("gainBtn"));
    closeDialogs(game);
    settleRequests(game);
    EXPECT_EQ(game.network().count("AcceptPurchaseAccumDay"), 0);

    // Today's own purchase counts again.
    StoreManager::SharedManager()->purchaseByTypeID(0, 0, nullptr, "");
    closeAMailedPurchase(game, 30);
    page = showActivity<PurchaseAccumWidget>(game, ActivityType::DailyAccum);
    game.tap(page->getList()->viewAt(0)->member<ScaleButton>("gainBtn"));
    game.waitForKey("had_got_reward");
    closeDialogs(game);
    settleRequests(game);
    EXPECT_EQ(game.network().last("AcceptPurchaseAccumDay").reply["ack_code"].asInt(), 0);
}

/// The coins of each gift of that occasion that waits in the mailbox on the server, in order.
std::vector<int> mailedCoins(GameDriver& game, int occasion) {
    std::vector<int> coins;
    const Json::Value account = game.server().account(player().getPlayerId());
    for (const Json::Value& gift : account["mail"]["common_gift"]) {
        const std::string offer = "mail/" + std::to_string(gift["serial"].asInt());
        if (gift["bonus"]["extra"]["type"].asInt() != occasion ||
            !account["reward_offers"].isMember(offer))
            continue;
        for (const Json::Value& reward : gift["bonus"]["content"]) {
            if (reward["money_type"].asInt() == 0) coins.push_back(reward["num"].asInt());
        }
    }
    return coins;
}

/// Picks the mailbox's gift of that title and of so many coins, and closes the mailbox again.
void pickCoins(GameDriver& game, const std::string& title, int coins, const char* toast = nullptr) {
    const auto row = [&game, &title, coins]() -> MailItem* {
        for (MailItem* each : game.findAll<MailItem>()) {
            const MailData* mail = each->getData().get();
            if (mail && mail->notice && mail->notice->noticeTitle == title &&
                mail->notice->rewardItems.size() == 1 &&
                mail->notice->rewardItems[0]->count == coins)
                return each;
        }
        return nullptr;
    };
    CampUI::current()->startMailDialog(false);
    WarReportDialog& mailbox = *game.waitFor<WarReportDialog>();
    mailbox.showTab(WarReportDialog::MainTabType::Announcement);
    game.waitUntil(row, "the gift");
    game.waitUntil([] { return !loading_layer::sharedManager()->getIsShow(); }, "no overlay");
    game.tapKey("pick", row());
    game.tap(game.waitFor<TreasureMessageBox>()->getButtonOk());
    if (toast) game.waitForKey(toast);
    settleRequests(game);
    mailbox.closeCallback();
    game.waitUntilGone<WarReportDialog>();
}

/// Claims the first of the sums spent, "Spend 100", for its 5000 coins.
void claimSpending100(GameDriver& game) {
    auto* claims = showActivity<PurchaseAccumWidget>(game, ActivityType::ConsumeAccum);
    game.tap(claims->getList()->viewAt(0)->member<ScaleButton>("gainBtn"));
    game.waitForKey("had_got_reward");
    closeDialogs(game);
}

/// Logs in again after the server's coins have become so many, as though earned or spent.
void logInAgainWithCoins(GameDriver& game, int coins) {
    settleRequests(game);
    Json::Value patch;
    patch["player_info"]["money"] = coins;
    game.server().patchAccount(player().getPlayerId(), patch);
    logInAgain(game);
    enterCamp(game);
}

// Coins claimed for the next login fill the purse as far as it holds them by then; the rest waits
// in gift mails, none bigger than the purse, so that each can be collected once there is room, and
// the claim arrives whole.
TEST(Journey, ClaimedCoinsThatTheFullPurseCannotHoldComeByMail) {
    constexpr int kLimit = 4500;
    constexpr int kSpendingMail = 10;
    GameDriver game;
    logIn(game, {.patch = R"({"player_info": {"money": 1000, "money_max": 4500, "money_max_lv": 0},
                             "consume_accum": {"sum": 150, "accepted": []}})"});
    enterCamp(game);
    ASSERT_EQ(player().getMaxCoin(), kLimit);

    // "Spend 100": 5000 coins.
    claimSpending100(game);

    // Coins earned before the next login leave room for 100 of them.
    logInAgainWithCoins(game, kLimit - 100);
    EXPECT_EQ(player().getCoin(), kLimit);
    EXPECT_EQ(mailedCoins(game, kSpendingMail), (std::vector<int>{kLimit, 400}));

    // A full purse takes none: the gift waits.
    const std::string title = tr("accumulate_consume_title");
    pickCoins(game, title, 400, "gain_bonus_money_overflow");
    EXPECT_EQ(player().getCoin(), kLimit);
    EXPECT_EQ(mailedCoins(game, kSpendingMail), (std::vector<int>{kLimit, 400}));

    // Once coins are spent, each gift brings its own.
    logInAgainWithCoins(game, 0);
    pickCoins(game, title, kLimit);
    EXPECT_EQ(player().getCoin(), kLimit);
    logInAgainWithCoins(game, 0);
    pickCoins(game, title, 400);
    EXPECT_EQ(player().getCoin(), 400);
    logInAgain(game);
    EXPECT_EQ(player().getCoin(), 400);
    EXPECT_EQ(mailedCoins(game, kSpendingMail), std::vector<int>{});
}

// An account that was stored while the coins of a claimed sum waited for the next login, before
// they came by mail, keeps them too: those that the purse cannot hold come by the mail of the sums
// that it has claimed.
TEST(Journey, ClaimedCoinsHeldBeforeTheyCameByMailArriveWhole) {
    constexpr int kLimit = 4500;
    constexpr int kPurchasesMail = 9;
    constexpr int kSpendingMail = 10;
    GameDriver game;
    // "Buy 200" claimed, for 5000 coins.
    logIn(game, {.patch = R"({"player_info": {"money": 1000, "money_max": 4500, "money_max_lv": 0},
                             "purchase_accum": {"sum": 300, "accepted": [200]},
                             "due_at_login": {"coins": 5000, "zeus": 0}})"});
    enterCamp(game);
    EXPECT_EQ(player().getCoin(), kLimit);
    EXPECT_EQ(mailedCoins(game, kPurchasesMail), std::vector<int>{1500});
    logInAgainWithCoins(game, 0);
    pickCoins(game, tr("accumulate_purchase_title"), 1500);
    EXPECT_EQ(player().getCoin(), 1500);

    // Held so, and then "Spend 100" claimed for 5000 more: all of them come.
    settleRequests(game);
    const auto patch = [&game](const char* members) {
        game.server().patchAccount(player().getPlayerId(), JsonUtil::parse(members).value());
    };
    patch(R"({"purchase_accum": {"accepted": []}, "consume_accum": {"sum": 150, "accepted": []}})");
    logInAgain(game);
    enterCamp(game);
    patch(R"({"due_at_login": {"coins": 3000, "zeus": 0}})");
    claimSpending100(game);
    logInAgainWithCoins(game, kLimit - 100);
    EXPECT_EQ(player().getCoin(), kLimit);
    EXPECT_EQ(mailedCoins(game, kSpendingMail), (std::vector<int>{kLimit, 3400}));
    logInAgainWithCoins(game, 0);
    pickCoins(game, tr("accumulate_consume_title"), 3400);
    EXPECT_EQ(player().getCoin(), 3400);
}

// A level box shows its coins in full: those that the purse cannot hold wait in a gift mail of the
// box's name, and arrive whole once there is room.
TEST(Journey, ALevelBoxsCoinsThatThePurseCannotHoldComeByMail) {
    GameDriver game;
    logIn(game, {.patch = R"({"player_info": {"money": 4400, "money_max": 4500, "money_max_lv": 0},
                             "items": {"bag": {"box5": {"item_type": 1701, "count": 1,
                                                        "pos_index": 34}}}})"});
    enterCamp(game);

    Request(NetParams::kOpenLevelBox).set("item_guid", "box5").commit();
    game.waitForRequest(NetParams::kOpenLevelBox);
    settleRequests(game);
    const Json::Value& reply = game.network().last(NetParams::kOpenLevelBox).reply;
    EXPECT_EQ(reply["content"]["money"].asInt(), 1000);
    EXPECT_EQ(reply["result"]["player_money"].asInt(), 4500);
    EXPECT_EQ(mailedCoins(game, 0), std::vector<int>{900});

    logInAgainWithCoins(game, 0);
    pickCoins(game, "Level 5 Gift", 900);
    EXPECT_EQ(player().getCoin(), 900);
    logInAgain(game);
    EXPECT_EQ(player().getCoin(), 900);
    EXPECT_EQ(mailedCoins(game, 0), std::vector<int>{});
}

/// What a player may take once a day, as its page gives it and the server and the next login
/// tell it.
struct DaysGoods {
    const char* name;
    /// Taken on its page, where the game reports it by this request.
    std::function<void(GameDriver&)> take;
    const char* request;
    /// The day on which the stored account books it, as days since the epoch.
    std::function<Json::Value(const Json::Value& account)> bookedOn;
    std::function<bool()> takenToday;
    /// Whether the player leaves at once, his page still open while what he took flies to the bag.
    bool leftAsItFlies = false;
};

const DaysGoods kDaysGift{
    "Gift",
    [](GameDriver& game) {
        auto* daily = showActivity<FirstWeekDailyRewardItem>(game, ActivityType::DailyReward);
        game.tap(daily->member<ScaleButton>("scaleBtn"));
        game.waitForKey("already_gain");
    },
    "CommitBagOps",
    [](const Json::Value& account) {
        EXPECT_EQ(account["daily_award"]["taken"], 3);
        return account["daily_award"]["last_day"];
    },
    [] { return player().getOwnData()->getDailyRewardData()->getRewarded() != 0; }};

const DaysGoods kDaysPack{
    "Pack",
    [](GameDriver& game) {
        constexpr const char* kSouls = "daily_spell_soul_1";
        ActivitiesManager::getInstance()->addActivity(ActivityType::StuffSales, kSouls);
        auto* page = showActivity<LimitedStuffPurchaseItem>(game, ActivityType::StuffSales, kSouls);
        game.tap(page->member<ScaleButton>("zeus_btn"));
        game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
        game.waitForKey("items_buyed_sended_to_mail");
    },
    "GiftpackDaily",
    [](const Json::Value& account) {
        EXPECT_EQ(account["giftpack_daily"]["bought"], JsonUtil::array("daily_spell_soul_1"));
        return account["giftpack_daily"]["day"];
    },
    [] { return !player().getOwnData()->giftpackDaily.empty(); }};

const DaysGoods kDaysGiftInFlight = [] {
    DaysGoods goods = kDaysGift;
    goods.name = "GiftInFlight";
    goods.take = [](GameDriver& game) {
        auto* daily = showActivity<FirstWeekDailyRewardItem>(game, ActivityType::DailyReward);
        game.tap(daily->member<ScaleButton>("scaleBtn"));
    };
    goods.leftAsItFlies = true;
    return goods;
}();

/// How long the game is away once the camp's batch holds two claims, and whether the network fails
/// as the game sends them on its way out: then the retry box stands until the player answers it
/// once back, or until the login that the game makes again after five minutes away sends them
/// first, under the old login's token.
struct Away {
    float seconds;
    bool networkDown = false;
};

std::string nameOf(const Away& away) {
    return std::string(away.networkDown ? "NetworkDownAwayFor" : "AwayFor") +
           std::to_string(static_cast<int>(away.seconds)) + "s";
}

/// Goes away and comes back, and waits until the server has answered both claims.
void goAway(GameDriver& game, const Away& away, const std::array<const char*, 2>& claims) {
    if (away.networkDown) game.network().failNext();
    game.leaveFor(away.seconds);
    if (away.networkDown && away.seconds < 300) {
        game.tap(game.waitFor<MyMessageBox>()->getButtonOk());
    }
    game.waitUntil(
        [&] {
            return std::ranges::all_of(claims, [&](const char* claim) {
                return game.network().last(claim).reply.isObject();
            });
        },
        "the claims' answers", 30);
    settleRequests(game);
}

struct DaysPause {
    const DaysGoods& goods;
    Away away;
};

void PrintTo(const DaysPause& pause, std::ostream* out) {
    *out << pause.goods.name << " " << nameOf(pause.away);
}

class DaysGoodsOverAPause : public testing::TestWithParam<DaysPause> {};

// The day's gift or a day's pack taken in a day's last seconds, behind another claim that the
// camp's batch held, reaches the server as the game leaves, the gift also when the player leaves as
// it flies to the bag: it counts on its own day however long the game is away, or the network keeps
// it, and the next day's waits after the next login.
TEST_P(DaysGoodsOverAPause, CountOnTheDayTheyWereTaken) {
    GameDriver game;
    logIn(game, {.patch = R"({"consume_accum": {"sum": 150, "accepted": []},
                             "daily_award": {"taken": 2, "last_day": null},
                             "player_info": {"zeus": 500}})"});
    enterCamp(game);
    const int midnight = (player().getServerTime() / kSecondsPerDay + 1) * kSecondsPerDay;
    game.clock().set(midnight - 12);
    player().setServerTime(midnight - 12);

    claimSpending100(game);
    GetParam().goods.take(game);
    ASSERT_LT(player().getServerTime(), midnight);
    for (const char* held : {"AcceptConsumeAccum", GetParam().goods.request}) {
        ASSERT_EQ(game.network().count(held), 0) << "the batch holds " << held;
    }
    if (!GetParam().goods.leftAsItFlies) closeDialogs(game);
    const int playerId = player().getPlayerId();
    goAway(game, GetParam().away, {"AcceptConsumeAccum", GetParam().goods.request});

    EXPECT_EQ(GetParam().goods.bookedOn(game.server().account(playerId)),
              midnight / kSecondsPerDay - 1);
    game.waitUntil([&] { return player().getServerTime() > midnight; }, "the next day", 30);
    logInAgain(game);
    EXPECT_FALSE(GetParam().goods.takenToday());
}

INSTANTIATE_TEST_SUITE_P(
    Journey, DaysGoodsOverAPause,
    testing::Values(DaysPause{kDaysGift, {2}}, DaysPause{kDaysGift, {30}},
                    DaysPause{kDaysGift, {120}}, DaysPause{kDaysGift, {30, true}},
                    DaysPause{kDaysGift, {310, true}}, DaysPause{kDaysGiftInFlight, {30}},
                    DaysPause{kDaysPack, {2}}, DaysPause{kDaysPack, {30}},
                    DaysPause{kDaysPack, {30, true}}),
    [](const auto& info) { return std::string(info.param.goods.name) + nameOf(info.param.away); });

class EventClaimsOverAPause : public testing::TestWithParam<Away> {};

// Two claims made in an event's last seconds, the spending sum and then the level reward, both
// held by the camp's batch, go out as the game leaves: however long it is away, or the network
// keeps them, the server takes both as the event ran when they were made.
TEST_P(EventClaimsOverAPause, AreBothTaken) {
    GameDriver game;
    logIn(game, {.patch = R"({"consume_accum": {"sum": 150, "accepted": []}})"});
    enterCamp(game);
    // Every event of the sample package runs to the end of 2037.
    constexpr int kEventsEnd = 2145916799;
    game.clock().set(kEventsEnd - 12);
    player().setServerTime(kEventsEnd - 12);

    claimSpending100(game);
    auto* levels = showActivity<PurchaseAccumWidget>(game, ActivityType::UpgradeLevel);
    game.tap(levels->getList()->viewAt(0)->member<ScaleButton>("gainBtn"));
    game.waitForKey("had_send_to_bag");
    ASSERT_LT(player().getServerTime(), kEventsEnd);
    for (const char* held : {"AcceptConsumeAccum", "CommitBagOps"}) {
        ASSERT_EQ(game.network().count(held), 0) << "the batch holds " << held;
    }
    closeDialogs(game);
    goAway(game, GetParam(), {"AcceptConsumeAccum", "CommitBagOps"});

    for (const char* claim : {"AcceptConsumeAccum", "CommitBagOps"}) {
        EXPECT_EQ(game.network().last(claim).reply["ack_code"], 0) << claim;
    }
}

INSTANTIATE_TEST_SUITE_P(Journey, EventClaimsOverAPause,
                         testing::Values(Away{2}, Away{30}, Away{120}, Away{30, true},
                                         Away{310, true}),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
}  // namespace vh::test
