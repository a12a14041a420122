/*
 * Changes coins and zeus through chained Purse calls that take effect with store(), and checks the
 * player's totals at both bounds.
 */
#include "game/player/model/packs/purse.h"
#include "game/items/tables/item_configs.h"
#include "game/packs/packs_fixture.h"

namespace vh::test {
namespace {

class PurseTest : public PacksModelTest {};

TEST_F(PurseTest, PaysGainsAndLosesWithinItsBounds) {
    const int capacity = player().getMaxCoin();
    setWealth(100, 50);

    // What coins are short is bought with zeus, and the change stays.
    const int bought = ItemConfigs::convertToZeus(150);
    // 250 coins with 100 in hand leave 150 to buy with zeus.
    Purse().payCoin(250).store();
    EXPECT_EQ(player().getZeus(), 50 - bought);
    EXPECT_EQ(player().getCoin(), 100 + ItemConfigs::convertToCoin(bought) - 250);

    setWealth(100, 50);
    // Losing, unlike paying, stops at 0 and leaves the zeus alone.
    Purse().loseCoin(250).store();
    EXPECT_EQ(player().getCoin(), 0);
    EXPECT_EQ(player().getZeus(), 50);

    // Coins stop at the capacity and zeus at INT32_MAX, where 50 more would overflow an int.
    Purse().gainCoin(int64_t{capacity} * 4).gainZeus(INT32_MAX).store();
    EXPECT_EQ(player().getCoin(), capacity);
    EXPECT_EQ(player().getZeus(), INT32_MAX);
}

TEST_F(PurseTest, TheTotalsAreThePlayersAsTheyAreNow) {
    setWealth(120, 7);
    Json::Value op;
    addTotals(op);
    EXPECT_EQ(op, json(R"({"player_money": 120, "player_zeus": 7})"));
}

}  // namespace
}  // namespace vh::test
