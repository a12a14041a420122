/*
 * Plays the map's tools through the screen as a player would, by opening the bag and then tapping
 * a tool or dragging it onto the board. The tests compare what is held before and after with what
 * the tool did to the fog, the creeps, the purse or the hero. Since enterWithTools patches in two
 * of a tool, one use should leave one. Where storage matters, a test ends with expectStored, whose
 * new login makes it the last step. The menu, the player and the ground are looked up at each
 * call, not kept between steps.
 */
#include <gtest/gtest.h>

#include <set>

#include "assets/skeleton/skeleton.h"
#include "game/map/fog/war_fog.h"
#include "game/map/markers/walk_markers.h"
#include "game/map/model/map_local_data.h"
#include "game/map/model/map_units_data.h"
#include "game/map_ui/tools/map_bag_mgr.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "menu_fixture.h"
#include "util/json_util.h"

namespace vh::test {
namespace {

using engine::Vec2;
using namespace map_tool;

int held(int tool) {
    return player().getBackpackData()->querryCountByType(tool);
}

MapGround& ground() {
    return *MapBoard::_currentGround;
}

/// The veteran on his map, with two of every tool.
MapLayer& enterWithTools(GameDriver& game) {
    Json::Value account;
    // The slots count up from 20, so kTomb lies at 20 and kInvisibility at 26, and no two patched
    // tools share a place. The scope is not patched in: its test relies on the scopes that the
    // account already holds.
    int grid = 20;
    for (int tool :
         {kTomb, kLightBomb1, kLightBomb2, kBomb, kNavigation, kSuperCannon, kInvisibility}) {
        account["items"]["bag"]["tool" + std::to_string(tool)] =
            JsonUtil::object({{"item_type", tool}, {"count", 2}, {"pos_index", grid++}});
    }
    return enterMap(game, {.patch = JsonUtil::toFastString(account)});
}

/// Opens the bag if need be.
Vec2 findTool(GameDriver& game, int tool) {
    // The button is measured only once the bag is open. An open bag is left alone, because a
    // second tap on the bag item might close it.
    if (!menu().isMapBagOpen()) {
        waitForMenu(game);
        game.tap(menu().getBagItem());
        game.wait(0.4f);
    }
    return menu().getMapBagMgr()->getButton(tool)->getWorldBoundingBox().center();
}

void waitForTool(GameDriver& game) {
    game.waitUntil([] { return menu().getActiveState() == MapMenu::e_active::None; }, "the tool");
}

/// Brings the hero to a creep that still stands.
MapItemForHeroAction& approachCreep(GameDriver& game) {
    for (const auto& item : ground().getItems()) {
        auto* creep = dynamic_cast<MapItemForHeroAction*>(item.get());
        // Creeps that are no longer enabled are passed over, so a test that kills one can call
        // this again and get the next.
        if (!creep || creep->getItemType() != MapItemType::creep || !creep->getIsEnable()) continue;

        ground().getMapHero()->changeToPosition(creep->getStepPoint() - Vec2(128, 0));
        clearFog();
        game.wait(0.5f);
        return *creep;
    }
    // Throwing makes a test that has run out of creeps fail, where a quiet return would let it
    // pass without a target.
    throw std::runtime_error("no creep is left");
}

void expectStored(GameDriver& game, const std::map<int, int>& counts) {
    // The order matters: the sync comes first, its requests are then settled, and only then does
    // the new login replace the data in memory. The counts below are thus what was stored, not
    // what the old session remembered.
    MapData::instance().sync();
    settleRequests(game);
    logInAgain(game);
    for (const auto& [tool, count] : counts) EXPECT_EQ(held(tool), count) << tool;
}

SCREEN_TEST(MapTools, TheScopeIsSpentAsItIsPickedUpAndOpensTheFogWhereItIsDropped) {
    MapLayer& layer = enterWithTools(game);
    const Vec2 scope = findTool(game, kScope);
    game.screenshot("map_ui/tool_bag");

    // The search steps left from x 900 until it meets fog. The spot has to be dark beforehand, or
    // the check after the drop would hold without the scope doing anything.
    Vec2 target(900, 400);
    while (!ground().getWarFog()->isInFog(layer.winPos2Map(target))) target.x -= 10;

    game.press(scope);
    // The scope is paid for at the press, while the finger is still down, unlike the bombs below.
    EXPECT_EQ(held(kScope), 1);
    game.moveTo(target);
    game.screenshot("map_ui/aiming");
    // Converted before the release, so that the later check looks at the same point of the board
    // even if the view moves.
    const Vec2 onBoard = layer.winPos2Map(target);
    game.release();

    waitForTool(game);
    EXPECT_FALSE(ground().getWarFog()->isInFog(onBoard));
    EXPECT_EQ(points().getPowerWillUse(), 0);
    EXPECT_TRUE(menu().getMiniMapBtn()->isEnabled());
    expectStored(game, {{kScope, 1}});
}

TEST(MapTools, ABombIsSpentOnlyOnAHit) {
    GameDriver game;
    MapLayer& layer = enterWithTools(game);
    const int xp = player().getXp();

    for (const int bomb : {kLightBomb1, kLightBomb2, kBomb}) {
        const MapItemForHeroAction& creep = approachCreep(game);
        const int id = creep.getID();
        // Health is read from the tables by id, so the comparison does not depend on the state of
        // the creep's node after the hit.
        const int health = MapData::instance().tables().getEnemyHealth(id);

        // The first drop lands at the edge of the screen and must miss, leaving 2. The second
        // lands on the creep and leaves 1.
        game.drag(findTool(game, bomb), {20, 320});
        waitForTool(game);
        EXPECT_EQ(held(bomb), 2);

        game.drag(findTool(game, bomb), layer.mapPos2Win(creep.getBoundRect().center()));
        waitForTool(game);
        EXPECT_EQ(held(bomb), 1);
        EXPECT_LT(MapData::instance().tables().getEnemyHealth(id), health);
        game.wait(1);
    }

    EXPECT_GT(player().getXp(), xp);
    EXPECT_TRUE(layer.isTouchEnabled());
    expectStored(game, {{kLightBomb1, 1}, {kLightBomb2, 1}, {kBomb, 1}});
}

TEST(MapTools, TheSuperCannonDestroysWhatIsInSight) {
    GameDriver game;
    MapLayer& layer = enterWithTools(game);
    const int id = approachCreep(game).getID();

    game.tap(findTool(game, kSuperCannon));
    // Touches are off while the cannon fires, so their return marks the end of the shooting.
    EXPECT_FALSE(layer.isTouchEnabled());
    game.waitUntil([&] { return layer.isTouchEnabled(); }, "the last shell");

    // One request covers the whole barrage, however many creeps fall.
    EXPECT_EQ(game.network().count("CaclSpecifiedObjsReward"), 1);
    EXPECT_TRUE(MapData::instance().getUnitsData()->isDefeated(id));
    waitForMenu(game);
    expectStored(game, {{kSuperCannon, 1}});
}

// The coins of what a shot kills stop at the purse's cap, and only those that it took float up.
TEST(MapTools, AKillFloatsOnlyTheCoinsThatThePurseTakes) {
    GameDriver game;
    MapLayer& layer = enterWithTools(game);
    PlayInfoData& account = *player().getPlayInfoData();

    // The tool, and the room in the purse.
    for (const auto& [tool, room] :
         {std::pair{kBomb, 3}, {kBomb, 0}, {kSuperCannon, 3}, {kSuperCannon, 0}}) {
        // Each round spends one tool and one creep. Two rounds per tool use up exactly the two
        // that the account was given.
        const MapItemForHeroAction& creep = approachCreep(game);
        const int bounty = MapData::instance().tables().getEnemyReward(creep.getID()).money;
        // The bounty must exceed the larger room, or the cap would never cut it.
        ASSERT_GT(bounty, 3);
        // Any hit kills it.
        MapData::instance().tables().setEnemyHealth(creep.getID(), 1);
        const int full = player().getMaxCoin();
        // With room 3 the purse starts 3 below full, so only "3" may float. With room 0 it starts
        // full and nothing may float. Both rounds end at the cap.
        account.setMoney(full - room);
        std::set<std::string> seen;
        // The amounts are gathered at every poll because they are on screen only briefly. The set
        // counts a label seen in many frames once.
        const auto watch = [&] {
            for (const std::string& coins : game.flyingAmounts("coin")) seen.insert(coins);
            return layer.isTouchEnabled() && menu().getActiveState() == MapMenu::e_active::None;
        };

        if (tool == kBomb) {
            game.drag(findTool(game, tool), layer.mapPos2Win(creep.getBoundRect().center()));
        } else {
            game.tap(findTool(game, tool));
        }
        game.waitUntil(watch, "the shot");
        // Ten more frames catch amounts that appear just after the touches return.
        for (int frame = 0; frame < 10; ++frame) watch(), game.runFrames(1);
        EXPECT_EQ(seen,
                  room > 0 ? std::set<std::string>{std::to_string(room)} : std::set<std::string>())
            << tool << " " << room;
        EXPECT_EQ(player().getCoin(), full) << tool << " " << room;
        waitForMenu(game);
        // Lets the floating coins go, so that they do not slip into the next round's set.
        game.wait(3);
    }
}

SCREEN_TEST(MapTools, InvisibilityKeepsTheMenuAwayWhileItLasts) {
    enterWithTools(game);
    game.tap(findTool(game, kNavigation));
    EXPECT_TRUE(menu().isMapBagOpen());

    game.tap(findTool(game, kInvisibility));
    game.wait(1);
    // Even a direct call to fade in must not bring the menu back during invisibility.
    menu().fadeIn();
    EXPECT_EQ(menu().getState(), PvEMapMenu::State::Hidden);
    game.screenshot("map_ui/invisible");

    // Cuts the remaining time short. The menu must then return without another call.
    player().invisibleRemain = 0.5f;
    waitForMenu(game);
    expectStored(game, {{kNavigation, 1}, {kInvisibility, 1}});
}

TEST(MapTools, TheWayBackToTheTombNeedsATomb) {
    GameDriver game;
    enterWithTools(game);
    game.tap(findTool(game, kTomb));
    game.waitForKey("no_tomb");
    EXPECT_EQ(held(kTomb), 2);

    MapHero& hero = *ground().getMapHero();
    const Vec2 start = hero.getPosition();
    // A plain node is enough for a tomb. It stands 256 to the right of the hero, and passing 200
    // counts as the arrival.
    auto* tomb = engine::create<engine::Node>();
    tomb->setPosition(start + Vec2(256, 0));
    ground().addChild(tomb);
    hero.setTomb(tomb);

    game.tap(findTool(game, kTomb));
    game.waitUntil([&] { return hero.getPositionX() > start.x + 200; }, "the teleport");
    EXPECT_EQ(hero.getTomb(), nullptr);
    game.wait(2);
    expectStored(game, {{kTomb, 1}});
}

SCREEN_TEST(MapTools, TheWayfinderLaysATrailFromTheHeroToTheGoal) {
    enterWithTools(game);
    const Vec2 hero = ground().getMapHero()->getPosition();
    game.tap(findTool(game, kNavigation));
    game.wait(1);
    game.screenshot("map_ui/wayfinder");

    const std::vector<PathArrow*> trail = game.findAll<PathArrow>(&ground());
    // Stops here on a short trail, since the distances below mean nothing without arrows.
    ASSERT_GE(trail.size(), 3u) << "a trail of arrows";
    const auto nearestArrow = [&trail](Vec2 point) {
        float nearest = 1e9f;
        for (const PathArrow* arrow : trail) {
            nearest = std::min(nearest, arrow->getPosition().distanceTo(point));
        }
        return nearest;
    };
    EXPECT_LT(nearestArrow(hero), 128) << "the trail starts at the hero";
    // One goal with an arrow close by is enough. With no goals the value stays at 1e9 and the
    // check fails.
    float nearest = 1e9f;
    for (const auto& goal : ground().getNavigationTargets()) {
        nearest = std::min(nearest, nearestArrow(goal->getPosition()));
    }
    EXPECT_LT(nearest, 256) << "the trail ends at a goal";
    expectStored(game, {{kNavigation, 1}});
}

TEST(MapTools, AnEmptyBagSaysSoAndClosesAgain) {
    GameDriver game;
    enterMap(game, {.account = "new"});

    game.tap(menu().getBagItem());
    game.waitForKey("NO_Tools_Available");
    waitForMenu(game, PvEMapMenu::State::Hidden);

    // The first tap left the menu hidden behind the notice. The second brings it back without
    // opening a bag.
    game.tap(menu().getBagItem());
    waitForMenu(game);
    EXPECT_FALSE(menu().isMapBagOpen());
}

}  // namespace
}  // namespace vh::test
