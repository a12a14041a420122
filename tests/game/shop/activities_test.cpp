#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/shop/activities/accum_pages.h"
#include "game/shop/activities/all_activities_dialog.h"
#include "game/shop/activities/daily_reward_items.h"
#include "game/shop/model/activities/activity_base.h"
#include "game/shop/model/daily_reward_data.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "ui/widgets/scale_button.h"

namespace vh::test {
namespace {

void showActivity(GameDriver& game, AllActivitiesDialog& dialog, ActivityType type) {
    for (const auto& activity : dialog.getActivities()) {
        if (activity && activity->getType() == type) dialog.viewActivity(activity.get());
    }
    game.wait(1);
}

SCREEN_TEST(Activities, TheFirstWeeksGiftIsTakenOnce) {
    logIn(game, {.patch = R"({"daily_award": {"taken": 2, "last_day": null}})"});
    auto* dialog = openDialog<AllActivitiesDialog>();
    showActivity(game, *dialog, ActivityType::DailyReward);
    auto* page = game.waitFor<FirstWeekDailyRewardItem>();
    game.screenshot("shop/activities_first_week");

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

SCREEN_TEST(Activities, ALevelRewardGoesToTheBag) {
    logIn(game, {.patch = R"({"hero": {"level": 5}})"});
    openDialog<AllActivitiesDialog>();
    game.wait(1);
    game.tapKey("upgrade_lvl_activity");
    auto* page = game.waitFor<PurchaseAccumWidget>();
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

}  // namespace
}  // namespace vh::test
