#include <gtest/gtest.h>

#include "core/scene/scene_manager.h"
#include "game/camp/fights/go_to_fight_dialog.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/hud/page_toggle_button.h"
#include "game/camp/hud/page_toggle_buttons.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/guide/widgets/guid_layer.h"
#include "game/map/board/map_ground.h"
#include "game/map/fog/war_fog.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_ids.h"
#include "game/map/scene/map_layer.h"
#include "game/player/model/local_server.h"
#include "support/campaign_steps.h"
#include "support/map_screen.h"
#include "support/player_login.h"
#include "support/scene_stand_ins.h"
#include "support/screen_test.h"
#include "ui/widgets/rect_notify_button.h"

namespace vh::test {
namespace {

using enum GuideSlot;

constexpr engine::Vec2 kAside(700, 300);
constexpr int kArenaRival = 501;
constexpr int kFirstBoss = 503;

NewbieGuideMgr& guide() {
    return *NewbieGuideMgr::SharedManager();
}

engine::Vec2 centreOf(const engine::Node& node) {
    return node.convertToWorldSpace({node.getWidth() / 2, node.getHeight() / 2});
}

/// A new player who has just won the map that opens a feature of the camp.
void enterCampAfter(GameDriver& game, int mapId) {
    logIn(game, {.account = "new", .withLessons = true});
    MapHelper::_mapconf[mapId].state = MapState::Cleared;
    SceneManager::sharedManager()->runScene(SceneType::Camp);
}

SCREEN_TEST(FeatureLessons, TheShopIsShownOnItsPage) {
    enterCampAfter(game, map_id::kPumpkin);
    game.waitForKey("guide_enter_pumpkin_1");
    game.wait(1);
    game.screenshot("guide/feature_shop_talk");
    game.tap(kAside);

    const PageToggleButton& shop = *CampUI::current()->getToggleButtons()->getButton(1);
    game.wait(1);
    game.screenshot("guide/feature_shop_button");
    game.tap(kAside);
    game.wait(0.5f);
    EXPECT_FALSE(CampUI::current()->hasDialog());
    game.tap(centreOf(shop));

    game.waitForKey("guide_enter_pumpkin_2");
    game.wait(1);
    game.screenshot("guide/feature_shop_page");
    game.tap(kAside);
    game.wait(0.5f);
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_TRUE(guide().isDone(EnterPumpkin));
    EXPECT_EQ(LocalServer::Instance()->getGuideTrigger().back(), 24);
}

/// The chooser closed under the lesson ends it, and the camp is the player's.
TEST(FeatureLessons, AClosedChooserEndsTheArenaLesson) {
    GameDriver game;
    enterCampAfter(game, map_id::kArena);
    game.waitForKey("guide_enter_arena_1");
    game.tap(kAside);
    game.wait(1);
    CampUI& hud = *CampUI::current();
    game.tap(centreOf(*hud.getFightButton()));
    auto* chooser = game.waitFor<GoToFightDialog>();
    game.wait(1);
    chooser->toFadeOut();
    game.wait(1);
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_TRUE(guide().isDone(EnterArena));
}

SCREEN_TEST(FeatureLessons, TheArenaLessonLeadsToItsFirstRival) {
    enterCampAfter(game, map_id::kArena);
    game.waitForKey("guide_enter_arena_1");
    game.wait(1);
    game.screenshot("guide/feature_arena_talk");
    game.tap(kAside);
    game.wait(1);
    game.screenshot("guide/feature_arena_fight_button");
    game.tap(centreOf(*CampUI::current()->getFightButton()));
    auto* chooser = game.waitFor<GoToFightDialog>();
    game.wait(1);
    game.screenshot("guide/feature_arena_chooser");
    game.tap(centreOf(*chooser->getNodeByName("arena_node")));

    game.waitForKey("guide_enter_arena_2", 30);
    game.wait(1);
    game.screenshot("guide/feature_arena_rival");
    EXPECT_EQ(MapHelper::fightingID, MapHelper::kMilitaryCompeTag);

    // The first tap shows the rival's flag, where the finger points again without a word.
    tapBoard(game, at(kArenaRival));
    game.waitUntil([&] { return !game.showsKey("guide_enter_arena_2") && game.find<GuidLayer>(); },
                   "the finger on the rival's flag");
    game.wait(1);
    game.screenshot("guide/feature_arena_rival_flag");
}

SCREEN_TEST(FeatureLessons, TheBossRushLessonLeadsToItsBoss) {
    enterCampAfter(game, map_id::kBossRush);
    game.waitForKey("guide_enter_bossrush_1");
    game.wait(1);
    game.screenshot("guide/feature_bossrush_talk");
    game.tap(kAside);
    game.wait(1);
    game.tap(centreOf(*CampUI::current()->getFightButton()));
    auto* chooser = game.waitFor<GoToFightDialog>();
    game.wait(1);
    game.screenshot("guide/feature_bossrush_chooser");
    game.tap(centreOf(*chooser->getNodeByName("boss_node")));

    // The view flies to the boss and lifts the fog around him; meanwhile no touch gets through.
    waitForScene(game, SceneType::Map);
    game.waitUntil(
        [] {
            const MapLayer* layer = MapLayer::_currentInstance.get();
            return layer && layer->getMapGround()->getWarFog()->isScopeActive();
        },
        "the fog lifting around the boss", 30);
    game.wait(1);
    game.screenshot("guide/feature_bossrush_reveal");
    EXPECT_TRUE(game.find<GuidLayer>()) << "the reveal's mask";
    game.tap(kAside);

    game.waitForKey("guide_enter_bossrush_2", 30);
    game.wait(1);
    game.screenshot("guide/feature_bossrush_boss");
    EXPECT_EQ(MapHelper::fightingID, MapHelper::kMapWorldBossTag);

    tapBoard(game, at(kFirstBoss));
    game.waitForKey("guide_enter_bossrush_3");
    game.wait(1);
    game.screenshot("guide/feature_bossrush_boss_flag");
    EXPECT_TRUE(guide().isActive(EnterBossRush));
}

}  // namespace
}  // namespace vh::test
