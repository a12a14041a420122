/*
 * Follows the two lessons that call a player home from the map: a small army leads to the recruit
 * dialog, and the blacksmith's lesson leads to his dialog and marks tabs there. The lessons live
 * in shared managers that carry their state from the map scene into the camp, so the tests read
 * that state after the taps and scene changes. A talk is recognised by its text key and by the
 * guide layer that holds the touches; a tap moves it on, and a finger then points at the next
 * control.
 */
#include <gtest/gtest.h>

#include "assets/skeleton/skeleton.h"
#include "core/scene/scene_manager.h"
#include "game/camp/ground/camp_page.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/hud/page_toggle_button.h"
#include "game/camp/hud/page_toggle_buttons.h"
#include "game/camp/recruit/recruit_dialog.h"
#include "game/fight/map_fights.h"
#include "game/fight/task/task_fight_controller.h"
#include "game/guide/lessons/back_to_camp_lessons.h"
#include "game/guide/lessons/guide_unlock_task_mgr.h"
#include "game/guide/widgets/guid_layer.h"
#include "game/heroes/blacksmith/identify_dialog.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "support/map_screen.h"
#include "support/player_login.h"
#include "support/scene_stand_ins.h"
#include "support/screen_test.h"
#include "ui/widgets/my_tab_btn.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_notify_button.h"
#include "util/hstring.h"

namespace vh::test {
namespace {

using UnitsState = GuideMapUnitNotEnoughMgr::State;
using SmithState = BlacksmithLesson::State;

// Used for talks, which move on wherever the screen is touched.
constexpr engine::Vec2 kAnywhere(480, 400);

GuideMapUnitNotEnoughMgr& unitsLesson() {
    return *GuideMapUnitNotEnoughMgr::SharedManager();
}

GuideIdentifyDialogMgr& smithLesson() {
    return *GuideIdentifyDialogMgr::SharedManager();
}

/// A troop counts ten, and a small army up to 19.
constexpr int kTroop = 10;

/// A new player of that level on map 4, with the camp won and the blacksmith's house built, and
/// with one troop left of his army.
void logInOnMap4(GameDriver& game, int level) {
    // One troop of class 20 goes with the hero and none waits in the camp, which makes a
    // population of 10. The level is left to the caller because the lesson about the army depends
    // on it.
    logIn(game, {.account = "new",
                 .patch = HString::format(R"({"hero": {"level": %d},
                              "world": {"map_id": 4, "common_map_id": 4, "finished": [1, 2, 3]},
                              "soldiers": {"20": {"num_in_hero": 1, "num_in_camp": 0},
                                           "30": {"num_in_hero": 0, "num_in_camp": 0}},
                              "save": {"SmithState": 5}})",
                                          level)});
}

// The finger and the control may hang under different parents, so both are compared in world
// space. A failed ASSERT leaves only this function: the calling test goes on, and `what` tells
// which step it was.
void expectFingerOn(const Skeleton* finger, const engine::Node& control, const char* what) {
    ASSERT_TRUE(finger) << what;
    EXPECT_TRUE(finger->isVisibleInTree()) << what;
    const engine::Vec2 point = finger->getParent()->convertToWorldSpace(finger->getPosition());
    EXPECT_TRUE(control.getWorldBoundingBox().contains(point))
        << what << ": the finger is at " << point.x << ", " << point.y;
}

// Works from the map alone, since it taps the map menu's button. The last wait gives the camp time
// to settle and the lesson time to take its next step before its state is read.
void goHome(GameDriver& game) {
    game.tap(PvEMapMenu::current()->getBackTown());
    waitForScene(game, SceneType::Camp);
    game.waitFor<CampUI>();
    game.wait(3);
}

// The index counts within the buttons shown at the moment, so 1 is the recruit button in the
// barracks and the identify button at the blacksmith's.
PageToggleButton& campButton(int index) {
    return *CampUI::current()->getToggleButtons()->getButton(index);
}

SCREEN_TEST(UnitsLesson, ASmallArmyIsSentHomeToRecruit) {
    logInOnMap4(game, 5);
    showMap(game);
    game.waitForKey("guide_createunit_map");
    game.wait(0.5f);
    EXPECT_TRUE(game.find<GuidLayer>());
    game.screenshot("guide/army_call");

    // The touch ends the talk: the guide layer goes, the finger appears, and the way home becomes
    // the next step.
    game.tap(kAnywhere);
    game.wait(1);
    GuideMapUnitNotEnoughMgr& lesson = unitsLesson();
    EXPECT_EQ(lesson.getState(), UnitsState::OnBackButton);
    EXPECT_FALSE(game.find<GuidLayer>());
    expectFingerOn(lesson.getFinger(), *PvEMapMenu::current()->getBackTown(), "the way home");
    game.screenshot("guide/army_home");

    goHome(game);
    // The lesson also chooses the page on which the camp opens, as its finger has to point at a
    // button of the barracks.
    EXPECT_EQ(CampUI::current()->getCurPage(), CampPage::kBarracks);
    EXPECT_EQ(lesson.getState(), UnitsState::OnRecruit);
    expectFingerOn(lesson.getFinger(), campButton(1), "the recruit button");
    game.screenshot("guide/army_recruit_button");

    game.tap(&campButton(1));
    game.waitFor<RecruitDialog>();
    game.waitForKey("guide_createunit_camp");
    game.wait(0.5f);
    // Opening the dialog has done what the finger asked for, so the finger is gone while the talk
    // runs.
    EXPECT_FALSE(lesson.getFinger());
    game.screenshot("guide/army_recruit_talk");

    game.tap(kAnywhere);
    game.wait(1);
    EXPECT_EQ(lesson.getState(), UnitsState::Watching);
    EXPECT_FALSE(game.find<GuidLayer>()) << "the recruit dialog takes touches again";
}

TEST(UnitsLesson, CallsOnlyABeginnerWithASmallArmy) {
    GameDriver game;
    logInOnMap4(game, 9);
    showMap(game);
    ArmyData& army = *player().getArmyData();
    const ClassType* troop = army.getAvailableCampUnits().begin()->first;
    ASSERT_EQ(ArmyData::getUnitsStockPopulation({{troop, 1}}), kTroop);
    // Beside the one troop with the hero.
    int waiting = 0;
    // Sets how many troops wait in the camp by adding the difference to the last call. Going from
    // 1 back to 0 adds -1, so the cases can come in any order without piling up recruits.
    const auto recruit = [&](int troops) {
        army.addRecruitedUnit(troop, troops - waiting);
        waiting = troops;
    };

    struct Case {
        int level;
        int recruits;
        bool called;
    };
    // The first case has a population of 10 and is called. One recruit makes it 20, just past the
    // 19 of a small army, and the last case has the small army again but a level too high.
    for (const Case test : {Case{9, 0, true}, Case{9, 1, false}, Case{10, 0, false}}) {
        player().getHeroData()->setHeroLevel(test.level);
        recruit(test.recruits);
        // Entering the map is what makes the lesson judge the player, so it is repeated for each
        // case after the level and army are set; the frames let the lesson act on it.
        unitsLesson().enterMap();
        game.runFrames(3);
        EXPECT_EQ(unitsLesson().getState() == UnitsState::AwaitingTouch, test.called)
            << "level " << test.level << ", population " << player().getPopulation();
    }

    // Once the finger shows the way home, the lesson gives up only when the army has grown past
    // 20.
    player().getHeroData()->setHeroLevel(9);
    recruit(0);
    unitsLesson().enterMap();
    game.runFrames(3);
    game.tap(kAnywhere);
    // A population of 20 is enough to keep the lesson from starting, as the second case above
    // shows, but not enough to end one under way. The next recruit makes 30, and the lesson lets
    // go and takes its finger away.
    recruit(1);
    game.runFrames(3);
    EXPECT_EQ(player().getPopulation(), 2 * kTroop);
    EXPECT_EQ(unitsLesson().getState(), UnitsState::OnBackButton);
    recruit(2);
    game.runFrames(3);
    EXPECT_EQ(unitsLesson().getState(), UnitsState::Watching);
    EXPECT_FALSE(unitsLesson().getFinger());
}

TEST(UnitsLesson, WaitsUntilTheCampIsWon) {
    GameDriver game;
    // The army is as small as in the other tests and the level is low enough; what differs is that
    // map 3 is still to be won.
    logIn(game, {.account = "new", .patch = R"({"hero": {"level": 2},
                              "world": {"map_id": 3, "common_map_id": 3, "finished": [1, 2]},
                              "soldiers": {"20": {"num_in_hero": 1, "num_in_camp": 0},
                                           "30": {"num_in_hero": 0, "num_in_camp": 0}}})"});
    showMap(game);
    game.wait(2);
    EXPECT_EQ(unitsLesson().getState(), UnitsState::Watching);
    EXPECT_FALSE(game.showsKey("guide_createunit_map"));
}

SCREEN_TEST(IdentifyLesson, LeadsToTheBlacksmithTalksAndMarksTwoTabs) {
    logInOnMap4(game, 10);
    GuideIdentifyDialogMgr& lesson = smithLesson();
    // The lesson is started by hand here, before the map is shown, so that the finger is there
    // when the map comes up. The last test covers its start through an unlock fight.
    lesson.openGuide();
    showMap(game);
    game.wait(1);
    expectFingerOn(lesson.getFinger(), *PvEMapMenu::current()->getBackTown(), "the way home");
    game.screenshot("guide/smith_home");

    goHome(game);
    EXPECT_EQ(CampUI::current()->getCurPage(), CampPage::kBlacksmith);
    EXPECT_EQ(lesson.getState(), SmithState::OnCampButton);
    expectFingerOn(lesson.getFinger(), campButton(1), "the identify button");
    game.screenshot("guide/smith_button");

    game.tap(&campButton(1));
    IdentifyDialog& dialog = *game.waitFor<IdentifyDialog>();
    game.waitForKey("Guide_IDentifyDlg_0");
    game.wait(0.5f);
    EXPECT_TRUE(game.find<GuidLayer>());
    game.screenshot("guide/smith_talk");
    for (int line = 1; line <= 3; ++line) {
        game.tap(kAnywhere);
        game.waitForKey(HString::format("Guide_IDentifyDlg_%d", line));
    }
    game.tap(kAnywhere);
    game.wait(1);
    EXPECT_FALSE(game.find<GuidLayer>());
    EXPECT_EQ(lesson.getState(), SmithState::BothTips);
    const auto& tabs = dialog.getTabs()->getMyTabBtnsArray();
    EXPECT_TRUE(tabs[IdentifyDialog::kRecycleTab]->isNotifyShown());
    game.screenshot("guide/smith_tips");

    // The first visit to the recycle tab clears its mark and moves the lesson on to the second
    // tip.
    game.tap(tabs[IdentifyDialog::kRecycleTab].get());
    game.runFrames(2);
    EXPECT_EQ(lesson.getState(), SmithState::SecondTip);
    EXPECT_FALSE(tabs[IdentifyDialog::kRecycleTab]->isNotifyShown());
    // The recycle tab is already open, so another tab has to be opened in between before it can be
    // visited again.
    game.tap(tabs[IdentifyDialog::kIdentifyTab].get());
    game.tap(tabs[IdentifyDialog::kRecycleTab].get());
    game.runFrames(2);
    EXPECT_EQ(lesson.getState(), SmithState::Done) << "the tab visited a second time";

    // Done lasts only as long as the dialog: closing it puts the lesson back to Idle.
    game.tap(dialog.getCloseBtn());
    game.waitUntilGone<IdentifyDialog>();
    EXPECT_EQ(lesson.getState(), SmithState::Idle);
}

TEST(IdentifyLesson, AnUnlockFightAtLevelTenStartsIt) {
    GameDriver game;
    logIn(game, {.account = "new", .heroId = 2, .patch = R"({"hero": {"level": 10}})"});
    openMap(game);
    // Stops the test here if no unlock fight can be started, instead of waiting for a preparation
    // that would not come.
    ASSERT_TRUE(GuideUnlockTaskMgr::SharedManager()->unlockUnit(31));
    awaitPreparation<TaskFightController>(game);
    // The lesson is already set to lead home while the fight is still being prepared, so it does
    // not depend on how the fight ends.
    EXPECT_EQ(smithLesson().getState(), SmithState::OnBackButton);
    EXPECT_TRUE(smithLesson().isGuideToCamp());
}

}  // namespace
}  // namespace vh::test
