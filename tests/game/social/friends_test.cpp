/*
 * Runs FriendsData's friend, gift and message calls against the test server and compares the
 * client's model with the server's account. After a call, a test either waits for waitingReply to
 * drop or lets settleRequests finish the outstanding requests, and only then reads the model. The
 * last two tests need no account: one reads gifts from plain JSON, the other shows a tip and waits
 * for it to go.
 */
#include "game/map/model/map_data.h"
#include "game/map/model/map_hero_data.h"
#include "game/social/model/friends/friends_data.h"
#include "game/social/social_fixture.h"
#include "support/screen_test.h"
#include "ui/notices/friend_tip_pop.h"

namespace vh::test {
namespace {

using GiftCode = FriendsData::GiftCode;

class Friends : public SocialTest {
protected:
    static FriendsData& friends() { return *player().getFriendData(); }

    void waitForReply() {
        // A call that sent nothing fails here, instead of passing a wait that is already over.
        ASSERT_TRUE(friends().waitingReply);
        game.waitUntil([] { return !friends().waitingReply; }, "the reply");
    }
};

TEST_F(Friends, AreFoundGivenGiftsAndDropped) {
    friends().questSearchFriend("wre");
    waitForReply();
    ASSERT_EQ(friends().searchList.size(), 1u);
    EXPECT_EQ(friends().searchList[0].leagueName, "Lantern Watch");

    friends().questSendGift(kWren, GiftType::ActionPoints);
    waitForReply();
    EXPECT_EQ(friends().lastSendCode, GiftCode::NotAFriend);

    // These five go out without a wait in between, so their order counts: the gift to Wren is
    // accepted only after the application, and the list is asked for last to show the outcome. One
    // friend added and one dropped leave two.
    friends().questApplyFriend(kWren, "Hello!");
    friends().questSendGift(kWren, GiftType::ActionPoints);
    friends().questLeaveFriendMessage(kWren, "Enjoy", 0);
    friends().questDeleteFriend(kMira);
    friends().questFriendMangeInfo();
    settleRequests(game);
    EXPECT_EQ(friends().lastSendCode, GiftCode::Sent);
    ASSERT_EQ(friends().friendList.size(), 2u);
    EXPECT_EQ(friends().friendList[0].presentType, GiftType::None);
    EXPECT_EQ(friends().friendList[1].presentType, GiftType::ActionPoints);

    logInAgain(game);
    EXPECT_EQ(friends().presentGiftTimes, 1);
}

TEST_F(Friends, GiftsAreCreditedOnce) {
    MapHeroData& hero = *MapData::instance().getHeroData();
    hero.setPower(20);
    const int zeus = player().getZeus();
    ASSERT_TRUE(player().hasFirendGift());

    // Index 1 is taken further down, so -1 and 2 are the nearest indices outside the list. Neither
    // call may start a request.
    for (const int outside : {-1, 2}) {
        friends().questReceiveGift(outside);
        friends().setFriendGiftReceive(outside);
    }
    EXPECT_FALSE(friends().waitingReply);

    friends().questReceiveGift(1);
    game.waitForText("Your friend's gift: 10 action points.");
    friends().questAutoReceivGift();
    waitForReply();
    EXPECT_EQ(hero.getPower(), 30);
    EXPECT_EQ(player().getZeus(), zeus + 2);
    EXPECT_EQ(friends().receiveGiftTimes, 2);
    EXPECT_TRUE(friends().giftList.empty());
}

TEST_F(Friends, TheWaitLastsUntilTheLastAnswer) {
    // The friend list is emptied when it is asked for, so the first answer must not end the wait.
    friends().questApplyFriend(kTobin, "");
    friends().questFriendMangeInfo();
    waitForReply();
    EXPECT_EQ(friends().friendList.size(), 3u);
}

TEST_F(Friends, AMessageAsLongAsTheDialogTakesArrivesWhole) {
    std::string text;
    // 23 times 22 characters make 506, and the trailing space would show up any trimming.
    for (int i = 0; i < 23; ++i) text += "See you at the marsh. ";
    friends().questLeaveFriendMessage(kMira, text, 0);
    settleRequests(game);

    const Json::Value mails = game.server().account(kMira)["mail"]["friend"];
    ASSERT_FALSE(mails.empty());
    EXPECT_EQ(mails[mails.size() - 1]["info"]["msg"].asString(), text);
}

TEST_F(Friends, AGiftTakenWithoutItsTotalsChangesNone) {
    enterCamp();
    // This reply counts the gift but carries no totals, so zeus and power must stay as read before
    // it.
    game.network().reply("ReceiveFriendGift", json(R"({"ack_code": 64, "receive_gift_times": 1})"));
    const int zeus = player().getZeus();
    const float power = MapData::instance().getHeroData()->getPower();
    friends().questFrienContactInfo();
    settleRequests(game);

    friends().questReceiveGift(0);
    game.waitForKey("friend_gift_total_missing");
    EXPECT_EQ(player().getZeus(), zeus);
    EXPECT_EQ(MapData::instance().getHeroData()->getPower(), power);
    EXPECT_FALSE(game.find<FriendTipPop>()) << "no gift is announced";
}

// A gift exactly 86400 seconds old is still listed, one second more is too old. Accepted or
// present alone does not hide it, both together do.
TEST(FriendGift, IsListedForADayUnlessTakenAndReturned) {
    const std::pair<const char*, bool> cases[] = {
        {R"({"elapsed": 86400})", true},
        {R"({"elapsed": 86401})", false},
        {R"({"info": {"accepted": 1}})", true},
        {R"({"present": {"type": 0}})", true},
        {R"({"info": {"accepted": 1}, "present": {"type": 0}})", false},
    };
    for (const auto& [gift, listed] : cases)
        EXPECT_EQ(FriendGiftInfo(json(gift)).listed, listed) << gift;
}

SCREEN_TEST(FriendTip, GoesAwayByItself) {
    game.showEmptyScene();
    FriendTipPop::showPop("friend_notfirend");
    game.wait(1);
    EXPECT_TRUE(game.showsKey("friend_notfirend"));
    game.screenshot("social/friend_tip");

    game.wait(3);
    EXPECT_FALSE(game.find<FriendTipPop>());
}

}  // namespace
}  // namespace vh::test
