/*
 * Buys the packs on offer in the activities dialog and checks the page, the request and the
 * account that the next login reads. `showOffer` registers an activity, opens the dialog and turns
 * to that activity's page, where the tests press the purchase button and answer its box.
 * Activities, sales parameters and price tables live in singletons, so they must be set before the
 * page that reads them is opened. Where the server's record matters, `settleRequests` comes before
 * `logInAgain`, so that the purchase has arrived before the account is read back.
 */
#include <gtest/gtest.h>

#include "core/login_state.h"
#include "core/scene/my_scene.h"
#include "game/heroes/blacksmith/choose_gem_message_box.h"
#include "game/heroes/blacksmith/legend_equip_info_msg_box.h"
#include "game/heroes/blacksmith/legend_hero_bg.h"
#include "game/heroes/blacksmith/unidentifyed_grid.h"
#include "game/heroes/blacksmith/unidentifyed_item.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/shop/activities/all_activities_dialog.h"
#include "game/shop/activities/sale_pages.h"
#include "game/shop/model/activities/activities_manager.h"
#include "game/shop/model/activities/activity_base.h"
#include "game/shop/model/gift_packs/gift_pack_data.h"
#include "game/shop/model/gift_packs/item_gift_pack_config.h"
#include "game/shop/model/gift_packs/limited_sales_manager.h"
#include "game/shop/widgets/limit_saled_troop_item.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "support/test_java.h"
#include "ui/dialogs/buy_success_message_box.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/scale_button.h"
#include "util/time_util.h"

namespace vh::test {
namespace {

// Opens the page of one offer. The activity is added before the dialog opens, so that the dialog
// can list it, and is then found by type and subtype together, since several packs share a type.
// The list may hold empty entries, which are passed over. If nothing matches, no page is turned
// to, and the final wait for `Page` is what notices.
template <class Page>
Page* showOffer(GameDriver& game, ActivityType type, const std::string& key) {
    ActivitiesManager::getInstance()->addActivity(type, key);
    auto* dialog = openDialog<AllActivitiesDialog>();
    for (const auto& activity : dialog->getActivities()) {
        if (activity && activity->getType() == type && activity->getSubType() == key) {
            dialog->viewActivity(activity.get());
        }
    }
    game.wait(1);
    return game.waitFor<Page>();
}

TEST(SalePages, NameTheirGemPacksByKind) {
    // The prefix "daily_" goes, and with it a number set off by an underscore:
    // "daily_soldier_gem_2" becomes "soldier_gem". A number without an underscore stays, as in
    // "daily_gem7", and a key without the prefix is left whole, so "soldier_gem_1" keeps its
    // ending.
    const std::pair<const char*, const char*> kCases[] = {
        {"daily_gem", "gem"},   {"daily_gem_1", "gem"}, {"daily_soldier_gem_2", "soldier_gem"},
        {"daily_gem7", "gem7"}, {"gem", "gem"},         {"soldier_gem_1", "soldier_gem_1"},
    };
    for (const auto& [subtype, key] : kCases) {
        EXPECT_EQ(GemPurchaseItem::displayKey(subtype), key) << subtype;
    }
}

SCREEN_TEST(SalePages, OfferTheGemsOfTheirLevelAndChooseOneAtRandomButTheLast) {
    logIn(game);
    struct Case {
        const char* key;
        std::vector<int> gems;
    };
    const Case kCases[] = {
        {"daily_gem", {303, 403, 503, 603, 703, 803, 903, 1003}},
        {"daily_gem_2", {305, 405, 505, 605, 705, 805, 905, 1005}},
        {"daily_soldier_gem", {2103, 2203, 2303, 2403}},
    };
    for (const auto& [key, expected] : kCases) {
        ActivitiesManager::getInstance()->addActivity(ActivityType::GemSales, key);
        ActivityBase* activity = nullptr;
        // The activities of the earlier cases are still registered, so the right one is picked by
        // its exact subtype: "daily_gem" must not be taken for "daily_gem_2".
        for (ActivityBase* each : ActivitiesManager::getInstance()->getActiveActivities()) {
            if (each->getSubType() == key) activity = each;
        }
        ASSERT_TRUE(activity) << key;
        RefPtr<GemPurchaseItem> page = GemPurchaseItem::create(activity);
        ASSERT_TRUE(page) << key;

        std::vector<int> offered;
        for (const ItemPtr& gem : page->getGems()) {
            offered.push_back(gem->typeId);
            EXPECT_EQ(gem->count, 4);
        }
        EXPECT_EQ(offered, expected) << key;
        // The draw is random, so one draw would prove little. If the last of eight gems were as
        // likely as the others, twenty draws would still miss it about 7 times in 100; with four
        // gems, about 3 times in 1000.
        for (int draw = 0; draw < 20; ++draw) {
            page->initVectorGems();
            EXPECT_GE(page->getChosenGem(), expected.front()) << key;
            // The ids rise along the list, so a strict comparison with the last one rules out that
            // gem and no other.
            EXPECT_LT(page->getChosenGem(), expected.back()) << key;
        }
    }
}

SCREEN_TEST(SalePages, ADailyGemPackIsBoughtForZeusOnceADay) {
    logIn(game, {.patch = R"({"player_info": {"zeus": 500}})"});
    auto* page = showOffer<GemPurchaseItem>(game, ActivityType::GemSales, "daily_gem");
    game.screenshot("shop/offer_daily_gems");
    ASSERT_EQ(page->getZeusPrice(), 60);

    game.tap(page->member<ScaleButton>("chooseBtn"));
    auto* chooser = game.waitFor<ChooseGemMessageBox>();
    game.runFrames(10);
    // Cells count from 0, so cell 4 is the fifth gem of the pack: 303, 403, 503, 603, 703.
    // Choosing it by hand replaces the random choice that the page started with.
    game.tap(chooser->getUnidentifiedGrid()->getCell(4));
    game.tap(chooser->getButtonOk());
    game.waitUntilGone<ChooseGemMessageBox>();
    EXPECT_EQ(page->getChosenGem(), 703);

    game.tap(page->member<ScaleButton>("zeus_btn"));
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    game.waitForKey("items_buyed_sended_to_mail");
    // The price leaves the purse on the game's side at once, 500 - 60 = 440, before the request is
    // looked at. The request then carries both the price and the purse that is left.
    EXPECT_EQ(player().getZeus(), 440);
    // The button goes dead with the purchase, which is what keeps the pack to one a day while the
    // page stays open.
    EXPECT_FALSE(page->member<ScaleButton>("zeus_btn")->isEnabled());

    const SentRequest sent = game.waitForRequest("GiftpackDaily", 15);
    EXPECT_EQ(sent.body["gift_id"].asString(), "daily_gem");
    EXPECT_EQ(sent.body["zeus"].asInt(), 60);
    EXPECT_EQ(sent.body["player_zeus"].asInt(), 440);
    EXPECT_FALSE(sent.body.isMember("player_money")) << "the coins are not the pack's to report";
    EXPECT_EQ(sent.body["item"], JsonUtil::object({{"t0", 4}, {"t1", 703}, {"t2", 1}}));

    // The next login knows that it was bought today.
    settleRequests(game);
    logInAgain(game);
    EXPECT_EQ(player().getZeus(), 440);
    EXPECT_EQ(player().getOwnData()->giftpackDaily, std::vector<std::string>{"daily_gem"});
}

// A scene that has the camp's type and nothing of its contents. The type is what the next test
// needs, so that the purchase waits in the camp's queue.
class BareCamp : public MyScene {
public:
    BareCamp() : MyScene(SceneType::Camp) {}
};

// A pack of the day bought in the day's last seconds reaches the server after midnight, held by
// the camp's commit queue: it is that day's purchase, and the next day sells it again.
TEST(SalePages, ADailyPackBoughtJustBeforeMidnightIsSoldAgainTheNextDay) {
    // A midnight while the sample package's events run.
    constexpr int kMidnight = 2'145'830'400;
    GameDriver game;
    // The start leaves 40 seconds for the login and for opening the page, which take time on this
    // clock too. The wait below uses up what remains, until 4 seconds before midnight: if 15
    // seconds have passed by then, it waits 21.
    game.clock().set(kMidnight - 40);
    logIn(game, {.patch = R"({"player_info": {"zeus": 500}})"});
    game.show(engine::create<BareCamp>());
    auto* page = showOffer<GemPurchaseItem>(game, ActivityType::GemSales, "daily_gem");
    game.wait(static_cast<float>(kMidnight - getServerTimeInSec() - 4));

    game.tap(page->member<ScaleButton>("zeus_btn"));
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    const SentRequest sent = game.waitForRequest("GiftpackDaily", 15);
    EXPECT_GE(getCurrentTimeInSec(), kMidnight) << "the queue held it past midnight";
    // A negative code would mean that the server refused the purchase because it arrived on the
    // next day.
    EXPECT_GE(sent.reply["ack_code"].asInt(), 0);
    settleRequests(game);

    logInAgain(game);
    // The price stays paid, 500 - 60, while the list of today's packs is empty. The purchase was
    // counted for the day on which it was made, so it does not block the new day's pack.
    EXPECT_EQ(player().getZeus(), 440);
    EXPECT_TRUE(player().getOwnData()->giftpackDaily.empty());
}

SCREEN_TEST(SalePages, APackOfTheDayThatIsNotPricedOrGoneSellsNothing) {
    // A pack that today's table no longer prices, or prices at -1, keeps its page but not its sale.
    const char* const kTables[] = {
        R"({"data": {}})",
        R"({"data": {"daily_gem": {"product_id": "10", "zeus_price": -1}}})",
    };
    for (const char* table : kTables) {
        logIn(game, {.patch = R"({"player_info": {"zeus": 500}})"});
        // The activity is registered before the table is replaced, so the offer already exists
        // when its price goes.
        ActivitiesManager::getInstance()->addActivity(ActivityType::GemSales, "daily_gem");
        ItemDailyGiftPackConfig::getInstance()->loadConfig(JsonUtil::GetJsonFromString(table));
        auto* page = showOffer<GemPurchaseItem>(game, ActivityType::GemSales, "daily_gem");

        auto* button = page->member<ScaleButton>("zeus_btn");
        EXPECT_FALSE(button->isEnabled()) << table;
        // The tap on the disabled button is deliberate: it must open no box, take no zeus and mark
        // nothing as bought.
        game.tap(button);
        game.wait(1);
        EXPECT_FALSE(game.find<MessageBoxBase>()) << table;
        EXPECT_EQ(player().getZeus(), 500) << table;
        EXPECT_TRUE(player().getOwnData()->giftpackDaily.empty()) << table;
        settleRequests(game);
        // Counted after the requests have settled, so that one still waiting to be sent would not
        // be missed.
        EXPECT_EQ(game.network().count("GiftpackDaily"), 0) << table;
    }

    // A pack whose offer ends while its box is up: the late OK buys nothing, and the page's
    // countdown stops with its offer.
    logIn(game, {.patch = R"({"player_info": {"zeus": 500}})"});
    // The loop left the pack priced at -1. This part needs the login above to have brought the
    // normal price back, because the button must work here for the box to open.
    auto* page = showOffer<GemPurchaseItem>(game, ActivityType::GemSales, "daily_gem");
    game.tap(page->member<ScaleButton>("zeus_btn"));
    auto* box = game.waitFor<MessageBoxBase>();
    ActivitiesManager::getInstance()->reset();
    // The page finds out that its activity is gone as frames run, and must then let go of it. The
    // box opened earlier stays up, and its OK is the late answer under test.
    game.runFrames(3);
    EXPECT_FALSE(page->getActivity());
    game.tap(box->getButtonOk());
    game.wait(1);
    EXPECT_FALSE(game.showsKey("items_buyed_sended_to_mail"));
    EXPECT_EQ(player().getZeus(), 500);
    settleRequests(game);
    EXPECT_EQ(game.network().count("GiftpackDaily"), 0);
}

SCREEN_TEST(SalePages, AMaterialPackForZeusAsksForNothingElse) {
    logIn(game, {.patch = R"({"player_info": {"zeus": 500}})"});
    auto* page =
        showOffer<LimitedStuffPurchaseItem>(game, ActivityType::StuffSales, "daily_spell_soul_1");
    game.screenshot("shop/offer_daily_souls");

    game.tap(page->member<ScaleButton>("zeus_btn"));
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    const SentRequest sent = game.waitForRequest("GiftpackDaily", 15);
    EXPECT_EQ(sent.body["zeus"].asInt(), 120);
    // Unlike the gem pack, this one leaves nothing to choose, so its request names no item.
    EXPECT_FALSE(sent.body.isMember("item"));
    settleRequests(game);
    logInAgain(game);
    EXPECT_EQ(player().getZeus(), 380);
}

SCREEN_TEST(SalePages, ABoughtTroopSaleEndsWithItsGiftPack) {
    // Decides how the pretended store answers the payment, so it has to be set before the purchase
    // button is tapped.
    game.java().store().setOutcome(shell::PretendStore::Outcome::Pay);
    logIn(game);
    LimitedSalesManager::getInstance()->setLimiteTroopSalesParam(GiftPackData::kLimit1);
    auto* page = showOffer<LimitedSoldierPurchaseItem>(game, ActivityType::TroopSales,
                                                       GiftPackData::kLimit1);
    EXPECT_EQ(game.findAll<LimitSaledTroopItem>(page).size(), 2u);
    game.screenshot("shop/offer_troops");

    game.tap(page->member<ScaleButton>("pruchaseBtn"));
    // The loading layer covers the payment. Once it is gone the order has been sent, and the last
    // `CreateOrder` can be read.
    game.waitUntil([] { return !loading_layer::sharedManager()->getIsShow(); }, "the payment", 30);
    EXPECT_EQ(game.network().last("CreateOrder").body["giftpack_id"].asString(), "limit1");
    game.tap(game.waitFor<BuySuccessMessageBox>()->getButtonOk());
    game.waitUntilGone<BuySuccessMessageBox>();
    game.wait(1);

    EXPECT_FALSE(page->member<ScaleButton>("pruchaseBtn")->isEnabled());
    // The gift pack's record is kept after the purchase. It is closed by its state, no longer
    // available and with no time left to show, so code that looks it up must check that state and
    // not just whether it is there.
    const GiftPackState* pack = playerGiftPacks().find(GiftPackData::kLimit1);
    ASSERT_TRUE(pack);
    EXPECT_FALSE(pack->isTimeAvail);
    EXPECT_EQ(pack->leftShowTime, 0);
}

SCREEN_TEST(SalePages, ASuitSaleDressesTheHeroInIt) {
    logIn(game);
    LimitedSalesManager::getInstance()->setLimiteSuitSalesParam(GiftPackData::kPvpAttack);
    auto* page = showOffer<LimitedLegendPurchaseItem>(game, ActivityType::SuitSales,
                                                      GiftPackData::kPvpAttack);
    ASSERT_TRUE(page->getHeroPanel());
    EXPECT_TRUE(game.showsTextContaining("at half its price"));
    game.screenshot("shop/offer_suit");

    // A tap on the hero tells of the suit.
    game.tap(static_cast<engine::Node*>(page->getHeroPanel()));
    auto* suit = game.waitFor<LegendEquipInfoMsgBox>();
    EXPECT_FALSE(suit->getDescription()->getBonuses().empty());
}

SCREEN_TEST(SalePages, ASuitSaleKeepsItsWordsOnTheirBoard) {
    logIn(game);
    for (const char* key :
         {GiftPackData::kDefeatedInMap, GiftPackData::kPvpDefend, GiftPackData::kPvpAttack}) {
        LimitedSalesManager::getInstance()->setLimiteSuitSalesParam(key);
        auto* page = showOffer<LimitedLegendPurchaseItem>(game, ActivityType::SuitSales, key);
        // Rich text grows past its box when a suit's name takes another line.
        const engine::Node* board = page->widget("sales_content");
        // Without any words on the board the loop below would check nothing and still pass.
        ASSERT_FALSE(board->getChildren().empty()) << key;
        for (const auto& words : board->getChildren()) {
            // The words' box is in the space of their parent, the board, so it can be compared
            // with 0 and the board's size directly. Half a unit is allowed for rounding.
            const engine::Rect drawn = words->getBoundingBox();
            EXPECT_GE(drawn.minY(), -0.5f) << key;
            EXPECT_LE(drawn.maxY(), board->getContentSize().height + 0.5f) << key;
            EXPECT_LE(drawn.maxX(), board->getContentSize().width + 0.5f) << key;
        }
        // Each round opens a dialog of its own. The old one is taken away first, or the next
        // search could find the page of the suit before.
        game.find<AllActivitiesDialog>()->removeFromParent();
        game.wait(1);
    }
}

}  // namespace
}  // namespace vh::test
