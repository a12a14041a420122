/*
 * Drives the recruit dialog of the barracks by taps, holds and drags on its cards, queue entries
 * and tabs, then checks what the recruiting manager queued, what the player paid and which
 * requests went out. A test logs in and opens the dialog through openBarracks, or creates the unit
 * info dialogs directly. Where a purchase must last, the test logs in again and compares with
 * values noted before the first tap.
 */
#include "core/my_protocal.h"
#include "core/net_params.h"
#include "core/shared_map_manager.h"
#include "game/camp/recruit/warrior_calling.h"
#include "game/camp/recruit/warriors_calling_list.h"
#include "game/camp/troop_steps.h"
#include "game/camp/unit_info/unit_info_dialog.h"
#include "game/camp/unit_info/unit_info_panel.h"
#include "game/heroes/stats/hero_info_item.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"
#include "support/screen_test.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_button.h"

namespace vh::test {
namespace {

RecruitingManager& queues() {
    return *RecruitingManager::getInstance();
}

// Sums the class over the queues; one that is not queued gives 0.
int queued(const ClassType* type) {
    return queues().getCallingUnits()[type];
}

RecruitDialog& openBarracks(GameDriver& game, const LoginOptions& options = {}) {
    logIn(game, options);
    // The page has to be on the blackboard before the camp is entered, so that the barracks button
    // is there to be tapped.
    blackboard().putValue(MyProtocal::kCampPage, CampPage::kBarracks);
    enterCamp(game);
    return openFromBarracks<RecruitDialog>(game, BarracksButton::Recruit);
}

SCREEN_TEST(RecruitScreen, TapsAndHoldsRecruitAndCancel) {
    RecruitDialog& dialog = openBarracks(game);
    EXPECT_FALSE(dialog.getIsShowLeftBtns());

    game.tap(cardOf(game, ClassType::knight_none));
    // Holding a card for a second recruits about five units, with one more or less allowed for the
    // timing of frames.
    game.longPress(middleOf(cardOf(game, ClassType::shooter_none)), 1);
    game.tap(cardOf(game, ClassType::orge_none));
    game.tap(cardOf(game, ClassType::kirin_none));
    EXPECT_EQ(queued(ClassType::knight_none), 1);
    EXPECT_NEAR(queued(ClassType::shooter_none), 5, 1);
    EXPECT_EQ(queued(ClassType::kirin_none), 0) << "it is locked";
    game.wait(2);
    game.screenshot("camp/recruit");

    // The archers were ordered second, after the knight, so they stand at index 1. The position is
    // kept because the entry itself goes away once the hold below has emptied it.
    const engine::Vec2 archers = middleOf(dialog.getCallingList()->ItemAtIndex(1));
    const int before = queued(ClassType::shooter_none);
    // A drag that starts on an entry is no tap and must cancel nothing.
    game.drag(archers, archers + engine::Vec2(120, 0));
    game.wait(1);
    EXPECT_EQ(queued(ClassType::shooter_none), before);

    // The hold stops with its class, though another entry has moved under the finger.
    game.longPress(archers, 2);
    EXPECT_EQ(queued(ClassType::shooter_none), 0);
    EXPECT_EQ(queued(ClassType::orge_none), 1);

    // The info button lies on the card, yet touching it must not recruit: the count of knights
    // stays at 1.
    game.tap(cardOf(game, ClassType::knight_none)->getInfoButton());
    auto& info = waitForOpen<UnitInfoDialog>(game);
    EXPECT_EQ(queued(ClassType::knight_none), 1);
    game.screenshot("camp/unit_info");
    game.tap(middleOf(info.getUnitInfoPanel()->getRow(UnitInfoPanel::Stat::Defence)));
    game.waitForKey("_metal");
    EXPECT_TRUE(game.showsTextContaining("75%"));
}

TEST(RecruitScreen, AHoldEndsWhenTheDialogCloses) {
    GameDriver game;
    openBarracks(game);

    // The finger is lifted only after the dialog has closed, so neither the running hold nor the
    // late release may leave a knight in the queue.
    game.press(middleOf(cardOf(game, ClassType::knight_none)));
    game.wait(0.5f);
    closeDialog<RecruitDialog>(game);
    game.release();
    EXPECT_EQ(queued(ClassType::knight_none), 0);
}

// The tip stands over the scene, and the dialog that holds the card covers the camp, not the card.
TEST(RecruitScreen, EveryFifthTouchOfACardSaysThatItCanBeHeld) {
    GameDriver game;
    openBarracks(game);

    // Four touches stay silent and the fifth brings the tip, which is gone again three seconds
    // after it was seen.
    for (int touch = 1; touch < 5; ++touch) game.tap(cardOf(game, ClassType::knight_none));
    game.wait(0.5f);
    EXPECT_FALSE(game.showsKey("hold_touch_last"));
    game.tap(cardOf(game, ClassType::knight_none));
    game.waitForKey("hold_touch_last", 1);
    game.wait(3);
    EXPECT_FALSE(game.showsKey("hold_touch_last"));
}

SCREEN_TEST(RecruitScreen, ANewPlayerFinishesForFreeEvenIfHeLeavesAtOnce) {
    RecruitDialog& dialog = openBarracks(game, {.account = "new"});
    const int zeus = player().getZeus();
    const int pikemen = player().getArmyData()->getAllRecruitedUnits()[ClassType::pikeman_none];

    game.tap(cardOf(game, ClassType::pikeman_none));
    game.wait(0.5f);
    game.screenshot("camp/recruit_free");
    // Finishing and closing follow each other without a wait, so the request must get out although
    // its dialog is gone. The second login shows whether the server took it: one pikeman more, the
    // same zeus.
    game.tap(dialog.getFinishCallingBtn());
    closeDialog<RecruitDialog>(game);

    EXPECT_GT(game.network().count(NetParams::kCommitRecruitOps), 0);
    logInAgain(game);
    EXPECT_EQ(player().getArmyData()->getAllRecruitedUnits()[ClassType::pikeman_none], pikemen + 1);
    EXPECT_EQ(player().getZeus(), zeus);
}

TEST(RecruitScreen, MissingCoinsAreAskedForOnlyOnce) {
    GameDriver game;
    openBarracks(game, {.patch = R"({"player_info": {"money": 0}})"});
    const int zeus = player().getZeus();

    game.tap(cardOf(game, ClassType::knight_none));
    confirmBox(game);
    // Coins bought with zeus can leave change, so the purse is emptied again to make the second
    // knight fall short too. That one is paid for without a box, one zeus for each knight.
    player().getPlayInfoData()->setMoney(0);
    game.tap(cardOf(game, ClassType::knight_none));

    EXPECT_FALSE(game.find<MessageBoxBase>());
    EXPECT_EQ(queued(ClassType::knight_none), 2);
    EXPECT_EQ(player().getZeus(), zeus - 2);
}

TEST(RecruitScreen, AQueueAndMoreRoomAreBoughtForGood) {
    GameDriver game;
    RecruitDialog& dialog = openBarracks(game);
    const int limit = player().getPopulationMax();
    // Both prices are read before anything is bought, since a purchase may change what the next
    // one costs.
    const int left = player().getZeus() - queues().getUnlockQueuePrice() -
                     ItemConfigs::sharedConfigs().populationMaxEx.at(1).cost;

    // Tapping the tab of a closed queue offers to buy it; only after the confirmation does tab 2
    // become the active one, and the hold below then fills that queue.
    game.tap(dialog.getTabs()->getMyTabBtnsArray()[2].get());
    confirmBox(game);
    game.waitUntil([&] { return dialog.getTabs()->getActivatedIndex() == 2; });

    // Four seconds of recruiting are enough to run out of room, which opens the offer of more
    // population that is confirmed further down.
    game.longPress(middleOf(cardOf(game, ClassType::knight_none)), 4);
    EXPECT_TRUE(queues().hasCallingUnit(2));
    EXPECT_TRUE(game.showsKey("popu_beyond_max"));

    // With the camp full, a recruit from another screen must not be reported either.
    settleRequests(game);
    // Requests of the hold have to be settled before the count is cleared, or a late one would be
    // taken for a report of the refused recruit.
    game.network().forgetRequests();
    RecruitDialog::postRcruitQuest(ClassType::knight_none);
    settleRequests(game);
    EXPECT_EQ(game.network().count(NetParams::kCommitRecruitOps), 0);

    confirmBox(game);
    game.showEmptyScene();
    logInAgain(game);
    EXPECT_EQ(queues().getOpenQueues(), 3);
    EXPECT_EQ(player().getPopulationMax(), limit + 40);
    EXPECT_EQ(player().getZeus(), left);
}

TEST(RecruitScreen, EveryClassCanBeReadAbout) {
    GameDriver game;
    logIn(game);
    enterCamp(game);

    for (const ClassType* type : ClassType::getUnitClassTypeArray()) {
        auto* info = engine::create<UnitInfoDialog>(type, "cyan");
        const HeroInfoItem& attack = *info->getUnitInfoPanel()->getRow(UnitInfoPanel::Stat::Attack);
        // These two classes heal instead of striking, so their attack value must begin with
        // "Heal", and that of no other class may.
        const bool heals = type == ClassType::mask_heal || type == ClassType::mask_saga;
        EXPECT_EQ(attack.getValueLabel()->getString().starts_with("Heal"), heals) << type->name();
    }
}

}  // namespace
}  // namespace vh::test
