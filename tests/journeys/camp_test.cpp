/*
 * Plays the veteran account through the camp in one running game, where the steps share the
 * player's data and hand it on in a fixed order. Most steps open their own dialog and close it
 * again, but recruitAndCancel leaves the recruit dialog open with two knights queued, and
 * finishTheQueue starts from there. Each step checks the change that it makes itself. The end of
 * the journey puts one more knight into training, takes a snapshot, logs in afresh and compares
 * what comes back, with the timers reduced by the time spent away.
 */
#include <gtest/gtest.h>

#include "core/net_params.h"
#include "game/battle_view/war_helper.h"
#include "game/camp/folk/unit_out_manager.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/camp/recruit/warrior_calling.h"
#include "game/camp/recruit/warriors_calling_list.h"
#include "game/camp/tents/camp_army.h"
#include "game/camp/transfer/transfer_info_dialog.h"
#include "game/camp/troop_steps.h"
#include "game/heroes/blacksmith/identifying_speedup_msg_box.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"
#include "support/scene_stand_ins.h"
#include "ui/widgets/rect_cost_button.h"

namespace vh::test {
namespace {

using engine::Vec2;

// The veteran's columns in the overview and the transfer grid.
constexpr int kPikemen = 0;
constexpr int kArchers = 1;

RecruitingManager& queues() {
    return *RecruitingManager::getInstance();
}

UnitLevelManager& levels() {
    return *UnitLevelManager::getInstance();
}

// A class that the army does not hold reads as 0, through the map's operator[].
int soldiers(const ClassType* type) {
    return player().getArmyData()->getAllRecruitedUnits()[type];
}

/// All that a restart must keep, but for the timers.
auto holdings() {
    UnitCounts army = player().getArmyData()->getAllRecruitedUnits();
    // A class listed with no soldiers must equal one that is not listed, since a login may bring
    // back either form.
    std::erase_if(army, [](const auto& entry) { return entry.second == 0; });

    std::map<int, int> unitLevels;
    for (const int id : levels().getUnlockedUnits()) unitLevels[id] = levels().getUnitLevel(id);

    // Class, column and row: a login brings back neither a row's pool nor its level.
    std::vector<std::array<int, 3>> defence;
    for (const auto& row : player().getHeroData()->getFormationRows()) {
        defence.push_back({row[0], row[2], row[3]});
    }

    // The tuple holds copies, so a snapshot keeps its values while the game goes on, and two of
    // them compare with one EXPECT_EQ.
    return std::tuple(player().getCoin(), player().getZeus(), army, unitLevels,
                      player().getArmyData()->getUnitLines(), queues().getCallingUnits(), defence);
}

void recruitAndCancel(GameDriver& game) {
    auto& dialog = openFromBarracks<RecruitDialog>(game, BarracksButton::Recruit);
    const int coins = player().getCoin();
    // The counts and waits below must see only what these taps send.
    game.network().forgetRequests();

    for (int times = 0; times < 3; ++times) game.tap(cardOf(game, ClassType::knight_none));
    // The price is the mean of the three taps: 1000 coins falling to 700 would give 100. It is
    // taken before the cancel, which pays one of them back.
    const int price = (coins - player().getCoin()) / 3;
    game.wait(5);
    // Five seconds on, the taps are still held back. They then go out merged, as one operation
    // with num 3 rather than three with num 1.
    EXPECT_EQ(game.network().count(NetParams::kCommitRecruitOps), 0);

    const Json::Value ops = game.waitForRequest(NetParams::kCommitRecruitOps).body["operations"];
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0]["num"], 3);

    // One touch on the queued entry takes out a single knight and refunds its full price, so two
    // stay queued and two stay paid.
    game.tap(dialog.getCallingList()->ItemAtIndex(0));
    EXPECT_EQ(queues().getCallingUnits()[ClassType::knight_none], 2);
    EXPECT_EQ(player().getCoin(), coins - 2 * price);
}

/// The population that the tents show: those in training are not there yet.
int shownPopulation() {
    return std::stoi(campLayer().getCampArmy()->getPopulationText());
}

// Needs the open dialog and the two knights that recruitAndCancel leaves. The figures are read
// before the tap, as paying to finish changes all of them.
void finishTheQueue(GameDriver& game) {
    const int population = shownPopulation();
    const int zeus = player().getZeus();
    const int knights = soldiers(ClassType::knight_none);
    const int marching = player().getArmyData()->getAvailableCampUnitsCount();

    game.tap(game.find<RecruitDialog>()->getFinishCallingBtn());
    game.waitUntil([] { return !queues().hasCallingUnit(0); }, "the queue to finish");
    closeDialog<RecruitDialog>(game);
    game.waitUntil([] { return UnitOutManager::Instance()->getUnitOutCount() > 0; }, "a walker");

    EXPECT_LT(player().getZeus(), zeus);
    EXPECT_EQ(soldiers(ClassType::knight_none), knights + 2);
    EXPECT_GT(player().getArmyData()->getAvailableCampUnitsCount(), marching);
    EXPECT_GT(shownPopulation(), population);
}

void gatherCoins(GameDriver& game) {
    // Who carries a coin is up to chance.
    swipeToPage(game, CampPage::kArmy);
    CampUnit& carrier = *campLayer().getCampArmy()->getHeroUnit();
    // A fixed sum makes sure that the touched figure has something to give.
    carrier.setPickMoney(50);

    const int coins = player().getCoin();
    tapFigure(game, carrier);
    EXPECT_GT(player().getCoin(), coins);

    takeSalary(game);
}

// Leaves the overview beneath open, so that the steps can follow one another without reopening it.
void takeNextStep(GameDriver& game, int column, int line) {
    game.tap(openLine(game, column, line).getNormalButton());
    confirmBox(game);
    closeDialog<UnitUnlockDialog>(game);
}

void unlockAndUpgrade(GameDriver& game) {
    openFromBarracks<UnitUnlockUpdateDialog>(game, BarracksButton::Upgrade);
    takeNextStep(game, kPikemen, 2);
    takeNextStep(game, kPikemen, 3);
    EXPECT_EQ(soldiers(ClassType::pikeman_sting), 8);

    takeNextStep(game, kPikemen, 1);
    game.tap(openLine(game, kPikemen, 1).getSpeedupButton());
    game.wait(1);
    EXPECT_EQ(levels().getUnitLevel(ClassType::pikeman_none->id()), 5);
    closeDialog<UnitUnlockDialog>(game);

    // This upgrade is not sped up, unlike the pikemen's, so it is still running when the journey's
    // end compares its remaining time.
    takeNextStep(game, kArchers, 1);
    closeDialog<UnitUnlockUpdateDialog>(game);
}

void transferThePikemen(GameDriver& game) {
    auto& dialog = openFromBarracks<UnitTransferDialog>(game, BarracksButton::Transfer);
    game.tap(dialog.getCostGrid()->ItemAtIndex(kPikemen));
    game.tap(waitForOpen<TransferInfoDialog>(game).getTransferButton());
    confirmBox(game);
    game.tapKey("transfer_complete");
    closeDialog<UnitTransferDialog>(game);

    // The same eight soldiers that unlockAndUpgrade counted as pikeman_sting.
    EXPECT_EQ(soldiers(ClassType::pikeman_shield), 8);
}

void declineToPayInZeus(GameDriver& game) {
    openFromBarracks<RecruitDialog>(game, BarracksButton::Recruit);
    const int coins = player().getCoin();
    // Three coins cannot pay for a knight, which brings up the offer to pay in zeus. The snapshot
    // comes after this line, so it holds the 3, and the real sum must go back before the journey
    // compares the purse with the server's.
    player().getPlayInfoData()->setMoney(3);

    const auto before = holdings();
    game.tap(cardOf(game, ClassType::knight_none));
    game.waitForKey("pay_for_zenus");
    declineBox(game);
    EXPECT_EQ(holdings(), before);

    player().getPlayInfoData()->setMoney(coins);
    closeDialog<RecruitDialog>(game);
}

Vec2 centreOfCell(int column, int row) {
    return {WarHelper::leftGridToScreenCenterX(column, 1, true),
            WarHelper::bottomGridToScreenCenterY(row, 1)};
}

void editTheDefence(GameDriver& game) {
    // A copy, taken before the drag, so that the check at the end compares against the old
    // arrangement.
    const auto before = player().getHeroData()->getFormationRows();
    swipeToPage(game, CampPage::kDefence);
    game.wait(1);

    // A fighter is carried one cell above the finger.
    game.drag(centreOfCell(3, 4), centreOfCell(4, 4));
    game.wait(0.5f);
    game.drag(Vec2(700, 300), Vec2(900, 300), 0.2f);
    game.waitForRequest("CommitFormation", 15);
    EXPECT_NE(player().getHeroData()->getFormationRows(), before);
}

TEST(Journey, Camp) {
    GameDriver game;
    game.startServer("veteran");
    game.launch();
    arriveInCamp(game);

    for (const int page : {CampPage::kLeague, CampPage::kEdge}) {
        swipeToPage(game, page);
        EXPECT_EQ(campGround().getCurPage(), page);
    }

    recruitAndCancel(game);
    finishTheQueue(game);
    gatherCoins(game);
    unlockAndUpgrade(game);
    transferThePikemen(game);
    declineToPayInZeus(game);
    editTheDefence(game);

    openFromBarracks<RecruitDialog>(game, BarracksButton::Recruit);
    game.tap(cardOf(game, ClassType::knight_none));
    closeDialog<RecruitDialog>(game);
    // The server must have heard of the new knight before the scene changes, or the login could
    // not bring it back.
    settleRequests(game);

    const auto left = holdings();
    const int leftAt = player().getServerTime();
    const int training = queues().getRemainTime(0);
    // If 100 s remain and the login takes 8 s, the check below centres on 97 and accepts 89 to
    // 105: a start 0 to 10 s late, with 3 s of slack at either end.
    const float upgrade = levels().getCurrentUpgradeRemain();

    SceneManager::sharedManager()->runScene(SceneType::Login);
    waitForScene(game, SceneType::Login);
    arriveInCamp(game);

    // Training goes on during the login: 60 s left and 8 s away should give 52, give or take 3.
    const int away = player().getServerTime() - leftAt;
    EXPECT_EQ(holdings(), left);
    EXPECT_NEAR(queues().getRemainTime(0), training - away, 3);

    // The server starts an upgrade when it hears of it, which in the camp is up to 10 s later.
    EXPECT_NEAR(levels().getCurrentUpgradeRemain(), upgrade - away + 5, 5 + 3);
}

}  // namespace
}  // namespace vh::test
