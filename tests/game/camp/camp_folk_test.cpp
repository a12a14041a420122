

/*
 * Drives the camp against a local server and checks its walking figures, the coins they carry, the
 * salary and the smith. A test logs in, prepares the account or leaves a value on the blackboard,
 * and then enters the camp or posts the event that picks the value up, so the value has to be
 * there first. Time passes by running frames, or by updating single objects where drawing would
 * take too long. Requests may wait in a queue until the camp is left, so what the server received
 * is checked after leaving, and what it kept after logging in again.
 */
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net_params.h"
#include "core/shared_map_manager.h"
#include "game/camp/barracks/camp_barracks.h"
#include "game/camp/camp_stage.h"
#include "game/camp/folk/camp_pickup_helper.h"
#include "game/camp/folk/unit_out_manager.h"
#include "game/camp/ground/money_figure.h"
#include "game/camp/league_house/camp_union.h"
#include "game/camp/model/recruiting_manager.h"
#include "game/camp/model/salary.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/camp/salary/camp_pumpkin.h"
#include "game/camp/smithy/camp_blacksmith.h"
#include "game/camp/tents/camp_army.h"
#include "game/camp/tents/camp_hero.h"
#include "game/heroes/model/identify_manager.h"
#include "game/items/equipment/item_equip.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"
#include "game/social/model/donate_helper.h"
#include "support/local_server.h"
#include "support/screen_test.h"
#include "ui/effects/stuff_fly_effect.h"
#include "util/hstring.h"

namespace vh::test {
namespace {

using BeginPos = RenderUnitOut::BeginPos;

// Each test gets a fresh fixture and with it its own GameDriver, while the walkers are reached
// through a shared instance.
class CampFolk : public testing::Test {
protected:
    static UnitOutManager& walkers() { return *UnitOutManager::Instance(); }

    CampLayer& enterOn(int page) {
        // Has to be set before the camp is entered, which opens on the page found here.
        blackboard().putValue(MyProtocal::kCampPage, page);
        return enterCamp(game);
    }

    /// Crossing the camp takes minutes, which need not be drawn.
    void finishAllWalks() {
        // Only the walkers are moved on; the rest of the camp stands still. The limit on the steps
        // turns a walker that never arrives into a failed check instead of an endless loop.
        for (int step = 0; step < 20000 && walkers().getUnitOutCount() > 0; ++step) {
            walkers().update(GameDriver::kFrameSeconds);
        }
        EXPECT_EQ(walkers().getUnitOutCount(), 0);
    }

    /// Leaving sends what waits in the commit queue.
    Json::Value leaveAndAwait(const std::string& request) {
        game.showEmptyScene();
        game.waitForRequest(request);
        // Lets the remaining requests be answered as well, so that a later login sees what the
        // server made of them.
        settleRequests(game);
        return game.network().last(request).body;
    }

    GameDriver game;
};

TEST_F(CampFolk, ThreeOfATrainedBatchWalkToTheTents) {
    logIn(game, {.account = "new"});
    CampArmy& army = *enterOn(CampPage::kBarracks).getCampArmy();
    // The starting count for the sum at the end: five soldiers plus three walkers make eight,
    // although seven were trained.
    ASSERT_EQ(army.getCampUnitCount(), 5);

    // The event carries no data itself; the batch is read from the blackboard, so it must be put
    // there before the event is posted.
    blackboard().putValue(MyProtocal::kRecruit_UnitType,
                          FinishedUnitPack{{ClassType::pikeman_none, 7, 0}});
    EventUtil::postEvent(MyProtocal::Msg_Recruit_Finished);
    game.waitUntil([] { return walkers().getUnitOutCount() == 1; });

    const CampUnit& first = *walkers().getLatestUnitOut(BeginPos::MiddleGate)->getUnit();
    // The soldier exists before he can be seen, and comes into view within the next 0.6 seconds.
    EXPECT_FALSE(first.getSkeleton()->isVisible());
    game.wait(0.6f);
    EXPECT_TRUE(first.getSkeleton()->isVisible());
    game.screenshot("camp/walking_out");

    game.wait(16);
    // By now the two others have followed, and the first is still on his way.
    EXPECT_EQ(walkers().getUnitOutCount(), 3);
    finishAllWalks();
    EXPECT_EQ(army.getCampUnitCount(), 8);
    // The unit outlives its walk, since the camp keeps it as one of its soldiers; that is why the
    // reference taken at the gate still holds.
    EXPECT_GT(first.getPosition().x, army.getCampPage()->getPosition().x);
}

TEST_F(CampFolk, TheBoardsShowTheTrainingAndTheGuardTheUpgrade) {
    logIn(game);
    CampBarracks& barracks = *enterOn(CampPage::kBarracks).getCampBarracks();

    Json::Value op;
    ASSERT_TRUE(RecruitingManager::getInstance()->recruitUnit(0, ClassType::pikeman_none, op));
    UnitLevelManager::getInstance()->normalUpgrade(ClassType::shooter_none->id());
    // The upgrade began after the camp was built, so the guard is set up anew to show the class
    // being upgraded.
    barracks.resetFrontGuardMan();
    game.wait(1.5f);

    EXPECT_EQ(barracks.getFrontGuardMan()->getUnit()->getClassType(), ClassType::shooter_none);
    EXPECT_TRUE(barracks.getFrontGuardMan()->hasUpgradeMarker());
    game.screenshot("camp/training");

    UnitLevelManager::getInstance()->speedupUpgrade(ClassType::shooter_none->id());
    // No reset this time: the marker has to go by itself once the upgrade is over.
    game.runFrames(2);
    EXPECT_FALSE(barracks.getFrontGuardMan()->hasUpgradeMarker());

    // The board is found by its distance from the wall and then converted from ground to screen
    // coordinates, so the tap lands on it wherever the camp is scrolled.
    const engine::Vec2 board = barracks.getBarracksWall()->getWallPos() + engine::Vec2(300, -165);
    game.tap(campGround().convertToWorldSpace(board));
    game.waitForKey("recruit_queue_desc");
}

TEST_F(CampFolk, LeagueSoldiersComeAndGoThroughTheGate) {
    logIn(game);
    UnionHouse& house = *enterCamp(game).getCampUnion()->getUnionHouse();
    // The account may already have guests, so both counts are compared with what was there before.
    const int guests = house.getLeagueUnitCount();
    const size_t figures = campGround().getUnits().size();

    // Two soldiers are fetched and one is given away, so figures walk in both directions at once.
    blackboard().putValue(MyProtocal::kFetch_UnitType, DonateUnitPack{{ClassType::orge_none, 2}});
    blackboard().putValue(MyProtocal::kDonate_UnitType, DonateUnitPack{{ClassType::mask_none, 1}});
    EventUtil::postEvent(MyProtocal::Msg_Fetch_Finished);
    EventUtil::postEvent(MyProtocal::Msg_Donate_Finished);

    game.wait(7);
    EXPECT_EQ(walkers().getUnitOutCount(), 2);
    game.wait(5);
    finishAllWalks();
    EXPECT_EQ(house.getLeagueUnitCount(), guests + 2);
    // The two who came stay as figures. The one given away leaves none behind, or the difference
    // would be three.
    EXPECT_EQ(campGround().getUnits().size(), figures + 2);
}

TEST_F(CampFolk, ADefeatedHeroRunsInFromTheGateAndGathersHisRecruits) {
    logIn(game);
    ArmyData& soldiers = *player().getArmyData();
    soldiers.addRecruitedUnit(ClassType::orge_none, 1);
    // Read after the recruit was added and before the camp is entered: he joins the army only when
    // the hero comes home, which makes the count one higher below.
    const int ogres = soldiers.armyUnits[ClassType::orge_none];

    blackboard().putValue(NetParams::kFailMap, 1);
    CampLayer& camp = enterCamp(game);
    EXPECT_EQ(camp.getCurPage(), CampPage::kBarracks);
    // The camp takes the value off the blackboard, so the next visit does not count as another
    // defeat.
    EXPECT_FALSE(blackboard().hasValue(NetParams::kFailMap));
    EXPECT_EQ(soldiers.armyUnits[ClassType::orge_none], ogres + 1);
    EXPECT_EQ(player().getInCampStatus(), HeroData::InCampStatus::Back);

    CampHero& hero = *camp.getCampArmy()->getHero();
    game.wait(1);
    EXPECT_EQ(hero.getUnit()->getCurState(), CampUnit::kRun);

    // Updates the hero alone, which brings him to his place without drawing the whole run.
    for (int step = 0; step < 1200; ++step) hero.update(GameDriver::kFrameSeconds);
    EXPECT_EQ(hero.getUnit()->getPosition(),
              camp.getCampArmy()->getCampPage()->getPosition() + walkers().getPosition("hero"));

    // Leaving the camp sets the status back.
    game.showEmptyScene();
    EXPECT_EQ(player().getInCampStatus(), HeroData::InCampStatus::Away);
}

TEST_F(CampFolk, ATeleportingHeroAppearsInTheFlash) {
    logIn(game);
    blackboard().putValue(MyProtocal::kGoHomeInfo, 2);
    CampArmy& army = *enterCamp(game).getCampArmy();

    // The hero unit is null until the flash, which falls between 1.2 and 1.6 seconds after
    // entering. Code that asks for it in the meantime has to expect that.
    game.wait(1.2f);
    EXPECT_EQ(army.getHeroUnit(), nullptr);
    game.wait(0.4f);
    EXPECT_NE(army.getHeroUnit(), nullptr);
}

TEST_F(CampFolk, CoinsArePickedUpAsFarAsThePurseHoldsThem) {
    logIn(game);
    PlayInfoData& account = *player().getPlayInfoData();
    // Leaves room for 70 coins. The first find of 50 fits whole; of the second only 20 do.
    account.setMoney(account.getMoneyMax() - 70);
    const int budget = account.getMaxPickUp();
    CampUnit& hero = *enterCamp(game).getCampArmy()->getHeroUnit();

    for (int times = 0; times < 2; ++times) {
        hero.setPickMoney(50);
        if (times == 0) game.screenshot("camp/coin_carried");
        tapFigure(game, hero);
        // Zero after both taps: the soldier gives up the whole find, even the 30 coins that the
        // purse could not take.
        EXPECT_EQ(hero.getPickMoney(), 0);
    }
    game.waitForKey("pick_up_message");
    game.screenshot("camp/coin_picked");
    EXPECT_EQ(game.network().count("PickUpMoney"), 0);
    EXPECT_EQ(account.getMaxPickUp(), budget - 70) << "the 30 that did not fit are not spent";

    // The last request belongs to the second find, hence 20 and not 70.
    EXPECT_EQ(leaveAndAwait("PickUpMoney")["add_money"], 20);
    logInAgain(game);
    EXPECT_EQ(player().getCoin(), player().getMaxCoin());
    EXPECT_EQ(account.getMaxPickUp(), budget - 70);
}

// Stands outside the fixture, and so leaves the camp by hand below. leaveAndAwait() would not do
// anyway, as it waits for a request that must not come here.
SCREEN_TEST(CoinPickUp, AFullPurseLeavesTheFindWithTheSoldier) {
    logIn(game);
    PlayInfoData& account = *player().getPlayInfoData();
    account.setMoney(account.getMoneyMax());
    const int budget = account.getMaxPickUp();
    CampUnit& hero = *enterCamp(game).getCampArmy()->getHeroUnit();

    hero.setPickMoney(50);
    tapFigure(game, hero);
    game.wait(0.5f);
    game.screenshot("camp/coin_full_purse");
    EXPECT_EQ(hero.getPickMoney(), 50);
    EXPECT_FALSE(game.showsKey("pick_up_message"));
    EXPECT_EQ(account.getMaxPickUp(), budget);
    EXPECT_EQ(player().getCoin(), account.getMoneyMax());

    // Only after leaving does a count of zero mean something, since before that a request could
    // still be waiting in the queue.
    game.showEmptyScene();
    settleRequests(game);
    EXPECT_EQ(game.network().count("PickUpMoney"), 0);
}

TEST_F(CampFolk, NoMoreCoinsAreDealtThanTheBudget) {
    logIn(game);
    player().getPlayInfoData()->setMaxPickUp(145);
    // The reset comes after the new budget is set, so the helper deals from 145 and not from what
    // it held before.
    CampPickupHelper::getInstance()->reset();

    int dealt = 0;
    for (int soldier = 0; soldier < 1000; ++soldier) {
        const int coins = CampPickupHelper::getInstance()->getHoldMoney();
        EXPECT_LE(coins, 60);
        dealt += coins;
    }
    // The sum has to match exactly, so the last find is cut to what remains. With at most 60 each,
    // at least three soldiers carry coins.
    EXPECT_EQ(dealt, 145);
}

TEST_F(CampFolk, TheSalaryIsPaidOnceEvenWithASoldierInTheWay) {
    // The last pay lies far back, so a new one is due, and a loss of 30 is still open. The amount
    // due is already net of it: if 200 are due, the pumpkin names 230, the request reports 30 as
    // lost, and the purse goes from 100 to 300.
    logIn(game,
          {.patch =
               R"({"salary_taken_at": 1000, "player_info": {"money": 100, "salary_delta": -30}})"});
    const int due = Salary::due().getCoin();
    ASSERT_GT(due, 0);

    CampLayer& camp = enterOn(CampPage::kSalary);
    const CampUnit& pumpkin = *camp.getCampPumpkin()->getRenderPumpkinNPC()->getPumpkinNPC();
    EXPECT_TRUE(game.showsKey("wallet_is_full"));
    game.screenshot("camp/salary_due");

    CampUnit& hero = *camp.getCampArmy()->getHeroUnit();
    // Puts the hero almost on top of the pumpkin, so the taps could reach him as well. They must
    // go to the pumpkin.
    hero.setPostion(pumpkin.getPosition() - engine::Vec2(0, 5));
    tapFigure(game, pumpkin);
    // The second tap comes before the first has paid out, since the coins are still at 100. It
    // must not lead to a second payment.
    tapFigure(game, pumpkin);
    EXPECT_EQ(player().getCoin(), 100);
    EXPECT_FALSE(hero.isInClickState());

    game.wait(0.8f);
    EXPECT_TRUE(game.showsTextContaining(std::to_string(due + 30)));
    EXPECT_FALSE(game.showsKey("wallet_is_full"));
    game.screenshot("camp/salary_paid");

    EXPECT_EQ(leaveAndAwait("GetSalary")["lose_money"], 30);
    EXPECT_EQ(game.network().count("GetSalary"), 1);
    logInAgain(game);
    EXPECT_EQ(player().getCoin(), 100 + due);
    EXPECT_EQ(player().getPlayInfoData()->getSalaryDelta(), 0);
    EXPECT_FALSE(player().canGainSalary());
}

TEST_F(CampFolk, TheSalaryReportsOnlyTheCoinsThatFitThePurse) {
    logIn(game, {.patch = R"({"salary_taken_at": 1000})"});
    // More than 200 must be due, so that the room in the purse is what limits the pay.
    ASSERT_GT(Salary::due().getCoin(), 200);
    const int cap = player().getMaxCoin();
    player().getPlayInfoData()->setMoney(cap - 200);

    Salary::due().collect();
    const Json::Value sent = leaveAndAwait("GetSalary");
    EXPECT_EQ(sent["add_money"], 200);
    EXPECT_EQ(sent["player_money"], cap);
}

TEST_F(CampFolk, ThePumpkinNamesOnlyThePayThatThePurseTakes) {
    logIn(game, {.patch = R"({"salary_taken_at": 1000})"});
    PlayInfoData& account = *player().getPlayInfoData();
    // Kept so that each round below can start from the same waiting time and the same pay.
    const float waited = account.getTimeFromLastGain();
    const int due = Salary::due().getCoin();
    ASSERT_GT(due, 7);
    CampLayer& camp = enterOn(CampPage::kSalary);
    const CampUnit& pumpkin = *camp.getCampPumpkin()->getRenderPumpkinNPC()->getPumpkinNPC();
    // The message up to its number, which finds a salary message whatever amount it names, even
    // one of zero.
    const std::string pay = tr("salary_daily").substr(0, tr("salary_daily").find('%'));

    // Room in the purse: for the whole pay, for a few coins, for none.
    for (const int room : {due + 100, 7, 0}) {
        // The three rounds take the whole pay, then 7, then nothing.
        const int taken = std::min(due, room);
        // The wait starts again on both sides, once the last pay has reached the server.
        settleRequests(game);
        account.setTimeFromLastGain(waited);
        game.server().patchAccount(player().getPlayerId(),
                                   JsonUtil::object({{"salary_taken_at", 1000}}));
        account.setMoney(player().getMaxCoin() - room);
        game.wait(1);

        tapFigure(game, pumpkin);
        EXPECT_EQ(game.findAll<StuffFlyEffect>().size(), taken > 0 ? 1u : 0u) << room;
        game.wait(0.8f);
        EXPECT_EQ(game.showsTextContaining(HString::format(tr("salary_daily"), taken)), taken > 0)
            << room;
        EXPECT_EQ(game.showsTextContaining(pay), taken > 0) << room;
        EXPECT_EQ(game.flyingAmounts(),
                  taken > 0 ? std::vector{std::to_string(taken)} : std::vector<std::string>())
            << room;
        EXPECT_EQ(player().getCoin(), player().getMaxCoin() - room + taken) << room;
        // Lets the message and the flying coins go, or the next round would find those of this
        // one.
        game.wait(3);
    }
}

TEST_F(CampFolk, TheMoneyFigureSpellsFiveDigitsAtMost) {
    logIn(game);
    enterCamp(game);

    // Zero shows no digit at all, a loss appears without its sign, and anything above five digits
    // stops at 99999.
    for (const auto& [amount, digits] :
         {std::pair{1205, "1205"}, {0, ""}, {-30, "30"}, {250000, "99999"}}) {
        Skeleton& figure = *playMoneyFigure(&campGround(), {}, amount)->getSkeleton();

        std::string shown;
        for (int place = 1; place <= 5; ++place) {
            const Bone& bone = *figure.findBone("bone" + std::to_string(place));
            // Each visible bone holds one digit, and the last character of its attachment's name
            // is that digit. Hidden bones are skipped, so short amounts give short strings.
            if (bone.getVisible()) shown += bone.getAttachName().back();
        }
        EXPECT_EQ(shown, digits);
    }
}

TEST_F(CampFolk, TheSmithGoesToHisWorkAndReturnsToItAfterATap) {
    logIn(game);
    CampBlacksmith& smithy = *enterOn(CampPage::kBlacksmith).getCampBlacksmith();
    const CampUnit& smith = *smithy.getNpc()->getUnit();
    const auto isWorking = [&] { return smith.getCurState() == CampUnit::kIdentify; };
    game.wait(6);

    IdentifyManager& work = *IdentifyManager::getInstance();
    // The cast is not checked, so the first unidentified item must be a piece of equipment, and
    // the account must have one.
    const auto piece = std::static_pointer_cast<ItemEquip>(work.getUnidentifiedEquip().at(0));
    work.identifyItem(piece);
    game.waitUntil(isWorking, "the smith to work");
    EXPECT_LT(smith.getPosition().distanceTo(smithy.getNpcPos()), 1);

    tapFigure(game, smith);
    tapFigure(game, smith);
    // Three seconds after the taps he is still away from his work; within three more he must have
    // taken it up again.
    game.wait(3);
    EXPECT_FALSE(isWorking());
    game.waitUntil(isWorking, "the smith to work again", 3);

    work.cancelIdentify(piece);
    game.runFrames(2);
    // Cancelling stops him within two frames, without a tap.
    EXPECT_FALSE(isWorking());
}

}  // namespace
}  // namespace vh::test
