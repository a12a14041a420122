/*
 * Checks the blacksmith's timed work, from starting a piece through its countdown to collecting or
 * cancelling it, along with the slots, gem composing and prices around it. IdentifyManager holds
 * the work and its countdown, while BackPackData holds the grids that a piece returns to and
 * builds the operation that reports a start. GoogleTest builds a new fixture for each test, which
 * logs in again with two bought slots, but the manager is a singleton shared by them. Several
 * tests set remainTime by hand and call update directly, so they need no real waiting.
 */
#include <gtest/gtest.h>

#include "config/price.h"
#include "core/net/request.h"
#include "game/heroes/model/identify_manager.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/hero_data.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/shop/model/operations/operation_config.h"
#include "support/player_login.h"

namespace vh::test {
namespace {

using State = ItemEquip::EQUIP_STATE;

// The members are initialized in the order declared, before the constructor's body logs in. The
// references cannot be bound anew, so the login has to fill these same objects rather than replace
// them.
struct Blacksmith : testing::Test {
    Blacksmith() { logIn(game, {.patch = R"({"inventory": {"evaluation_num": 2}})"}); }

    // Gives null for an item that is no ItemEquip. The result shares ownership with the item, so a
    // change made through it shows in the bag and at the smith.
    static IdentifyManager::EquipPtr asEquip(const ItemPtr& item) {
        return std::dynamic_pointer_cast<ItemEquip>(item);
    }

    GameDriver game;
    IdentifyManager& smith = *IdentifyManager::getInstance();
    BackPackData& bag = *player().getBackpackData();
};

TEST_F(Blacksmith, WorkRunsInTheBackgroundAndSurvivesALogin) {
    const auto piece = asEquip(smith.getUnidentifiedEquip().back());
    const float seconds = static_cast<float>(smith.getIdentifyTime(*piece));
    // The test spends 50 seconds of the work, so a longer one is needed for it to be still running
    // at the login.
    ASSERT_GT(seconds, 60);

    Json::Value op;
    smith.identifyItem(piece);
    // Fills op with the start of the work, which the request below carries to the server. Without
    // that commit the later login would have no work to return.
    ASSERT_TRUE(bag.identifyEquip(piece, op));
    Request("CommitEvaluationOps").addOperation(op).commit();
    settleRequests(game);
    // Read once the start has settled, so that the comparison at the end shows whether the login
    // changed the purse.
    const int coin = player().getCoin();

    game.wait(10);
    // Time away counts like time in play: 10 seconds here and 40 away take 50 off the countdown.
    game.leaveFor(40);
    const float remaining = piece->remainTime;
    EXPECT_NEAR(remaining, seconds - 50, 2);

    logInAgain(game);
    // Fetched anew, because piece is the object from before the login and would only show the old
    // state.
    const auto again = asEquip(smith.getIdentifyingEquip().front());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->state, State::Identifying);
    EXPECT_EQ(again->totalTime, seconds);
    EXPECT_NEAR(again->remainTime, remaining, 3);
    EXPECT_EQ(player().getCoin(), coin);
}

TEST_F(Blacksmith, AssistorsSpeedWorkUpAndItEndsOnlyBelowZero) {
    const auto piece = asEquip(smith.getUnidentifiedEquip().front());
    smith.identifyItem(piece);
    piece->remainTime = 1200;
    piece->assistors = {7, 8};

    // Two assistors make 1000 seconds away do 1100 seconds of work, which leaves 100 of the 1200.
    smith.appEnterForeground(1000);
    EXPECT_NEAR(piece->remainTime, 100, 0.01);

    // At exactly zero the work is not done yet: an update of no time leaves it unfinished, and the
    // next one, however small, takes it below zero and ends it. The piece counts as unfetched
    // already at zero.
    piece->remainTime = 0;
    smith.update(0);
    EXPECT_TRUE(smith.hasUnFetchedItem());
    EXPECT_FALSE(player().isIdentifyFinish());
    smith.update(0.01f);
    EXPECT_EQ(piece->state, State::IdentifyDone);
    EXPECT_TRUE(player().isIdentifyFinish());

    const int grid = bag.findEmptyIndex();
    // Collecting puts the same object into the given grid and frees its slot, so the grid must be
    // an empty one found beforehand.
    smith.identifyComplete(piece, grid);
    EXPECT_EQ(bag.getItem(grid), piece);
    EXPECT_TRUE(piece->isIdentified());
    EXPECT_FALSE(smith.isIdentifying());
}

// The server starts a work as its start's report arrives: the time for which a failed transfer
// held that back is added to the game's countdown when the answer comes, and a work that ended
// meanwhile runs again for what is left of it there, unless the player hurried it.
TEST_F(Blacksmith, AStartThatAFailedTransferHeldBackRunsThatMuchLonger) {
    // In each case the work starts with 100 seconds, and the answer adds the 60 kept ones. Ended
    // meanwhile: 125 seconds pass, -25 + 60 = 35, so it runs again. Ended before the server's: 170
    // seconds pass, -70 + 60 = -10, so it stays done and shows 0.
    const struct {
        const char* what;
        float leftAtTheAnswer;
        bool hurried;
        State state;
        float left;
    } cases[] = {
        {"running", 40, false, State::Identifying, 100},
        {"ended meanwhile", -25, false, State::Identifying, 35},
        {"ended before the server's", -70, false, State::IdentifyDone, 0},
        {"hurried", 40, true, State::IdentifyDone, 0},
    };
    const auto piece = asEquip(smith.getUnidentifiedEquip().front());
    for (const auto& given : cases) {
        SCOPED_TRACE(given.what);
        smith.identifyItem(piece);
        // Taken while the work is just starting and called only after time has passed, as a real
        // answer would come late.
        const ReplyCallback answered = smith.onStartAnswered(piece);
        piece->remainTime = 100;
        smith.update(100 - given.leftAtTheAnswer);
        if (given.hurried) smith.speedupIdentify(piece);

        answered(Reply(Json::Value(Json::objectValue), {.keptSeconds = 60}));
        EXPECT_EQ(piece->state, given.state);
        EXPECT_NEAR(piece->remainTime, given.left, 0.01);

        // Empties the slot and gives the piece a grid again, so that the next case can start the
        // same piece afresh.
        smith.cancelIdentify(piece);
        bag.addItem(piece, bag.findEmptyIndex());
    }
}

TEST_F(Blacksmith, FillsBoughtSlotsThenTrialOnesAndACancelRestoresThePiece) {
    const auto unidentified = asEquip(smith.getUnidentifiedEquip().front());
    // The recycled piece takes slot 0, which leaves slot 1 of the two bought ones for the composed
    // piece.
    smith.recycleItem(unidentified);
    const auto pattern = asEquip(smith.getUnknownEquipTemplates().at(2));
    EXPECT_EQ(smith.composeEuip(*pattern)->posIndex, 1);
    EXPECT_EQ(smith.getIdentifyingEmptySlotNum(), 0);

    ASSERT_TRUE(player().startFreeTryEvaluation());
    const auto onTrial = smith.composeEuip(*pattern);
    // Trial slots are numbered downwards from -1, yet in the list they follow the bought ones:
    // slot -1 is at index 2. The next free one is therefore -2.
    EXPECT_EQ(onTrial->posIndex, -1);
    EXPECT_EQ(smith.getIdentifyingEquip().at(2), onTrial);
    EXPECT_EQ(smith.getIdentifyingEmptySlot(), -2);
    EXPECT_EQ(smith.getIdentifyingLockSlotNum(), 6);

    smith.cancelRecycle(unidentified);
    EXPECT_EQ(unidentified->state, State::Unidentified);
    // A freed bought slot is offered before the trial slot -2 that is still empty.
    EXPECT_EQ(smith.getIdentifyingEmptySlot(), 0);
}

TEST_F(Blacksmith, ComposingToTheTopDoublesEachGradeBelow) {
    // One gem makes nothing, hence -1. Two reach grade 2 and eight reach grade 4, as each step up
    // halves the count; 1000 would be enough for grade 10 but stops at 9.
    for (const auto& [type, count, top] :
         {std::tuple{302, 1, -1}, {302, 2, 2}, {302, 8, 4}, {302, 1000, 9}, {310, 4, 9}}) {
        EXPECT_EQ(smith.getComposeTopLvlByCount(type, count), top) << type << " x " << count;
    }
    // Of 11 gems only 8 go into the top one, and 3 are left over. The time adds up each
    // composition on the way: 4 of the lowest pairs, then 2, then 1.
    EXPECT_EQ(smith.getComposeGemCountToTopLvl(302, 11), 8);
    EXPECT_EQ(smith.getComposeGemTimeToTopLvl(302, 11), 4 * smith.getComposeGemTime(302) +
                                                            2 * smith.getComposeGemTime(303) +
                                                            smith.getComposeGemTime(304));
}

TEST_F(Blacksmith, TheEventScalesPricesBeforeTheyRoundUpAndBeginnersHurryForFree) {
    // Every price is rounded up past a little slack, and is at least 1.
    for (const auto& [amount, price] :
         {std::pair{0.0f, 1}, {1.0f, 1}, {1.5f, 2}, {10.5f, 11}, {10.001f, 10}, {10.002f, 11}}) {
        EXPECT_EQ(roundUpPriceToAtLeastOne(amount), price) << amount;
    }

    const auto piece = asEquip(smith.getUnidentifiedEquip().front());
    const auto& table = ItemConfigs::sharedConfigs().getItemPriceConfig();
    const int coin = table.getIdentifyPrice(*piece);
    const int seconds = table.getIdentifyTime(*piece);
    // Half of a price above 2 still rounds to more than the least price of 1, so the discount
    // below cannot be mistaken for that minimum.
    ASSERT_GT(coin, 2);
    EXPECT_EQ(smith.getIdentifyCoin(*piece), coin);
    EXPECT_EQ(smith.getIdentifyTime(*piece), seconds);

    smith.identifyItem(piece);
    // The fraction is dropped before pricing: 300.9 seconds cost as much as 300.
    piece->remainTime = 300.9f;
    HeroData& hero = *player().getHeroData();
    // Level 6 is the first that pays for hurrying; at level 5 the same 300 seconds are free.
    hero.setHeroLevel(6);
    const int hurry = smith.getSpeedupZues(*piece);
    EXPECT_EQ(hurry, smith.time2zeus(300, false));
    EXPECT_GE(hurry, 1);

    OperationConfig::sharedConfigs().load(JsonUtil::GetJsonFromString(R"({"ops": [{"type_id": 5,
        "attr": {"price": -50, "time": 100, "speed_price": -90},
        "times": [{"begin_time": "2000-01-01 00:00:00", "end_time": "2099-12-31 00:00:00"}]}]})"));
    // The event takes 50 percent off and the half is rounded up: a price of 5 becomes 2.5 and then
    // 3, which is what (coin + 1) / 2 gives in whole numbers. The time grows by 100 percent, so it
    // doubles.
    EXPECT_EQ(smith.getIdentifyCoin(*piece), (coin + 1) / 2);
    EXPECT_EQ(smith.getIdentifyTime(*piece), 2 * seconds);
    EXPECT_EQ(smith.getSpeedupZues(*piece), hurry) << "the event's speed price is applied nowhere";

    hero.setHeroLevel(5);
    EXPECT_EQ(smith.time2zeus(300, false), 0);
    // With true as the second argument the beginner's exemption is passed over, but no time left
    // still costs nothing.
    EXPECT_GE(smith.time2zeus(300, true), 1);
    EXPECT_EQ(smith.time2zeus(0, true), 0);
}

}  // namespace
}  // namespace vh::test
