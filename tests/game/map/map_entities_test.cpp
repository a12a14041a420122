/*
 * Brings the hero to the things that stand on a map and checks what each does to him, to the
 * units' states and to the scene. Most tests open a map with visitMap, fetch an entity by its kind
 * and either approach it on foot or put the hero beside it. Outcomes are read from the entity, the
 * shared map data, the menu or the scene manager's request. Since the entities belong to the
 * scene, a test that reopens the map keeps an id and looks the entity up again.
 */
#include "core/scene/scene_manager.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/map/buildings/map_camp.h"
#include "game/map/buildings/map_light.h"
#include "game/map/buildings/map_rest.h"
#include "game/map/buildings/map_services.h"
#include "game/map/buildings/map_teleporter.h"
#include "game/map/enemies/map_creep.h"
#include "game/map/enemies/map_npc.h"
#include "game/map/fog/war_fog.h"
#include "game/map/hero/hero_follower.h"
#include "game/map/hero/map_hero_followers.h"
#include "game/map/map_walks.h"
#include "game/map/markers/map_instant_item_manager.h"
#include "game/map/model/map_geo.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_units_data.h"
#include "game/map/model/tile_path_flag.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "ui/dialogs/my_message_box.h"

namespace vh::test {
namespace {

using engine::Vec2;
using Kind = MapItemType;

MapUnitsData& units() {
    return *MapData::instance().getUnitsData();
}

// Puts the hero one tile to the left without a walk, then gives the picture time to settle. It
// moves the hero for good, so checks that depend on his place come before it.
void lookAt(GameDriver& game, const MapItemWithType& item, const std::string& name) {
    board().getMapHero()->changeToPosition(item.getPosition() - Vec2(128, 0));
    game.wait(1.5f);
    game.screenshot("map/" + name);
}

TEST(MapCreep, ShowsItsCommonestClassesOrOneLargeUnit) {
    // Each army is followed by the figures chosen for it. In the first, 30 occurs three times and
    // 20 twice, and 10 beats 40 at one each. Two classes are repeated to fill three places, so 20
    // and 10 give 10, 20, 10. One large unit stands alone, as 60 does, and the last army gets no
    // figure at all.
    const std::pair<std::vector<int>, std::vector<int>> cases[] = {
        {{20, 10, 20, 30, 30, 40, 30}, {30, 20, 10}},
        {{20, 10}, {10, 20, 10}},
        {{440}, {440, 440, 440}},
        {{3, 3, 5, 60}, {60}},
        {{900, -1, 180}, {}},
    };
    for (const auto& [army, figures] : cases) EXPECT_EQ(MapCreep::chooseFigures(army), figures);
}

SCREEN_TEST(MapEntities, ToolsWoundAndKillEnemies) {
    visitMap(game, 3);
    auto& creep = entity<MapCreep>(Kind::creep);
    // Held weakly because the enemy hero is removed when he dies; the pointer then turns null,
    // which the last check relies on. The creep stays and merely loses its figures.
    const WeakPtr<MapNPC> npc = &entity<MapNPC>(Kind::npc_hero);
    ASSERT_FALSE(creep.getFigures().empty());

    // The return value is what is left of 100: 100 - 30 = 70, and 100 - 45 = 55 for the enemy
    // hero.
    EXPECT_EQ(creep.cutHP(30), 70);
    EXPECT_EQ(npc->cutHP(45), 55);
    EXPECT_TRUE(creep.getIsEnable());
    lookAt(game, creep, "creep");
    lookAt(game, *npc, "enemy_hero");

    for (MapEnemy* enemy : std::initializer_list<MapEnemy*>{&creep, npc.get()}) {
        // More than the 70 and 55 that are left, so the result has to stop at 0. The cut alone
        // already marks the unit as defeated, notes it as the one fought and takes it out of hit
        // tests; dying comes afterwards.
        EXPECT_EQ(enemy->cutHP(100), 0);
        EXPECT_TRUE(units().isDefeated(enemy->getID()));
        EXPECT_EQ(MapData::instance().foughtEntity.get(), enemy);
        EXPECT_EQ(board().hitTestEnemy(enemy->getPosition()), nullptr);
        enemy->dying();
    }
    game.wait(2);
    EXPECT_TRUE(creep.getFigures().empty());
    EXPECT_FALSE(npc);
}

TEST(MapEntities, ReachingACreepAsksForItsFight) {
    GameDriver game;
    visitMap(game, 3);
    SceneManager& scenes = *SceneManager::sharedManager();
    // The fight itself is not what is tested.
    scenes.hooks().showSwitchScene = [](MyScene*, const TransitionOrder&) {};
    // Replaced after the map is up, since the map's own scene had to be made first. With no scene
    // made, the request is all that remains to be read.
    scenes.hooks().makeScene = [](SceneType) { return nullptr; };

    const MapItemWithType& creep = entity(Kind::creep);
    EXPECT_EQ(creep.getItemTypeName(), "creep");
    approach(game, creep);
    game.waitUntil([&] { return scenes.getRequestedSceneType() == SceneType::Fight; }, "the fight");
}

TEST(MapEntities, TheBeatenComeBackOnlyToDieAndTheirCampBurns) {
    GameDriver game;
    visitMap(game, 3);
    // The id is kept because the creep itself goes with the scene below.
    const int creepId = entity(Kind::creep).getID();
    units().setUnitState(creepId, MapUnitState::Defeated);
    units().setUnitState(entity(Kind::enemycamp).getID(), MapUnitState::Defeated);
    game.showEmptyScene();
    // Set before the map is opened again: the creep last fought is brought back with its figures,
    // though disabled, so that its death can be shown.
    MapData::instance().lastFoughtId = creepId;
    openMap(game);

    auto& creep = entity<MapCreep>(Kind::creep);
    EXPECT_FALSE(creep.getIsEnable());
    EXPECT_FALSE(creep.getFigures().empty());
    EXPECT_EQ(MapData::instance().foughtEntity.get(), &creep);

    auto& camp = entity<MapCamp>(Kind::enemycamp);
    EXPECT_TRUE(camp.isBurning());
    // A burning camp is still drawn but can no longer be selected.
    EXPECT_EQ(board().findSelected(camp.getPosition()), nullptr);
}

SCREEN_TEST(MapEntities, TheOwnCampIsNoHomeBeforeTheThirdMapIsWon) {
    visitMap(game, 1, {.account = "new"});
    approach(game, *board().getCamp());
    game.waitForKey("now_have_no_own_camp");
    game.screenshot("map/own_camp");
    EXPECT_EQ(SceneManager::sharedManager()->getCurrentSceneType(), SceneType::Map);
}

// One building that turns the hero away: the map and account to visit with, the kind to approach
// and the key of the text that is shown.
struct Refusal {
    int map;
    std::string account;
    const MapItemType* kind;
    std::string text;
};

// Found by GoogleTest through the argument's namespace, so that a failure prints the text's key
// instead of the raw bytes of the struct.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.text;
}

class ARefusingEntity : public testing::TestWithParam<Refusal> {};

TEST_P(ARefusingEntity, GivesTheMenuBackThatMadeWayForTheWalk) {
    const Refusal& refusal = GetParam();
    GameDriver game;
    visitMap(game, refusal.map, {.account = refusal.account});
    const MapItemWithType& building = entity(refusal.kind);
    // Only a task post needs preparing: its task is finished before the hero sets off, so that he
    // is refused on arrival.
    if (const auto* post = dynamic_cast<const MapPumpkinTask*>(&building)) {
        MapData::instance().tables().finishePumpkinTask(post->getTaskType(), post->getTaskId());
    }

    approach(game, building);
    game.waitForKey(refusal.text);
    game.wait(1);
    EXPECT_EQ(PvEMapMenu::current()->getState(), PvEMapMenu::State::Shown)
        << "the menu stays away until the map is touched again";
}

// The kind's name becomes the test's name. GoogleTest needs these to be unique and free of spaces,
// so a second row for the same kind would need another naming.
INSTANTIATE_TEST_SUITE_P(MapEntities, ARefusingEntity,
                         testing::Values(Refusal{1, "new", Kind::camp, "now_have_no_own_camp"},
                                         Refusal{6, "veteran", Kind::pumpkin_task,
                                                 "finished_pumpkin_task"}),
                         [](const auto& info) { return info.param.kind->name(); });

TEST(MapEntities, TheOwnCampLeadsHome) {
    GameDriver game;
    visitMap(game, 3);
    approach(game, *board().getCamp());
    EXPECT_EQ(SceneManager::sharedManager()->getRequestedSceneType(), SceneType::Camp);

    settleRequests(game);
    const Json::Value operations = game.network().last("CommitMapOps").body["operations"];
    EXPECT_EQ(operations[operations.size() - 1]["op"], 17);
    // Going home clears the kept position to (0, 0), so no place on this map is remembered for
    // him.
    EXPECT_EQ(MapData::instance().getHeroData()->getVPosition(), Vec2());
}

TEST(MapEntities, ABossCampKnowsItsBoss) {
    GameDriver game;
    visitMap(game, 14);
    const auto& camp = entity<MapCamp>(Kind::enemycamp);
    ASSERT_NE(camp.getBossType(), nullptr);
    EXPECT_TRUE(camp.canFightThisBossInBossRush());
    EXPECT_FALSE(camp.isLockBoss());
    EXPECT_EQ(entity<MapCamp>(Kind::camp).getBossType(), nullptr);
}

TEST(MapEntities, APassedTeleporterIsLitAndSendsTheHeroOn) {
    GameDriver game;
    visitMap(game, 3);
    auto& far = entity<MapTeleporter>(Kind::teleporter);
    auto& near = entity<MapTeleporter>(Kind::teleporter, 1);
    MapHero& hero = *board().getMapHero();

    // Standing one tile beside the teleporter does not light it; being put on its place does, even
    // without a walk.
    hero.changeToPosition(near.getPosition() - Vec2(128, 0));
    EXPECT_TRUE(units().getLighted().empty());
    hero.changeToPosition(near.getPosition());
    EXPECT_EQ(units().getLighted(), std::set{near.getID()});

    near.switchTo(&far);
    // He comes out at the far teleporter's step point, so the distance is measured from there and
    // not from its centre.
    game.waitUntil([&] { return hero.getPosition().distanceTo(far.getStepPoint()) < 10; },
                   "arrival");
}

SCREEN_TEST(MapEntities, TheGateAsksFirstAndTheLighthouseShines) {
    visitMap(game, 4);
    MapHero& hero = *board().getMapHero();
    auto& gate = entity<MapItemForHeroAction>(Kind::random_gate, 1);

    approach(game, gate);
    const Vec2 atGate = hero.getPosition();
    game.waitFor<MyMessageBox>();
    game.wait(0.5f);
    // The back key answers no. The three seconds that follow would be enough for a jump, so an
    // unchanged position means there was none.
    game.backKey();
    game.wait(3);
    EXPECT_EQ(hero.getPosition(), atGate);

    approach(game, gate);
    game.tap(game.waitFor<MyMessageBox>()->getButtonOk());
    game.wait(4);
    // The centre of column 5 and row 6: 5 * 128 + 64 = 704 and 6 * 128 + 64 = 832.
    EXPECT_LT(hero.getPosition().distanceTo({704, 832}), 30);

    auto& lighthouse = entity<MapLight>(Kind::lighthouse);
    approach(game, lighthouse);
    EXPECT_TRUE(lighthouse.isLit());
    EXPECT_TRUE(board().getWarFog()->isScopeActive());
    // The menu is kept away while the scope is active, so its state is read after that has ended
    // and the menu has had a second to return.
    game.waitUntil([&] { return !board().getWarFog()->isScopeActive(); }, "the light to spread");
    game.wait(1);
    game.screenshot("map/lighthouse");
    EXPECT_EQ(PvEMapMenu::current()->getState(), PvEMapMenu::State::Shown)
        << "the menu comes back once the light has spread";
}

TEST(MapEntities, AGateWithNowhereToSendTheHeroLeavesHimWhereHeIs) {
    GameDriver game;
    visitMap(game, 7);
    MapHero& hero = *board().getMapHero();
    approach(game, entity(Kind::random_gate));
    const Vec2 atGate = hero.getPosition();
    auto* box = game.waitFor<MyMessageBox>();

    // The path flags are replaced after the hero has walked up and the question is open, so the
    // change meets the gate's search for a target and not his way there.
    MapGeo& geo = *MapData::instance().getGeo();
    for (int row = 0; row < geo.getRows(); ++row) {
        for (int column = 0; column < geo.getColumns(); ++column) {
            geo.setPathFlag(column, row, TilePathFlag(""));
        }
    }
    game.tap(box->getButtonOk());
    game.wait(3);
    EXPECT_EQ(hero.getPosition(), atGate);
    EXPECT_TRUE(hero.isVisible());
}

SCREEN_TEST(MapEntities, PetsFollowTheHeroToHisRest) {
    visitMap(game, 3);
    MapHeroFollowers& line = board().getMapHero()->getFollowers();
    for (const int type : {2, 3}) {
        PetsManager::getInstance()->addPetByTypeWithID(type, 900 + type);
        line.addNewFollower(900 + type);
        // Added a second time on purpose: the count below must still equal the number of pets
        // owned, so a repeated id adds no follower.
        line.addNewFollower(900 + type);
    }
    ASSERT_EQ(line.getFollowers().size(), PetsManager::getAllPlayerPets().size());

    // The one that levelled up shines, even when others walk behind him.
    ASSERT_NE(line.getFollowers().back()->getPet().petType, 2);
    // The shine is an extra child of the follower, so the numbers of children before and after
    // tell which one got it.
    std::vector<int> parts;
    for (const auto& pet : line.getFollowers()) parts.push_back(pet->getChildrenCount());
    line.followersLevelup(2);
    std::vector<int> shining;
    for (size_t i = 0; i < parts.size(); ++i) {
        const HeroFollower& pet = *line.getFollowers()[i];
        if (pet.getChildrenCount() > parts[i]) shining.push_back(pet.getPet().petType);
    }
    EXPECT_EQ(shining, std::vector{2});

    auto& tent = entity<MapRest>(Kind::restzone);
    // Set down five tiles away so that there is a walk long enough for the pets to string out
    // behind him.
    board().getMapHero()->changeToPosition(tent.getPosition() + Vec2(-5 * 128, 0));
    walkTo(game, tent.getPosition());
    EXPECT_TRUE(tent.isResting());
    EXPECT_TRUE(MapData::instance().getHeroData()->getAccPower());

    float ahead = board().getMapHero()->getPositionX();
    for (const auto& pet : line.getFollowers()) {
        // Each gap is taken to the one directly ahead, first the hero and then the pet before. It
        // must lie between 20 and 110, so none stands level with or in front of its leader.
        EXPECT_NEAR(ahead - pet->getPositionX(), 65, 45);
        ahead = pet->getPositionX();
    }
    game.wait(1);
    game.screenshot("map/rest");

    // One tile beyond the tent is enough to end the rest.
    walkTo(game, tent.getPosition() + Vec2(128, 0));
    EXPECT_FALSE(tent.isResting());
    settleRequests(game);
}

}  // namespace
}  // namespace vh::test
