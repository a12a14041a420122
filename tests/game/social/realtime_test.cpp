/*
 * Tests the live connection that brings chat lines and the server's notices: how it comes back
 * after a loss, what stays read over a login, where it connects at all and when notices take
 * effect. A test calls connect(), which enters the camp and waits for both chat histories, and
 * then sends lines or has the server push notices. Notices can also be handed straight to the
 * shared manager, without a connection. A chat line sent and seen again serves as the sign that
 * what the server sent before it has arrived.
 */
#include "game/social/model/server_notify_manager.h"
#include "game/social/social_fixture.h"

namespace vh::test {
namespace {

class Realtime : public SocialTest {
protected:
    // Counts exact matches, so that a test can tell a line that came twice from one that came
    // once.
    static int countLines(const std::vector<ChatRecordPtr>& list, const std::string& text) {
        return static_cast<int>(std::ranges::count(list, text, &ChatDataBase::content));
    }

    void waitForLine(const std::vector<ChatRecordPtr>& list, const std::string& text) {
        game.waitUntil([&] { return countLines(list, text) > 0; }, text, 0);
    }

    // All notices built here bear the same seq, yet several handed to addNotifyByJson each count:
    // the manager does not drop them as repeats.
    static Json::Value notice(NotifyType type, std::string_view params = "{}") {
        return JsonUtil::object(
            {{"seq", 77},
             {"content", JsonUtil::object({{"type", type}, {"params", json(params)}})}});
    }

    /// The server answers a connection's requests in order, so all before this have been. The
    /// league's chat has no wait between two lines, as the world's has.
    void roundTrip(const std::string& text) {
        // The text must be new to the league's list, or the wait ends at once on the older line.
        chat().sendMessage(text);
        waitForLine(chat().getLeagueList(), text);
    }

    void pushPurchase(int zeus) {
        Json::Value purchase = notice(NotifyType::WebPurchase);
        purchase["content"]["params"]["purchase_zeus"] = zeus;
        game.server().push(player().getPlayerId(), "push.msg", purchase);

        // The line's return shows that the notice is in. The eleven seconds then outlast the ten
        // that an action may have to wait after the one before it.
        roundTrip("bought " + std::to_string(zeus));
        game.wait(11);
    }

    // Bound before SetUp logs in and still used after logInAgain, so it relies on the manager
    // staying the same object.
    ServerNotifyManager& notices = *ServerNotifyManager::SharedManager();
};

TEST_F(Realtime, ALineAndANoticeGetThroughAlsoAfterADroppedConnection) {
    connect();
    // The %s has to arrive as typed, which it would not if a line were ever used as a format.
    chat().sendMessage("100%s for the league");
    waitForLine(chat().getLeagueList(), "100%s for the league");
    EXPECT_EQ(chat().getLeagueList().back()->senderName, "Aldric");
    EXPECT_EQ(countLines(chat().getWorldList(), "100%s for the league"), 0);

    const int zeus = player().getZeus();
    pushPurchase(100);
    EXPECT_EQ(player().getZeus(), zeus + 100);
    EXPECT_TRUE(notices.hasUndealedNotify(ServerNotifyManager::kAnnouncements));  // The gift.

    game.server().dropRealtimeConnections();
    // The manager lets go of its notices when the link is lost, so their absence tells that the
    // game has noticed.
    game.waitUntil([&] { return !notices.hasUndealedNotify(ServerNotifyManager::kAll); },
                   "the loss", 0);
    chat().sendWorldChatMessage("to the world, while the link is down");
    chat().sendMessage("to the league, while the link is down");
    // No new attempt may have begun 29 seconds after the loss; two seconds later the test starts
    // to wait for the link.
    game.wait(29);
    EXPECT_FALSE(PvPconnector::SharedManager()->isConnecting() || chat().isConnected());

    game.wait(2);
    game.waitUntil([&] { return notices.hasUndealedNotify(ServerNotifyManager::kAnnouncements); },
                   "the unread notices", 0);
    roundTrip("back again");
    // The lines given while the link was down went out once it was back, once each.
    waitForLine(chat().getWorldList(), "to the world, while the link is down");
    EXPECT_EQ(countLines(chat().getWorldList(), "to the world, while the link is down"), 1);
    EXPECT_EQ(countLines(chat().getLeagueList(), "to the league, while the link is down"), 1);
    // A line from before the loss must not be listed a second time after the reconnection.
    EXPECT_EQ(countLines(chat().getLeagueList(), "100%s for the league"), 1);

    pushPurchase(30);
    // 100 and 30: the first purchase is not paid again with the notices that return.
    EXPECT_EQ(player().getZeus(), zeus + 130);
}

TEST_F(Realtime, WhatWasReadStaysReadAtTheNextLogin) {
    connect();
    roundTrip("hello");
    // Something must be unread first, or the checks after the marking would pass without it.
    ASSERT_TRUE(chat().hasNewLeagueChatMessage() && chat().hasNewWorldMessage());
    ASSERT_TRUE(notices.hasUndealedNotify(ServerNotifyManager::kAnnouncements));

    chat().markAllMessageRead();
    chat().markAllWorldMessageRead();
    notices.markNotifyDealed(ServerNotifyManager::kAnnouncements);
    roundTrip("one's own lines are never new");
    EXPECT_FALSE(chat().hasNewMessage());

    logInAgain(game);
    connect();
    roundTrip("hello again");
    EXPECT_FALSE(chat().hasNewMessage());
    EXPECT_FALSE(notices.hasUndealedNotify(ServerNotifyManager::kAll));
}

TEST_F(Realtime, ConnectsOnlyInTheCampOrOnTheMap) {
    // Logged in but never in the camp. Forty seconds are longer than a lost link waits for its
    // next attempt.
    game.wait(40);
    EXPECT_FALSE(PvPconnector::SharedManager()->isConnecting() || chat().isConnected());
}

// The first purchase acts within a frame and starts the wait. Those after it are held: nothing has
// changed after 9 seconds, and after 11 both are paid together, 50 + 2 * 50 = 150.
TEST_F(Realtime, ActionsWaitTenSecondsAndWaitingPurchasesAddUp) {
    const int zeus = player().getZeus();
    const Json::Value purchase = notice(NotifyType::WebPurchase, R"({"purchase_zeus": 50})");
    notices.addNotifyByJson(purchase);
    game.runFrames();
    EXPECT_EQ(player().getZeus(), zeus + 50);

    for (const Json::Value& each :
         {purchase, purchase, notice(NotifyType::LeagueAssist), notice(NotifyType::LeagueAssist),
          notice(NotifyType::LeagueWarBegins), notice(NotifyType::DailyTasksChanged),
          notice(NotifyType{999})}) {
        notices.addNotifyByJson(each);
    }
    game.wait(9);
    EXPECT_EQ(player().getZeus(), zeus + 50);

    // The numbers of several actions share bits with the announcements' mask.
    EXPECT_FALSE(notices.hasUndealedNotify(ServerNotifyManager::kAnnouncements));
    // Marking the announcements must leave the waiting actions alone, as the purchases and
    // requests below still have to come.
    notices.markNotifyDealed(ServerNotifyManager::kAnnouncements);

    game.wait(2);
    settleRequests(game);
    EXPECT_EQ(player().getZeus(), zeus + 150);
    // Two LeagueAssist notices waited, yet they end in a single SyncAssist.
    for (const char* request : {"SyncAssist", "LBGetMap", "GetDailyTasks"}) {
        EXPECT_EQ(game.network().count(request), 1) << request;
    }
}

}  // namespace
}  // namespace vh::test
