/*
 * Plays the camp lesson as a run of steps: await the mascot's line, check the state that the
 * lesson should have reached, then touch what the line asks for. The order is that of the lesson
 * itself, as each touch brings on the next line. Dialogs are reached through their current
 * instances, which are used only after the line that goes with them has shown.
 */
#include "support/lesson_steps.h"

#include <gtest/gtest.h>

#include "game/camp/ground/camp_ground.h"
#include "game/camp/ground/camp_page.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/hud/page_toggle_button.h"
#include "game/camp/hud/page_toggle_buttons.h"
#include "game/camp/model/calling_unit_data.h"
#include "game/camp/model/recruiting_manager.h"
#include "game/camp/recruit/recruit_dialog.h"
#include "game/camp/recruit/warrior_cost.h"
#include "game/camp/recruit/warriors_cost_grid.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/scene/camp_scene.h"
#include "game/camp/unlock/unit_unlock_dialog.h"
#include "game/camp/unlock/unit_unlock_update_dialog.h"
#include "game/camp/unlock/unlock_update_item.h"
#include "game/guide/model/guide_props.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "support/node_search.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/widgets/rect_notify_button.h"

namespace vh::test {
namespace {

// Tapped to pass a line that asks for no particular button.
constexpr engine::Vec2 kAside(700, 300);
constexpr int kRecruitButton = 1;
constexpr int kUnlockButton = 3;
// Counted from zero, so this is the third line, both in the unlock grid and in the recruit grid.
constexpr int kTaughtLine = 2;

engine::Vec2 centreOf(const engine::Node& node) {
    return node.convertToWorldSpace({node.getWidth() / 2, node.getHeight() / 2});
}

// The button's local origin in world coordinates, not its middle.
engine::Vec2 toggleButton(int index) {
    return CampUI::current()->getToggleButtons()->getButton(index)->convertToWorldSpace({});
}

/// Waits for the mascot's line, and lets the step be seen.
void awaitLine(GameDriver& game, const char* key, const std::string& screens, const char* step) {
    game.waitForKey(key);
    // The mascot's board, and a dialog that has just opened, come to rest first.
    game.wait(1);
    if (!screens.empty()) game.screenshot(screens + "_" + step);
}

// Taps a point, which skips the wait for rest that tapping a node includes; the waits before each
// call stand in for it.
void tapOk(GameDriver& game) {
    game.tap(centreOf(*game.find<MessageBoxBase>()->getButtonOk()));
}

}  // namespace

// Failed EXPECT checks let the lesson play on, so one run can report several of them.
void playUnlockUnitLesson(GameDriver& game, const std::string& screens) {
    awaitLine(game, "guide_camp_13", screens, "talk");
    EXPECT_EQ(CampScene::current()->getCampLayer()->getCurPage(), CampPage::kArmy);
    game.tap(kAside);

    awaitLine(game, "guide_camp_14", screens, "swipe");
    // Towards the later pages the ground does not follow.
    game.drag({700, 320}, {200, 320});
    game.wait(1);
    EXPECT_EQ(CampScene::current()->getCampGround()->getCurPage(), CampPage::kArmy);
    // The opposite drag, to the right, is the one that brings the barracks.
    game.drag({200, 320}, {800, 320});

    awaitLine(game, "guide_42_1", screens, "button");
    EXPECT_EQ(CampScene::current()->getCampGround()->getCurPage(), CampPage::kBarracks);
    game.tap(kAside);
    game.wait(0.5f);
    // The tap aside may only pass the line; the dialog has to wait for its button.
    EXPECT_FALSE(UnitUnlockUpdateDialog::s_instance);
    game.tap(toggleButton(kUnlockButton));

    awaitLine(game, "guide_camp_2001", screens, "line");
    const UnlockUpdateGrid& lines = *UnitUnlockUpdateDialog::s_instance->getGrid();
    game.tap(centreOf(*lines.ItemAtIndex(kTaughtLine)->getItem(1)));

    awaitLine(game, "guide_42_2", screens, "dialog");
    game.tap(centreOf(*UnitUnlockDialog::s_instance->getNormalButton()));
    awaitLine(game, "guide_42_3", screens, "confirm");
    tapOk(game);

    awaitLine(game, "guide_camp_2", screens, "recruit_button");
    // The finger stands on the button that the line names, where the bar has grown back in.
    const engine::Node* finger = NewbieGuideMgr::SharedManager()->props().finger.skeleton.get();
    // ASSERT leaves this function alone, not the calling test, and the finger is dereferenced just
    // below.
    ASSERT_NE(finger, nullptr);
    const engine::Node& recruit = *CampUI::current()->getToggleButtons()->getButton(kRecruitButton);
    // Less than one world unit may lie between the finger's origin and the button's middle.
    EXPECT_LT(finger->convertToWorldSpace({}).distanceTo(centreOf(recruit)), 1);
    game.tap(toggleButton(kRecruitButton));

    awaitLine(game, "guide_camp_3", screens, "recruit_card");
    // Kept for the steps below, which need the same dialog to stay open up to the finishing tap.
    auto* recruits = game.find<RecruitDialog>();
    game.tap(centreOf(*recruits->getWarriorsCostGrid()->ItemAtIndex(kTaughtLine)));
    // Twenty of them, told to the server at once.
    game.waitForRequest("CommitRecruitOps");
    const RecruitingManager::Queue& queue = RecruitingManager::getInstance()->getQueue(0);
    // An empty queue counts as 0, so it fails the check instead of being dereferenced.
    EXPECT_EQ(queue.empty() ? 0 : queue.back()->getCount(), 20);

    awaitLine(game, "guide_camp_11", screens, "recruited");
    game.tap(kAside);
    awaitLine(game, "guide_camp_4", screens, "finish");
    // The lifted button keeps its caption over it.
    const std::vector<engine::Node*> drawn = visibleNodes();
    // A node's place in drawing order; a higher one is drawn later and so lies on top. A button at
    // 40 with its caption at 43 would pass.
    const auto order = [&](const engine::Node* node) {
        return std::ranges::find(drawn, node) - drawn.begin();
    };
    EXPECT_GT(order(game.findKey("recruit_finish")), order(recruits->getFinishCallingBtn()));
    game.tap(centreOf(*recruits->getFinishCallingBtn()));
    game.wait(0.5f);
    // A price too high to pay unasked is confirmed.
    if (game.showsKey("guide_camp_5")) tapOk(game);

    awaitLine(game, "guide_camp_12", screens, "to_map");
    // Once finished, the recruits no longer count as being called.
    EXPECT_EQ(RecruitingManager::getInstance()->getTotalCallingPopulation(), 0);
    game.tap(centreOf(*CampUI::current()->getLeaveButton()));
    // Leaving the camp has to report guide step 3, which is the lesson's last check.
    EXPECT_EQ(game.waitForRequest("RecordGuideStep").body["step"], 3);
}

}  // namespace vh::test
