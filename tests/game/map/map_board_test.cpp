/*
 * Plays the map board through taps, drags and pinches, then reads the result from the hero, the
 * fog, the action points and the window. Most of the walks start from startOut, which puts a new
 * player on the road at column 3 in fresh fog, or from startOutOnAClearRoad, which also takes fog
 * and fights out of the way. The helpers reach the board and the map data through statics, so a
 * map must be shown before they are called. Tests of what is kept let the requests settle before
 * they log in again and compare.
 */
#include <gtest/gtest.h>

#include "core/app_config.h"
#include "core/scene/scene_manager.h"
#include "game/map/board/map_ground.h"
#include "game/map/cards/card_dialog.h"
#include "game/map/effects/teleport.h"
#include "game/map/enemies/map_npc.h"
#include "game/map/fog/war_fog.h"
#include "game/map/hero/map_hero.h"
#include "game/map/markers/walk_markers.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_geo.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_hero_data.h"
#include "game/map/model/map_units_data.h"
#include "game/map/model/war_fog_data.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/map_ui/missions/map_task_result.h"
#include "game/map_ui/story/dialog_layer.h"
#include "game/map_ui/walk/map_power_boxes.h"
#include "game/player/model/data_manager.h"
#include "support/map_screen.h"
#include "support/player_login.h"
#include "support/screen_test.h"
#include "ui/badges/player_name.h"
#include "ui/layout/screen_layout.h"

namespace vh {
namespace {

using engine::Vec2;
using test::GameDriver;

// On the first map one road runs east from the camp, along row 7.
constexpr Vec2 roadTile(int column) {
    // The centre of a tile, with tiles 128 wide: column 3 gives (448, 960), column 4 gives (576,
    // 960).
    return {column * 128 + 64, 7 * 128 + 64};
}

// Valid only while a map is shown, since the pointer is null once the scene has been taken down;
// hero() depends on it too.
MapGround& ground() {
    return *MapBoard::_currentGround;
}

MapHero& hero() {
    return *ground().getMapHero();
}

MapHeroData& heroData() {
    return *MapData::instance().getHeroData();
}

/// A new player beside his camp on the first map, who has seen nothing else.
MapLayer& startOut(GameDriver& game) {
    test::logIn(game, {.account = "new"});
    MapLayer& layer = test::showMap(game);
    hero().changeToPosition(roadTile(3));

    // Wiped after the hero has been moved, so that whatever was open before goes dark. The spread
    // that follows then opens just the surroundings of column 3.
    WarFogData& fog = *MapData::instance().getFogData();
    for (int row = 0; row < fog.getRows(); ++row) {
        for (int column = 0; column < fog.getColumns(); ++column) fog.setFlag(column, row, 0);
    }
    hero().fogSpread();

    // A tile costs one and a half points.
    MapHelper::_powerEx = 3;
    return layer;
}

/// The same, with the fog lifted, no enemy or creep to stop a walk and points for a long one.
MapLayer& startOutOnAClearRoad(GameDriver& game) {
    MapLayer& layer = startOut(game);
    test::clearFog();
    // Enemies are switched off rather than removed, so they stay among the items and can still be
    // looked for on the board.
    for (const auto& item : ground().getItems()) {
        auto* enemy = dynamic_cast<MapItemForHeroAction*>(item.get());
        if (enemy && enemy->isEnemyOrCreep()) enemy->setIsEnable(false);
    }
    heroData().setPower(50);
    return layer;
}

/// Stands on the road and counts the blows that it takes.
class Scarecrow : public MapItemForHeroAction {
public:
    void onHeroStop() override { ++blows; }
    int blows = 0;
};

SCREEN_TEST(MapBoard, TwoTapsWalkClearFogAndSpendPointsAndAllOfItIsKept) {
    startOut(game);
    const int power = heroData().getPower();
    const Vec2 ahead = roadTile(7);
    // Column 7 must start in the fog, or the refused tap and the later check that the walk opened
    // it would prove nothing.
    ASSERT_TRUE(ground().getWarFog()->isInFog(ahead));

    test::tapBoard(game, ahead);
    EXPECT_TRUE(game.find<BanItem>());
    EXPECT_FALSE(game.find<PathFlag>());

    // The first tap plans the walk and the second comes too early to start it. After the half
    // second below, the same tap sets him off.
    test::tapBoard(game, roadTile(5));
    test::tapBoard(game, roadTile(5));
    EXPECT_TRUE(hero().isStand()) << "the flag is still coming up";
    game.wait(0.5f);
    game.screenshot("map/walk_preview");

    test::tapBoard(game, roadTile(5));
    game.waitUntil([] { return hero().isStand(); });
    EXPECT_EQ(heroData().getVPosition(), roadTile(5));
    EXPECT_FALSE(ground().getWarFog()->isInFog(ahead));
    // From column 3 to column 5 are two tiles, so the walk costs 2 * 1.5 = 3 points.
    EXPECT_NEAR(heroData().power(), power - 3, 0.5);

    // Taken before the sync, to be compared with the fog that comes back after the new login.
    const std::string fog = MapData::instance().getFogData()->toString();
    MapData::instance().sync();
    test::settleRequests(game);
    const Json::Value sent = game.network().last("CommitMapOps").body["operations"];
    EXPECT_EQ(sent[sent.size() - 1]["op"], 28);

    // Takes the map down and with it the static board and hero, so that the position and fog read
    // below belong to a newly built map.
    game.showEmptyScene();
    EXPECT_FALSE(MapBoard::_currentGround || MapHeroBase::_currentHero);
    test::logInAgain(game);
    test::showMap(game);
    EXPECT_EQ(heroData().getVPosition(), roadTile(5));
    EXPECT_EQ(MapData::instance().getFogData()->toString(), fog);
}

SCREEN_TEST(MapBoard, TheWindowWalksWithTheHeroOutOfTheMenusWay) {
    MapLayer& layer = startOutOnAClearRoad(game);
    const float width = ScreenLayout::getVisibleRect().size.width;

    // On the road, just left of the buttons down the right-hand side.
    const Vec2 nearTheEdge(width - 110, layer.mapPos2Win(hero().getPosition()).y);
    // Worked out before the tap, because the window moves along with the hero and the same window
    // point would later mean another place on the map.
    const Vec2 goal = layer.winPos2Map(nearTheEdge);
    game.tap(nearTheEdge);
    game.wait(0.5f);
    game.tap(nearTheEdge);
    game.waitUntil([] { return hero().isStand(); });
    // 64 is half a tile: he must have come to the tile that was tapped, not to the exact point.
    // Without this, a walk cut short could pass the window checks below.
    ASSERT_NEAR(hero().getPositionX(), goal.x, 64) << "he walked to the tap";

    const Vec2 seen = layer.mapPos2Win(hero().getPosition());
    // When he stops he must be in the middle band, from 30 to 70 percent of the window's width,
    // give or take one unit.
    EXPECT_GE(seen.x, 0.3f * width - 1);
    EXPECT_LE(seen.x, 0.7f * width + 1);
    game.wait(1.5f);
    game.screenshot("map/walk_followed");
}

// Past the end of his walk the road goes on to the next creep and turns down the right-hand
// side, where the menu's buttons stand.
SCREEN_TEST(MapBoard, TheWindowKeepsWhatLiesAheadOfTheHeroInSight) {
    MapLayer& layer = startOutOnAClearRoad(game);
    const engine::Size window = ScreenLayout::getVisibleRect().size;

    const Vec2 nearTheEdge(window.width - 110, layer.mapPos2Win(hero().getPosition()).y);
    game.tap(nearTheEdge);
    game.wait(0.5f);
    game.tap(nearTheEdge);
    game.waitUntil([] { return hero().isStand(); });
    // The window may still be moving when he stands, so positions in it are measured after it has
    // had time to settle.
    game.wait(1.5f);

    const Vec2 seen = layer.mapPos2Win(hero().getPosition());
    EXPECT_LE(seen.x, 0.5f * window.width) << "more of the window lies ahead of him";
    std::vector<engine::Rect> buttons;
    for (const auto& child : PvEMapMenu::current()->getChildren()) {
        // Hidden children, and those scaled down to nothing, cover no part of the map and are left
        // out.
        if (child->isVisible() && child->getScaleX() > 0) {
            buttons.push_back(child->getWorldBoundingBox());
        }
    }
    // What he may walk to next: a creep, a pick-up or a building within a few tiles.
    const auto ahead = [&](const MapItemWithType& item) {
        const Vec2 at = layer.mapPos2Win(item.getPosition());
        // Ahead means more than half a tile and less than three tiles to the right, and less than
        // three tiles up or down. With tiles of 128 that is between 64 and 384 across.
        return dynamic_cast<const MapItemForHeroAction*>(&item) && at.x > seen.x + 64 &&
               at.x < seen.x + 3 * 128 && std::abs(at.y - seen.y) < 3 * 128;
    };
    int checked = 0;
    for (const auto& item : ground().getItems()) {
        // The hero is an item of the board himself and must not be counted as something that lies
        // ahead.
        if (item.get() == &hero() || !ahead(*item)) continue;

        ++checked;
        const Vec2 at = layer.mapPos2Win(item->getPosition());
        EXPECT_TRUE(engine::Rect(0, 0, window.width, window.height).contains(at))
            << item->getItemTypeName() << " at " << at.x << ", " << at.y;
        for (const engine::Rect& button : buttons) {
            EXPECT_FALSE(button.contains(at)) << "a button covers the " << item->getItemTypeName()
                                              << " at " << at.x << ", " << at.y;
        }
    }
    // Fails if nothing lay ahead, as the loop would then have passed without checking an item.
    EXPECT_GT(checked, 0);
    game.screenshot("map/walk_looks_ahead");
}

// On the third map the teleporter lets the hero out four tiles short of the enemy hero, and the
// story about him stops a new player's walk towards him two tiles short: the veteran walks there.
SCREEN_TEST(MapBoard, TheEnemyHeroTwoTilesAheadOfTheHeroStandsInSight) {
    test::logIn(game);
    MapLayer& layer = test::showMap(game, 3);
    test::clearFog();
    heroData().setPower(50);
    MapNPC* enemy = nullptr;
    for (const auto& item : ground().getItems()) {
        // The last match is kept, which does for a map with a single enemy hero.
        if (auto* npc = dynamic_cast<MapNPC*>(item.get())) enemy = npc;
    }
    ASSERT_TRUE(enemy);
    // Measured from the centre of the enemy's tile, so that steps of whole tiles from it end on
    // tile centres as well.
    const Vec2 at = MapData::instance().getGeo()->getTileCenter(enemy->getPosition());
    hero().changeToPosition(at - Vec2(4 * 128, 0));
    // Moving the hero directly is no walk, so the window is centred on him here; the taps below
    // are given as points in the window and need their goal inside it.
    ground().setWinCenter(hero().getPosition());
    game.runFrames(2);

    const Vec2 stop = at - Vec2(2 * 128, 0);
    game.tap(layer.mapPos2Win(stop));
    game.wait(0.5f);
    game.tap(layer.mapPos2Win(stop));
    game.waitUntil([] { return hero().isStand(); });
    ASSERT_NEAR(hero().getPositionX(), stop.x, 64) << "he walked to the tap";
    game.wait(1);

    const float width = ScreenLayout::getVisibleRect().size.width;
    // The name plate is looked for under the enemy himself, as other heroes can carry one too. It
    // has to fit between the window's sides, which asks for more than his position being in sight.
    const engine::Rect plate = game.find<PlayerName>(enemy)->getWorldBoundingBox();
    EXPECT_GE(plate.minX(), 0);
    EXPECT_LE(plate.maxX(), width);
    game.screenshot("map/enemy_hero_ahead");
}

TEST(MapBoard, ActionPointsComeBackWhileTheHeroStandsAsTheServerCountsThem) {
    GameDriver game;
    startOut(game);
    heroData().setPower(10);
    // Sent at once, so that the server counts on from the same 10 points as the client.
    MapData::instance().sync();
    test::settleRequests(game);

    const float interval = MapHelper::getPowerRestoreInterval();
    ASSERT_GT(interval, 0);
    // Six intervals give back six points, so 10 becomes 16. The extra second keeps the sixth from
    // falling just outside the wait, and one point either way is allowed for.
    game.wait(6 * interval + 1);
    const int shown = heroData().getPower();
    EXPECT_NEAR(shown, 16, 1);

    test::logInAgain(game);
    EXPECT_NEAR(heroData().getPower(), shown, 1) << "what the server kept";
}

TEST(MapBoard, AWalkEndsWhereThePointsDo) {
    GameDriver game;
    startOut(game);
    // At one and a half points a tile, one point lasts for two thirds of a tile, about 85 units.
    // From 448 he gets to about 533, short of the next centre at 576.
    heroData().setPower(1);

    test::walkTo(game, roadTile(5));
    EXPECT_GT(hero().getPositionX(), roadTile(3).x);
    EXPECT_LT(hero().getPositionX(), roadTile(4).x);
}

TEST(MapBoard, AnEnemyInTheWayIsAttackedIfThePointsCoverAFight) {
    GameDriver game;
    startOut(game);
    // A square of 60 around the centre of column 4, from 546 to 606 across, so it stands in the
    // way of a walk to column 5.
    auto* enemy = engine::create<Scarecrow>(MapItemType::creep,
                                            engine::Rect(roadTile(4) - Vec2(30, 30), {60, 60}));
    enemy->setID(508);
    ground().addItem(enemy);

    // Ten points would pay for the two tiles, which cost 3, but not for a fight. He stops short of
    // the enemy without striking, and the box about his points comes up.
    heroData().setPower(10);
    test::walkTo(game, roadTile(5));
    game.wait(1);
    EXPECT_LT(hero().getPositionX(), roadTile(4).x);
    EXPECT_EQ(enemy->blows, 0);

    game.tap(game.waitFor<MapPowerShareMsgbox>()->getCloseBtn());
    // The box has to be gone before the next walk, whose taps are meant for the board beneath it.
    game.waitUntilGone<MapPowerShareMsgbox>();

    heroData().setPower(50);
    test::walkTo(game, roadTile(4));
    game.wait(2);
    // Exactly one blow: the walk that ends at the enemy must call onHeroStop once, even with two
    // more seconds to do it again.
    EXPECT_EQ(enemy->blows, 1);
}

TEST(MapBoard, DragsGlideAndStayOnTheMapAndAPinchSpringsBack) {
    GameDriver game;
    startOut(game);
    // Asks for a centre at the far left, so that the window starts against the map's edge.
    ground().setWinCenter({0, roadTile(0).y});

    game.drag({700, 300}, {550, 300}, 0.2f);
    const float lifted = ground().getWinRect().minX();
    // The finger went from 700 to 550, so the map must have followed by at least 150 when it is
    // lifted. Whatever is added in the next second is the glide.
    EXPECT_GE(lifted, 150);
    game.wait(1);
    EXPECT_GT(ground().getWinRect().minX(), lifted);

    game.drag({900, 300}, {100, 300});
    game.wait(1);
    // The drag limit is a share of the window's width. The window's left edge may pass the hero by
    // that much and no more, however far the finger went; the 0.1 is for rounding.
    const float slack = appConfig().mapDragLimit * ground().getWinRect().size.width;
    EXPECT_LE(ground().getWinRect().minX(), hero().getPositionX() + slack + 0.1f);

    game.drag({100, 300}, {900, 300});
    game.wait(1);
    EXPECT_FLOAT_EQ(ground().getWinRect().minX(), 0);

    // Remembered so that the pinch can be shown to give back the place as well as the scale.
    const Vec2 before = ground().getPosition();
    game.pinch({500, 300}, 1.3f);
    EXPECT_GT(ground().getScale(), 1.1f);
    game.wait(0.5f);
    EXPECT_FLOAT_EQ(ground().getScale(), appConfig().mapInitScale);
    EXPECT_LT(ground().getPosition().distanceTo(before), 0.1f);
    EXPECT_FALSE(game.find<BanItem>() || game.find<PathFlag>()) << "none of it was a tap";
}

TEST(MapBoard, ATeleportHoldsTouchesAndAScopeOpensTheFog) {
    GameDriver game;
    startOut(game);

    Teleport::showTeleport(hero().getPosition(), roadTile(10));
    // Long enough for the hero to have vanished and too short for him to have arrived; the tap in
    // between must not plan a walk.
    game.wait(0.8f);
    EXPECT_FALSE(hero().isVisible());
    test::tapBoard(game, roadTile(4));
    EXPECT_FALSE(game.find<PathFlag>());

    game.waitUntilGone<Teleport>();
    EXPECT_TRUE(hero().isVisible());
    EXPECT_EQ(heroData().getVPosition(), roadTile(10));
    // Lands at (1372, 920), still inside column 10, where the hero now stands: a touch within his
    // own tile plans a walk again.
    test::tapBoard(game, roadTile(11) - Vec2(100, 40));
    EXPECT_TRUE(game.find<PathFlag>());

    WarFog& fog = *ground().getWarFog();
    const Vec2 faraway(600, 400);
    fog.scopeSpread(faraway, 3, 255);
    game.wait(1);
    EXPECT_TRUE(fog.isScopeActive());
    // After one second the opening has reached 200 units to the right but not 400 to the left. The
    // scope closes by itself in the three seconds that follow.
    EXPECT_FALSE(fog.isInFog(faraway + Vec2(200, 0)));
    EXPECT_TRUE(fog.isInFog(faraway - Vec2(400, 0)));
    game.wait(3);
    EXPECT_FALSE(fog.isScopeActive());
}

TEST(MapBoard, EveryMapIsBuiltWithItsHeroAndTakesTouches) {
    GameDriver game;
    // The patch marks these maps as finished, so that none of those visited below is still locked.
    test::logIn(game, {.patch = R"({"world": {"finished": [1,2,3,4,5,6,7,8,9,10,11,12,13,14]}})"});

    for (const auto& [mapId, unit] : MapHelper::_mapconf) {
        SCOPED_TRACE(mapId);
        MapLayer& layer = test::showMap(game, mapId);
        EXPECT_EQ(MapHelper::fightingID, mapId);
        EXPECT_TRUE(layer.isTouchEnabled());
        EXPECT_TRUE(MapHeroBase::_currentHero);
        EXPECT_FALSE(MapBoard::_currentGround->getItems().empty());

        // He stops at a building's door, drawn in front of it rather than behind its roof.
        for (const auto& item : ground().getItems()) {
            const auto* building = dynamic_cast<const MapItemForHeroAction*>(item.get());
            if (!building || building->getItemType() != MapItemType::barrack) continue;

            // The stop is bent the same way as the ground before it is compared. Nearer things
            // have a lower y and must get the higher order, so the hero at the door is drawn over
            // the building.
            const Vec2 stop = MapData::instance().getGeo()->bend(building->getStepPoint());
            EXPECT_GT(ground().posy2ZOrder(stop.y - 2), ground().posy2ZOrder(building->getLandY()))
                << "barrack " << building->getID();
        }
    }
}

TEST(MapBoard, TheGroupBossFallenToTheAlliesWinsTheMapOnce) {
    GameDriver game;
    test::logIn(game);
    test::showMap(game, MapHelper::kMapGroupBossTag);
    // A reference into the live tables: writing through it changes what the running map sees. An
    // empty table would leave the loop below with no boss to defeat.
    Json::Value& bosses = MapData::instance().tables().bossStates;
    ASSERT_FALSE(bosses.empty());
    game.wait(2);
    EXPECT_EQ(game.find<MapTaskResult>(), nullptr);

    // As a fight's reply tells of what the allies have done.
    for (const std::string& boss : bosses.getMemberNames()) bosses[boss] = 0;
    game.waitFor<MapTaskResult>()->removeFromParent();
    // The states are still 0 after the result has been taken away, so a map that announced its
    // victory on every look at them would show it again here.
    game.wait(2);
    EXPECT_EQ(game.find<MapTaskResult>(), nullptr);
}

TEST(MapBoard, AMapThatWasWonInTheLastFightIsPaidOnArrival) {
    GameDriver game;
    test::logIn(game, {.account = "new"});
    const int zeus = player().getZeus();

    MapLayer& layer = test::openMap(game);
    // Set while the map is still opening and takes no touches, so the victory is already there
    // when the stories have been told.
    MapData::instance().getUnitsData()->setUnitState(500, MapUnitState::Defeated);
    EXPECT_FALSE(layer.isTouchEnabled());

    // The opening and the ending are told, and the card game comes before the reward.
    for (int story = 0; story < 2; ++story) {
        game.waitFor<DialogLayer>();
        test::skipStory(game);
    }
    const CardDialog* cards = game.waitFor<CardDialog>();
    // The dialog exists before its cards are dealt, so it is closed only once it has reached the
    // showing phase.
    game.waitUntil([&] { return cards->getPhase() == CardDialog::Phase::Showing; }, "the deal");
    game.tap(cards->getCloseBtn());
    game.waitUntil([&] { return player().getZeus() > zeus; }, "the reward");
    test::settleRequests(game);

    // The award is added to the balance from before the map was opened. After the new login the
    // balance must be that plus 200, so an award paid twice would break the equality.
    const int paid = zeus + MapHelper::_mapInfo.passAward.zeus;
    layer.rateCompelet();
    game.showEmptyScene();
    test::logInAgain(game);
    EXPECT_EQ(player().getZeus(), paid + 200);
}

TEST(MapBoard, EveryKindOfGroundIsShown) {
    GameDriver game;
    test::logIn(game);

    std::set<int> kinds;
    for (const int mapId : {10, 1, 2, 3, 4, 5, 14, 6, 7, 8, 9}) {
        // The first map of each kind is shown and later ones of that kind are skipped; insert
        // reports whether the kind was new. The order of the list therefore decides which map is
        // pictured.
        if (!kinds.insert(MapHelper::getMapUnit(mapId).kind).second) continue;

        test::showMap(game, mapId);
        // Opens the fog around the middle of the window, or the picture would show little of the
        // ground.
        ground().getWarFog()->spread(ground().getWinCenter(), 520);
        // A skipped story makes the menu grow back in; the picture waits until it has.
        game.waitUntil([] { return PvEMapMenu::current()->getState() == PvEMapMenu::State::Shown; },
                       "the menu");
        game.screenshot("map/ground_" + std::to_string(MapHelper::getFightItemData().kind));
    }
    EXPECT_GE(kinds.size(), 4u);
}

}  // namespace
}  // namespace vh
