/*
 * Plays two guide lessons as a veteran who has had all the other ones: the one shown when move
 * points run out, and the one shown in a first fight. Login patches the saved guide slots, the
 * test then brings about the event that starts the lesson, and taps step through its lines, which
 * are recognised by their text keys. The two differ in when they count as given: the move points
 * lesson at its first line, the fight lesson after its last.
 */
#include "battle/units/unit.h"
#include "battle/units/unit_army.h"
#include "core/scene/scene_manager.h"
#include "engine/sprites/sprite.h"
#include "game/fight/map/map_fight_controller.h"
#include "game/fight/map_fights.h"
#include "game/guide/lessons/fight_lessons.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/guide/widgets/guid_layer.h"
#include "game/map/map_walks.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_hero_data.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/map_ui/walk/walk_panel.h"
#include "support/map_screen.h"
#include "support/player_login.h"
#include "support/scene_stand_ins.h"
#include "support/screen_test.h"
#include "ui/dialogs/message_box_base.h"

namespace vh::test {
namespace {

NewbieGuideMgr& guide() {
    return *NewbieGuideMgr::SharedManager();
}

// Works only while the map is the current scene, since it goes through MapLayer's current
// instance. The cast takes it for granted that the menu there is a PvEMapMenu.
WalkPanel& walkPanel() {
    return *static_cast<PvEMapMenu*>(MapLayer::_currentInstance->getMapMenu())->getWalkPanel();
}

/// The veteran, who has had every lesson but this one.
LoginOptions withoutTheLesson(GuideSlot lesson) {
    // Lists the slots 3 to 33 except the one wanted, each followed by a comma. If the lesson were
    // slot 3, the text would be "4,5,...,33,".
    std::string done;
    for (int slot = 3; slot < 34; ++slot) {
        if (slot != static_cast<int>(lesson)) done += std::to_string(slot) + ",";
    }
    // Drops the comma after the last slot, which JSON does not allow in an array. The text cannot
    // be empty here, because at most one of the 31 slots is left out.
    done.pop_back();
    return {.patch = R"({"save": {"guideTrigger": [)" + done + "]}}"};
}

void logInWithoutTheLesson(GameDriver& game) {
    logIn(game, withoutTheLesson(GuideSlot::BuyMovePoints));
}

SCREEN_TEST(MovePointsLesson, TwoLinesThenThePanelOffersARefill) {
    logInWithoutTheLesson(game);
    showMap(game);
    ASSERT_FALSE(guide().isFinishGuide13());
    game.wait(1);
    EXPECT_FALSE(guide().is_guide_buyMovePointing()) << "not while points are left";

    // Running out of points is what starts the lesson; the second waited above showed that the map
    // alone does not.
    MapData::instance().getHeroData()->setPower(0);
    game.waitForKey("guide_13_1");
    EXPECT_TRUE(guide().isFinishGuide13()) << "kept as given at once";
    game.wait(0.5f);
    game.screenshot("guide/move_points_none");
    game.tap(engine::Vec2(480, 500));
    game.waitForKey("guide_13_2");
    game.wait(0.5f);
    game.screenshot("guide/move_points_refill");
    game.tap(engine::Vec2(480, 500));
    game.waitForKey("guide_13_4");
    game.wait(0.5f);
    game.screenshot("guide/move_points");

    const engine::Sprite& icon = *walkPanel().getNodeIcon();
    // The icon's centre is in its own coordinates and has to be turned into world space before it
    // can be tapped.
    game.tap(icon.convertToWorldSpace(icon.getContentSize().center()));
    game.waitFor<MessageBoxBase>();
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_FALSE(game.find<GuidLayer>());
}

// The lesson counts as given from its first line, so leaving in the middle of it ends it for good,
// even when the points run out again on a later visit.
TEST(MovePointsLesson, LeavingTheMapDropsItAndItNeverComesBack) {
    GameDriver game;
    logInWithoutTheLesson(game);
    showMap(game);
    MapData::instance().getHeroData()->setPower(0);
    game.waitForKey("guide_13_1");
    SceneManager::sharedManager()->runScene(SceneType::Camp, TransitionType::Direct);
    waitForScene(game, SceneType::Camp);
    game.runFrames(2);
    EXPECT_FALSE(guide().isGuiding());

    showMap(game);
    MapData::instance().getHeroData()->setPower(0);
    // Long enough for the line to appear if it were going to, as the absence of a key can only be
    // checked after a wait.
    game.wait(2);
    EXPECT_FALSE(game.showsKey("guide_13_1"));
}

SCREEN_TEST(FirstFightLesson, ThreeLinesPointAtTheTroopsAndTheFieldAndAreKeptOnlyOnceRead) {
    visitMap(game, 10, withoutTheLesson(GuideSlot::FirstFight));
    MapHelper::switch2FightAt(entity(MapItemType::creep).getID(), {});
    awaitPreparation<MapFightController>(game);
    game.waitForKey("guide_22_1");
    game.wait(0.5f);
    game.screenshot("guide/first_fight");
    game.tap(engine::Vec2(480, 500));
    game.waitForKey("guide_22_2");
    const auto* lesson =
        dynamic_cast<const FirstFightLesson*>(guide().getLesson(GuideSlot::FirstFight));
    // The pointer is kept for the checks after the next tap as well, so a lesson of another type
    // has to stop the test here.
    ASSERT_NE(lesson, nullptr);
    // The veteran's troops wait on their cards, so only the field is pointed at.
    const auto onField =
        std::ranges::count_if(WarController::getCurrentWarController()->getOwnArmy().getAllUnits(),
                              [](const Unit* unit) { return !unit->isWall() && !unit->isHero(); });
    EXPECT_EQ(lesson->getUnitHintCount(), static_cast<std::size_t>(onField));
    game.wait(0.5f);
    game.screenshot("guide/first_fight_troops");
    EXPECT_TRUE(guide().isPending(GuideSlot::FirstFight)) << "not kept before the last line";

    game.tap(engine::Vec2(480, 500));
    game.waitForKey("guide_22_3");
    // The third line speaks of the field, so the hints on the troops have to be gone by then.
    EXPECT_EQ(lesson->getUnitHintCount(), 0u);
    game.wait(0.5f);
    game.screenshot("guide/first_fight_field");
    game.tap(engine::Vec2(480, 500));
    game.runFrames(2);
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_FALSE(guide().isPending(GuideSlot::FirstFight));
    EXPECT_FALSE(game.find<GuidLayer>());
}

}  // namespace
}  // namespace vh::test
