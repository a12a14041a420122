/*
 * Plays the camp's lessons about fighting other players, and the one after a lost fight, through
 * real taps on the screen. Each step is recognised by the key of its text, then tapped either at
 * the widget it points to or beside it. The tests check that a lesson ends as done and hands the
 * camp back. Won maps, finished lessons and the shield are set directly in the shared data, which
 * decides the lesson that comes up.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/scene/scene_manager.h"
#include "game/camp/fights/go_to_fight_dialog.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/hud/page_toggle_button.h"
#include "game/camp/hud/page_toggle_buttons.h"
#include "game/camp/recruit/recruit_dialog.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/scene/camp_scene.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_ids.h"
#include "game/player/model/data_manager.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "ui/widgets/rect_notify_button.h"

namespace vh::test {
namespace {

using enum GuideSlot;

// A point away from the buttons that the lessons point at.
constexpr engine::Vec2 kAside(700, 300);

NewbieGuideMgr& guide() {
    return *NewbieGuideMgr::SharedManager();
}

// Taps take world coordinates, so half the node's own size is converted from its local space.
engine::Vec2 centreOf(const engine::Node& node) {
    return node.convertToWorldSpace({node.getWidth() / 2, node.getHeight() / 2});
}

/// A new player who has won the first maps, and whose shield has run out.
void enterCampAfterMap4(GameDriver& game) {
    logIn(game, {.account = "new", .withLessons = true});
    // Marks every map up to kPvp as won before the camp opens, since the lesson depends on it.
    for (int map = 1; map <= map_id::kPvp; ++map) {
        MapHelper::_mapconf[map].state = MapState::Cleared;
    }
    player().protectRemain = 0;
    SceneManager::sharedManager()->runScene(SceneType::Camp);
}

SCREEN_TEST(PvpLessons, TheCampLeadsThroughTheChooserToARival) {
    enterCampAfterMap4(game);
    game.waitForKey("guide_10_2_1");
    game.wait(1);
    game.screenshot("guide/pvp_camp_talk");
    game.tap(kAside);

    game.waitForKey("guide_10_2_2");
    game.wait(1);
    game.screenshot("guide/pvp_camp_fight_button");
    CampUI& hud = *CampUI::current();
    // This step accepts nothing but the fight button: neither the back key nor a tap beside it may
    // open a dialog.
    game.backKey();
    game.tap(kAside);
    game.wait(0.5f);
    EXPECT_FALSE(hud.hasDialog());

    game.tap(centreOf(*hud.getFightButton()));
    auto* chooser = game.waitFor<GoToFightDialog>();
    game.wait(1);
    game.screenshot("guide/pvp_camp_chooser");
    game.tap(centreOf(*chooser->getNodeByName("pvp_node")));

    // The request carries the mark of the first such fight, and the camp's lesson is already done
    // when it goes out, before the fight has begun.
    EXPECT_EQ(game.waitForRequest("GetPVP").body["firstblood"], 1);
    EXPECT_FALSE(guide().isActive(CampToPvp));
    EXPECT_TRUE(guide().isDone(CampToPvp));

    // The fight itself has one word to say, and is the player's after it.
    game.waitForKey("guide_10_1");
    game.wait(1);
    game.screenshot("guide/pvp_fight");
    game.tap(kAside);
    game.wait(0.5f);
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_TRUE(guide().isDone(FirstPvp));
}

TEST(PvpLessons, ARivalIsNotSoughtUnderAShield) {
    GameDriver game;
    enterCampAfterMap4(game);
    // Set after the camp was asked for and still in time, so the shield is looked at later than
    // runScene().
    player().protectRemain = 3600;
    game.wait(3);
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_FALSE(guide().isDone(CampToPvp));
}

/// The lesson after the first fight against a player ends on the way to the map, or wherever the
/// player taps; either way the camp is the player's again.
void endDefenceLesson(GameDriver& game, bool toMap) {
    logIn(game, {.account = "new", .withLessons = true});
    // With both earlier lessons done, the one about the defence is next when the camp opens.
    guide().setDone(CampToPvp);
    guide().setDone(FirstPvp);
    SceneManager::sharedManager()->runScene(SceneType::Camp);

    // The steps are photographed on the way to the map.
    const auto step = [&game, toMap](const char* key, const char* picture) {
        game.waitForKey(key);
        game.wait(1);
        if (toMap) game.screenshot(std::string("guide/") + picture);
    };
    step("guide_camp_7", "pvp_defence_line_up");
    game.tap(kAside);
    step("guide_camp_9", "pvp_defence_keep");
    game.tap(kAside);
    step("guide_camp_10", "pvp_defence_to_map");

    CampUI& hud = *CampUI::current();
    // Both ways must end the lesson; only the leave button also changes the scene.
    game.tap(toMap ? centreOf(*hud.getLeaveButton()) : kAside);
    game.wait(1);
    EXPECT_FALSE(guide().isActive(PvpToCamp));
    EXPECT_TRUE(guide().isDone(PvpToCamp));
    // After a tap aside the player stays, so the camp's buttons must be shown and its layer must
    // take touches again.
    if (!toMap) {
        EXPECT_TRUE(hud.isShown());
        EXPECT_TRUE(CampScene::current()->getCampLayer()->isTouchEnabled());
        return;
    }
    game.waitUntil(
        [] { return SceneManager::sharedManager()->getCurrentSceneType() == SceneType::Map; },
        "the map");
}

SCREEN_TEST(PvpLessons, TheDefenceLessonLeadsToTheMap) {
    endDefenceLesson(game, true);
}

TEST(PvpLessons, TheDefenceLessonEndsWhereverThePlayerTaps) {
    GameDriver game;
    endDefenceLesson(game, false);
}

/// A lost fight sends the player to the recruits; a tap elsewhere only ends the lesson.
SCREEN_TEST(CampLessons, ALostFightPointsAtTheRecruits) {
    logIn(game, {.account = "new", .withLessons = true});
    SceneManager::sharedManager()->runScene(SceneType::Camp);
    // The camp has to be standing first, because its current scene is handed to the lesson.
    game.wait(3);
    // Opens the lesson as if a fight had just been lost, without playing one.
    guide().open_entercamp_guide(CampScene::current(), /*lostFight=*/true);

    game.waitForKey("guide_12_1");
    game.wait(1);
    game.screenshot("guide/lost_fight");
    // The second toggle button, index 1, opens the recruits; the tap must reach it through the
    // lesson and end the lesson too.
    game.tap(centreOf(*CampUI::current()->getToggleButtons()->getButton(1)));
    game.waitFor<RecruitDialog>();
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_TRUE(guide().isDone(LostFight));
    EXPECT_TRUE(CampScene::current()->getCampLayer()->isTouchEnabled());
}

}  // namespace
}  // namespace vh::test
