/*
 * Plays the friends' tab of the player's profile by taps, typed text and waits, from the list of
 * friends through gifts and search to parting. Tests open the tab with openFriends, change pages
 * with showPage and find a player's row with rowOf. After an action that asks the server, they
 * wait until the tab has no pending request, then compare the screen, the client's FriendsData and
 * the recorded requests. Some tests prepare the server's accounts or canned replies first, others
 * write straight into the client's data.
 */
#include "core/image_cipher.h"
#include "engine/services/file_utils.h"
#include "engine/sprites/sprite.h"
#include "engine/widgets/edit_box.h"
#include "game/hud/pop_item.h"
#include "game/hud/resources_bar.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_hero_data.h"
#include "game/player/model/local_server.h"
#include "game/social/friends/friend_gift_list.h"
#include "game/social/friends/friend_items.h"
#include "game/social/friends/friend_lists.h"
#include "game/social/friends/friend_tab_item.h"
#include "game/social/friends/lel_message_dialog.h"
#include "game/social/model/friends/friends_data.h"
#include "game/social/rankings/player_info_dialog.h"
#include "game/social/social_fixture.h"
#include "support/local_server.h"
#include "support/paths.h"
#include "support/screen_test.h"
#include "support/second_player.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/notices/friend_tip_pop.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_text_button.h"
#include "util/string_util.h"
#include "util/time_util.h"

namespace vh::test {
namespace {

// Player ids on the test server. Mira and Garrick are friends from the start and both have sent a
// gift; Tobin is a stranger until a test asks him.
constexpr int kMira = 1, kTobin = 2, kGarrick = 6;

FriendsData& friends() {
    return *player().getFriendData();
}

/// The profile, opened on its friends' tab once their list has come.
FriendTabItem& openFriends(GameDriver& game) {
    game.showEmptyScene();
    auto* dialog = PlayerInfoDialog::create();
    openDialog(dialog);
    game.waitForKey("player_info");
    dialog->turnToFriendTab();
    FriendTabItem& tab = *dialog->getFriendTab();
    // The tab sends its own request for the list, so rows can be counted on only once nothing is
    // pending.
    game.waitUntil([&] { return tab.getPending() == FriendTabItem::Pending::None; }, "the friends");
    game.wait(1);
    return tab;
}

// The condition also holds when nothing was sent, so a return from here does not prove that a
// request went out. Tests that care check the network's record as well.
void waitForAnswer(GameDriver& game, FriendTabItem& tab) {
    game.waitUntil([&] { return tab.getPending() == FriendTabItem::Pending::None; }, "the answer");
    game.wait(0.6f);
}

// Finds the row that shows a player. A FriendManageItem knows its friend's id, while the other
// rows hold an index into giftList, through which the id is looked up. Throws when there is no
// such row, so callers need no null check.
template <class Row>
Row* rowOf(GameDriver& game, int playerId) {
    for (Row* row : game.findAll<Row>()) {
        if constexpr (std::is_same_v<Row, FriendManageItem>) {
            if (row->getFriendId() == playerId) return row;
        } else {
            const int index = row->getIndex();
            // The range is checked before the list is read, as a row's index may lie outside it.
            // std::ssize keeps the comparison signed.
            if (index >= 0 && index < std::ssize(friends().giftList) &&
                friends().giftList[index].id == playerId)
                return row;
        }
    }
    throw std::runtime_error("no row of player " + std::to_string(playerId));
}

// Page 0 holds the friends, 1 the gifts received and 2 the search.
void showPage(GameDriver& game, FriendTabItem& tab, int page) {
    game.tap(tab.getPageButton(page));
    waitForAnswer(game, tab);
}

SCREEN_TEST(FriendsTab, ShowsTheFriendsTheGiftsAndTheSearch) {
    logIn(game);
    LocalServer::Instance()->setLeagueShowState(1);
    FriendTabItem& tab = openFriends(game);
    EXPECT_EQ(game.findAll<FriendManageItem>().size(), 2u);
    EXPECT_TRUE(game.showsText("Mira"));
    EXPECT_TRUE(game.showsText("2/30")) << "friends held against the most";
    game.screenshot("social/friends_list");

    game.tap(rowOf<FriendManageItem>(game, kMira)->getGiftButton());
    game.waitFor<FriendGiftList>();
    game.wait(0.5f);
    game.screenshot("social/friends_gift_picker");
    // A touch away from the strip closes it without choosing a gift.
    game.tap(engine::Vec2{40, 40});
    game.waitUntilGone<FriendGiftList>();

    showPage(game, tab, 1);
    EXPECT_EQ(game.findAll<FriendContactItem>().size(), 2u);
    EXPECT_TRUE(tab.getPageButton(1)->isNotifyShown());
    game.screenshot("social/friends_gifts");

    showPage(game, tab, 2);
    game.tap(tab.getSearchBox());
    // The newline ends the typing; the search goes out only with the tap on the button.
    game.type("o\n");
    game.tapKey("friend_search_btn");
    waitForAnswer(game, tab);
    EXPECT_GE(game.findAll<FriendSearchItem>().size(), 3u) << "Tobin, Osric, Isolde";
    game.screenshot("social/friends_search");

    game.tap(game.findAll<FriendSearchItem>().front()->getAddButton());
    game.waitFor<LelMessageDialog>();
    game.wait(0.5f);
    EXPECT_TRUE(game.showsKey("level_message"));
    game.screenshot("social/friends_message");
}

TEST_F(SocialTest, AGiftPickedFromTheStripIsSentAndTheRowSaysSo) {
    FriendTabItem& tab = openFriends(game);
    FriendManageItem* mira = rowOf<FriendManageItem>(game, kMira);

    // A touch that leaves the slot where it began sends nothing.
    game.tap(mira->getGiftButton());
    FriendGiftList* picker = game.waitFor<FriendGiftList>();
    // The press begins on slot 1 and ends on slot 2. The strip closes, but neither slot counts as
    // chosen.
    game.press(picker->getSlot(1)->convertToWorldSpace({32, 32}));
    game.moveTo(picker->getSlot(2)->convertToWorldSpace({32, 32}));
    game.release();
    game.waitUntilGone<FriendGiftList>();
    EXPECT_EQ(game.network().count("PresentFriendGift"), 0);
    EXPECT_FALSE(game.find<PopItemBtns>()) << "the gift button had the tap, not the row";

    game.tap(mira->getGiftButton());
    game.tap(game.waitFor<FriendGiftList>()->getSlot(2));
    const SentRequest sent = game.waitForRequest("PresentFriendGift");
    EXPECT_EQ(sent.body["obj_id"], kMira);
    // Slot 2 sends type 1, the action points that the notice below speaks of.
    EXPECT_EQ(sent.body["type"], 1);
    waitForAnswer(game, tab);
    EXPECT_EQ(game.network().last("PresentFriendGift").reply["ack_code"], 63);
    EXPECT_TRUE(game.find<FriendTipPop>());
    EXPECT_TRUE(game.showsText("On its way: 10 action points for your friend."));
    // The row is looked up anew, as the answer may have refilled the list.
    mira = rowOf<FriendManageItem>(game, kMira);
    EXPECT_TRUE(mira->getSentLabel()->isVisible());
    EXPECT_FALSE(mira->getGiftButton()->isVisible());
    EXPECT_EQ(friends().presentGiftTimes, 1);
}

TEST_F(SocialTest, AFriendsRowOffersWhatCanBeDoneAndParts) {
    FriendTabItem& tab = openFriends(game);
    // A tap on the row outside its gift button opens the strip of further actions.
    game.tap(rowOf<FriendManageItem>(game, kGarrick)->getNumber());
    game.waitFor<PopItemBtns>();
    game.tapKey("friend_manage_delete_btn");
    game.tap(game.waitFor<MyMessageBox>()->getButtonOk());
    game.waitForRequest("DeleteFriend");
    waitForAnswer(game, tab);
    // The first request came with the opening of the tab, the second follows the deletion.
    EXPECT_EQ(game.network().count("ShowFriendInfo"), 2) << "asked again after parting";
    EXPECT_EQ(game.findAll<FriendManageItem>().size(), 1u);

    game.tap(rowOf<FriendManageItem>(game, kMira)->getNumber());
    game.waitFor<PopItemBtns>();
    game.tapKey("friend_manage_message_btn");
    auto* dialog = game.waitFor<LelMessageDialog>();
    game.tap(dialog->widget("text"));
    game.type("See you at the well\n");
    game.tapKey("ok");
    const SentRequest message = game.waitForRequest("LeaveFriendMessage");
    EXPECT_EQ(message.body["obj_id"], kMira);
    // The newline that ended the typing is not part of the message.
    EXPECT_EQ(message.body["msg"], "See you at the well");
}

TEST_F(SocialTest, GiftsAreTakenAndThankedForAndTheBadgeGoesWithTheLast) {
    MapHeroData& hero = *MapData::instance().getHeroData();
    // A known start makes the sums below exact: the request reports the 20 points held before the
    // gift, and the gift of 10 brings them to 30.
    hero.setPower(20);
    const int zeus = player().getZeus();
    FriendTabItem& tab = openFriends(game);
    showPage(game, tab, 1);
    ASSERT_TRUE(tab.getPageButton(1)->isNotifyShown());

    game.tap(rowOf<FriendContactItem>(game, kGarrick)->getReceiveButton());
    EXPECT_EQ(game.waitForRequest("ReceiveFriendGift").body["player_actionpoint"], 20);
    waitForAnswer(game, tab);
    EXPECT_EQ(hero.getPower(), 30);
    EXPECT_TRUE(game.showsText("Your friend's gift: 10 action points."));
    // Two gifts wait at first, so taking one must leave the badge; it goes only when Mira's is
    // taken too.
    EXPECT_TRUE(tab.getPageButton(1)->isNotifyShown()) << "Mira's waits";

    // The notice takes the touches while it shows.
    game.waitUntilGone<FriendTipPop>();
    FriendContactItem* mira = rowOf<FriendContactItem>(game, kMira);
    game.tap(mira->getReceiveButton());
    waitForAnswer(game, tab);
    EXPECT_EQ(player().getZeus(), zeus + 2);
    // The profile's own purse rolls to the gems that came.
    ResourcesBarNew* purse = game.findAll<PlayerInfoDialog>().front()->getResourceBar();
    // The number rolls up over some frames, so the test waits for its final value. The search is
    // confined to the purse, since the same number shown elsewhere would prove nothing.
    game.waitUntil([&] { return game.showsText(std::to_string(zeus + 2), purse); },
                   "the profile's gems", 8);
    EXPECT_FALSE(tab.getPageButton(1)->isNotifyShown());
    EXPECT_FALSE(mira->getReceiveButton()->isEnabled());

    game.waitUntilGone<FriendTipPop>();
    game.tap(mira->getGiveBackButton());
    const SentRequest back = game.waitForRequest("PresentFriendGift");
    EXPECT_EQ(back.body["obj_id"], kMira);
    // Mira sent gems, type 0, so gems go back, unlike the type 1 that was picked from the strip in
    // the earlier test.
    EXPECT_EQ(back.body["type"], 0) << "a gift back is of the kind that came";
    waitForAnswer(game, tab);
    EXPECT_TRUE(game.showsText("Thanked with 2 gems."));
    EXPECT_TRUE(rowOf<FriendContactItem>(game, kMira)->getSentLabel()->isVisible());
}

TEST_F(SocialTest, AGiftsCountdownToMidnightRunsOnEachTimeThePageIsShown) {
    game.server().advanceClock(100);  // The gifts came a while ago, and show their countdown.
    FriendTabItem& tab = openFriends(game);
    // The second round shows the page again after it was left, which catches a countdown that runs
    // only the first time.
    for (int shown = 0; shown < 2; ++shown) {
        SCOPED_TRACE(shown);
        showPage(game, tab, 1);  // The list reloads into the rows that it had.
        MyLabel* time = rowOf<FriendContactItem>(game, kMira)->getTimeLabel();
        const std::string before = time->getString();
        // Longer than two minutes, so the text must change even where it shows only hours and
        // minutes.
        game.wait(125);
        // The row counts by frames, the clock by whole seconds.
        const int left = getTodayLeft();
        EXPECT_THAT(time->getString(),
                    testing::AnyOf(StringUtil::toHourMinOrMinSecString(left),
                                   StringUtil::toHourMinOrMinSecString(left - 1)));
        EXPECT_NE(time->getString(), before);
        showPage(game, tab, 0);
    }
}

TEST_F(SocialTest, AFriendDamagedOnDiskWhileTheListIsOpenIsAnsweredAsOneWhoHasGone) {
    LocalGameServer& server = game.server();
    // A server of the same folder that can leave an account as damage on disk would.
    LocalGameServer damaging({.account = "veteran",
                              .data = server.dataDirectory(),
                              .extraFeatures = sourceDir() + "/tests/core/probe"});
    // Both servers work on the same data directory, so the account made through one can be patched
    // through the other.
    SecondPlayer other(damaging, "other-device");
    Json::Value mine = server.account(player().getPlayerId())["friends"];
    // The friendship is written into both accounts, his and the player's, before the tab asks for
    // the list.
    mine.append(other.playerId());
    server.patchAccount(player().getPlayerId(), JsonUtil::object({{"friends", mine}}));
    server.patchAccount(other.playerId(),
                        JsonUtil::object({{"friends", JsonUtil::array(player().getPlayerId())}}));
    FriendTabItem& tab = openFriends(game);
    ASSERT_EQ(game.findAll<FriendManageItem>().size(), 3u);
    // Must come after the list has loaded: the row is still on the screen while the account behind
    // it can no longer be read.
    other.send("DamageAccount");  // His own, as the request names its sender.

    game.tap(rowOf<FriendManageItem>(game, other.playerId())->getGiftButton());
    game.tap(game.waitFor<FriendGiftList>()->getSlot(1));
    waitForAnswer(game, tab);
    EXPECT_EQ(game.network().last("PresentFriendGift").reply["ack_code"], 62);
    EXPECT_TRUE(game.showsText("You are no longer friends with this player."));
    // A refused gift must not use up one of the day's gifts.
    EXPECT_EQ(friends().presentGiftTimes, 0);
    // The notice takes touches while it shows, so the next tap would not reach the row.
    game.waitUntilGone<FriendTipPop>();

    game.tap(rowOf<FriendManageItem>(game, other.playerId())->getNumber());
    game.waitFor<PopItemBtns>();
    game.tapKey("friend_manage_message_btn");
    game.tap(game.waitFor<LelMessageDialog>()->widget("text"));
    game.type("Are you there?\n");
    game.tapKey("ok");
    game.waitForRequest("LeaveFriendMessage");
    // The message dialog must close even though the addressee's account is damaged, or it would
    // cover the row needed next.
    game.waitUntilGone<LelMessageDialog>();
    settleRequests(game);

    game.tap(rowOf<FriendManageItem>(game, other.playerId())->getNumber());
    game.waitFor<PopItemBtns>();
    game.tapKey("friend_manage_delete_btn");
    game.tap(game.waitFor<MyMessageBox>()->getButtonOk());
    game.waitForRequest("DeleteFriend");
    waitForAnswer(game, tab);
    // Three rows less the damaged friend: he can still be removed, and the other two are not lost
    // with him.
    EXPECT_EQ(game.findAll<FriendManageItem>().size(), 2u) << "the townsfolk stay";
    EXPECT_EQ(FriendTabItem::Instance(), &tab) << "still on the friends' page";
}

TEST_F(SocialTest, TheDaysLimitsRefuseBeforeAnythingIsSent) {
    FriendTabItem& tab = openFriends(game);
    // The count is written into the client's own data, so the refusal has to come from there and
    // not from an answer of the server.
    friends().presentGiftTimes = FriendsData::getSendMax();
    game.tap(rowOf<FriendManageItem>(game, kMira)->getGiftButton());
    game.tap(game.waitFor<FriendGiftList>()->getSlot(1));
    game.waitForKey("friend_gift_sendmax");

    showPage(game, tab, 1);
    friends().receiveGiftTimes = FriendsData::getReceiveMax();
    FriendContactItem* row = rowOf<FriendContactItem>(game, kMira);
    // Remembered before the tap, because a gift that was taken would change its picture; the same
    // frame afterwards shows that the refusal left the row alone.
    const engine::SpriteFrame* picture = row->getGiftIcon()->getSpriteFrame();
    game.tap(row->getReceiveButton());
    game.waitForKey("friend_receive_countmax");
    EXPECT_TRUE(row->getReceiveButton()->isEnabled());
    EXPECT_EQ(row->getGiftIcon()->getSpriteFrame(), picture) << "still in colour";

    // Giving back counts as sending, and that limit was reached above, so this tap is refused too.
    game.tap(row->getGiveBackButton());
    // A few frames give a wrongly sent request time to appear; the counts of zero then cover both
    // refusals on this page and the one on the friends' page.
    game.runFrames(5);
    EXPECT_EQ(game.network().count("PresentFriendGift"), 0);
    EXPECT_EQ(game.network().count("ReceiveFriendGift"), 0);
}

TEST_F(SocialTest, APlayerIsFoundAndAskedToBeAFriend) {
    FriendTabItem& tab = openFriends(game);
    showPage(game, tab, 2);
    game.tap(tab.getSearchBox());
    // Space and tab are the whole text here, as the newline only ends the typing.
    game.type(" \t \n");
    game.tapKey("friend_search_btn");
    game.runFrames(5);
    EXPECT_EQ(game.network().count("SearchFriend"), 0) << "blanks are no search";

    game.tap(tab.getSearchBox());
    game.type("Tobin\n");
    game.tapKey("friend_search_btn");
    waitForAnswer(game, tab);
    // The full name matches one player, where the single letter in the earlier test matched at
    // least three.
    ASSERT_EQ(game.findAll<FriendSearchItem>().size(), 1u);
    game.tap(game.find<FriendSearchItem>()->getAddButton());
    game.tap(game.waitFor<LelMessageDialog>()->widget("text"));
    game.type("Fancy a duel?\n");
    game.tapKey("ok");
    EXPECT_EQ(game.waitForRequest("ApplyFriend").body["obj_id"], kTobin);
    game.waitUntilGone<LelMessageDialog>();

    showPage(game, tab, 0);
    // The two friends from the start and Tobin, whose row appears on the first page without any
    // further step by the player.
    EXPECT_EQ(game.findAll<FriendManageItem>().size(), 3u) << "the townsfolk accept at once";
}

TEST_F(SocialTest, AGiftThatTheServerRefusesLeavesTheRowAsItWas) {
    FriendTabItem& tab = openFriends(game);
    // Stands in for the server's answer with a code alone and no text, which is why the notice
    // below is empty.
    game.network().reply("PresentFriendGift", json(R"({"ack_code": 61})"));
    game.tap(rowOf<FriendManageItem>(game, kMira)->getGiftButton());
    game.tap(game.waitFor<FriendGiftList>()->getSlot(1));
    waitForAnswer(game, tab);
    EXPECT_TRUE(game.find<FriendTipPop>()) << "an empty notice, as the server said nothing";
    EXPECT_TRUE(rowOf<FriendManageItem>(game, kMira)->getGiftButton()->isVisible());
    // Mira is the first in friendList. Her entry must stay unmarked, as the gift button is shown
    // again only while no gift counts as sent.
    EXPECT_EQ(friends().friendList[0].presentType, GiftType::None);
}

TEST_F(SocialTest, PlayGamesShowsItsLeaderboardsAndHearsWhenToReport) {
    openFriends(game);
    game.tapKey("google_friends");
    EXPECT_EQ(game.java().count("show"), 1);
    // Opening the leaderboards reports nothing; achievements go out only after the callback below
    // asks for them.
    EXPECT_EQ(game.java().count("reportAchievement"), 0);

    game.javaCallback("googlePlusResult", "report");
    game.runFrames(3);
    EXPECT_GT(game.java().count("reportAchievement"), 0);
}

TEST_F(SocialTest, AnAvatarIsDownloadedOnceAndShownAtItsSize) {
    // A picture as the network would bring it: not enciphered.
    std::string picture =
        *engine::FileUtils::instance().readFile("image/spIcon/facebook_default.jpg");
    // Works in place, so the string now holds the plain picture that both downloads serve.
    imageDecrypt(picture);
    game.network().serveDownload("/mira_fb/", picture);
    // Served as well, so that a request for the unfit id would succeed and be counted rather than
    // fail unnoticed.
    game.network().serveDownload("/elsewhere/", picture);

    FriendTabItem& tab = openFriends(game);
    friends().friendList[0].facebook = "mira_fb";
    friends().friendList[1].facebook = "../elsewhere";
    // The rows were filled before the ids were set, so the list has to be refreshed to pick them
    // up.
    tab.getFriendManageList()->fresh();
    game.runFrames(3);
    ASSERT_EQ(game.network().downloads().size(), 1u) << "an id unfit for a path is not asked for";
    EXPECT_NE(game.network().downloads()[0].find("/mira_fb/"), std::string::npos);

    // The second refresh finds Mira's picture already there: it is shown now, and the count of
    // downloads at the end must still be one.
    tab.getFriendManageList()->fresh();
    game.runFrames(2);
    const auto avatarOf = [&](int id) {
        engine::Node* holder = rowOf<FriendManageItem>(game, id)->widget("fbhead");
        // The bounding box includes the node's scale, so this is the size as drawn and not that of
        // the picture file.
        return holder->getChildren().front()->getBoundingBox().size;
    };
    EXPECT_EQ(avatarOf(kMira), (engine::Size{100, 62}));
    EXPECT_NE(avatarOf(kGarrick), (engine::Size{100, 62})) << "the default picture, scaled 0.8";
    EXPECT_EQ(game.network().downloads().size(), 1u);
}

}  // namespace
}  // namespace vh::test

namespace vh::test {
namespace {

// The profile's other tabs lie hidden under the friends' pages, and none of them takes a tap
// meant for what the gifts' page shows over them.
SCREEN_TEST(FriendsTab, TakeAndThankAllAnswersAlongItsWholeBoard) {
    logIn(game);
    FriendTabItem& tab = openFriends(game);
    showPage(game, tab, 1);
    const engine::Node& button = *tab.widget("btn4");
    const engine::Rect box = button.getBoundingBox();
    // The bounding box is given in the parent's coordinates, so the parent and not the button
    // converts it to the world's.
    const engine::Vec2 low = button.getParent()->convertToWorldSpace(box.origin);
    const float y = low.y + box.size.height / 2;

    // Fractions of the width, from near the left edge to near the right. For a button 200 wide
    // that begins at x = 100, the taps fall at 110, 160, 200, 240 and 290.
    for (const float along : {0.05f, 0.3f, 0.5f, 0.7f, 0.95f}) {
        SCOPED_TRACE(along);
        game.tap(engine::Vec2{low.x + along * box.size.width, y});
        auto* question = game.waitFor<MyMessageBox>();
        EXPECT_TRUE(game.showsKey("friend_aotureceiveandback", question));
        // Leaves the question without confirming it, so the gifts stay untaken and the next tap
        // meets the same state.
        game.backKey();
        game.waitUntilGone<MyMessageBox>();
    }
}

}  // namespace
}  // namespace vh::test
