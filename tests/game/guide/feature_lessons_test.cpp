#include <gtest/gtest.h>

#include "core/scene/scene_manager.h"
#include "game/camp/fights/go_to_fight_dialog.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/hud/page_toggle_button.h"
#include "game/camp/hud/page_toggle_buttons.h"
#include "game/fight/map_fights.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/guide/widgets/guid_layer.h"
#include "game/map/board/map_ground.h"
#include "game/map/fog/war_fog.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_ids.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/boards/enemy_board.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/map_ui/minimap/mini_map.h"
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
    // The first fight's lesson lies far behind such a player; it would take the feature's fight
    // over.
    guide().setDone(FirstFight);
    MapHelper::_mapconf[mapId].state = MapState::Cleared;
    SceneManager::sharedManager()->runScene(SceneType::Camp);
}

/// The fight that the lesson's walk has started, won by breaking the enemy's wall; then back on
/// the map through whatever the win brought.
void winTheFightAndReturn(GameDriver& game) {
    FightController& fight = awaitPreparation(game);
    EXPECT_FALSE(game.find<GuidLayer>()) << "the fight is the player's";
    startBattle(game, fight);
    breakWall(game, fight.getEnemyArmy());
    game.tap(awaitResult(game).getConfirmBtn());
    waitForScene(game, SceneType::Map);
}

/// The last page: the finger on the atlas button, whose tap opens the atlas and ends the lesson.
void awaitAtlasPage(GameDriver& game, const char* line, const std::string& picture) {
    game.waitForKey(line, 30);
    game.wait(1);
    game.screenshot(picture);
    const PvEMapMenu& menu = *PvEMapMenu::current();
    game.tap(centreOf(*menu.getMiniMapBtn()));
    game.waitFor<MiniMap>();
    EXPECT_FALSE(guide().isGuiding());
    EXPECT_FALSE(game.find<GuidLayer>()) << "no mask is left";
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
    EXPECT_EQ(MapHelper::fightingID, MapHelper::kMilitaryCompeTag);
    // The fog opens around the rival while the mascot speaks; read out, the road to him is clear.
    const WarFog& fog = *MapLayer::_currentInstance->getMapGround()->getWarFog();
    game.waitUntil([&] { return !fog.isScopeActive(); }, "the fog lifted around the rival");
    game.wait(0.5f);
    game.screenshot("guide/feature_arena_rival");

    // The first tap shows the rival's flag, where the finger points again without a word.
    tapBoard(game, at(kArenaRival));
    game.waitUntil([&] { return !game.showsKey("guide_enter_arena_2") && game.find<GuidLayer>(); },
                   "the finger on the rival's flag");
    game.waitFor<EnemyBoard>();
    game.wait(1);
    game.screenshot("guide/feature_arena_rival_flag");

    // The second sets off the walk to the rival, whose fight the lesson follows and comes back
    // from onto the map, to the atlas.
    tapBoard(game, at(kArenaRival));
    ASSERT_NO_FATAL_FAILURE(winTheFightAndReturn(game));
    awaitAtlasPage(game, "guide_enter_arena_3", "guide/feature_arena_atlas");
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

    tapBoard(game, at(kFirstBoss));
    ASSERT_NO_FATAL_FAILURE(winTheFightAndReturn(game));
    // Back from the boss the mascot speaks once over the map, then shows the atlas.
    game.waitForKey("guide_enter_bossrush_4", 30);
    game.wait(1);
    game.screenshot("guide/feature_bossrush_after_fight");
    game.tap(kAside);
    awaitAtlasPage(game, "guide_enter_bossrush_5", "guide/feature_bossrush_atlas");
}

}  // namespace
}  // namespace vh::test
