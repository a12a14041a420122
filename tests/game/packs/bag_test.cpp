/*
 * Exercises the bag's rules on a bag laid out grid by grid. A test sets the open grids and their
 * items with fillBag, calls bag methods, and checks the returned flag, the JSON operation they
 * fill and what the grids then hold. Coins and zeus come from setWealth, while spells and legend
 * pieces stay as the veteran's login left them. No test here commits an operation, so the server's
 * account plays no part in the results.
 */
#include "assets/strings/localized_string.h"
#include "game/guide/model/achievement_manager.h"
#include "game/items/kinds/item_treasure.h"
#include "game/items/tables/item_configs.h"
#include "game/packs/packs_fixture.h"

namespace vh::test {
namespace {

using namespace item_id;
using testing::ElementsAre;

// The "type" of an entry decides which other fields matter: in these lists 0 and 4 come with
// item_type, 1 with spell_id, 3 with money_type (0 coins, 1 zeus) and 7 with suit_id and sub_id.
ItemList rewards(std::string_view text) {
    return ItemTreasure::getTreasureItemsFromJson(JsonUtil::parse(text).value());
}

class Bag : public PacksModelTest {
protected:
    // Null at the start of each test, since the framework builds a new fixture for it. Bag methods
    // write their operation here, so read it before the next call.
    Json::Value op;
};

/// For the refusals that the player reads.
class BagOnScreen : public PacksTest {
protected:
    Json::Value op;
};

TEST_F(Bag, DropsWhatTheServerPutsOutsideTheGridsAndStopsAtAnUnknownUpdate) {
    fillBag(4, {});
    // Only "a" survives: -1 and 120 lie outside the grids, and type 7 makes no item although its
    // grid 0 is valid.
    bag().fromJson(json(R"({"a": {"item_type": 201, "pos_index": 1, "count": 2},
        "b": {"item_type": 202, "pos_index": -1}, "c": {"item_type": 203, "pos_index": 120},
        "d": {"item_type": 7, "pos_index": 0}})"));
    EXPECT_EQ(bag().getUsedBagCount(), 1);

    // The two bad inserts are skipped and the list goes on, but the update of "nobody" ends it.
    // Grid 3 is touched, then grid 1, whose count becomes 9; the last update to 1 is not reached.
    const std::vector<int> touched = bag().updateJson(json(R"([
        {"op": "insert", "item_guid": "x", "item_type": 401, "pos_index": 500},
        {"op": "insert", "item_guid": "y", "item_type": 7, "pos_index": 0},
        {"op": "insert", "item_guid": "z", "item_type": 401, "pos_index": 3},
        {"op": "update", "item_guid": "a", "count": 9},
        {"op": "update", "item_guid": "nobody", "count": 1},
        {"op": "update", "item_guid": "a", "count": 1}])"));
    EXPECT_THAT(touched, ElementsAre(3, 1));
    EXPECT_TRUE(bag().getItem(3)->isNew);
    EXPECT_EQ(bag().querryCountByType(kHpPotion), 9);
}

TEST_F(Bag, KeepsOneStackOfATypeAndEscapesItsGuid) {
    fillBag(3, {stack(kHpPotion, 19)});
    // This GUID holds quotes and a backslash. Written unescaped, it would close its JSON string
    // early and add a second "count" to the operation.
    bag().getItem(0)->guid = "a\",\"count\":\"\\";

    std::string text;
    // 19 + 1 fills the stack to 20. The next potion is refused although two grids are empty,
    // because a second stack of the type is not opened.
    ASSERT_TRUE(bag().insertUsedItemByTypeID(kHpPotion, 1, op, &text));
    EXPECT_EQ(text, R"({"op":"update", "item_guid":"a\",\"count\":\"\\","count":20})");
    EXPECT_EQ(op["item_guid"], bag().getItem(0)->guid);
    EXPECT_FALSE(bag().insertUsedItemByTypeID(kHpPotion, 1, op));

    OpList ops;
    // Asking for more than is held takes nothing: 21 of 20 fails, so all 20 are still there to be
    // taken below. Taking them all reports a delete and frees the grid.
    EXPECT_FALSE(bag().reduceItemByTypeID(kHpPotion, 21, ops));
    EXPECT_FALSE(bag().sellItem(0, op, 21));
    EXPECT_TRUE(bag().reduceItemByTypeID(kHpPotion, 20, ops));
    EXPECT_EQ(ops.at(0)["op"], "delete");
    EXPECT_EQ(bag().getEmptyCount(), 3);
}

// A fight's potions may come from two stacks; the server counts those that its result names.
TEST_F(Bag, CountsEachPotionTakenOnceWhateverStacksItComesFrom) {
    fillBag(4, {stack(kHpPotion, 3), stack(kHpPotion, 20), stack(kMpPotion, 2)});
    const AchievementData& used =
        *AchievementManager::getInstance()->getAchievement(AchieveType::PotionsUsed);
    // The value is copied because `used` is a reference to the live achievement, which grows with
    // the calls below.
    const int before = used.getMaxValue();

    OpList ops;
    // The 5 potions take all 3 of the first stack (a delete) and 2 of the second (an update to
    // 18). With the one mana potion that makes three operations, yet 5 + 1 = 6 potions counted.
    ASSERT_TRUE(bag().reduceItemByTypeID(kHpPotion, 5, ops));
    ASSERT_TRUE(bag().reduceItemByTypeID(kMpPotion, 1, ops));
    EXPECT_EQ(used.getMaxValue(), before + 6);
    EXPECT_EQ(bag().querryCountByType(kHpPotion), 18);
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0]["op"], "delete");
    EXPECT_EQ(ops[1]["count"], 18);
}

TEST_F(Bag, SortsCountersThenGoodsThenEquipmentAndLosesNoTwin) {
    const ItemList sorted = {
        stack(kSkillSoul, 1), stack(kMaterialNormal, 1), stack(kMaterialNormal, 2),
        stack(301, 1),        stack(kSlotCoin, 1),       equip(kWeapon, 5, 2),
        equip(kWeapon, 6, 0), equip(kWeapon, 6, 1),      equip(kRing, 1, 0)};
    // Entry 2 is null and leaves a gap for the sort to close. sorted[4] already lies in grid 4,
    // its final place, so the operation must leave it out.
    fillBag(12, {sorted[8], sorted[7], nullptr, sorted[1], sorted[4], sorted[3], sorted[2],
                 sorted[6], sorted[5], sorted[0]});

    ASSERT_TRUE(bag().rearrange(op));
    // Items are compared by pointer, so two stacks of one type, or two weapons alike but for
    // colour, cannot stand in for each other.
    for (int grid = 0; const ItemPtr& item : sorted) EXPECT_EQ(bag().getItem(grid++), item) << grid;
    EXPECT_FALSE(op["items"].isMember(sorted[4]->guid)) << "it has not moved";

    // Sorting a sorted bag moves nothing: it returns false and leaves no items of the earlier
    // operation in op.
    EXPECT_FALSE(bag().rearrange(op));
    EXPECT_TRUE(op["items"].isNull());
}

TEST_F(Bag, GrowsForZeusUpToItsLimit) {
    fillBag(118, {});
    setWealth(1000, 500);
    const auto& prices = ItemConfigs::sharedConfigs().backpackGridPrices;

    // 118 + 3 would pass the limit and is refused whole, not cut down to 2. Growing by 2 costs the
    // prices of grids 118 and 119, counted from 0, in zeus and no coins.
    EXPECT_FALSE(bag().expansionGridByCoin(3, op));
    ASSERT_TRUE(bag().expansionGridByCoin(2, op));
    EXPECT_EQ(op["player_zeus"], 500 - prices[118] - prices[119]);
    EXPECT_EQ(player().getCoin(), 1000);
}

TEST_F(Bag, RefusesAWholeListForItsFirstObstacle) {
    const std::pair<const char*, PlaceResult> cases[] = {
        {R"([{"type": 3, "money_type": 0, "num": 11}])", PlaceResult::CoinFull},
        {R"([{"type": 0, "item_type": 201, "num": 3}])", PlaceResult::UsedItemFull},
        {R"([{"type": 1, "spell_id": 1401, "num": 17}])", PlaceResult::ScrollFull},
        {R"([{"type": 4, "item_type": 401, "num": 1}])", PlaceResult::StackFull},
        {R"([{"type": 0, "item_type": 202}, {"type": 4, "item_type": 801}])", PlaceResult::NoGrid},
    };
    // Two of three grids are taken, so each case meets one obstacle: 11 coins where 10 fit, 18 + 3
    // potions over a stack of 20, a gem stack already at its maximum, and two new stacks for one
    // free grid.
    fillBag(3, {stack(kHpPotion, 18), stack(401, ItemBase::MAX_GEM_COUNT)});
    setWealth(player().getMaxCoin() - 10, 0);
    const auto before = describePacks();

    for (const auto& [list, result] : cases) {
        EXPECT_EQ(bag().checkPlaceItems(rewards(list)), result) << list;
        EXPECT_FALSE(bag().insertMailItems(rewards(list), op, 1)) << list;
    }
    // A refused list must leave no trace, not even of the entries that would have fitted.
    EXPECT_EQ(describePacks(), before);
    // With the second argument true, the same 11 coins no longer count as an obstacle.
    EXPECT_EQ(bag().checkPlaceItems(rewards(cases[0].first), true), PlaceResult::Fits);

    // Here even a stack with room reserves a grid.
    const ItemList list = {stack(kHpPotion, 1), stack(kMpPotion, 1)};
    // The health potion claims the one free grid even though the stack of 18 could take it, so the
    // mana potion is the item left over.
    EXPECT_THAT(bag().getPackageArrangeItems(list), ElementsAre(list[1]));
}

TEST_F(BagOnScreen, CountsTheMaterialsOfARepeatedLegendPieceTogetherWithTheRestOfTheList) {
    const ItemList list =
        rewards(R"([{"type": 7, "suit_id": 1, "sub_id": 1}, {"type": 0, "item_type": 201}])");

    fillBag(3, {});
    // The list needs four grids, as the repeated piece turns into materials that lie in the bag
    // beside the potion. With three free, the message names the 1 that is missing.
    EXPECT_FALSE(bag().insertItems(list, op));
    game.waitForText(HString::format(tr("legend_replace_fragment_lack_grid"), 1));

    fillBag(4, {});
    ASSERT_TRUE(bag().insertItems(list, op));
    EXPECT_EQ(op["0"]["replace_material"]["add_num"], bag().querryCountByType(kMaterialNormal));
    EXPECT_TRUE(bag().haveItemByType(kMaterialCore));
    EXPECT_TRUE(bag().haveItemByType(kHpPotion));
}

TEST_F(Bag, MissionsSellWhatDoesNotFit) {
    fillBag(2, {stack(kHpPotion, 19)});
    setWealth(100, 0);
    ItemList list = rewards(R"([{"type": 3, "money_type": 0, "num": 50},
        {"type": 3, "money_type": 1, "num": 4}, {"type": 0, "item_type": 201, "num": 2},
        {"type": 4, "item_type": 401, "num": 3}, {"type": 1, "spell_id": 1401, "num": 2}])");
    list.push_back(equip(kWeapon));

    // The gems take the last free grid. The potions do not fit on a stack of 19 (19 + 2 = 21) and
    // the weapon finds no grid, so both are sold.
    bag().insertMapTaskRewardItems(list, op, true);

    const int sales =
        op["sell_items"]["201"]["cost"].asInt() + op["sell_equips"][list[5]->guid]["cost"].asInt();
    EXPECT_EQ(sales, BackPackData::getSaleValue(*list[2]) + BackPackData::getSaleValue(*list[5]));
    EXPECT_EQ(op["add_money"], 50);
    // 100 coins held, 50 from the list and the sales make the total, while add_money above counts
    // the 50 alone.
    EXPECT_EQ(op["player_money"], 150 + sales);
    EXPECT_EQ(op["player_zeus"], 4);
    EXPECT_EQ(op["item_ops"]["401"][0]["count"], 3);
    // This is the new total of scrolls, not the 2 gained.
    EXPECT_EQ(op["player_spells"][0]["1401"], 6);
}

TEST_F(Bag, ShopEntriesLoseStockOrMoveInUnnamed) {
    fillBag(2, {});
    const ItemPtr potions = stack(kHpPotion, 3);
    potions->shopStock = 3;
    // Starts true, so that the check after the first purchase shows the call writing it.
    bool consumed = true;

    ASSERT_TRUE(bag().insertRefreshedShopItem(potions, 2, op, consumed));
    EXPECT_FALSE(consumed);
    // A new stack has no GUID until the server names it. The second purchase joins that stack and
    // reports its full count, 2 + 1 = 3.
    EXPECT_EQ(op["item_guid"], "");
    ASSERT_TRUE(bag().insertRefreshedShopItem(potions, 1, op, consumed));
    EXPECT_TRUE(consumed);
    EXPECT_EQ(op["count"], 3);

    const ItemPtr sword = equip(kWeapon);
    ASSERT_TRUE(bag().insertRefreshedShopItem(sword, 1, op, consumed));
    EXPECT_TRUE(consumed);
    // Equipment moves from the shop into the bag as the same object, not as a copy.
    EXPECT_EQ(bag().getItem(1), sword);
    EXPECT_FALSE(bag().insertRefreshedShopItem(equip(kRing), 1, op, consumed));
}

TEST_F(Bag, ReplacingAGemNeedsRoomForTheOldOne) {
    const auto sword = equip(kWeapon);
    sword->gem = 801;
    fillBag(2, {sword, stack(401, 2)});

    // Using one of two gems leaves the other in its grid, so the old gem 801 has nowhere to go.
    // The refusal touches neither the sword nor op.
    EXPECT_FALSE(bag().replaceGem(*sword, bag().getItem(1), op));
    EXPECT_EQ(sword->gem, 801);
    EXPECT_TRUE(op.isNull());

    // The last gem of a stack frees its grid.
    bag().useItemByType(401, 1);
    ASSERT_TRUE(bag().replaceGem(*sword, bag().getItem(1), op));
    EXPECT_EQ(op["op"], 24);
    EXPECT_EQ(op["equip_pos"], 1);
    EXPECT_EQ(op["consume"]["item_op"]["op"], "delete");
    EXPECT_EQ(op["produce"]["item_op"]["item_guid"], "");
    EXPECT_EQ(bag().getItem(1)->typeId, 801);

    // With guide set, the ring is decorated without using up the gem: no item_op under "consume",
    // and the count of 801 stays 1.
    ASSERT_TRUE(bag().decorate(*equip(kRing), bag().getItem(1), op, /*guide=*/true));
    EXPECT_FALSE(op["consume"].isMember("item_op"));
    EXPECT_EQ(bag().querryCountByType(801), 1);
}

TEST_F(Bag, ComposesToTheTopAndBuysMissingCoinsWithZeus) {
    fillBag(2, {stack(401, 9)});
    setWealth(1, 900);

    ItemPtr produced;
    // The last argument asks for the highest gem the stack can give. At two for one, 8 of the 9
    // become 4, then 2, then a single 404, and one 401 is left.
    ASSERT_TRUE(bag().composeGem(bag().getItem(0), op, produced, true));
    EXPECT_EQ(produced->typeId, 404);
    EXPECT_EQ(bag().querryCountByType(401), 1);

    // The one coin held is spent first and zeus buys the rest. Zeus converts in whole units, so
    // the coins bought beyond the shortfall stay with the player.
    const int shortfall = op["cost_money"].asInt() - 1;
    const int zeus = ItemConfigs::convertToZeus(shortfall);
    EXPECT_GT(zeus, 0);
    EXPECT_EQ(player().getZeus(), 900 - zeus);
    EXPECT_EQ(player().getCoin(), ItemConfigs::convertToCoin(zeus) - shortfall);
}

}  // namespace
}  // namespace vh::test
