/*
 * Checks the arithmetic of prices against small JSON tables whose results can be worked out by
 * hand. The camp's tables are the shared ItemConfigs, which loadCamp empties and fills again,
 * while the gem and suit tests fill configuration objects of their own. Some sums draw on both,
 * such as the cost of dismantling, so the camp's part has to be loaded before the price is asked.
 */
#include "config/params_config.h"
#include "game/items/items_fixture.h"
#include "game/items/kinds/counted_items.h"
#include "game/items/kinds/item_treasure.h"
#include "game/items/kinds/usable_items.h"
#include "game/items/tables/item_configs.h"
#include "game/items/tables/item_gem_config.h"
#include "game/items/tables/item_lengend_config.h"

namespace vh::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Prices : public ItemsTest {
protected:
    // Emptying the tables first means that an entry the text leaves out is really absent, which
    // the checks for a price of 0 or a null result depend on.
    void loadCamp(std::string_view text) {
        camp.reset();
        camp.loadConfig(json(text));
    }

    ItemConfigs& camp = ItemConfigs::sharedConfigs();
};

TEST_F(Prices, CoinsRoundUpToZeusAndARateOfZeroIsRefused) {
    // At 100 coins to the zeus, 101 coins already cost 2, and a debt of 500 costs nothing.
    for (const auto& [coins, zeus] :
         {std::pair{0, 0}, {-500, 0}, {1, 1}, {100, 1}, {101, 2}, {700, 7}}) {
        EXPECT_EQ(ItemConfigs::convertToZeus(coins), zeus) << coins;
    }
    EXPECT_EQ(ItemConfigs::materialNormalToZeus(3), 2);

    loadCamp(
        R"({"zeus_2_money_basic": 50, "zeus_2_money": {"10": 3, "2": 1, "7": 2, "30": 4, "40": 5},
                 "other": {"spell_soul": {"10": {"price": 9}, "2": {"price": 3}}}})");
    // The rows are sorted by number, 2, 7, 10, 30, 40, so the fourth gives 4 coins. Sorted as
    // text, "10" would come first.
    EXPECT_EQ(ItemConfigs::zeusToCoin[0].zeus, 2);
    EXPECT_EQ(ItemConfigs::zeusToCoin[3].coins, 4);
    EXPECT_EQ(ItemConfigs::spellSoulToZeus(2), 6) << "\"2\" is read last";

    loadCamp(R"({"zeus_2_money_basic": 0})");
    // A rate of 0 cannot be divided by, so 50 stays in force: 100 / 50 is 2, and 2 x 50 is 100.
    EXPECT_EQ(ItemConfigs::convertToZeus(100), 2);
    EXPECT_EQ(ItemConfigs::convertToCoin(2), 100);
}

TEST_F(Prices, ToolsBundlesAndBoxes) {
    loadCamp(R"({"tool_sold_price": {"203": {"base": 100, "add": 2.5}, "210": {"base": 1}},
        "zeus_2_chip": {"5": 10, "20": 50},
        "arms_create_conf": [{"armsID": 21, "cost": 1}, {"armsID": 21, "cost": 2}],
        "other": {"item_pvp_protected": {"210": {"cd": 60, "price": 40}},
                  "box": {"box_conf": {"1501": {"prob_id": "007"}, "1502": {"prob_id": "8"}},
                          "box_probs": {"7": {"prob": [{"t0": 3, "t1": 1, "value": 5}, {"t0": 2}]}}}}})");

    EXPECT_EQ(camp.getUsedItemPrice(203), 108);
    // The price of 40 under item_pvp_protected takes the place of the base of 1, and tool 204,
    // which no table lists, costs 0.
    EXPECT_EQ(camp.getUsedItemPrice(210), 40);
    EXPECT_EQ(camp.getUsedItemPrice(204), 0);
    // Two rows name the same arms, and the cost of the first one stays.
    EXPECT_EQ(camp.getRecruitConfig(ClassType::pikeman_shield)->getCoin(), 1);
    EXPECT_EQ(camp.getEquipIdentityGridConfig(0), nullptr);

    // The smallest bundle that covers the count is taken, so 30 chips cost 20 zeus for the bundle
    // of 50. Beyond the largest bundle that one is repeated: 100 chips take two of them, and 101
    // take three, which makes 150.
    EXPECT_EQ(camp.getMaterialZeusLowerByCount(10).getTotalZeus(), 5);
    EXPECT_EQ(camp.getMaterialZeusLowerByCount(30).getTotalZeus(), 20);
    EXPECT_EQ(camp.getMaterialZeusLowerByCount(100).getTotalChip(), 100);
    EXPECT_EQ(camp.getMaterialZeusLowerByCount(101).getTotalChip(), 150);
    EXPECT_EQ(camp.getMaterialByZeus(5, 4), 40);

    // The prob_id is read as a number, so "007" finds the entry "7". The row without a value
    // counts as 1. Box 1502 points to an entry "8" that does not exist, and comes out empty.
    EXPECT_THAT(camp.getTreasureBoxItems(1501), ElementsAre(Pair(-1, 1), Pair(9997, 5)));
    EXPECT_THAT(camp.getTreasureBoxItems(1502), testing::IsEmpty());
}

TEST_F(Prices, AWaitIsChargedRangeByRange) {
    loadCamp(
        R"({"equip": {"time_cost": [{"time_down": 0, "times": 60}, {"time_down": 3600, "times": 600},
                                         {"time_down": 7200, "times": 0}]}})");

    // Each range has its own number of seconds to the zeus. 9600 seconds cost 3600 / 60 + 6000 /
    // 600 = 70, since the 0 from 7200 on leaves 600 in force. 90 seconds round to 2, 3601 round to
    // 60, and no wait at all still costs 1.
    for (const auto& [seconds, zeus] :
         {std::pair{0.f, 1}, {90, 2}, {600, 10}, {3601, 60}, {9600, 70}}) {
        EXPECT_EQ(camp.getItemPriceConfig().time2Zeus(seconds), zeus) << seconds;
    }
}

TEST_F(Prices, SellingReturnsATenthOrTheTablesPrice) {
    loadCamp(R"({"tool_sold_price": {"203": {"base": 25}}, "equip": {"common_equip": {"sell": {
        "0": {"identify": {"5": {"price": 11}}},
        "3": {"identify": {"5": {"price": 30, "use_zeus": true}}, "unidentify": {"5": {"price": 7}}}}}}})");
    // In the prices compared below, coins come first and zeus second.
    const auto sell = [this](const ItemPtr& item, bool inCoins = false) {
        return camp.getItemPriceConfig().getItemRecyclePrice(item.get(), inCoins);
    };
    const auto gold = equip(R"({"item_type": 101, "look_id": 2, "color": 3, "level": 5})");

    EXPECT_EQ(sell(gold), Price(7, 0));
    // The same piece is sold before and after this step, which moves it from the "unidentify"
    // price of 7 coins to the "identify" price of 30 zeus, or 3000 coins when coins are asked for.
    gold->identifyComplete();
    EXPECT_EQ(sell(gold), Price(0, 30));
    EXPECT_EQ(sell(gold, true), Price(3000, 0));
    // A piece without a color is looked up under color 0, and operate_state 10 makes it count as
    // identified.
    EXPECT_EQ(sell(equip(R"({"item_type": 101, "look_id": 2, "level": 5, "operate_state": 10})")),
              Price(11, 0));

    // A tenth of 25 is 2.5 and rounds to 3; a tool without a price still brings 1 coin.
    EXPECT_EQ(sell(ItemUsed::createItemUsedByTypeID(203)), Price(3, 0));
    EXPECT_EQ(sell(ItemUsed::createItemUsedByTypeID(204)), Price(1, 0));
    EXPECT_EQ(sell(ItemSoldierSoul::create()), Price(0, 1));
    EXPECT_EQ(sell(ItemSoldierSoul::create(), true), Price(10, 0));
    EXPECT_EQ(sell(ItemLeagueCoin::create()), Price());
    EXPECT_EQ(sell(ItemSkill::createItemSkillByTypeID(1401)), Price(8, 0)) << "20 x level 4 / 10";
    EXPECT_EQ(sell(ItemSkill::createItemSkillByTypeID(1009)), Price());
    EXPECT_EQ(sell(nullptr), Price());
}

TEST_F(Prices, GemWorkGoesByGrade) {
    // The price of the piece comes from the shared camp tables, the rest of the sum from the local
    // gem tables.
    loadCamp(R"({"equip": {"common_equip": {"buy": {"1": {"5": {"price": 2000}}}}}})");
    ItemGemConfig gems;
    gems.loadConfig(json(R"({"gem_grade": {"2": {"price": 1000, "compose_time": 5}},
        "soldier_gem_grade": {"2": {"price": 9, "compose_time": 50}},
        "decompose_retain_both_cost": {"param1": 0.5, "param2": 0.25, "param3": {"2": 3}}})"));

    // The last two digits of a gem's id give its grade: 302 and 2102 are of grade 2, and 310 is of
    // grade 10, which has no row. The soldier gem 2102 takes its time from its own table but its
    // price from the common one.
    EXPECT_EQ(gems.getComposeTime(302), 5);
    EXPECT_EQ(gems.getComposeTime(2102), 50);
    EXPECT_EQ(gems.getComposeTime(310), 0);
    EXPECT_EQ(gems.getTypePrice(2102), 1000);

    const auto piece =
        equip(R"({"item_type": 101, "look_id": 2, "color": 1, "level": 5, "gem": 302})");
    // The 20 and the 10 are the 2000 coins of the piece and the 1000 of the gem in zeus, and the 3
    // belongs to grade 2. The sum of 137.5 is rounded up; without a gem the 100 alone remains.
    EXPECT_EQ(gems.getDismantleZeus(*piece), 138) << "(20 x 0.5 + 10 x 0.25) x 3 + 100";
    piece->gem = 0;
    EXPECT_EQ(gems.getDismantleZeus(*piece), 100);
}

TEST_F(Prices, SuitBonusesAddUpAndStrayPartsAreSkipped) {
    ItemLengendConfig suits;
    suits.loadConfig(json(R"({"outfits": {"510": {"1": {
        "ex": {"2": {"attr": [{"attrID": 0, "v": 5}]}, "4": {"attr": [{"attrID": 0, "v": 7}]}},
        "equips": {"0": {"look_id": 9}, "7": {"look_id": 3}, "8": {"look_id": 9}}}}},
        "suit_fragments": {"conf": [{"suit_id": 1, "sub_id": 2, "material": 1.5, "adv_material": 0.3}]}})"));

    const LengendOutfitConfig& suit = suits.getLengendOutfigConfig(nullptr, 1);
    EXPECT_THAT(suit.getAllExtraAttrUnderCount(1), testing::IsEmpty());
    // Five parts pass both thresholds, 2 and 4, and their bonuses to the same attribute add up: 5
    // + 7 = 12.
    EXPECT_THAT(suit.getAllExtraAttrUnderCount(5), ElementsAre(Pair(0, 12)));
    // Part 7 is taken, while 0 and 8 lie outside the range of parts and give a default entry,
    // despite the look_id of 9 in the text.
    EXPECT_EQ(suits.getLengendConfig(nullptr, 1, 7).lookId, 3);
    EXPECT_EQ(suits.getLengendConfig(nullptr, 1, 0).lookId, 0);
    EXPECT_EQ(suits.getLengendConfig(nullptr, 1, 8).priceZeus, -1);
    // Both amounts are rounded down: 7 x 1.5 = 10.5 gives 10, and 7 x 0.3 = 2.1 gives 2.
    EXPECT_EQ(suits.getLengedFragment2Materials(1, 2, 7), std::pair(10, 2));
}

}  // namespace
}  // namespace vh::test
