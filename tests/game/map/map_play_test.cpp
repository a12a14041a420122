// The map's model on the sample maps, against the real server.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "assets/loading/tmx_resource_unit.h"
#include "assets/strings/localized_string.h"
#include "config/map_item_type.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/fight/model/fight_gains.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/tables/item_configs.h"
#include "game/map/model/healer_manager.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_earnings.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_hero_data.h"
#include "game/map/model/map_local_data.h"
#include "game/map/model/map_units_data.h"
#include "game/map/model/walk_controler.h"
#include "game/map/model/war_fog_data.h"
#include "game/player/model/army_data.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "support/local_server.h"
#include "support/player_login.h"

namespace vh {
namespace {

using engine::Vec2;

// The JSON patches below repeat 218, 216 and 224 as plain numbers, so a changed constant has to be
// changed there too.
constexpr int kPowderKeg = 218;
constexpr int kSparkHammer = 216;
constexpr int kSuperBomb = 224;
constexpr int kSpyglass = 203;
constexpr int kHomewardBottle = 204;

constexpr const char* kArmedWithTools = R"({"items": {"bag": {
    "keg": {"item_type": 218, "count": 1, "pos_index": 17},
    "hammer": {"item_type": 216, "count": 1, "pos_index": 18},
    "bomb": {"item_type": 224, "count": 1, "pos_index": 19}}}})";

// Two of each tool, so that one is left after a use and a tool spent twice or not at all shows in
// the count. The homeward bottle is not here; its test picks it up on the map.
constexpr const char* kCarryingTools = R"({"items": {"bag": {
    "teleport": {"item_type": 206, "count": 2, "pos_index": 17},
    "cloak": {"item_type": 225, "count": 2, "pos_index": 18},
    "navigation": {"item_type": 222, "count": 2, "pos_index": 19}}}})";

// Plays the board's part for the map model. It answers the model's questions about the hero with
// fixed places and records what the model tells the board, so tests can check fallen objects and
// level-ups without a scene. Being Trackable, it can also be named as the receiver of a request's
// reply.
struct Stage : MapStage, Trackable {
    std::optional<Vec2> getCampStartPosition() const override { return {}; }
    Vec2 getHeroPosition() const override { return {500, 320}; }
    std::optional<HeroPose> getHeroPoseBefore(float seconds) const override {
        // The hero seems to have walked right at 200 points a second to x = 500. Half a second
        // back he was at 400, and 0.3 seconds back at 440, the place the fight test expects.
        return HeroPose{{500 - 200 * seconds, 320}, false};
    }
    void setMapTouchEnabled(bool enabled) override { touchEnabled = enabled; }
    void disableObject(int objId) override { fallen.push_back(objId); }
    // Kills of the super cannon go into the same list as disabled objects, so one comparison
    // covers the order of all that fell.
    void showSuperCannonKill(int objId, const EnemyReward&) override { fallen.push_back(objId); }
    void playHeroLevelUp() override { ++levelUps; }
    void showPetKillNote(Vec2, const std::string&) override {}

    std::vector<int> fallen;
    bool touchEnabled = true;
    int levelUps = 0;
};

// Runs the global map model against the local server without a real board. A test logs in first,
// then calls enterBoard, which loads the current map's file and hands the model its geometry and
// stage. Helpers such as idsOf need that file, so they can't be used earlier. The game driver
// sends the requests and the reference to MapData stays in use across logins.
class MapPlay : public testing::Test {
protected:
    /// Does for the model what a board does when it is built.
    void enterBoard() {
        // A real board would clear fog and move the hero by itself.
        SceneManager::sharedManager()->hooks().makeScene = [](SceneType) { return nullptr; };

        // The path belongs to the map that is current now, so a change of map has to come before
        // this call.
        tmx = engine::create<TmxResourceUnit>(MapHelper::currentMapPath());
        tmx->load();
        const engine::TmxInfo& info = *tmx->getMapInfo();
        const engine::Size tiles(info.columns, info.rows);
        // The map's full size is the tile count times the tile width on both axes, which fits
        // square tiles.
        map.initGeo(tiles, info.tileSize, tiles * info.tileSize.width);
        map.loadFromFile();

        for (int row = 0; row < info.rows; ++row) {
            for (int x = 0; x < info.columns; ++x) {
                const auto letters =
                    info.tileProperty(info.findLayer("path")->gidAt(x, row), "pathinfo");
                // The file counts rows from the top, the path flags from the bottom, so the row is
                // mirrored. With 10 rows, row 0 goes to 9 and row 9 to 0.
                map.getGeo()->setPathFlag(x, info.rows - 1 - row, TilePathFlag(letters));
            }
        }
        // The stage is in place before the map counts as entered, so the model has someone to ask
        // and tell from then on.
        map.setStage(&stage);
        map.setMapEntered();
    }

    // Changes the map, lets the requests of that change be answered and then builds the board.
    // Building it earlier would read the new map before the server's answers are in.
    void travelTo(int mapId) {
        blackboard().putValue(MyProtocal::kFromClearMiniMap, true);
        MapHelper::changeMap(mapId);
        test::settleRequests(game);
        enterBoard();
    }

    // Commits the waiting operations, logs in anew and builds the board again. What a test reads
    // afterwards therefore comes from stored data and not from what the model held before.
    void restart() {
        map.sync();
        test::logInAgain(game);
        enterBoard();
    }

    // Returns the ids in the order of the map file, and an empty list if the type doesn't occur.
    // Callers that take at(0) get an exception then, which ends the test at once.
    std::vector<int> idsOf(std::string_view unitType) const {
        std::vector<int> ids;
        for (const TmxObjInfo& object : tmx->getObjects()) {
            if (object.unitType == unitType) ids.push_back(object.objectId);
        }
        return ids;
    }

    test::GameDriver game;
    MapData& map = MapData::instance();
    engine::RefPtr<TmxResourceUnit> tmx;
    Stage stage;
};

TEST_F(MapPlay, EveryMapLoadsAndAllOnItCanBeReachedAndFought) {
    // All but map 13 of the campaign's fourteen maps are finished, so none is closed to the visits
    // below.
    test::logIn(game, {.patch = R"({"world": {"finished": [1,2,3,4,5,6,7,8,9,10,11,12,14]}})"});
    // Fixes the number of maps, since a shorter or empty table would let the loop pass with less
    // checked.
    ASSERT_EQ(MapHelper::_mapconf.size(), 20u);

    for (const auto& [mapId, unit] : MapHelper::_mapconf) {
        SCOPED_TRACE(mapId);
        travelTo(mapId);
        EXPECT_FALSE(MapHelper::isWinCondition());

        const auto camp = std::ranges::find(tmx->getObjects(), "camp", &TmxObjInfo::unitType);
        ASSERT_NE(camp, tmx->getObjects().end());
        for (const TmxObjInfo& object : tmx->getObjects()) {
            // Objects whose type has no MapItemType, if there are such, need not be reachable and
            // are left as they are.
            if (!MapItemType::Get(object.unitType)) continue;

            const Vec2 place = object.rect.center();
            // Each object gets a fresh walker that starts at the centre of the camp. The tile
            // under the object's own centre must be walkable as well, not just reachable by the
            // search.
            WalkControler walk(map.getGeo());
            walk.findPath(camp->rect.center(), place);
            EXPECT_TRUE(walk.isReachable() && map.getGeo()->getPathFlagAt(place).isWalkable());
            // Defeating each object in turn sets up the check after the loop, that a map with
            // nothing left on it is won.
            map.getUnitsData()->setUnitState(object.objectId, MapUnitState::Defeated);
        }
        // Exactly one of the two must hold. An ordinary map is now won and is no league map, while
        // a league war map stays unwon even with all its objects defeated.
        EXPECT_NE(MapHelper::isWinCondition(), MapHelper::isLeagueWarMap());

        for (const int id : idsOf("creep")) {
            EXPECT_FALSE(MapHelper::getArmyId(id, MapHelper::kCreepTypeId).empty());
        }
        for (const int id : idsOf("npc_hero")) {
            EXPECT_GT(JsonUtil::GetJsonFromString(MapHelper::getNPCBattleTipByObjectID(id)).size(),
                      1u);
        }
        // A line whose translation equals its own key counts as having no text.
        for (const auto& [group, dialog] : MapHelper::_mapDialog) {
            for (const dailogInfo& line : dialog) EXPECT_NE(tr(line.string), line.string);
        }
    }
}

TEST_F(MapPlay, ProgressSurvivesRestartsAndASaveFromTheCamp) {
    test::logIn(game);
    enterBoard();
    const int gold = idsOf("pickup_gold").at(0);
    const int armor = idsOf("randompickup_armor").at(0);
    // Operations carry the player's new total beside the gain's source, not a difference. So the
    // total is worked out here, 70 above what he holds, and has to come back as it is.
    const int coins = player().getCoin() + 70;

    map.getHeroData()->setVPosition({450, 320});
    map.getHeroData()->usePower(30);
    map.getFogData()->spread({450, 320}, 160);
    map.getLocalData().setBarrackData(710, 1234);
    // Fog and power are noted before the commit; later the model holds only what the login has
    // loaded.
    const std::string fog = map.getFogData()->toString();
    const int power = map.getHeroData()->getPower();

    MoneyOperation pickGold(MapOp::PickBigGold, gold);
    pickGold.playerMoney = coins;
    pickGold.playerZeus = player().getZeus();
    map.addOpList(pickGold);

    equipmentOperation pickArmor(MapOp::PickArmor, armor);
    // The piece is made from the map's own table entry for this object, so what is reported
    // matches what the map holds there. Its GUID is set before it goes into the bag, because that
    // is how it is found again after the login.
    const auto piece =
        ItemEquip::createItemEquipFromJson(MapTables::entry(map.tables().mapItems, armor));
    piece->createGUID();
    // The bag writes its change into the new itemOps entry, so the operation must not be added
    // before this call.
    ASSERT_TRUE(
        player().getBackpackData()->insertItem(piece, -1, pickArmor.itemOps.emplace_back()));
    map.addOpList(pickArmor);

    // The progress is stored in two ways in a row. The commit and a login bring it back once; then
    // the whole save is uploaded while no board has been built for this login, and restart loads
    // it again. A save that took the map's state from a board would lose it here.
    map.sync();
    test::logInAgain(game);
    LocalServer::Instance()->upload(true);
    restart();

    EXPECT_EQ(map.getHeroData()->getVPosition(), Vec2(450, 320));
    EXPECT_EQ(map.getHeroData()->getPower(), power);
    EXPECT_EQ(map.getFogData()->toString(), fog);
    EXPECT_EQ(map.getLocalData().getBarrackData(710), 1234);
    EXPECT_TRUE(map.getUnitsData()->isDefeated(gold));
    EXPECT_EQ(player().getCoin(), coins);
    EXPECT_GE(player().getBackpackData()->findItemByGuid(piece->guid), 0);
}

// A pick-up waits in the map's operations until the map's next commit; a login that ends takes it
// to the server first, once, rather than dropping it with the map's data.
TEST_F(MapPlay, WhatTheMapHoldsReachesTheServerOnceAsTheLoginEnds) {
    test::logIn(game);
    enterBoard();
    const int gold = idsOf("pickup_gold").at(0);
    const int coins = player().getCoin() + 70;
    MoneyOperation pickGold(MapOp::PickBigGold, gold);
    pickGold.playerMoney = coins;
    pickGold.playerZeus = player().getZeus();
    map.addOpList(pickGold);
    // Recording starts after the pick-up, so the list holds what the ending login and the new one
    // send.
    game.server().keepRequests();

    // No map.sync() comes before this, unlike in restart, so the login itself has to deliver the
    // operation.
    test::logInAgain(game);
    EXPECT_EQ(player().getCoin(), coins);
    const Json::Value arrived = game.server().takeRequests();
    // Counts the commits that carry an operation on this gold. Zero would mean the pick-up was
    // dropped, two that it was sent again.
    const auto carried = std::ranges::count_if(arrived, [&](const Json::Value& request) {
        const Json::Value& operations = request["body"][NetParams::kOperations];
        return request["body"][NetParams::kReqCode] == "CommitMapOps" &&
               std::ranges::any_of(operations, [&](const Json::Value& operation) {
                   return operation["obj_id"] == gold;
               });
    });
    EXPECT_EQ(carried, 1);
}

TEST_F(MapPlay, PurchasesToolsAndTheClearedMapAreStored) {
    test::logIn(game);
    enterBoard();
    BackPackData& bag = *player().getBackpackData();
    const int shop = idsOf("pumpkin_store").at(0);
    const int potions = bag.querryCountByType(item_id::kHpPotion);
    const int spyglasses = bag.querryCountByType(kSpyglass);

    // Lets the bag write its change into the operation before it is added to the map's list. The
    // operation is taken by value, so the caller's own copy stays without the item change.
    const auto report = [&](auto operation, auto changeBag) {
        changeBag(operation.itemOps.emplace_back());
        map.addOpList(operation);
    };
    // Builds a shop operation with 900 coins and 80 zeus as the totals left after the purchase.
    // The index names the piece for equipment and stays unset for usable items.
    const auto purchase = [&](MapOp op, int index) {
        shopOperation operation(op, shop);
        operation.playerMoney = 900;
        operation.playerZeus = 80;
        operation.index = index;
        return operation;
    };

    report(purchase(MapOp::BuyUsable, Operation::kUnset),
           [&](Json::Value& op) { bag.insertUsedItemByTypeID(item_id::kHpPotion, 1, op); });

    // Takes the second piece on offer, so the index reported is that piece's own shopIndex. After
    // the restart the shop has to list two pieces.
    const auto piece = map.tables().refreshEquipFromJson(shop).at(1);
    piece->createGUID();
    report(purchase(MapOp::BuyEquipment, piece->shopIndex),
           [&](Json::Value& op) { bag.insertItem(piece, -1, op); });

    // The map's tool pick-up holds a spyglass, a homeward bottle or a hammer.
    pickOperation pickTool(MapOp::PickTool, idsOf("randompickup_tool").at(0));
    pickTool.itemType = kSpyglass;
    pickTool.num = 1;
    report(pickTool, [&](Json::Value& op) { bag.insertUsedItemByTypeID(kSpyglass, 1, op); });

    const TmxServerObject& barrack = *MapHelper::findMapObject(idsOf("barrack").at(0));
    barrackOperation hire(barrack.id);
    // Soldiers are keyed by their unit id as text, with the count as the value. The single entry
    // is why one gift unit is expected after the restart.
    hire.soldiers[std::to_string(barrack.unitId)] = barrack.unitCount;
    hire.playerMoney = 700;
    map.addOpList(hire);

    MapClearOperation cleared;
    // The current totals are filled in first and the level is then raised on top of them. In the
    // other order the noted totals could replace the raised level.
    notePlayerTotals(cleared.earnings);
    cleared.earnings.playerExp = 5;
    cleared.earnings.playerLevel += 1;
    map.addOpList(cleared);
    map.addOpList(Operation(MapOp::Rest, idsOf("restzone").at(0)));
    map.addOpList(walkEndOperation(4));

    Request(NetParams::kEnterMap).send();
    restart();
    EXPECT_EQ(bag.querryCountByType(item_id::kHpPotion), potions + 1);
    EXPECT_EQ(bag.querryCountByType(kSpyglass), spyglasses + 1);
    EXPECT_GE(bag.findItemByGuid(piece->guid), 0);
    EXPECT_EQ(map.tables().refreshEquipFromJson(shop).size(), 2u);
    EXPECT_EQ(player().getLevel(), cleared.earnings.playerLevel);
    EXPECT_EQ(player().getArmyData()->getGiftUnits().size(), 1u);
    EXPECT_EQ(MapHelper::getMapUnit(11).state, MapState::Open);
    // Being out of camp is checked in both directions: it survives this login, and after
    // ReturnToCamp the next one brings back the opposite.
    EXPECT_TRUE(map.isOutOfCamp());

    map.addOpList(Operation(MapOp::ReturnToCamp));
    restart();
    EXPECT_FALSE(map.isOutOfCamp());
}

TEST_F(MapPlay, PickUpsAreStoredOrSoldAndEachToolIsSpent) {
    test::logIn(game, {.patch = kCarryingTools});
    enterBoard();
    BackPackData& bag = *player().getBackpackData();
    const std::pair<MapOp, int> tools[] = {{MapOp::UseTombTeleport, 206},
                                           {MapOp::UseNavigation, 222},
                                           {MapOp::UseInvisibility, 225},
                                           {MapOp::UseGoHome, kHomewardBottle}};

    // The homeward bottle comes from the map's tool pick-up, which holds one of its few tools; the
    // bag held the others.
    pickOperation pick(MapOp::PickTool, idsOf("randompickup_tool").at(0));
    pick.itemType = kHomewardBottle;
    pick.num = 1;
    bag.insertUsedItemByTypeID(kHomewardBottle, 1, pick.itemOps.emplace_back());
    map.addOpList(pick);

    std::vector<int> counts;
    for (const auto& [op, type] : tools) {
        BottleOperation use(op);
        bag.useUsedItemBytTypeIDinMap(type, use.itemOps.emplace_back());
        map.addOpList(use);
        // The count is taken after the use, so the server must have spent the tool as well. Of the
        // two teleports in the patch, for example, one is left on both sides.
        counts.push_back(bag.querryCountByType(type));
    }

    const int points = idsOf("pickup_movepoint").at(0);
    map.addOpList(Operation(MapOp::PickActionPoints, points));
    pickOperation sale(MapOp::PickManaBottle, idsOf("pickup_mana").at(0));
    // The third argument is the purse's total after the sale, and 4321 is what the login must
    // bring back; the 40 is not added to it.
    sale.setSell(1, 40, 4321, player().getZeus());
    map.addOpList(sale);
    // Set after the homeward bottle was used, so the hero's missing position after the restart is
    // the bottle's doing and not a place that was never noted.
    map.getHeroData()->setVPosition({450, 320});

    restart();
    for (size_t i = 0; i < counts.size(); ++i) {
        EXPECT_EQ(bag.querryCountByType(tools[i].second), counts[i]);
    }
    EXPECT_TRUE(map.getUnitsData()->isDefeated(points));
    EXPECT_EQ(player().getCoin(), 4321);
    EXPECT_FALSE(map.hasHeroPosition()) << "he has gone home";
}

TEST_F(MapPlay, ACampaignMapWaitsOnlyWhileASpecialOneIsVisited) {
    test::logIn(game);
    enterBoard();
    // Keeps the campaign map's fog object alive and at hand, to compare with the fog that is
    // restored after the visit to the special map.
    const auto oldFog = map.getFogData();
    oldFog->spread({450, 320}, 160);

    MapHelper::changeMap(MapHelper::kMapWorldBossTag);
    map.addOpList(walkEndOperation(3));
    // The new map is chosen but its board isn't built yet, so even this sync has to leave the walk
    // in the list.
    map.sync(true);
    test::settleRequests(game);
    EXPECT_EQ(map.getOpList().size(), 1u) << "nothing is committed before the new board is up";
    enterBoard();

    // Asking for map 3 from the special map doesn't change maps yet. The left button then takes
    // the player back to the campaign map he had left, with the fog as he had cleared it.
    MapHelper::changeMap(3);
    EXPECT_EQ(MapHelper::fightingID, MapHelper::kMapWorldBossTag);
    map.leftBtnCallBack();
    test::settleRequests(game);
    enterBoard();
    EXPECT_TRUE(map.getIsOldMap());
    EXPECT_EQ(map.getFogData()->toString(), oldFog->toString());

    MapHelper::changeMap(3);
    // The right button gives the other answer: map 3 begins afresh, so the fog is back over the
    // place cleared earlier.
    map.rightBtnCallBack();
    restart();
    EXPECT_EQ(MapHelper::fightingID, 3);
    EXPECT_TRUE(map.getFogData()->isInFog({450, 320}));
}

TEST_F(MapPlay, RefillsCostMoreEachTime) {
    test::logIn(game);
    enterBoard();
    const int zeus = player().getZeus();

    map.purchasePower(BoxResult::Ok);
    EXPECT_EQ(player().getZeus(), zeus - 1);

    // Power is used up before each further refill, so that there is something to fill.
    map.getHeroData()->usePower(110);
    map.purchasePower(BoxResult::Ok);
    map.getHeroData()->usePower(70);
    map.purchasePower(BoxResult::Ok, true);
    restart();

    // The first refill cost 1 and the two later ones 16 together. The last call, made with true,
    // is the one that counts as today's share.
    EXPECT_EQ(player().getZeus(), zeus - 1 - 16);
    EXPECT_FLOAT_EQ(map.PowerPrice(), 0.2f * 20);
    EXPECT_TRUE(player().getPlayInfoData()->getIsTodaySharedToAddPower());
}

TEST_F(MapPlay, ShotsWoundKillAndRewardOnBothSides) {
    test::logIn(game, {.patch = kArmedWithTools});
    enterBoard();
    const std::vector<int> creeps = idsOf("creep");
    const int level = player().getLevel();

    // The hammer wounds without killing, so this operation pays nothing. After the restart the
    // creep has 100 minus the hammer's attack left.
    map.addMapConnonOp(creeps[0], kSparkHammer);
    EXPECT_EQ(map.getOpList().back()["add_money"], 0);
    // The reward is read before the shot and must be above zero, or an unpaid kill would look the
    // same as a paid one.
    const int bounty = map.tables().getEnemyReward(creeps[1]).money;
    ASSERT_GT(bounty, 0);
    const int coins = player().getCoin() + bounty;
    EXPECT_FALSE(map.addMapConnonOp(creeps[1], kPowderKeg));
    EXPECT_EQ(player().getCoin(), coins);
    EXPECT_EQ(map.getOpList().back()["add_money"], bounty);
    // The operation holds both the gain and the new total, and the total already agrees with the
    // purse on the client.
    EXPECT_EQ(map.getOpList().back()["player_money"], coins);

    Request("CaclSpecifiedObjsReward", {{"objs", std::vector{creeps[2], creeps[3]}}})
        .send({&map, &MapData::onCreepRewardFromServerForSuperCannon});
    game.waitUntil([&] { return stage.levelUps == 1; }, "the level-up");
    // The powder keg felled the second creep, the request the third and fourth. The first was only
    // wounded, so the range starts at index 1 and ends before 4.
    EXPECT_EQ(stage.fallen, std::vector(creeps.begin() + 1, creeps.begin() + 4));

    // The pet in battle learns from each kill as the hero does.
    const PlayerPetPtr pet = PetsManager::getInstance()->petForBattle();
    ASSERT_TRUE(pet);
    // Taken after the kills, so these are the client's own sums. The login then has to bring the
    // same level and points, which shows that both sides teach the pet alike.
    const int petLevel = pet->level, petExp = pet->exp;
    const int exp = player().getXp();
    restart();
    EXPECT_EQ(player().getLevel(), level + 1);
    EXPECT_EQ(player().getXp(), exp);
    const PlayerPetPtr kept = PetsManager::getInstance()->petForBattle();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->level, petLevel);
    EXPECT_EQ(kept->exp, petExp);
    EXPECT_EQ(map.tables().getEnemyHealth(creeps[0]),
              100 - ItemConfigs::sharedConfigs().cannonAttack.at(kSparkHammer));
    EXPECT_TRUE(map.getUnitsData()->isDefeated(creeps[3]));
    EXPECT_FALSE(player().getBackpackData()->haveItemByType(kSuperBomb));
}

TEST_F(MapPlay, APetLearnsTheWholeKillOfAShotAtTheTopLevelOnBothSides) {
    const int top = DataManager::getMaxLevel();
    test::logIn(game, {.patch = kArmedWithTools});
    const int playerId = player().getPlayerId();

    // The hero at the end of the top level, so that a kill adds nothing to him; the pet one point
    // short of its next level, with its first skill at its top, and zeus for the next step.
    Json::Value account = game.server().account(playerId);
    // This is a copy of the server's account and pet refers into it. The changes below take effect
    // on the server with patchAccount, and in the game with the login after it.
    Json::Value& pet = account["pets"][0];
    const PlayerPetPtr known = PetsManager::getInstance()->getPlayerPetWithID(pet["id"].asInt());
    // The first pet must be the equipped one, since the checks further down ask for the pet in
    // battle.
    ASSERT_TRUE(known && pet["equipped"].asBool());
    // One point short of the level's need, so even the smallest gain raises the pet.
    pet["exp"] = known->getBasePet()->getExpForLevel(pet["level"].asInt()) - 1;
    const int skillType = pet["skills"][0]["type"].asInt();
    pet["skills"][0]["level"] = known->getMaxLevelForSkill(skillType);
    game.server().patchAccount(
        playerId,
        JsonUtil::object(
            {{"pets", account["pets"]},
             {"hero", JsonUtil::object({{"level", top},
                                        {"exp", ItemConfigs::sharedConfigs().getMaxHeroXp(top)}})},
             {"player_info", JsonUtil::object({{"zeus", 5000}})}}));
    test::logInAgain(game);
    enterBoard();

    map.addMapConnonOp(idsOf("creep")[1], kPowderKeg);
    // The hero has no room left and gains 0, yet the pet still learns from the kill. A pet's share
    // worked out from the hero's trimmed gain would leave its level unchanged.
    EXPECT_EQ(map.getOpList().back()["add_exp"], 0);
    const PlayerPetPtr trained = PetsManager::getInstance()->petForBattle();
    ASSERT_EQ(trained->level, pet["level"].asInt() + 1);
    const std::pair learnt(trained->level, trained->exp);

    // Commits the kill first, so the server knows the pet's new level before it is asked for a
    // skill level that depends on it.
    map.sync();
    test::settleRequests(game);

    // The skill's new top, which the pet has only now reached.
    const int skillTop = trained->getMaxLevelForSkill(skillType);
    PetsManager::getInstance()->confirmToUpgradePetSkillCallback(
        {trained, skillType, skillTop, true});
    test::settleRequests(game);
    EXPECT_EQ(game.network().last("LevelupPetSkill").reply["ack_code"], 0);
    restart();
    const PlayerPetPtr kept = PetsManager::getInstance()->petForBattle();
    EXPECT_EQ(std::pair(kept->level, kept->exp), learnt);
    EXPECT_EQ(kept->getPlayerPetSkillWithType(skillType)->level, skillTop);
}

TEST_F(MapPlay, AShotsCoinsReachTheServerBeforeAPaidRequestThatCarriesTheTotals) {
    test::logIn(game, {.patch = kArmedWithTools});
    const int playerId = player().getPlayerId();
    // Enough zeus on the server's side for the paid step; the login after it brings the amount
    // into the game.
    game.server().patchAccount(
        playerId, JsonUtil::object({{"player_info", JsonUtil::object({{"zeus", 5000}})}}));
    test::logInAgain(game);
    enterBoard();
    const PlayerPetPtr pet = PetsManager::getInstance()->petForBattle();
    ASSERT_TRUE(pet && !pet->skills.empty());
    const int skillType = pet->skills[0].type;
    const int skillLevel = pet->getPlayerPetSkillWithType(skillType)->level;
    // The skill needs room for one more step, or the upgrade could not show a level gained.
    ASSERT_LT(skillLevel, pet->getMaxLevelForSkill(skillType));

    // The kill's coins wait in the map's operations: no commit of the map before the pets' tab.
    const int creep = idsOf("creep")[1];
    ASSERT_GT(map.tables().getEnemyReward(creep).money, 0);
    EXPECT_FALSE(map.addMapConnonOp(creep, kPowderKeg));
    PetsManager::getInstance()->confirmToUpgradePetSkillCallback({pet, skillType, 0, false});
    // Read before any answer is handled, so these are the totals the client worked out itself.
    // After the restart the server has to give the same ones.
    const int coins = player().getCoin(), zeus = player().getZeus();
    test::settleRequests(game);
    EXPECT_EQ(game.network().last("LevelupPetSkill").reply["ack_code"], 0);
    // No sync was called here, so an empty list shows that the paid request had the waiting kill
    // delivered too.
    EXPECT_TRUE(map.getOpList().empty());

    restart();
    EXPECT_EQ(player().getCoin(), coins);
    EXPECT_EQ(player().getZeus(), zeus);
    EXPECT_TRUE(map.getUnitsData()->isDefeated(creep));
    const PlayerPetPtr kept = PetsManager::getInstance()->petForBattle();
    EXPECT_EQ(kept->getPlayerPetSkillWithType(skillType)->level, skillLevel + 1);
}

TEST_F(MapPlay, OneGainRaisesOneLevelAtMost) {
    test::logIn(game, {.account = "new"});
    const ItemConfigs& configs = ItemConfigs::sharedConfigs();
    player().getHeroData()->setHeroLevel(2);

    MapEarnings earnings{.addExp = 100000};
    EXPECT_TRUE(gainMapExperience(earnings));
    EXPECT_EQ(player().getLevel(), 3);
    // The reported gain is cut to what was used: the whole need of level 2, then all but one point
    // of level 3. With needs of 100 and 150, say, that would be 249 instead of 100000.
    EXPECT_EQ(earnings.addExp, configs.getMaxHeroXp(2) + configs.getMaxHeroXp(3) - 1);
    EXPECT_EQ(earnings.bonusSoldiers.count, 60);

    player().getHeroData()->setHeroLevel(DataManager::getMaxLevel());
    earnings = {.addExp = 100000};
    EXPECT_FALSE(gainMapExperience(earnings));
    // At the top level the points stop exactly at the level's full need, while a cleared map's
    // gain, tested next, stops one point below it.
    EXPECT_EQ(player().getXp(), configs.getMaxHeroXp(DataManager::getMaxLevel()));
}

TEST_F(MapPlay, AClearedMapReportsItsWholeGainAndStopsShortOfTheTopLevelsEnd) {
    test::logIn(game, {.account = "new"});
    const ItemConfigs& configs = ItemConfigs::sharedConfigs();
    HeroData& hero = *player().getHeroData();
    hero.setHeroLevel(2);

    MapEarnings earnings{.addExp = 100000};
    EXPECT_TRUE(gainClearedMapExperience(earnings));
    EXPECT_EQ(player().getLevel(), 3);
    EXPECT_EQ(player().getXp(), configs.getMaxHeroXp(3) - 1);
    // Here the reported gain keeps its full 100000, although the hero took in far less. A fight's
    // gain, by contrast, is cut to the amount used.
    EXPECT_EQ(earnings.addExp, 100000);

    const int top = DataManager::getMaxLevel();
    hero.setHeroLevel(top);
    hero.setHeroExp(0);
    earnings = {.addExp = 100000};
    EXPECT_FALSE(gainClearedMapExperience(earnings));
    EXPECT_EQ(player().getLevel(), top);
    EXPECT_EQ(player().getXp(), configs.getMaxHeroXp(top) - 1);
    EXPECT_EQ(earnings.addExp, 100000);

    // A gain of nothing is accepted too: no level is raised and the points stay one short of the
    // full need.
    earnings = {.addExp = 0};
    EXPECT_FALSE(gainClearedMapExperience(earnings));
    EXPECT_EQ(player().getXp(), configs.getMaxHeroXp(top) - 1);
}

TEST_F(MapPlay, AFightIsHandedOverAndItsOutcomeApplied) {
    test::logIn(game, {.account = "new"});
    enterBoard();

    // The fight is handed over through the blackboard: the ids of the layouts, the layouts
    // themselves and the cost in action points. Each must be there before the fight begins.
    MapHelper::switch2FightAt(508, {});
    EXPECT_EQ(blackboard().getValue<std::vector<int>>(MyProtocal::kFightLayoutID),
              std::vector{101});
    EXPECT_EQ(blackboard().getValue<BattleLayouts>(MyProtocal::kFightLayout).size(), 1u);
    EXPECT_EQ(blackboard().getValue<int>(MyProtocal::kActionPointCost), 20);
    EXPECT_EQ(map.getLastHeroPos(), Vec2(440, 320)) << "half a second back is too far";

    const auto attachment = blackboard().getValue<std::string>(MyProtocal::kAttach);
    // A lost fight takes the hero off the map and leaves his tomb where he last stood, at 440,
    // 320.
    map.setFightResult(attachment, false, false);
    EXPECT_FALSE(map.hasHeroPosition());
    EXPECT_EQ(map.getLocalData().getTombData(), Vec2(440, 320));

    // The same attachment is used again with a win. The model reads the fought object from it, and
    // the progress for the next fight then lists 508 with state 1.
    map.setFightResult(attachment, true, true);
    EXPECT_EQ(map.lastFoughtId, 508);
    EXPECT_EQ(map.getDataForFighting("508")["explore"]["state"]["508"].asInt(), 1);
}

TEST_F(MapPlay, ASharedHealerCanBeClaimedOnce) {
    test::logIn(game);
    HealerManager& healers = *HealerManager::shareManager();
    const int points = healers.getHealerPoint();
    // The world's line of player 77 that shares his healer.
    game.server().world("chat", JsonUtil::parse(R"({"world": [{"channelType": 1, "msgType": 135,
        "seq": 1, "dt": 0, "content": "", "params": {}, "from": 77,
        "fromPlayer": {"hero_name": "Wren", "hero_id": 2, "country": "", "title": 0}}]})")
                                    .value());

    // The second claim goes out without waiting for the first one's answer. One must be refused
    // with the message below, so a single point is added and player 77 is listed once.
    healers.c2s_getSharedHealerPoint(77, 1);
    healers.c2s_getSharedHealerPoint(77, 1);
    game.waitForKey("get_healer_share_fail");
    EXPECT_EQ(healers.getHealerPoint(), points + 1);
    EXPECT_EQ(healers.getHealerGetSharedIds(), std::vector{77});
}

/// A player who beats every enemy of each map of the campaign, in the order of play, and then
/// finishes it. The lessons of the levels 3, 6 and 10 wait for a level-up on the map that lands on
/// their level, so no fight and no finished map may raise two levels at once.
TEST_F(MapPlay, TheCampaignIsWonInOrderOneLevelAtATime) {
    test::logIn(game, {.account = "new"});
    // Begins with the starting level and grows only when the level differs from the last entry. A
    // jump from 4 to 6 would thus stand as two neighbours, which the loop at the end finds.
    std::vector<int> levels = {player().getLevel()};
    const auto noteLevel = [&] {
        if (player().getLevel() != levels.back()) levels.push_back(player().getLevel());
    };

    const auto beat = [&](int objId) {
        MapHelper::switch2FightAt(objId, {});
        const auto rounds =
            std::ssize(blackboard().getValue<BattleLayouts>(MyProtocal::kFightLayout));
        // A failed ASSERT leaves this lambda, not the whole test, so the object is skipped and the
        // next one is still fought.
        ASSERT_GT(rounds, 0) << objId;

        for (int round = 1; round <= rounds; ++round) {
            Request request("MapBattleResult", {{"round", round}, {"result", 0}});
            // The map's progress is asked for anew in each round, and each of its members becomes
            // a field of the request itself.
            const Json::Value progress = map.getDataForFighting(std::to_string(objId));
            for (const std::string& name : JsonUtil::memberNames(progress)) {
                request.set(name, progress[name]);
            }

            int code = 0;
            // The reply writes to a local variable, so the requests must be settled before this
            // round ends. The gain is taken with code 7 alone.
            request.send({&stage, [&code](const Reply& reply) {
                              code = reply.get<int>("ack_code");
                              if (code == 7) FightGains().take(reply);
                          }});
            test::settleRequests(game);
            // Every round but the last is answered with 13 and the last with 7, so a fight of
            // three rounds gives 13, 13, 7.
            EXPECT_EQ(code, round < rounds ? 13 : 7) << objId;
            noteLevel();
        }
        map.setFightResult(blackboard().getValue<std::string>(MyProtocal::kAttach), true, true);
    };

    // Map 14 is played between 5 and 6, so the order of play is not the order of the ids.
    for (const int mapId : {1, 2, 3, 4, 5, 14, 6, 7, 8, 9, 10, 11, 12, 13}) {
        SCOPED_TRACE(mapId);
        travelTo(mapId);
        ASSERT_EQ(MapHelper::fightingID, mapId);

        for (const char* kind : {"creep", "npc_hero", "enemycamp"}) {
            for (const int id : idsOf(kind)) beat(id);
        }
        // Task aims are not fought, so they are marked as defeated by hand; they belong to what
        // the win needs.
        for (const int id : idsOf("task_aim")) {
            map.getUnitsData()->setUnitState(id, MapUnitState::Defeated);
        }
        ASSERT_TRUE(MapHelper::isWinCondition());
        if (mapId == 3) {
            EXPECT_GE(player().getLevel(), 2);
        }

        const MapInfo::PassAward& award = MapHelper::_mapInfo.passAward;
        MapClearOperation cleared;
        cleared.earnings = {.addMoney = award.silver, .addZeus = award.zeus, .addExp = award.exp};
        // The experience is gained before the totals are noted, so the operation reports the level
        // and points that already include it.
        gainClearedMapExperience(cleared.earnings);
        notePlayerTotals(cleared.earnings);
        map.addOpList(cleared);
        map.sync();
        test::settleRequests(game);
        // Levels are noted after each round and again after each cleared map. If both were noted
        // together, a level from a fight and one from the award would look like a jump.
        noteLevel();
    }

    for (int step = 1; step < std::ssize(levels); ++step) {
        EXPECT_EQ(levels[step], levels[step - 1] + 1) << "a gain jumped past a level";
    }
    // The three levels must each have been reached and noted, not passed over.
    for (const int lesson : {3, 6, 10}) EXPECT_THAT(levels, testing::Contains(lesson));
}

}  // namespace
}  // namespace vh
