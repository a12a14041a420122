// What the server keeps of the backpack's own requests.

#include "core/net/request.h"
#include "core/net_params.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "support/player_login.h"

namespace vh::test {
namespace {

constexpr int kOgreScroll = 1401;

// Sells part of a stack and then more than is left. The first sale brings 90 coins for three
// scrolls, which is 30 each.
TEST(BagRequests, ScrollsAreSoldForATenthOfTheirPrice) {
    GameDriver game;
    logIn(game);
    const int coins = player().getCoin();
    const int held = player().getSpellData()->getScrollCountById(kOgreScroll);
    // The numbers below rest on these four: selling three leaves one, so the following request for
    // two is one too many.
    ASSERT_EQ(held, 4);

    Request("SellSpellScroll").set("spell_id", kOgreScroll).set("num", 3).commit();
    game.waitForRequest("SellSpellScroll");
    game.wait(1);
    const Json::Value& reply = game.network().last("SellSpellScroll").reply;
    EXPECT_EQ(reply[NetParams::kAckCode].asInt(), 0) << reply;
    EXPECT_EQ(reply["player_money"].asInt(), coins + 90);

    // More than are held is refused, and changes nothing.
    {
        // Announces the refusal for the lifetime of this block, so the request and its answer both
        // have to fall inside the braces.
        const ExpectedRefusal refusal("SellSpellScroll", -1);
        Request("SellSpellScroll").set("spell_id", kOgreScroll).set("num", 2).commit();
        game.waitForRequest("SellSpellScroll");
        game.wait(1);
    }
    EXPECT_LT(game.network().last("SellSpellScroll").reply[NetParams::kAckCode].asInt(), 0);

    // A new login reads the account from the server again, so the checks below see what it stored
    // and not what the client had in memory. One scroll and a single payment of 90 prove that the
    // refusal took nothing.
    logInAgain(game);
    EXPECT_EQ(player().getSpellData()->getScrollCountById(kOgreScroll), 1);
    EXPECT_EQ(player().getCoin(), coins + 90);
}

// Opens one box the hero is ready for and one far above the hero's level. The items' keys in the
// patch serve as their GUIDs in the requests.
TEST(BagRequests, ALevelBoxOpensOnceTheHeroHasItsLevel) {
    GameDriver game;
    logIn(game, {.patch = R"({"items": {"bag": {
        "box5": {"item_type": 1701, "count": 1, "pos_index": 34},
        "box50": {"item_type": 1710, "count": 1, "pos_index": 35}}}})"});
    const int coins = player().getCoin();

    Request(NetParams::kOpenLevelBox).set("item_guid", "box5").commit();
    game.waitForRequest(NetParams::kOpenLevelBox);
    game.wait(1);
    const Json::Value& reply = game.network().last(NetParams::kOpenLevelBox).reply;
    EXPECT_EQ(reply[NetParams::kAckCode].asInt(), 76) << reply;
    EXPECT_EQ(reply["content"]["money"].asInt(), 1000);
    // The 1000 coins named under content are added to the old balance, and the result states the
    // new total.
    EXPECT_EQ(reply["result"]["player_money"].asInt(), coins + 1000);
    EXPECT_FALSE(reply["result"]["item_ops"].empty());

    {
        const ExpectedRefusal refusal(NetParams::kOpenLevelBox, -1);
        Request(NetParams::kOpenLevelBox).set("item_guid", "box50").commit();
        game.waitForRequest(NetParams::kOpenLevelBox);
        game.wait(1);
    }
    EXPECT_LT(game.network().last(NetParams::kOpenLevelBox).reply[NetParams::kAckCode].asInt(), 0)
        << "a box of level 50 stays shut";

    logInAgain(game);
    BackPackData& bag = *player().getBackpackData();
    // The lookup gives a slot, or -1 when the item is gone: the opened box has left the bag and
    // the refused one still lies in slot 35.
    EXPECT_EQ(bag.findItemByGuid("box5"), -1);
    EXPECT_EQ(bag.findItemByGuid("box50"), 35);
    EXPECT_EQ(player().getCoin(), coins + 1000);
}

}  // namespace
}  // namespace vh::test
