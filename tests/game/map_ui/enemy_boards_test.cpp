#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "core/login_state.h"
#include "game/hud/resources_ui.h"
#include "game/map/map_walks.h"
#include "game/map/markers/map_instant_item_manager.h"
#include "game/map/markers/walk_markers.h"
#include "game/map/model/map_helper.h"
#include "game/map_ui/boards/boss_board.h"
#include "game/map_ui/boards/boss_drop_list.h"
#include "game/map_ui/boards/enemy_board.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/player/model/local_server.h"
#include "game/player/model/map_entries.h"
#include "support/rects.h"
#include "ui/layout/screen_layout.h"

namespace vh::test {
namespace {

using engine::Vec2;

/// Taps the enemy from the tile below or beside him.
void inspect(GameDriver& game, const MapItemWithType& enemy, Vec2 from) {
    const Vec2 tile = MapData::instance().getGeo()->getTileCenter(enemy.getPosition());
    board().getMapHero()->changeToPosition(tile + from);
    tapBoard(game, tile);
    game.wait(1);
}

TEST(EnemyItemData, ListsHeroesFirstAndTellsNumbersRoughly) {
    GameDriver game;
    logIn(game);

    std::vector<std::pair<int, std::string>> shown;
    const auto army =
        JsonUtil::parse(R"({"31": 12, "507": 3, "11": 40, "20": 4, "30": 5, "7777": 9})");
    for (const EnemyItemData& entry : EnemyItemData::GetEnemyItemDatasFromJson(*army)) {
        shown.emplace_back(entry.getClassType()->id(), entry.toString());
    }

    const decltype(shown) expected = {{500, "Lv 3"},
                                      {11, tr("NPC_army_amount_huge3")},
                                      {31, tr("NPC_army_amount_big")},
                                      {30, tr("NPC_army_amount_some")},
                                      {20, tr("NPC_army_amount_little")}};
    EXPECT_EQ(shown, expected);
}

SCREEN_TEST(EnemyBoards, ShowAnArmyAndABossesWounds) {
    visitMap(game, 10);
    inspect(game, entity(MapItemType::npc_hero), {0, -128});
    EXPECT_GT(game.findAll<EnemyItem>(game.waitFor<EnemyBoard>()).size(), 1u);
    EXPECT_TRUE(game.showsText("20 points"));
    game.screenshot("map_ui/enemy_board");

    board().getInstantItemManager()->hideEnemyBoard();
    board().getMapHero()->changeToPosition(entity(MapItemType::enemycamp).getPosition() -
                                           Vec2(128, 0));
    game.wait(1);
    const BossBoard* sign = game.waitFor<BossBoard>();
    EXPECT_EQ(sign->getPercentage(), 100);

    const ClassType* boss = ClassType::boss_oneeye_lv1;
    const int quarter = EnemyItemData::getFullBossHp(boss) / 4;
    LocalServer::Instance()->bossInfo[boss->id()] = {quarter, 1.0 * getServerTimeInSec()};
    game.runFrames(2);
    EXPECT_NEAR(sign->getPercentage(), 25, 0.1);
    game.screenshot("map_ui/boss_board");

    // The group boss is measured against his class, though the player has never fought him.
    auto* shared = engine::create<BossBoardGvE>();
    shared->setData({ClassType::boss_orge_lv1, 1},
                    EnemyItemData::getFullBossHp(ClassType::boss_orge_lv1) / 4);
    EXPECT_NEAR(shared->getPercentage(), 25, 0.1);
}

TEST(EnemyBoards, StayOnTheScreenBesideAnEnemyAtItsEdge) {
    GameDriver game;
    visitMap(game, 10);

    const engine::Rect window = board().getWinRect();
    const engine::Rect screen = ScreenLayout::getVisibleRect();
    const auto army = JsonUtil::parse(R"({"11": 40, "31": 12})");
    for (const Vec2 point : {Vec2{window.center().x, window.maxY()}, window.origin,
                             Vec2{window.maxX(), window.center().y}}) {
        board().getInstantItemManager()->showEnemyBoard(point, *army);
        game.runFrames(2);

        const engine::Rect shown = game.waitFor<EnemyBoard>()->getWorldBoundingBox();
        EXPECT_GE(shown.minX(), screen.minX() - 1) << point.x << "," << point.y;
        EXPECT_GE(shown.minY(), screen.minY() - 1) << point.x << "," << point.y;
        EXPECT_LE(shown.maxX(), screen.maxX() + 1) << point.x << "," << point.y;
        EXPECT_LE(shown.maxY(), screen.maxY() + 1) << point.x << "," << point.y;
        // The enemy and the flag that starts the fight stay free to tap.
        EXPECT_FALSE(shown.contains(board().convertToWorldSpace(point)))
            << point.x << "," << point.y;
    }
}

SCREEN_TEST(EnemyBoards, TheRushShowsDropsLocksAndItsRule) {
    visitMap(game, MapHelper::kMapWorldBossTag);
    const auto& blacksmith = entity(MapItemType::enemycamp, 1);

    inspect(game, blacksmith, {0, -128});
    EXPECT_TRUE(game.showsText("Boss: The Blacksmith Lv 1"));
    EXPECT_TRUE(game.showsText("30 points"));
    EXPECT_TRUE(game.showsKey("bossrush_fight_rule"));
    EXPECT_GT(game.find<BossDropList>()->getCount(), 6);
    game.screenshot("map_ui/boss_rush_board");

    for (const int chosen : {900, 901}) {
        player().getWorldBossData()->fightBoss(chosen);
        auto* shown = engine::create<EnemyBossRushBoard>();
        shown->setData(JsonUtil::object({{"20", 6}, {"900", 8}}));
        game.scene()->addChild(shown);
        EXPECT_EQ(game.showsKey("bossrush_cannot_fight", shown), chosen != 900);
    }

    for (const auto& [level, open] : {std::pair{12001, true}, {10002, true}, {12004, false}}) {
        auto* trial = engine::create<BossTrialBoard>();
        trial->setData(level);
        EXPECT_EQ(trial->isUnlocked(), open) << level;
    }
}

/// Where a board's enemy stands, and what stands near him.
struct Approach {
    const char* what;
    Vec2 enemy;
    bool flagged = false;
    /// Where the hero stands instead of on the road beside the tent.
    std::optional<Vec2> hero;
    /// Whether the board keeps clear of him. Where it cannot keep clear of both, the flag wins.
    bool clearOfHero = false;
};

engine::Rect toBoard(const engine::Node& node, const engine::Rect& part) {
    const Vec2 low = board().convertToNodeSpace(node.convertToWorldSpace(part.origin));
    const Vec2 high = board().convertToNodeSpace(
        node.convertToWorldSpace(part.origin + Vec2(part.size.width, part.size.height)));
    return {low, engine::Size(high.x - low.x, high.y - low.y)};
}

/// What two boxes drawn apart may share, in points of the board: the boxes are rounded to points.
constexpr float kRounding = 1;

// While rewards fly to the top bar, it stays on screen when the menu makes way for a board. The
// board keeps clear of it as of the window's edges, and of the flag that starts the fight and the
// hero beside it.
SCREEN_TEST(EnemyBoards, StandClearOfTheTopBarTheFlagAndTheHero) {
    visitMap(game, 10);
    PvEMapMenu::current()->fadeInResourceUI();
    MapHero& hero = *board().getMapHero();
    const Vec2 road = hero.getPosition();
    game.wait(1);

    MapInstantItemManager& marks = *board().getInstantItemManager();
    const engine::Rect window = board().getWinRect();
    const ResourcesUI& bar = *ResourcesUI::instance();
    const engine::Rect barBox = toBoard(bar, bar.getBoardRect());
    const Vec2 middle = window.center();
    const float top = window.maxY();
    const auto army = JsonUtil::parse(R"({"11": 40, "31": 12})");

    // Away from the bar, a board that hangs below an enemy at the top and rises from the hero on
    // the road under it would rise onto the flag.
    const Vec2 rightOfTheBar{barBox.maxX() + 230, top - 60};
    const Approach approaches[] = {
        {"at the top edge", {middle.x + 150, top - 10}},
        {"under the top bar", {barBox.center().x, barBox.minY() - 40}},
        {"with the flag", {middle.x, middle.y - 100}, true},
        {"with the hero over him", {road.x, road.y - 90}, false, {}, true},
        {"with the flag and the hero near the top",
         rightOfTheBar,
         true,
         {{rightOfTheBar.x, road.y}}},
    };
    for (const Approach& approach : approaches) {
        SCOPED_TRACE(approach.what);
        hero.changeToPosition(approach.hero.value_or(road));
        // The window would follow him.
        board().setWinCenter(window.center());
        game.runFrames(2);
        ASSERT_EQ(board().getWinRect().origin, window.origin);
        if (approach.flagged) marks.showInteractiveFlag(approach.enemy, true);
        marks.showEnemyBoard(approach.enemy, *army);
        game.wait(1);

        const engine::Rect box = game.find<EnemyBoard>()->getParent()->getBoundingBox();
        EXPECT_TRUE(window.contains(box.origin) && window.contains({box.maxX(), box.maxY()}))
            << describe(box);
        EXPECT_TRUE(apart(box, barBox, kRounding)) << "the board and the bar";
        EXPECT_FALSE(box.contains(approach.enemy)) << describe(box);
        if (const auto* flag = game.find<InteractiveFlag>(); approach.flagged) {
            ASSERT_TRUE(flag);
            EXPECT_TRUE(apart(box, flag->getFigureRect(), kRounding)) << "the board and the flag";
        }
        if (approach.clearOfHero) {
            EXPECT_TRUE(apart(box, hero.getBoundRect(), kRounding)) << "the board and the hero";
        }
        std::string shot = std::string("map_ui/enemy_board_") + approach.what;
        std::ranges::replace(shot, ' ', '_');
        game.screenshot(shot);

        marks.clearFootPath();
        game.wait(0.5f);
    }
}

}  // namespace
}  // namespace vh::test
