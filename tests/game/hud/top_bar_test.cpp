/*
 * Tests the bar at the top of the screen and the clocks behind it, for a player who has logged in.
 * Values are written straight into the player's data, frames are run, and the bar or its buff
 * strip is read back. Several tests send the game to the background with leaveFor and check that
 * remaining times shrink by the length of the pause, and that the clock shared with the server
 * stays right. Expected times allow a second or two, because frames also run around a pause.
 */
#include <algorithm>
#include <array>

#include "assets/strings/localized_string.h"
#include "core/login_state.h"
#include "game/hud/buff_data.h"
#include "game/hud/buff_list.h"
#include "game/hud/pop_item.h"
#include "game/hud/resources_ui.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "game/player/model/map_entries.h"
#include "game/player/model/packs/free_identify_data.h"
#include "game/player/model/packs/inventory_data.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/model/activities/activities_manager.h"
#include "game/shop/model/activities/activity_base.h"
#include "game/shop/model/gift_packs/gift_pack_data.h"
#include "game/shop/model/slots/slots_manager.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "ui/effects/stuff_fly_effect.h"
#include "util/time_util.h"

namespace vh::test {
namespace {

using namespace engine;

// Places the bar at the top edge and adds it to the scene before the icon's world position is
// worked out, since that position depends on both. The frames run at the end let the bar draw the
// player's present values, so a test sets those it wants shown beforehand.
ResourcesUI* showTopBar(GameDriver& game, Callback<void()> openStore = {}) {
    ResourcesUI* bar = ResourcesUI::create(std::move(openStore));
    bar->setPositionY(GameDriver::kHeight - bar->getHeight());
    game.scene()->addChild(bar);
    bar->calcZeusCoinIconWorldPos();
    game.runFrames();
    return bar;
}

SCREEN_TEST(TopBar, ShowsThePlayerAndExplainsWhatIsTapped) {
    logIn(game);
    player().protectRemain = 7300;
    player().expDoubleRemain = 600;
    player().getPlayInfoData()->addStateBuff({.buffId = 1, .leftTime = 900, .doubled = 1});
    int storeVisits = 0;
    ResourcesUI* bar = showTopBar(game, Callback<void()>::unbound([&] { ++storeVisits; }));

    EXPECT_TRUE(game.showsText(player().getUserName()));
    EXPECT_TRUE(game.showsText(std::to_string(player().getCoin())));
    game.screenshot("hud/top_bar");

    game.tap(bar->widget("addZenus"));
    EXPECT_EQ(storeVisits, 1);

    // Each tap closes the last explanation and opens the next.
    game.tap(bar->widget("coin"));
    game.waitForKey("silver_coins");
    game.tap(bar->widget("metalImg"));
    game.waitForKey("honer_points");
    game.tap(bar->widget("exp"));
    game.wait(0.5f);
    EXPECT_TRUE(game.showsTextContaining("Next level's troops"));
    // Three taps must leave one explanation, not a pile of them.
    EXPECT_EQ(game.findAll<PopItemDesc>().size(), 1u);
    game.screenshot("hud/top_bar_explained");

    game.tap(Vec2(800, 100));
    game.waitUntilGone<PopItemDesc>();
    game.tap(game.find<BuffItem>());
    // This is the explanation of the state buff added above; its doubled flag brings in the extra
    // word.
    game.waitForKey("buff_extra_solider_soul_title");
    EXPECT_TRUE(game.showsTextContaining("Doubled!"));
}

TEST(TopBar, TheBuffStripTicksWithoutNewCellsAndIsAsWideAsItsBuffs) {
    GameDriver game;
    logIn(game);
    // With the protection off, the count taken below covers just the other buffs, and the shield
    // adds exactly one.
    player().protectRemain = 0;
    showTopBar(game);
    BuffList* strip = game.find<BuffList>();
    const int before = strip->getCount();

    player().protectRemain = 100;
    // While protection runs, the shield item decides which buff stands for it: 207 gives the camp
    // shield and 212 type 6. Both come first in the list.
    LocalServer::Instance()->setShieldItem(207);
    EXPECT_EQ(BuffData::collect().front().type, BuffType::CampShield);
    LocalServer::Instance()->setShieldItem(212);
    EXPECT_EQ(BuffData::collect().front().type, BuffType(6));

    game.runFrames();
    EXPECT_EQ(strip->getViewSize().width, (before + 1) * strip->getRowSize().width);
    // Holding a reference keeps the cell's address from being reused, so the comparison below
    // really shows that the same cell was updated and not replaced.
    const RefPtr<BuffItem> shield = game.findAll<BuffItem>().front();
    const auto label = game.texts(shield);
    player().protectRemain = 50;
    game.runFrames();
    EXPECT_EQ(game.findAll<BuffItem>().front(), shield);
    EXPECT_NE(game.texts(shield), label);

    const Vec2 centre = shield->getWorldBoundingBox().center();
    // A drag that starts on a cell is no tap: nothing is explained, and the cell goes back to its
    // normal size.
    game.drag(centre, centre - Vec2(0, 150));
    EXPECT_FALSE(game.find<PopItemDesc>());
    EXPECT_EQ(shield->getScale(), 1);
}

// Each clock whose end the server keeps too, as the game left it and as it finds it again.
TEST(TopBar, TheCampsOtherClocksRunOnWhileTheGameIsInTheBackground) {
    GameDriver game;
    logIn(game);
    showTopBar(game);
    PlayInfoData& info = *player().getPlayInfoData();
    BasicData& own = *player().getOwnData();
    // This clock counts up, so it is expected at 250, while those set to 1000 count down to 750.
    info.setTimeFromLastGain(0);
    info.setFirstPurchaseRemain(1000);
    own.getGveBossData()->setRemainTime(1000);
    own.getGiftPackData()->getGiftPackData()["a pack"].leftShowTime = 1000;
    player().startFreeTryEvaluation();
    // The trial's length is set by startFreeTryEvaluation, so it is read here and compared
    // relative to this start.
    const float trial = own.getInventoryData()->getFreeIdentifyData()->getRemainTime();
    ActivityBase* activity = nullptr;
    // Takes the first activity there is among types 1 to 39; which one does not matter. The
    // assertion below guards the pointer before it is used.
    for (int type = 1; !activity && type < 40; ++type) {
        activity = ActivitiesManager::getInstance()->getActivity(static_cast<ActivityType>(type));
    }
    ASSERT_TRUE(activity);
    activity->setIsActive(true);
    activity->setNeedTick(true);
    activity->setRemain(1000);

    game.leaveFor(250);
    const struct {
        const char* clock;
        float now, expected;
    } clocks[] = {
        {"the salary's", info.getTimeFromLastGain(), 250},
        {"the first purchase's", info.getFirstPurchaseRemain(), 750},
        {"the boss map's section", own.getGveBossData()->getRemainTime(), 750},
        {"the gift pack's", own.getGiftPackData()->getGiftPackData()["a pack"].leftShowTime, 750},
        {"the smithy's trial", own.getInventoryData()->getFreeIdentifyData()->getRemainTime(),
         trial - 250},
        {"the activity's", activity->getRemain(), 750},
    };
    for (const auto& each : clocks) EXPECT_NEAR(each.now, each.expected, 2) << each.clock;
}

// What the game sends as it leaves is answered as it left, and that answer is read once it is
// back: its stamp is the pause's length behind the server.
TEST(TopBar, ThePauseKeepsTheServersClockWhenTheReplyToWhatWasSentAsTheGameLeftIsRead) {
    GameDriver game;
    logIn(game);
    showTopBar(game);
    SlotsManager::getInstance()->setPlayerFreeCD(60);
    // Both clocks have to agree at the start, or a later difference could not be put down to the
    // pause.
    ASSERT_EQ(getServerTimeInSec(), getCurrentTimeInSec());

    game.leaveFor(10);
    game.wait(1);
    // The last request sent is the one whose reply carries the stamp from before the pause.
    EXPECT_EQ(game.network().names().back(), "CommitMapOps");
    EXPECT_NEAR(getServerTimeInSec(), getCurrentTimeInSec(), 1);
    // 10 seconds away and 1 second of play leave 60 - 11 = 49.
    EXPECT_NEAR(SlotsManager::getInstance()->getFreeTimeLeftAtPoolIndex(0), 49, 1);
}

TEST(TopBar, TimedBuffsRunOnWhileTheGameIsInTheBackground) {
    GameDriver game;
    logIn(game);
    player().protectRemain = 7300;
    player().expDoubleRemain = 600;
    showTopBar(game);
    // Whether the strip shows the double experience's time, give or take the second in which the
    // bar last drew.
    const auto showsTheTimeLeft = [&game] {
        const float left = player().expDoubleRemain;
        return std::ranges::any_of(std::array{left - 1, left, left + 1}, [&game](float time) {
            // The label is made by getLabel, so this check follows its format and does not spell
            // out a time.
            return game.showsText(
                BuffData{.type = BuffType::DoubleExp, .remainTime = time}.getLabel());
        });
    };
    EXPECT_TRUE(showsTheTimeLeft());

    game.leaveFor(250);
    // 600 - 250 leaves 350, and 7300 - 250 leaves 7050.
    EXPECT_NEAR(player().expDoubleRemain, 350, 1);
    EXPECT_NEAR(player().protectRemain, 7050, 1);
    EXPECT_TRUE(showsTheTimeLeft());

    // Pauses as long as what is left end the buff, and it leaves the strip.
    game.leaveFor(290);
    // The first pause left about 60 seconds. This one is longer, and the time must stop at exactly
    // 0 and not go below it.
    game.leaveFor(90);
    EXPECT_EQ(player().expDoubleRemain, 0);
    EXPECT_TRUE(std::ranges::none_of(BuffData::collect(), [](const BuffData& buff) {
        return buff.type == BuffType::DoubleExp;
    }));
}

TEST(TopBar, FlyingRewardsRollItsNumbersWhenTheFirstLands) {
    using FlyEvent = StuffFlyEffect::FlyEvent;
    GameDriver game;
    logIn(game);
    ResourcesUI* bar = showTopBar(game);
    // Set after the bar has drawn, so the bar keeps showing the old amount until the flight tells
    // it to roll.
    player().getPlayInfoData()->setZeus(4321);
    int lastArrivals = 0;

    auto* flight = StuffFlyEffect::showStuffFlyEffect(Vec2(700, 100), bar->getZeusIconWorldPos(),
                                                      StuffFlyEffect::kZeus);
    const auto count = StuffFlyEffect::Handler::unbound([&] { ++lastArrivals; });
    flight->setEventCallBack(FlyEvent::FirstArrived, {bar, &ResourcesUI::startStuffFlyAnima});
    // The first handler of an event stays and this second one is ignored. So the bar still rolls,
    // and count runs just for the last arrival, which is why it ends at 1.
    flight->setEventCallBack(FlyEvent::FirstArrived, count);
    flight->setEventCallBack(FlyEvent::LastArrived, count);

    // At this moment all the items are still in flight, so the number must not have changed yet.
    game.wait(0.9f);
    EXPECT_EQ(flight->getChildrenCount(), StuffFlyEffect::kItemCount);
    EXPECT_FALSE(game.showsText("4321"));
    game.screenshot("hud/flying_rewards");

    game.waitForText("4321");
    game.waitUntilGone<StuffFlyEffect>();
    EXPECT_EQ(lastArrivals, 1);

    // Replacing the scene destroys the bar, and instance() must then give null and not a dangling
    // pointer.
    game.showEmptyScene();
    EXPECT_FALSE(ResourcesUI::instance());
}

}  // namespace
}  // namespace vh::test
