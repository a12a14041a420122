/*
 * Brings the hero to the map's shop, barracks, mirror and notice boards, and checks what opens,
 * what it costs and what is still there after a new login. visitMap enters a map, entity() finds a
 * building on it, and approach() or tapBoard() sets off the dialog or board under test. Money,
 * items and soldiers are noted before a deal and compared after saveAndLogInAgain, so the server's
 * account is tested along with the screen. A MapShopStock is a snapshot of the shop: the tests
 * build a new one to see a change and keep an old one to compare with. The board tests also watch
 * the menu's state, as an open board must keep it hidden.
 */
#include <algorithm>
#include <functional>

#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "core/net_params.h"
#include "game/heroes/backpack/base_item_grid.h"
#include "game/heroes/equipment/hero_equip_dialog.h"
#include "game/heroes/equipment/hero_equip_group_grid.h"
#include "game/hud/pop_item.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/tables/item_configs.h"
#include "game/league/model/league_map_item_data.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/map/map_walks.h"
#include "game/map/markers/map_instant_item_manager.h"
#include "game/map/markers/walk_markers.h"
#include "game/map/model/map_geo.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_local_data.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/barrack/barrack_dialog.h"
#include "game/map_ui/boards/enemy_board.h"
#include "game/map_ui/boards/league_war_boards.h"
#include "game/map_ui/boards/map_item_desc_board.h"
#include "game/map_ui/boss_rush/map_bossrush_info_dialog.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/map_ui/shop/map_shop.h"
#include "game/player/model/army_data.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/shop/boxes/buy_nums_message_box.h"
#include "support/local_server.h"
#include "support/rects.h"
#include "ui/dialogs/consume_boxes.h"
#include "ui/widgets/my_toggle_tab.h"
#include "util/json_util.h"
#include "util/time_util.h"

namespace vh::test {
namespace {

constexpr int kShopMap = 2;
// The id of the store on kShopMap. The tests tap the building but read its stock by this id, so
// the two constants must change together.
constexpr int kShopId = 520;

// Fetched at every call and not kept, as the tests read the bag both before and after a new login.
BackPackData& bag() {
    return *player().getBackpackData();
}

// Counts just the units held as gifts. A barrack's hires are found here and not in armyUnits.
int giftSoldiers(const ClassType* unitClass) {
    return player().getArmyData()->giftUnits[unitClass];
}

SCREEN_TEST(MapShop, ChargesHalfPriceForPotionsAndSellsAPieceOnce) {
    visitMap(game, kShopMap);
    // One potion is there from the start, so the number bought is the count less one.
    bag().setItemCntWithTypeId(item_id::kHpPotion, 1);
    approach(game, entity(MapItemType::pumpkin_store));
    auto* shop = game.waitFor<mapShop>();
    game.wait(1);
    game.screenshot("map_ui/shop");

    // Both balances are noted before the first purchase. The potions are paid in zeus and the
    // piece of equipment in coins, so each deal shows in its own balance.
    const int coins = purse().getMoney();
    const int zeus = purse().getZeus();
    // Half the price, rounded up: 5 gives (5 + 1) / 2 = 3, and 4 gives 5 / 2 = 2 in whole numbers.
    const int price = (ItemConfigs::sharedConfigs().getUsedItemPrice(item_id::kHpPotion) + 1) / 2;
    game.tap(shop->getCell(0));
    game.waitForKey("purchase");
    game.wait(0.3f);
    game.screenshot("map_ui/shop_purchase");
    game.tapKey("purchase");
    auto* quantity = game.waitFor<BuyNumsMessageBox>();
    game.tap(quantity->widget("plus"));
    game.tap(quantity->widget("plus"));
    game.tap(quantity->getButtonOk());
    game.waitUntil([] { return bag().querryCountByType(item_id::kHpPotion) > 1; }, "the potions");

    // The number bought is read from the bag and not taken from the taps, and the cost and the
    // stock left are then checked against it.
    const int bought = bag().querryCountByType(item_id::kHpPotion) - 1;
    EXPECT_GE(bought, 2);
    EXPECT_EQ(purse().getZeus(), zeus - bought * price);
    // The stock starts at 5, so buying 3 would leave 2.
    EXPECT_EQ(MapShopStock(kShopId).at(0)->stock, 5 - bought);

    // This snapshot is kept until the end, because piece refers into it while newer snapshots show
    // the shop after the sale.
    const MapShopStock before(kShopId);
    int place = 0;
    while (!before.at(place)->item->isEquip()) ++place;
    const MapShopGood& piece = *before.at(place);
    // The check on the coins below holds only for a piece that is priced in coins.
    ASSERT_FALSE(piece.costsZeus);

    // The quantity box must be gone before the shop's cells can take the next tap.
    game.waitUntilGone<BuyNumsMessageBox>();
    game.tap(shop->getCell(place));
    game.tapKey("purchase");
    game.tap(game.waitFor<ConsumeMessageBox>()->getButtonOk());
    // A new snapshot with another item in this place shows that the piece has left the shop and
    // cannot be bought twice.
    game.waitUntil([&] { return MapShopStock(kShopId).at(place)->item != piece.item; }, "the sale");

    const int coinsLeft = coins - piece.price;
    const std::string guid = piece.item->guid;
    saveAndLogInAgain(game);
    EXPECT_EQ(purse().getMoney(), coinsLeft);
    EXPECT_EQ(purse().getZeus(), zeus - bought * price);
    // The piece must come back from the server under the GUID that it had in the shop.
    EXPECT_NE(bag().findItemByGuid(guid), BackPackData::kNoGrid);
}

/// Whether the item gained before the potions is one that the shop sells too.
class UnnamedPotions : public testing::TestWithParam<bool> {};

// Until its next login the game knows what it placed itself by the empty GUID: potions, and an item
// gained before them, which the shop does not sell, or another stack that it sells. A purchase adds
// to the potions: the update names them by their place, as the first stack gained that the shop
// sells would be taken for them.
TEST_P(UnnamedPotions, AreTheStackThatAPurchaseAddsTo) {
    GameDriver game;
    visitMap(game, kShopMap);
    const MapShopStock stock(kShopId);
    // The purchase below taps the shop's first cell, so that cell has to hold the potions.
    ASSERT_EQ(stock.at(0)->item->typeId, item_id::kHpPotion);
    // Walks the stock from place 0 until at() gives null, which marks its end.
    const auto sold = [&](int typeId) {
        for (int place = 0; const MapShopGood* good = stock.at(place); ++place) {
            if (good->item->typeId == typeId) return true;
        }
        return false;
    };
    const ItemPtr potions = bag().findItemByType(item_id::kHpPotion);
    ItemPtr other;
    // Takes the first item in the bag, other than the potions, that the shop sells or does not
    // sell as the parameter asks. The loop ends as soon as one is found.
    for (int grid = 0; grid < bag().getOpenCount() && !other; ++grid) {
        const ItemPtr item = bag().getItem(grid);
        if (item && item != potions && sold(item->typeId) == GetParam()) other = item;
    }
    ASSERT_TRUE(potions && other);
    Json::Value unnamed(Json::arrayValue);
    // The order counts: the other item goes in first, so it is the one gained before the potions.
    // Each GUID is put on the list before it is cleared, since the server needs it to find the
    // same item.
    for (const ItemPtr& item : {other, potions}) {
        unnamed.append(item->guid);
        item->guid.clear();
    }
    // The server is told which items have no name on the client, so that both sides start from the
    // same state.
    game.server().patchAccount(player().getPlayerId(),
                               JsonUtil::object({{"unnamed_items", unnamed}}));
    const int count = potions->count;
    const int others = bag().querryCountByType(other->typeId);

    approach(game, entity(MapItemType::pumpkin_store));
    auto* shop = game.waitFor<mapShop>();
    game.wait(1);
    game.tap(shop->getCell(0));
    game.tapKey("purchase");
    game.tap(game.waitFor<BuyNumsMessageBox>()->getButtonOk());
    // Waits on this very stack: potions that arrived as a new stack would not raise its count.
    game.waitUntil([&] { return potions->count > count; }, "the potions");
    game.waitUntilGone<BuyNumsMessageBox>();
    settleRequests(game);
    // A negative code is a refusal. Every reply is looked at, so a refused update is reported with
    // its name even when the counts come out right.
    for (const SentRequest& sent : game.network().requests()) {
        EXPECT_GE(sent.reply[NetParams::kAckCode].asInt(), 0) << sent.name << " " << sent.reply;
    }

    // Worked out before the new login, while potions still points to the stack that grew.
    const int bought = potions->count - count;
    saveAndLogInAgain(game);
    EXPECT_EQ(bag().querryCountByType(item_id::kHpPotion), count + bought);
    // If the purchase had been booked on the other stack, its count would have risen here.
    EXPECT_EQ(bag().querryCountByType(other->typeId), others);
}

// Bool() runs the test with false and with true, and the lambda names each run. GoogleTest takes
// only letters, digits and underscores in such names.
INSTANTIATE_TEST_SUITE_P(MapShop, UnnamedPotions, testing::Bool(), [](const auto& info) {
    return info.param ? "BehindAnotherStackThatTheShopSells" : "BehindAnItemThatTheShopDoesNotSell";
});

TEST(MapShop, RestocksByTheHourAndSkipsUnknownGoods) {
    GameDriver game;
    visitMap(game, kShopMap);
    MapData& map = MapData::instance();
    // The unknown 999 is dropped from the list, so 201, which stands second, is found at place 0.
    map.tables().shopItems[std::to_string(kShopId)] = *JsonUtil::parse("[999, 201]");

    // Two are left at the time recorded, and one comes back for each full hour: 3599 seconds add
    // nothing, 7300 seconds are two full hours and give 4, and 90000 seconds are 25 hours, which
    // would give 27 but stop at the limit of 5.
    for (const auto& [secondsAgo, stock] : {std::pair{0, 2}, {3599, 2}, {7300, 4}, {90000, 5}}) {
        map.getLocalData().setShopData(kShopId, 201, getCurrentTimeInSec() - secondsAgo, 2);
        EXPECT_EQ(MapShopStock(kShopId).at(0)->stock, stock) << secondsAgo;
    }

    // A period of no time restocks at once rather than dividing by it.
    auto limit = std::ranges::find(MapHelper::_shopItem, 201, &MapShopLimit::itemId);
    // The entry must exist, as it is changed through the iterator next.
    ASSERT_NE(limit, MapHelper::_shopItem.end());
    limit->cd = 0;
    EXPECT_EQ(MapShopStock(kShopId).at(0)->stock, limit->num);

    // Ten goods at the most; the pieces of equipment follow them.
    map.tables().shopItems[std::to_string(kShopId)] =
        *JsonUtil::parse("[201, 201, 201, 201, 201, 201, 201, 201, 201, 201, 201, 201]");
    const MapShopStock crowded(kShopId);
    // Places count from 0, so place 9 holds the tenth and last good. Of the twelve listed, none
    // may spill over to place 10.
    EXPECT_FALSE(crowded.at(9)->item->isEquip());
    EXPECT_TRUE(!crowded.at(10) || crowded.at(10)->item->isEquip());
}

// Map 1's second barrack stands where the road from the north meets the road along the bottom, and
// its roof covers the end of the road behind it.
TEST(MapBarrack, ATapOnItsRoofIsATapOnIt) {
    GameDriver game;
    visitMap(game, 1);
    // The index counts from 0, so 1 is the second barrack.
    const auto& barrack = entity<MapItemForHeroAction>(MapItemType::barrack, 1);
    const float tile = MapData::instance().getGeo()->getTileSize().width;
    board().getMapHero()->changeToPosition(barrack.getPosition() - engine::Vec2(tile, 0));
    game.wait(0.5f);

    // On a tile of 128 this is about 90 units above the barrack's position, on the roof and not at
    // its foot.
    tapBoard(game, barrack.getPosition() + engine::Vec2(0, 0.7f * tile));
    game.wait(0.5f);
    // The first tap on a building only sets a flag on it; the tap on the flag then sends the hero
    // there.
    const auto* flag = game.find<InteractiveFlag>();
    ASSERT_TRUE(flag) << "the roof's tap chose the barrack";
    tapBoard(game, flag->getPosition());
    game.waitFor<BarrackDialog>();
    // He must end on the barrack's own step point, which shows that the roof's tap did not send
    // him along the road behind it.
    EXPECT_EQ(board().getMapHero()->getPosition(), barrack.getStepPoint());
}

SCREEN_TEST(MapBarrack, HiresOnceAndThenTrainsNewSoldiers) {
    visitMap(game, kShopMap);
    player().getArmyData()->armyUnits.clear();
    const int barrackId = entity(MapItemType::barrack).getID();
    // The offer is copied before the hire, so its cost, count and cooldown can still be compared
    // at the end.
    const BarrackOffer offer = *BarrackOffer::of(barrackId);
    const int soldiers = giftSoldiers(offer.unitClass);

    approach(game, entity(MapItemType::barrack));
    auto* dialog = game.waitFor<BarrackDialog>();
    game.wait(1);
    game.screenshot("map_ui/barrack");
    const int coins = purse().getMoney();
    game.tap(dialog->getConfirmButton());
    game.waitUntilGone<BarrackDialog>();
    game.wait(1);
    game.screenshot("map_ui/barrack_left");

    // Opened again on the same barrack, which has just been emptied, so it must say so and offer
    // no button.
    dialog = openDialog<BarrackDialog>(barrackId);
    game.wait(1);
    game.screenshot("map_ui/barrack_empty");
    EXPECT_TRUE(game.showsKey("BarrackOnEnough"));
    EXPECT_FALSE(dialog->getConfirmButton()->isVisible());

    // The last hire is moved back by exactly the cooldown, which ends the wait at this moment.
    MapData::instance().getLocalData().setBarrackData(barrackId,
                                                      getCurrentTimeInSec() - offer.cooldown);
    // The dialog is not opened again: it has to notice by itself that the wait is over and bring
    // its button back.
    game.wait(2);
    EXPECT_TRUE(dialog->getConfirmButton()->isVisible());

    saveAndLogInAgain(game);
    // With a cost of zero, the check on the coins below would pass even if nothing had been paid.
    EXPECT_GT(offer.cost, 0);
    EXPECT_EQ(purse().getMoney(), coins - offer.cost);
    EXPECT_EQ(giftSoldiers(offer.unitClass), soldiers + offer.count);
}

SCREEN_TEST(MapMirror, DressesTheHeroFromTheBagAndGivesTheMapItsMenuBack) {
    constexpr int kMirrorMap = 5;
    constexpr int kRightHand = 6;
    visitMap(game, kMirrorMap);
    approach(game, entity(MapItemType::mirror));
    auto* dialog = game.waitFor<HeroEquipDialog>();
    game.wait(1);
    // A cast to a reference throws when the current menu is of another kind, so no null check is
    // needed.
    auto& menu = dynamic_cast<PvEMapMenu&>(*MapMenu::_currentMapMenu);
    EXPECT_EQ(menu.getState(), PvEMapMenu::State::Hidden);
    game.screenshot("map_ui/mirror");

    // The bag's ring, after the legend rings, goes on the free right hand.
    game.tap(dialog->getEquipTab()->getMyTabBtnsArray()[HeroEquipDialog::kRingTab]);
    game.wait(0.5f);
    // The bag's ring is the last of those owned, so with five rings its index is 4.
    const int bagRing =
        static_cast<int>(HeroEquipDialog::getOwnedEquips(HeroEquipDialog::kRingTab).size()) - 1;
    BaseItemGrid* ring = dialog->getGroupGrids()->ItemAtIndex(bagRing);
    ASSERT_TRUE(ring && ring->getData());
    const std::string guid = ring->getData()->guid;
    settleRequests(game);
    // Earlier requests are let through and then forgotten, so the one found below was sent by this
    // change.
    game.network().forgetRequests();
    game.tap(ring);
    game.tapText(tr("puton"), game.waitFor<PopItemBtns>());
    game.wait(0.5f);
    game.tap(dialog->getCloseBtn());
    game.waitUntilGone<HeroEquipDialog>();
    settleRequests(game);

    const SentRequest& sent = game.network().last(NetParams::kCommitEquipOps);
    // Putting on one ring must send exactly one operation, with nothing else from the visit to the
    // mirror.
    ASSERT_EQ(sent.body["operations"].size(), 1u);
    EXPECT_EQ(sent.body["operations"][0]["op"], 0);
    EXPECT_EQ(sent.body["operations"][0]["equip_index"], kRightHand);
    EXPECT_GE(sent.reply[NetParams::kAckCode].asInt(), 0);
    const auto worn = player().getEquippackData()->getEquip(kRightHand);
    ASSERT_TRUE(worn);
    // The same GUID shows that it is the ring from the bag and not another of its kind.
    EXPECT_EQ(worn->guid, guid);
    game.wait(1);
    // The menu was hidden while the mirror was open and must be back a second after it closes.
    EXPECT_EQ(menu.getState(), PvEMapMenu::State::Shown);
}

SCREEN_TEST(MapBoards, TheNoticeBoardTellsOfEveryBoss) {
    visitMap(game, MapHelper::kMapWorldBossTag);
    approach(game, entity(MapItemType::information));
    auto* dialog = game.waitFor<MapBossrushInfoDialog>();
    game.wait(2);
    game.screenshot("map_ui/boss_rush_info");
    EXPECT_TRUE(game.showsKey("boss_spell_1500_name"));

    // The first boss's text has to go as the other's comes, so both keys are checked.
    game.tap(dialog->getCell(2));  // Past the blacksmith's second stage.
    EXPECT_FALSE(game.showsKey("boss_spell_1500_name"));
    EXPECT_TRUE(game.showsKey("boss_spell_1510_name"));

    // A missing string or picture fails the test.
    for (const ClassType& type : ClassType::values()) {
        // Types that are not bosses are passed over, as the board has pages for bosses alone.
        if (type.isBoss()) dialog->showBossInfo(&type);
    }

    // The menu stays away while the board is open.
    MapLayer& layer = *MapLayer::_currentInstance.get();
    const auto& menu = *PvEMapMenu::current();
    EXPECT_TRUE(layer.isBossrushInfoOpen());
    EXPECT_EQ(menu.getState(), PvEMapMenu::State::Hidden);

    game.backKey();
    game.waitUntilGone<MapBossrushInfoDialog>();
    game.wait(1);
    EXPECT_FALSE(layer.isBossrushInfoOpen());
    EXPECT_EQ(menu.getState(), PvEMapMenu::State::Shown);
}

SCREEN_TEST(MapBoards, ATappedBuildingSaysWhatItIsFor) {
    visitMap(game, kShopMap);
    // A tap is enough here: the board comes up without the hero walking over first.
    tapBoard(game, entity(MapItemType::pumpkin_store).getPosition());
    game.waitFor<MapItemDescBoard>();
    game.screenshot("map_ui/object_board");
    EXPECT_TRUE(game.showsKey("md_pumpkin_store_dis"));
}

/// The first of a kind with a road on the given side of its tile.
const MapItemWithType& withRoadTowards(const MapItemType* kind, WalkDirection side) {
    const MapGeo& geo = *MapData::instance().getGeo();
    for (int skipped = 0;; ++skipped) {
        const MapItemWithType& item = entity(kind, skipped);
        // Tries the first, second and further buildings of the kind in turn. The loop has no other
        // end, so the map must hold one with such a road.
        if (geo.getPathFlagAt(item.getPosition()).leads(side)) return item;
    }
}

// On the sixth map's roads: the hero a tile to the left of a task post and of a creep, and a tile
// below a creep near the window's top, where the board would rather hang below the creep.
SCREEN_TEST(MapBoards, ABoardOverSomethingBesideTheHeroLeavesHimAndItInSight) {
    using enum WalkDirection;
    visitMap(game, 6);
    const MapGeo& geo = *MapData::instance().getGeo();
    const float tile = geo.getTileSize().width;
    struct Case {
        const MapItemType* kind;
        WalkDirection heroSide;
        // Asks for the thing to be scrolled close to the window's upper edge before it is tapped.
        bool nearTheTop;
        // A function and not a pointer, because the board does not exist until the tap and is
        // looked up again at each use.
        std::function<engine::Node*()> board;
        const char* screen;
    };
    const Case cases[] = {
        {MapItemType::pumpkin_task, Left, false, [&] { return game.find<MapItemDescBoard>(); },
         "task_post"},
        {MapItemType::creep, Left, false, [&] { return game.find<EnemyBoard>(); }, "creep"},
        {MapItemType::creep, Down, true, [&] { return game.find<EnemyBoard>(); }, "creep_above"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.screen);
        const MapItemWithType& thing = withRoadTowards(each.kind, each.heroSide);
        const engine::Vec2 at = geo.getTileCenter(thing.getPosition());
        // The hero goes one tile from the thing's centre on the given side: for Left on a tile of
        // 128, 128 units less across.
        board().getMapHero()->changeToPosition(at + unitVector(each.heroSide) * tile);
        game.wait(0.5f);
        if (each.nearTheTop) {
            // Puts the thing 90 below the window's top: in a window 640 high the centre goes 320 -
            // 90 = 230 below it, and the upper edge is 320 above the centre.
            board().setWinCenter(at - engine::Vec2(0, board().getWinRect().size.height / 2 - 90));
            game.tap(MapLayer::_currentInstance->mapPos2Win(thing.getPosition()));
        } else {
            tapBoard(game, thing.getPosition());
        }
        game.waitUntil([&] { return each.board() != nullptr; }, "the board");
        game.wait(1);

        // The board's parent is what gets measured, as its box is in the same coordinates as the
        // hero and the thing.
        const engine::Node* shown = each.board()->getParent();
        // His crown reaches a little above his rectangle.
        const engine::Rect feet = board().getMapHero()->getBoundRect();
        const engine::Rect hero(feet.origin, {feet.size.width, feet.size.height + 4});
        const engine::Rect box = shown->getBoundingBox();
        EXPECT_TRUE(apart(box, hero)) << "the board and the hero";
        EXPECT_FALSE(box.contains(thing.getPosition())) << "the board hides what it describes";
        game.screenshot(std::string("map_ui/board_beside_the_hero_") + each.screen);
        // Takes the board away before the next case. Two cases look for an EnemyBoard, and one
        // left over would end the second one's wait at once.
        board().getInstantItemManager()->clearFootPath();
        game.wait(0.5f);
    }
}

// Walking to a building first clears the old board and calls the menu back; the new board then
// sends it away again while its buttons have only begun to grow.
TEST(MapBoards, TheMenuStaysAwayWhileOneBuildingsBoardGivesWayToAnothers) {
    GameDriver game;
    visitMap(game, MapHelper::kMapWorldBossTag);
    const PvEMapMenu& menu = *PvEMapMenu::current();
    // Hidden buttons are shrunk to nothing, so a child counts as in sight while its scale is above
    // zero.
    const auto buttonsInSight = [&menu] {
        return std::ranges::count_if(menu.getChildren(),
                                     [](const auto& child) { return child->getScaleX() > 0; });
    };

    tapBoard(game, entity(MapItemType::restzone).getPosition());
    game.waitForKey("md_restzone_dis");
    game.wait(1);
    ASSERT_EQ(menu.getState(), PvEMapMenu::State::Hidden);
    // Some children may keep their scale while the menu is hidden, so this count is the measure
    // and not zero.
    const auto hidden = buttonsInSight();

    // The menu's buttons would stand over the new board's title.
    tapBoard(game, entity(MapItemType::information).getPosition());
    game.waitForKey("md_information_dis");
    game.wait(1);
    EXPECT_EQ(menu.getState(), PvEMapMenu::State::Hidden);
    // The state could say Hidden while buttons that had begun to grow were still on the screen, so
    // they are counted as well.
    EXPECT_EQ(buttonsInSight(), hidden);
}

SCREEN_TEST(MapBoards, AWarCampShowsItsRecordAndAnUnknownOneNothing) {
    logIn(game);
    LeagueWarDataManage& war = *LeagueWarDataManage::sharedManager();
    game.showEmptyScene();
    MapHelper::fightingID = MapHelper::kLeagueWarTag;
    // Objects 521 and 540 are entered with no record of their own, so that the lookups below find
    // them. 541 is left out.
    war.parseChangeMap(*JsonUtil::parse(R"({"map_enemy": {"521": null, "540": null}})"));
    war.setState(LeagueWarState::War);

    LeagueMapItemData& camp = *war.getLeagueMapItemData(521);
    // This replaces the whole record, so the name and the attack details have to be set after it.
    camp = {.level = 12, .defenceStars = 1, .defenceCount = 1, .defenceEnemyName = "Mira"};
    camp.name = "Bram";
    camp.attackDetails = *JsonUtil::parse(R"([{"enemy_name": "Odo", "star": 2}])");

    auto* board = engine::create<LeagueWarPlayerBoard>(521);
    auto* brief = engine::create<LeagueWarBriefBoard>(521);
    // The brief board is hung on the other one so that a single screenshot shows both.
    brief->setPosition(500, 100);
    board->addChild(brief);
    game.show(board);
    game.screenshot("map_ui/league_war_boards");
    EXPECT_TRUE(game.showsText("2.lv12 Bram"));
    // The attacker's name comes from the first entry of the attack details.
    EXPECT_TRUE(game.showsText("First attack:Odo"));
    EXPECT_TRUE(game.showsKey("attack2"));
    EXPECT_TRUE(game.showsKey("no_soldier"));

    // The war's data was given no object 541, so the board must open without failing and show no
    // record.
    game.show(engine::create<LeagueWarPlayerBoard>(541));
    EXPECT_FALSE(game.showsKey("attack2"));

    // The war's data holds the map's other objects too, but only members' camps have a holder.
    war.getLeagueMapItemData(540)->name = "Ghost";
    game.show(engine::create<LeagueWarBriefBoard>(540));
    EXPECT_FALSE(game.showsTextContaining("Ghost"));
}

}  // namespace
}  // namespace vh::test
