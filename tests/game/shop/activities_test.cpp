#include <gmock/gmock.h>

#include "assets/skeleton/skeleton.h"
#include "assets/strings/localized_string.h"
#include "core/login_state.h"
#include "core/scene/my_scene.h"
#include "game/camp/camp_stage.h"
#include "game/camp/hud/camp_top_row.h"
#include "game/camp/hud/camp_ui.h"
#include "game/heroes/blacksmith/legend_equip_info_msg_box.h"
#include "game/heroes/blacksmith/legend_hero_bg.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "game/shop/activities/accum_pages.h"
#include "game/shop/activities/all_activities_dialog.h"
#include "game/shop/activities/daily_reward_items.h"
#include "game/shop/activities/offer_pages.h"
#include "game/shop/activities/sale_pages.h"
#include "game/shop/model/activities/accum_claims.h"
#include "game/shop/model/activities/activities_manager.h"
#include "game/shop/model/activities/activity_base.h"
#include "game/shop/model/daily_reward_data.h"
#include "game/shop/model/gift_packs/gift_pack_data.h"
#include "game/shop/model/gift_packs/limited_sales_manager.h"
#include "game/shop/model/operations/operation_config.h"
#include "support/model_fixture.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "support/test_java.h"
#include "ui/dialogs/buy_success_message_box.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_notify_button.h"
#include "ui/widgets/scale_button.h"
#include "util/hstring.h"
#include "util/time_util.h"

namespace vh::test {
namespace {

/// When the sample package's events end.
constexpr int kEnd = 2'145'916'799;

void showActivity(GameDriver& game, AllActivitiesDialog& dialog, ActivityType type) {
    for (const auto& activity : dialog.getActivities()) {
        if (activity && activity->getType() == type) dialog.viewActivity(activity.get());
    }
    game.wait(1);
}

/// The page of the level rewards, for a hero of level 5.
PurchaseAccumWidget* openLevelRewards(GameDriver& game) {
    logIn(game, {.patch = R"({"hero": {"level": 5}})"});
    openDialog<AllActivitiesDialog>();
    game.wait(1);
    game.tapKey("upgrade_lvl_activity");
    return game.waitFor<PurchaseAccumWidget>();
}

class DailyPurchases : public ModelTest {};

TEST_F(DailyPurchases, OfferTheReplacementOfAUselessLevelOneAboveIt) {
    AccumItemArray day;
    day.keys = {200, 1000, 3000};
    day.replacements = {{201, {{3, 0, 500}}}, {1001, {{3, 1, 5}}}};
    player().getOwnData()->purchaseAccumAccepted = {200, 3000};
    player().getLengendpackData()->gainLegendItem(1, 2);

    struct Case {
        AccumLevel level;
        RewardList shown;
        int claimKey;
    };
    const Case kCases[] = {
        // Taken as a purchase level: its replacement, claimed above it.
        {{200, {{3, 0, 100}}}, {{3, 0, 500}}, 201},
        // Unused and of use: its own.
        {{1000, {{3, 0, 100}}}, {{3, 0, 100}}, 1000},
        // A piece that the player has already.
        {{1000, {{7, 1, 2}}}, {{3, 1, 5}}, 1001},
        // Taken, but without a replacement: its own, under its own key.
        {{3000, {{3, 0, 100}}}, {{3, 0, 100}}, 3000},
    };
    for (const auto& [level, shown, claimKey] : kCases) {
        const accum_claims::DailyOffer offer = accum_claims::dailyOffer(day, level);
        EXPECT_EQ(*offer.rewards, shown) << level.key;
        EXPECT_EQ(offer.claimKey, claimKey) << level.key;
    }

    // A cleared map whose piece is owned already cannot be claimed once more.
    EXPECT_TRUE(accum_claims::canClaim(OperateType::UpgradeMap, {2, {{3, 1, 20}}}));
    EXPECT_FALSE(accum_claims::canClaim(OperateType::UpgradeMap, {2, {{3, 1, 20}, {7, 1, 2}}}));
}

SCREEN_TEST(Activities, TheFirstWeeksGiftIsTakenOnce) {
    logIn(game, {.patch = R"({"daily_award": {"taken": 2, "last_day": null}})"});
    auto* dialog = openDialog<AllActivitiesDialog>();
    showActivity(game, *dialog, ActivityType::DailyReward);
    auto* page = game.waitFor<FirstWeekDailyRewardItem>();
    game.screenshot("shop/activities_first_week");

    // An arrow points at today's cell, over its caption.
    const Skeleton* arrow = nullptr;
    for (Skeleton* figure : game.findAll<Skeleton>(page)) {
        if (figure->findBone("arrowup")) arrow = figure;
    }
    ASSERT_TRUE(arrow);
    const engine::Node* today = page->member("day3");
    const engine::Vec2 caption = today->convertToWorldSpace({today->getWidth() / 2, 0});
    const engine::Vec2 pointer = arrow->convertToWorldSpace({0, 0});
    EXPECT_NEAR(pointer.x, caption.x, 1);
    EXPECT_GT(pointer.y, caption.y);

    game.tap(page->member<ScaleButton>("scaleBtn"));
    game.backKey();  // A page that waits keeps the dialog open.
    EXPECT_TRUE(game.find<AllActivitiesDialog>());
    const SentRequest sent = game.waitForRequest("CommitBagOps", 10);
    EXPECT_EQ(sent.body["operations"][0]["op"].asInt(), 28);
    EXPECT_EQ(sent.body["operations"][0]["day"].asInt(), 3);
    game.waitForKey("already_gain");

    game.tap(page->member<ScaleButton>("scaleBtn"));
    game.waitForKey("daily_reward_already_gained");
    settleRequests(game);
    logInAgain(game);
    EXPECT_EQ(player().getOwnData()->getDailyRewardData()->getRewarded(), 1);
}

// The page stays open past the end of its event, after which the server takes no gift.
TEST(Activities, TheDaysGiftAfterItsEventEndsIsToldNotTaken) {
    GameDriver game;
    game.clock().set(kEnd - 30);
    logIn(game, {.patch = R"({"daily_award": {"taken": 2, "last_day": null}})"});
    auto* dialog = openDialog<AllActivitiesDialog>();
    showActivity(game, *dialog, ActivityType::DailyReward);
    auto* page = game.waitFor<FirstWeekDailyRewardItem>();
    game.wait(static_cast<float>(kEnd - getServerTimeInSec() + 1));

    game.tap(page->member<ScaleButton>("scaleBtn"));
    game.waitForKey("can_not_purchase");
    settleRequests(game);
    EXPECT_EQ(game.network().count("CommitBagOps"), 0);
    EXPECT_EQ(player().getOwnData()->getDailyRewardData()->getRewarded(), 0);
}

// Every event of the sample package ends with 2037, while the game may be running. From then on
// the page of the day's gift that is open shows the Take greyed, as after the gift; opened again,
// the dialog lists only what does not end with an event, and the events button's "!" does not
// stay for those that ended.
SCREEN_TEST(Activities, TheEventsThatEndWhileTheGameRunsLeaveTheDialog) {
    game.clock().set(kEnd - 30);
    logIn(game, {.patch = R"({"daily_award": {"taken": 2, "last_day": null}})"});
    CampUI& hud = *enterCamp(game).getCampUI();
    RectNotifyButton* events = hud.getTopRow().getActivityButton();
    ASSERT_TRUE(events);
    game.tap(events);
    auto* gift = game.waitFor<FirstWeekDailyRewardItem>();
    const ScaleButton& take = *gift->member<ScaleButton>("scaleBtn");
    const engine::Color3 white = take.getColor();
    game.wait(static_cast<float>(kEnd - getServerTimeInSec() + 2));
    EXPECT_NE(take.getColor(), white) << "the Take of an ended event is greyed";
    game.screenshot("shop/events_ended_open");

    game.tap(game.find<AllActivitiesDialog>()->getCloseBtn());
    game.waitUntilGone<AllActivitiesDialog>();
    game.wait(1.5f);  // The camp looks again every second.
    EXPECT_FALSE(events->getChildByTag(RectNotifyButton::kNotifyTag)->isVisible());

    game.tap(events);
    auto* dialog = game.waitFor<AllActivitiesDialog>();
    game.wait(1);
    game.screenshot("shop/events_ended_reopened");
    using enum ActivityType;
    for (const auto& activity : dialog->getActivities()) {
        if (!activity) continue;
        EXPECT_THAT(activity->getType(),
                    testing::Not(testing::AnyOf(DailyReward, DailyAccum, ConsumeAccum, UpgradeMap,
                                                UpgradeLevel)))
            << activity->getName() << " is listed after its event has ended";
    }
    EXPECT_FALSE(game.find<FirstWeekDailyRewardItem>());
}

engine::Rect worldBox(const engine::Node& node) {
    const engine::Rect box = node.getBoundingBox();
    const engine::Vec2 low = node.getParent()->convertToWorldSpace(box.origin);
    const engine::Vec2 high = node.getParent()->convertToWorldSpace(
        box.origin + engine::Vec2{box.size.width, box.size.height});
    return {low, {high.x - low.x, high.y - low.y}};
}

// The first day gives 2000 coins: picture and count together were wider than the day's cell,
// and ran into the next day's.
TEST(Activities, EachDaysGiftStaysInsideItsPlace) {
    GameDriver game;
    logIn(game);
    auto* dialog = openDialog<AllActivitiesDialog>();
    showActivity(game, *dialog, ActivityType::DailyReward);
    auto* page = game.waitFor<FirstWeekDailyRewardItem>();

    int gifts = 0;
    for (int day = 1; day <= 7; ++day) {
        for (int slot = 1; slot <= 2; ++slot) {
            const auto* holder = page->member(HString::format("imageCount%d%d", day, slot));
            const engine::Rect place = worldBox(*holder);
            for (const auto& gift : holder->getChildren()) {
                const engine::Rect drawn = worldBox(*gift);
                EXPECT_TRUE(drawn.minX() >= place.minX() - 0.5f &&
                            drawn.maxX() <= place.maxX() + 0.5f)
                    << "day " << day << ": " << drawn.minX() << " to " << drawn.maxX()
                    << " in a place from " << place.minX() << " to " << place.maxX();
                ++gifts;
            }
        }
    }
    EXPECT_GE(gifts, 7);
}

SCREEN_TEST(Activities, ALevelRewardGoesToTheBag) {
    auto* page = openLevelRewards(game);
    game.screenshot("shop/activities_levels");
    ASSERT_FALSE(page->getLevels().empty());
    const int level = page->getLevels().front().key;
    ASSERT_EQ(level, 5);

    PurchAccumItem* row = page->getList()->viewAt(0);
    ASSERT_NE(row, nullptr);
    game.tap(row->member<ScaleButton>("gainBtn"));
    game.waitForKey("had_send_to_bag");
    const SentRequest sent = game.waitForRequest("CommitBagOps", 15);
    EXPECT_EQ(sent.body["operations"][0]["op"].asInt(), 29);
    EXPECT_EQ(sent.body["operations"][0]["level"].asInt(), 5);

    settleRequests(game);
    logInAgain(game);
    EXPECT_TRUE(BasicData::findValueInVector(player().getOwnData()->activity24Accepted, 5));
}

// The dialog open, a page's "!" in the list goes once the last reward that it waited for is taken.
SCREEN_TEST(Activities, APagesDotGoesWithItsLastReward) {
    auto* page = openLevelRewards(game);
    const auto dotOfLevels = [&]() -> const engine::Node* {
        for (ActivityButtonItem* button : game.findAll<ActivityButtonItem>()) {
            if (game.findKey("upgrade_lvl_activity", button))
                return button->member<engine::Node>("notify");
        }
        return nullptr;
    };
    ASSERT_TRUE(dotOfLevels());
    ASSERT_TRUE(dotOfLevels()->isVisible()) << "a level reward waits";
    ASSERT_EQ(page->getLevels().front().key, 5) << "the one reward of a hero of level 5";

    game.tap(page->getList()->viewAt(0)->member<ScaleButton>("gainBtn"));
    game.waitForKey("had_send_to_bag");
    game.wait(0.5f);
    game.screenshot("shop/activities_levels_all_taken");
    EXPECT_FALSE(dotOfLevels()->isVisible());
}

TEST(Activities, ATouchedRewardTellsWhatItIs) {
    GameDriver game;
    auto* page = openLevelRewards(game);
    PurchAccumItem* row = page->getList()->viewAt(0);
    ASSERT_TRUE(row);
    const std::vector<PurchAccumRewardItem*> rewards = game.findAll<PurchAccumRewardItem>(row);
    ASSERT_FALSE(rewards.empty());

    // Long after the row was filled, from levels that the page copied and let go of.
    game.tap(rewards.front());
    const std::string told = rewards.front()->describe();
    EXPECT_NE(told.find(" X "), std::string::npos) << told;
    EXPECT_TRUE(game.showsText(told));
}

SCREEN_TEST(Activities, ASidewaysSwipeFromARewardsButtonTakesNothing) {
    auto* page = openLevelRewards(game);
    PurchAccumItem* row = page->getList()->viewAt(0);
    ASSERT_TRUE(row);
    auto* gain = row->member<ScaleButton>("gainBtn");
    const engine::Vec2 start = gain->convertToWorldSpace(gain->getContentSize().center());

    game.press(start);
    game.moveTo(start + engine::Vec2(150, 0));
    game.release();
    game.wait(1);
    EXPECT_FALSE(game.showsKey("had_send_to_bag"));
    EXPECT_TRUE(gain->isEnabled());

    game.tap(gain);
    game.waitForKey("had_send_to_bag");
}

SCREEN_TEST(Activities, TheMapsPageDressesTheHeroInTheSuitItLeadsTo) {
    logIn(game);
    openDialog<AllActivitiesDialog>();
    game.wait(1);
    game.tapKey("upgrade_map_activity");
    auto* page = game.waitFor<PurchaseAccumWidget>();
    ASSERT_TRUE(page->getHeroPanel());
    game.wait(1);
    game.screenshot("shop/activities_maps");

    // The plate and the texts over the hero stay tall enough to be read.
    for (const std::string& text : std::vector<std::string>{
             player().getUserName(), tr("legend_big_reward"), tr("click_view")}) {
        const engine::Node* label = game.findText(text, page->getHeroPanel());
        ASSERT_TRUE(label) << text;
        float height = label->getHeight();
        for (const engine::Node* node = label; node; node = node->getParent())
            height *= node->getScaleY();
        EXPECT_GE(height, 12) << text;
    }

    // The rewards stand inside their row, counts and all.
    PurchAccumItem* row = page->getList()->viewAt(0);
    ASSERT_TRUE(row);
    const auto corners = [](const engine::Node& node) {
        return std::pair{node.convertToWorldSpace({0, 0}),
                         node.convertToWorldSpace({node.getWidth(), node.getHeight()})};
    };
    const auto [rowLow, rowHigh] = corners(*row);
    const std::vector<PurchAccumRewardItem*> rewards = game.findAll<PurchAccumRewardItem>(row);
    ASSERT_EQ(rewards.size(), 2u);
    for (const PurchAccumRewardItem* reward : rewards) {
        const auto [low, high] = corners(*reward);
        EXPECT_GE(low.y, rowLow.y);
        EXPECT_LE(high.y, rowHigh.y);
        EXPECT_GE(low.x, rowLow.x);
        EXPECT_LE(high.x, rowHigh.x);
    }

    game.tap(static_cast<engine::Node*>(page->getHeroPanel()));
    auto* suit = game.waitFor<LegendEquipInfoMsgBox>();
    EXPECT_FALSE(suit->getDescription()->getBonuses().empty());
    game.backKey();
    game.waitUntilGone<LegendEquipInfoMsgBox>();

    // A map the veteran has cleared: its rewards go to the bag, once.
    const int map = page->getLevels().front().key;
    game.tap(row->member<ScaleButton>("gainBtn"));
    game.waitForKey("had_send_to_bag");
    const Json::Value claim = game.waitForRequest("CommitBagOps", 15).body["operations"][0];
    EXPECT_EQ(claim["op"].asInt(), 30);
    EXPECT_EQ(claim["map_id"].asInt(), map);
    settleRequests(game);
    logInAgain(game);
    EXPECT_TRUE(BasicData::findValueInVector(player().getOwnData()->activity23Accepted, map));
}

SCREEN_TEST(Activities, ALaterWeeksRewardIsTheCandidateChosen) {
    logIn(game, {.patch = R"({"daily_award": {"taken": 9, "last_day": null}})"});
    auto* dialog = openDialog<AllActivitiesDialog>();
    showActivity(game, *dialog, ActivityType::DailyReward);
    auto* page = game.waitFor<WeekLaterDailyRewardItem>();
    game.tap(page->member("node2"));
    game.screenshot("shop/activities_later_week");

    game.tap(page->member<ScaleButton>("scaleBtn"));
    const Json::Value taken = game.waitForRequest("CommitBagOps", 10).body["operations"][0];
    EXPECT_EQ(taken["op"].asInt(), 31);
    EXPECT_EQ(taken["index"].asInt(), 1);
    game.waitForKey("already_gain");
    settleRequests(game);
    logInAgain(game);
    EXPECT_EQ(player().getOwnData()->getDailyRewardData()->getRewarded(), 1);
}

SCREEN_TEST(Activities, TheDaysPurchasesStartAgainWhenTheDayEnds) {
    logIn(game);
    BasicData& own = *player().getOwnData();
    own.setDailyAccumZeus(1500);
    own.dailyAccumList = {1000, 999};
    player().setServerTime(player().getServerTime() + player().getTodayRemainTime() - 3);

    openDialog<AllActivitiesDialog>();
    game.wait(1);
    game.tapKey("daily_accum_activity");
    auto* page = game.waitFor<PurchaseAccumWidget>();
    ASSERT_EQ(page->getLevels().size(), 3u);
    const auto row = [page](int index) { return page->getList()->viewAt(index); };
    ASSERT_TRUE(row(0) && row(1));
    EXPECT_TRUE(row(0)->member<ScaleButton>("gainBtn")->isEnabled()) << "200 of 1500 today";
    EXPECT_TRUE(game.showsKey("already_picked", row(1)));

    game.wait(4);
    EXPECT_EQ(own.getDailyAccumZeus(), 0);
    EXPECT_TRUE(own.dailyAccumList.empty());
    EXPECT_EQ(page->getLevels().size(), 3u) << "the new day's levels";
    ASSERT_TRUE(row(0) && row(1));
    EXPECT_FALSE(row(0)->member<ScaleButton>("gainBtn")->isEnabled());
    EXPECT_FALSE(game.showsKey("already_picked", row(1)));
}

class BareCamp : public MyScene {
public:
    BareCamp() : MyScene(SceneType::Camp) {}
};

struct LateClaim {
    const char* page;
    const char* patch;
    const char* request;
    int operation;  ///< Of "CommitBagOps", or 0.
    int beforeTheEnd;

    friend void PrintTo(const LateClaim& claim, std::ostream* out) {
        *out << claim.page << ", " << claim.beforeTheEnd << " s before the end";
    }
};

class ClaimAsTheEventEnds : public testing::TestWithParam<LateClaim> {};

// An event's page stays open past its end. A claim made in its last seconds reaches the server
// after the camp's commit queue held it, and is taken; one made after the end is not sent, and
// says so.
TEST_P(ClaimAsTheEventEnds, IsTakenBeforeTheEndAndToldNotSentAfterIt) {
    const LateClaim& claim = GetParam();
    GameDriver game;
    game.clock().set(kEnd - 60);
    logIn(game, {.patch = claim.patch});
    game.show(engine::create<BareCamp>());
    openDialog<AllActivitiesDialog>();
    game.wait(1);
    game.tapKey(claim.page);
    auto* page = game.waitFor<PurchaseAccumWidget>();
    game.wait(static_cast<float>(kEnd - getServerTimeInSec() - claim.beforeTheEnd));

    PurchAccumItem* row = page->getList()->viewAt(0);
    ASSERT_NE(row, nullptr);
    game.tap(row->member<ScaleButton>("gainBtn"));
    if (claim.beforeTheEnd < 0) {
        game.waitForKey("can_not_purchase");
        settleRequests(game);
        EXPECT_EQ(game.network().count(claim.request), 0);
        EXPECT_TRUE(row->member<ScaleButton>("gainBtn")->isEnabled());
        return;
    }
    const SentRequest sent = game.waitForRequest(claim.request, 15);
    EXPECT_GE(getCurrentTimeInSec(), kEnd) << "the queue held it past the end";
    if (claim.operation) {
        EXPECT_EQ(sent.body["operations"][0]["op"].asInt(), claim.operation);
    }
    EXPECT_GE(sent.reply["ack_code"].asInt(), 0);
}

constexpr const char* kLevel5 = R"({"hero": {"level": 5}})";
constexpr const char* kSpent100 = R"({"consume_accum": {"sum": 100, "accepted": []}})";
// Bought that day; the events end a second before midnight.
constexpr const char* kBought1500 =
    R"({"purchase_accum_day": {"sum": 1500, "dt": 2145916700, "accum_list": []}})";
INSTANTIATE_TEST_SUITE_P(
    Pages, ClaimAsTheEventEnds,
    testing::Values(LateClaim{"upgrade_lvl_activity", kLevel5, "CommitBagOps", 29, 3},
                    LateClaim{"upgrade_lvl_activity", kLevel5, "CommitBagOps", 29, -2},
                    LateClaim{"consume_accum_activity", kSpent100, "AcceptConsumeAccum", 0, 3},
                    LateClaim{"consume_accum_activity", kSpent100, "AcceptConsumeAccum", 0, -2},
                    LateClaim{"daily_accum_activity", kBought1500, "AcceptPurchaseAccumDay", 0,
                              3}));

// The day's gift taken in the last seconds of a day reaches the server after midnight, held by
// the camp's commit queue: it is that day's, and the next day has its own.
TEST(Activities, TheDaysGiftTakenJustBeforeMidnightLeavesTheNextDaysGift) {
    constexpr int kMidnight = kEnd + 1 - 86'400;
    GameDriver game;
    game.clock().set(kMidnight - 40);
    logIn(game, {.patch = R"({"daily_award": {"taken": 2, "last_day": null}})"});
    game.show(engine::create<BareCamp>());
    auto* dialog = openDialog<AllActivitiesDialog>();
    showActivity(game, *dialog, ActivityType::DailyReward);
    auto* page = game.waitFor<FirstWeekDailyRewardItem>();
    game.wait(static_cast<float>(kMidnight - getServerTimeInSec() - 3));

    game.tap(page->member<ScaleButton>("scaleBtn"));
    const SentRequest sent = game.waitForRequest("CommitBagOps", 15);
    EXPECT_EQ(sent.body["operations"][0]["day"].asInt(), 3);
    EXPECT_GE(getCurrentTimeInSec(), kMidnight) << "the queue held it past midnight";
    EXPECT_GE(sent.reply["ack_code"].asInt(), 0);
    settleRequests(game);

    logInAgain(game);
    const DailyRewardData& record = *player().getOwnData()->getDailyRewardData();
    EXPECT_EQ(record.getRewarded(), 0);
    EXPECT_EQ(record.getDay(), 3) << "the fourth day, counted from 0";
}

// The events button's "!" points at what the events dialog shows, and goes once the dialog has
// cleared the dots: also when the day's gift has been taken on the page that the dialog opens on,
// or a sale that popped up has been bought on its page, after which neither is shown.
SCREEN_TEST(Activities, TheEventsButtonsDotGoesOnceTheDialogHasClearedIt) {
    game.java().store().setOutcome(shell::PretendStore::Outcome::Pay);
    // A new player, for whom no other event holds a reward yet, which would keep its dot.
    logIn(game, {.account = "new"});
    CampUI& hud = *enterCamp(game).getCampUI();
    RectNotifyButton* events = hud.getTopRow().getActivityButton();
    ASSERT_TRUE(events);
    const auto showsDot = [&] {
        game.wait(1.5f);  // The camp looks again every second.
        return events->getChildByTag(RectNotifyButton::kNotifyTag)->isVisible();
    };
    const auto close = [&](AllActivitiesDialog* dialog) {
        game.tap(dialog->getCloseBtn());
        game.waitUntilGone<AllActivitiesDialog>();
    };
    EXPECT_TRUE(showsDot()) << "after a login";

    game.tap(events);
    auto* gift = game.waitFor<FirstWeekDailyRewardItem>();
    game.tap(gift->member<ScaleButton>("scaleBtn"));
    game.waitForKey("already_gain");
    close(game.find<AllActivitiesDialog>());
    EXPECT_FALSE(showsDot()) << "the day's gift taken";
    game.screenshot("shop/events_button_after_the_days_gift");

    auto* opened = dynamic_cast<AllActivitiesDialog*>(
        LimitedSalesManager::getInstance()->openSalesDialog(GiftPackData::kLimit1));
    ASSERT_TRUE(opened);
    auto* sale = game.waitFor<LimitedSoldierPurchaseItem>();
    EXPECT_TRUE(showsDot()) << "a sale that has just come up";
    game.tap(sale->member<ScaleButton>("pruchaseBtn"));
    game.waitUntil([] { return !loading_layer::sharedManager()->getIsShow(); }, "the payment", 30);
    game.tap(game.waitFor<BuySuccessMessageBox>()->getButtonOk());
    game.waitForKey("items_mlm_sended_to_mail");
    game.tap(game.waitFor<MyMessageBox>()->getCloseBtn());
    game.waitUntilGone<MyMessageBox>();
    close(opened);
    EXPECT_FALSE(showsDot()) << "the sale bought";
}

SCREEN_TEST(Activities, EveryEventOfANewPlayerHasItsPage) {
    logIn(game, {.account = "new"});
    // The game does not offer the weekly pass among the events; its page is built all the same.
    ActivitiesManager::getInstance()->addActivity(ActivityType::WeeklyPurchase, "");
    auto* dialog = openDialog<AllActivitiesDialog>();
    game.wait(1);
    const std::pair<ActivityType, const char*> kPages[] = {
        {ActivityType::WeeklyPurchase, "weekly"},
        {ActivityType::ConsumeAccum, "spending"},
        {ActivityType::DailyAccum, "daily_purchases"},
        {ActivityType::UpgradeLevel, "levels_new"},
        {ActivityType::UpgradeMap, "maps_new"}};
    int shown = 0;
    for (const auto& [type, name] : kPages) {
        const auto found = std::ranges::find_if(dialog->getActivities(), [type](const auto& each) {
            return each && each->getType() == type;
        });
        if (found == dialog->getActivities().end()) continue;
        dialog->viewActivity(found->get());
        game.wait(1);
        ASSERT_TRUE(game.find<ActivityBaseItem>()) << name;
        game.screenshot(std::string("shop/activities_") + name);
        ++shown;
    }
    EXPECT_EQ(shown, std::ssize(kPages));
    game.backKey();
    game.waitUntilGone<AllActivitiesDialog>();

    // No first purchase is on offer, so its dialog has nothing to show and does not open.
    openDialog<FirstPurchaseDialog>();
    game.wait(1);
    EXPECT_FALSE(game.find<FirstPurchaseDialog>());
}

SCREEN_TEST(Activities, TheTownCrierHasAPageOfItsOwn) {
    logIn(game);
    openDialog<AllActivitiesDialog>();
    game.wait(1);
    game.tapKey("dorvamo_activity");
    game.waitFor<DorvamoActivityWidget>();
    game.wait(1);
    game.screenshot("shop/activities_town_crier");
}

}  // namespace
}  // namespace vh::test

namespace vh::test {
namespace {

// An event that runs for years counts down in thousands of days, which tells the player nothing:
// the sample's events end with the month, and the countdown on their pages says so.
SCREEN_TEST(Activities, TheRunningEventsCountDownTheDaysOfTheMonth) {
    logIn(game);
    for (const OperateType type :
         {OperateType::AddedValueSales, OperateType::DailyReward, OperateType::PurchaseAccum,
          OperateType::ConsumeAccum, OperateType::PurchaseBox, OperateType::DailyRewardLoop,
          OperateType::DailyAccum, OperateType::UpgradeMap, OperateType::UpgradeLevel}) {
        const OperateBase* running = OperationConfig::sharedConfigs().queryCurrentOpByType(type);
        ASSERT_TRUE(running) << static_cast<int>(type);
        EXPECT_LE(running->getRemainTime(), 31 * 24 * 3600) << static_cast<int>(type);
    }

    auto* dialog = openDialog<AllActivitiesDialog>();
    game.wait(1);
    showActivity(game, *dialog, ActivityType::ConsumeAccum);
    auto* page = game.waitFor<PurchaseAccumWidget>();
    const ImageNumberPair* countdown = game.find<ImageNumberPair>(page->widget("time"));
    ASSERT_TRUE(countdown);
    const std::string left = countdown->getNumber()->getString();
    EXPECT_THAT(left, testing::MatchesRegex("[0-9]{1,2}D[0-9]+H")) << left;
}

}  // namespace
}  // namespace vh::test
