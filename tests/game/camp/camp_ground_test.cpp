/*
 * Plays through the camp in a scripted game session: turning its pages by finger, revealing and
 * saving what was earned, showing the shield and the boss on the defence page, and clearing the
 * backpack's overflow. Every test logs in before the camp is entered, and prepares the account or
 * the blackboard first where the entry itself has to read it. The overflow tests share one
 * sequence: put a gem on the bag's remaining items, set up the reply to CommitBagOps, register the
 * callback, then call backPackCallback. Shared state lives in player(), LocalServer and the
 * blackboard, so a value meant for comparison is read just before the step that changes it.
 */
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "engine/sprites/sprite.h"
#include "game/camp/camp_stage.h"
#include "game/camp/defence/camp_formation.h"
#include "game/camp/ground/countdown_board.h"
#include "game/camp/league_house/camp_union.h"
#include "game/camp/salary/camp_pumpkin.h"
#include "game/camp/smithy/camp_blacksmith.h"
#include "game/fight/formation/set_layout_controller.h"
#include "game/fight/raid.h"
#include "game/heroes/backpack/package_arrange.h"
#include "game/heroes/blacksmith/identify_dialog.h"
#include "game/hud/resources_bar.h"
#include "game/items/item_base.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/facebook_manager.h"
#include "game/player/model/local_server.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "support/screen_test.h"
#include "ui/dialogs/my_message_box.h"

namespace vh::test {
namespace {

using engine::Vec2;

/// The camp once its entry pop-ups have run.
CampScene& enterSettledCamp(GameDriver& game) {
    logIn(game);
    enterCamp(game);
    CampScene& scene = *CampScene::current();
    game.waitUntil([&] { return scene.getPopState() == CampScene::PopState::Entered; });
    return scene;
}

void photographEveryPage(GameDriver& game, const std::string& prefix) {
    const char* names[] = {"edge", "barracks", "salary", "smithy", "tents", "league", "defence"};

    // The page number indexes the names directly, so the names must stand in the order of the
    // pages, with kEdge as 0 and kDefence as 6.
    for (int page = CampPage::kEdge; page <= CampPage::kDefence; ++page) {
        swipeToPage(game, page);
        // A fatal failure here returns from this helper alone, and the calling test goes on with
        // its next line.
        ASSERT_EQ(campLayer().getCurPage(), page);
        // The ground slides under a fixed window, so its offset is the negative of the page's own
        // x: a page at x 900 shows when the ground stands at -900.
        EXPECT_EQ(campGround().getPositionX(), -campGround().getPage(page)->getPosition().x);

        // The page's buttons come in one after another.
        game.wait(1.2f);
        game.screenshot(prefix + names[page]);
    }
}

SCREEN_TEST(CampGround, EveryPageIsASwipeAway) {
    logIn(game, {.patch = R"({"save": {"PumpkinState": 7, "SmithState": 5}})"});
    player().addProtectTime(5000);

    // No page was put on the blackboard, so the entry falls back to the army page.
    EXPECT_EQ(enterCamp(game).getCurPage(), CampPage::kArmy);
    photographEveryPage(game, "camp/page_");
}

TEST(CampGround, FlicksTurnThePageAndSlowDragsMustPassTheMiddle) {
    GameDriver game;
    logIn(game);
    // The request must be made before the camp is entered. The entry takes it off the blackboard,
    // so it cannot steer a later visit.
    blackboard().putValue(MyProtocal::kCampPage, 2);
    enterCamp(game);
    EXPECT_FALSE(blackboard().hasValue(MyProtocal::kCampPage));

    const auto pageAfterDrag = [&](float from, float to, float seconds) {
        game.drag(Vec2(from, 200), Vec2(to, 200), seconds);
        waitForGround(game);
        return campGround().getCurPage();
    };
    // The drags form a chain, each starting from the page the last one left. From page 2, 62
    // points to the left in 0.3 s is about 207 points a second and turns to page 3.
    EXPECT_EQ(pageAfterDrag(500, 438, 0.3f), 3);
    // The same 62 points at about 78 a second do not count as a flick, and the page snaps back.
    EXPECT_EQ(pageAfterDrag(500, 438, 0.8f), 3);
    // Speed alone is not enough: 55 points in 0.2 s is 275 a second, faster than the first drag,
    // yet too short to turn the page.
    EXPECT_EQ(pageAfterDrag(500, 445, 0.2f), 3);
    EXPECT_EQ(pageAfterDrag(200, 900, 1), 2);

    // A finger that turns back takes back its flick.
    game.press({600, 200});
    // The finger ends 150 points left of its start, more than the flick above needed, but it is
    // moving right as it lifts, so page 2 stays.
    game.moveTo({400, 200}, 0.1f);
    game.moveTo({450, 200}, 0.1f);
    game.release();
    waitForGround(game);
    EXPECT_EQ(campGround().getCurPage(), 2);

    // A page that is asked for during a snap is reached after it.
    CampScene::current()->goToPage(CampPage::kDefence);
    // The second call comes with no frame in between, while the way to the defence page has yet to
    // be covered. The last request has to win, which leaves the ground at 0, the offset of the
    // edge.
    CampScene::current()->goToPage(CampPage::kEdge);
    waitForGround(game);
    EXPECT_EQ(campGround().getPositionX(), 0);
    // A flick to the right asks for a page before the first one, and the edge holds.
    EXPECT_EQ(pageAfterDrag(300, 700, 0.2f), CampPage::kEdge);
}

TEST(CampGround, ArrivingOnAPageRevealsWhatWasEarnedAndSavesIt) {
    GameDriver game;
    logIn(game, {.patch = R"({"save": {"PumpkinState": 0, "SmithState": 0, "LeagueState": 0}})"});
    CampLayer& camp = enterCamp(game);

    const std::pair<int, AnimItem*> newcomers[] = {
        {CampPage::kLeague, camp.getCampUnion()->getUnionHouse()->getHouse()},
        {CampPage::kBlacksmith, camp.getCampBlacksmith()->getNpc()->getUnit()},
        {CampPage::kSalary, camp.getCampPumpkin()->getRenderPumpkinNPC()->getPumpkinNPC()},
    };
    for (const auto& [page, item] : newcomers) {
        swipeToPage(game, page);
        // The figure is still hidden on arrival and appears within the next 0.6 s, so both moments
        // are checked.
        EXPECT_FALSE(item->getSkeleton()->isVisible()) << page;
        game.wait(0.6f);
        EXPECT_TRUE(item->getSkeleton()->isVisible()) << page;
    }

    game.showEmptyScene();
    // The second login reads the account afresh, so the states below show what was saved and not
    // just what the scene displayed.
    logInAgain(game);
    EXPECT_EQ(LocalServer::Instance()->getPumpkinShowState(), 5);
    EXPECT_EQ(LocalServer::Instance()->getSmithShowState(), 1);
    EXPECT_EQ(LocalServer::Instance()->getLeagueShowState(), 1);
}

TEST(CampGround, ANewPlayerLearnsWhyTheCampIsEmpty) {
    GameDriver game;
    logIn(game, {.account = "new"});
    CampLayer& camp = enterCamp(game);
    photographEveryPage(game, "camp/new_");

    // The photographs end on the defence page, so its board is the one in view here and can be
    // tapped without another swipe.
    EXPECT_TRUE(game.showsText("--:--"));
    tapFigure(game, *camp.getCampFormation()->getFieldBoard());
    game.waitForKey("rookie_protect_msg");

    swipeToPage(game, CampPage::kBlacksmith);
    tapFigure(game, *camp.getCampBlacksmith()->getStuff()->getBlackSmithStuff());
    game.waitForKey("unlock_blacksmith");
    game.wait(0.5f);
    game.screenshot("camp/new_smithy_locked");
}

TEST(CampLeague, TheStatueFollowsTheBandOfTheLeaguesRank) {
    GameDriver game;
    logIn(game);
    const auto& bands = ItemConfigs::sharedConfigs().leagueSalaries;
    // The last check steps past the end of band 2, so a band with index 3 has to exist.
    ASSERT_GT(bands.size(), 3u);

    EXPECT_EQ(UnionHouse::getStatueStage(-1), 0);
    // A band includes its own maximum rank. If band 2 ended at rank 10, rank 10 would give stage
    // 4, and rank 11 would fall into the next band and give stage 3.
    EXPECT_EQ(UnionHouse::getStatueStage(bands[2].getMaxRank()), 4);
    EXPECT_EQ(UnionHouse::getStatueStage(bands[2].getMaxRank() + 1), 3);
}

TEST(CampDefence, TheShieldWaitsForTheGraveCountsDownAndGivesWayToABoss) {
    GameDriver game;
    logIn(game);
    // The raid has to come before the entry, so that the page opens with a grave still to be
    // shown. That grave is what holds back the board below.
    sufferRaid(7);
    blackboard().putValue(MyProtocal::kCampPage, 6);
    CampFormation& page = *enterCamp(game).getCampFormation();
    CountdownBoard& board = *page.getBoard();
    EXPECT_FALSE(board.isVisible());

    player().addProtectTime(8);
    game.wait(1);
    EXPECT_FALSE(board.isVisible());

    page.getEditor()->showGraveFlyEffect();
    game.wait(1);
    EXPECT_TRUE(board.isVisible());
    EXPECT_NEAR(board.getOpacity(), 128, 12);
    // The shield was given 8 seconds. One passed before the grave and one after it, so 7 more
    // bring the total to 9 and the board must be gone.
    game.wait(7);
    EXPECT_FALSE(board.isVisible());

    LocalServer::Instance()->setSummonBossType(
        ItemConfigs::sharedConfigs().summonBossIds.begin()->first);
    player().summonBossRemain = 600;
    game.runFrames(2);
    const Vec2 icon = board.getPicture()->getWorldBoundingBox().origin;
    // The origin is the picture's lower left corner. That corner still counts as a hit, while 40
    // points to its left does not.
    EXPECT_FALSE(page.tapBossIcon(icon - Vec2(40, 0)));
    EXPECT_TRUE(page.tapBossIcon(icon));
    game.waitForKey("bossdefence_tip");
}

TEST(CampScene, AFacebookGreetingHoldsThePopUpsUntilItCloses) {
    GameDriver game;
    logIn(game);
    player().getPlayInfoData()->setFacebookReward(20);
    enterCamp(game);
    CampScene& scene = *CampScene::current();

    game.waitFor<MyMessageBox>();
    EXPECT_TRUE(game.showsKey("facebook_getGem_title"));
    // Three idle seconds show that the pop-ups wait for the box to close and are not merely slow
    // to start.
    game.wait(3);
    EXPECT_EQ(scene.getPopState(), CampScene::PopState::Start);

    game.backKey();
    game.waitUntil([&] { return scene.getPopState() == CampScene::PopState::Entered; },
                   "the pop-ups to run");
    EXPECT_FALSE(FacebookManager::SharedManager()->havaFBLoginReward());
}

TEST(CampScene, PlacesOverflowThatFitsAndThenCallsBack) {
    GameDriver game;
    CampScene& scene = enterSettledCamp(game);

    BackPackData& bag = *player().getBackpackData();
    const ItemPtr gem = ItemBase::createGemLikeItemByTypeID(303);
    const int before = bag.querryCountByType(gem->typeId);
    gem->count = 2;
    bag.pushRemainItem(gem);
    game.network().reply("CommitBagOps");

    int calls = 0;
    scene.setRecycleArrangeCallBack({&scene, [&] { ++calls; }});
    scene.backPackCallback();
    // The callback must not fire from within the call: the bag's change goes to the server first.
    EXPECT_EQ(calls, 0);

    game.waitForRequest("CommitBagOps");
    game.wait(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(bag.querryCountByType(gem->typeId), before + 2);
}

TEST(CampScene, SellsTheOverflowThatFindsNoPlace) {
    GameDriver game;
    CampScene& scene = enterSettledCamp(game);

    BackPackData& bag = *player().getBackpackData();
    bag.clear();
    // With no open cells the gem cannot be placed, which forces the dialog that offers the sale.
    bag.setOpenCount(0);
    const ItemPtr gem = ItemBase::createGemLikeItemByTypeID(303);
    bag.pushRemainItem(gem);
    game.network().reply("CommitBagOps");

    int calls = 0;
    scene.setRecycleArrangeCallBack({&scene, [&] { ++calls; }});
    scene.backPackCallback();
    game.waitFor<PackageArrange>();
    EXPECT_EQ(calls, 0);

    const int coins = player().getCoin();
    game.tapKey("package_sell");
    game.waitForRequest("CommitBagOps");
    game.wait(1);
    EXPECT_EQ(calls, 1);
    EXPECT_GT(player().getCoin(), coins);
    EXPECT_EQ(bag.querryCountByType(gem->typeId), 0);
    game.waitUntilGone<PackageArrange>();
}

TEST(CampScene, TheSaleOfTheOverflowFliesTheCoinsThatThePurseTook) {
    GameDriver game;
    CampScene& scene = enterSettledCamp(game);
    BackPackData& bag = *player().getBackpackData();
    const int worth =
        static_cast<int>(BackPackData::getSaleValue(*ItemBase::createGemLikeItemByTypeID(303)));
    // The second case leaves room for 7 coins, so the gem must be worth more than that for the
    // purse to cut the gain.
    ASSERT_GT(worth, 7);

    // Room in the purse, and the coins that fly when the gem that finds no place is sold.
    const std::pair<int, std::vector<std::string>> kCases[] = {
        {worth + 100, {std::to_string(worth)}}, {7, {"7"}}, {0, {}}};
    for (const auto& [room, flying] : kCases) {
        bag.clear();
        bag.setOpenCount(0);
        bag.pushRemainItem(ItemBase::createGemLikeItemByTypeID(303));
        game.network().reply("CommitBagOps");
        scene.setRecycleArrangeCallBack({&scene, [] {}});
        scene.backPackCallback();
        game.waitFor<PackageArrange>();
        const int full = player().getMaxCoin();
        // The purse is set by its free room. With a gem worth 50, room for 150 lets 50 fly, room
        // for 7 lets 7 fly and fills the purse, and no room lets nothing fly.
        player().getPlayInfoData()->setMoney(full - room);

        game.tapKey("package_sell");
        // The amounts are read after two frames, while the coins are still in the air.
        game.runFrames(2);
        EXPECT_EQ(game.flyingAmounts(), flying) << room;
        EXPECT_EQ(player().getCoin(), std::min(full - room + worth, full));
        game.waitUntilGone<PackageArrange>();
        // The pause lets this case's coins land, so that the next case counts its own.
        game.wait(2);
    }
}

// The smithy hands over the materials of a recycle that did not fit, and waits for the sale.
SCREEN_TEST(CampScene, TheSmithysPurseShowsTheCoinsOfTheOverflowSold) {
    CampScene& scene = enterSettledCamp(game);
    IdentifyDialog* smithy = openDialog<IdentifyDialog>(0);
    game.waitUntil([&] { return smithy->getState() == MyWidgetLayer::State::Normal; });

    BackPackData& bag = *player().getBackpackData();
    bag.clear();
    bag.setOpenCount(0);
    bag.pushRemainItem(ItemBase::createGemLikeItemByTypeID(303));
    game.network().reply("CommitBagOps");
    // The callback goes to the dialog instead of the scene, so the end of the sale is what
    // refreshes the smithy.
    scene.setRecycleArrangeCallBack({smithy, &IdentifyDialog::refresh});
    scene.backPackCallback();
    const int coins = player().getCoin();
    game.tapKey("package_sell");
    game.waitUntilGone<PackageArrange>();
    ASSERT_GT(player().getCoin(), coins);

    ResourcesBarNew* purse = smithy->getResourceBar();
    // The search is limited to the smithy's own purse, because the same number may stand elsewhere
    // on the screen.
    game.waitUntil([&] { return game.showsText(std::to_string(player().getCoin()), purse); },
                   "the smithy's coins", 8);
}

}  // namespace
}  // namespace vh::test
