/*
 * Plays one long session against a local server as a single test, whose steps build on each other
 * and must run in order. GameDriver works A's client with taps, typed text and waits, while
 * SecondPlayer acts for B on the same server. A step checks what the client sent, what its models
 * hold or what the screen shows, and waits for one of these before it goes on. The raid's id
 * travels from sufferARaid to the sharing and then to the like. The signature, the diamonds and
 * the gift counts are looked at once more after a fresh login, when only the server can supply
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "engine/widgets/edit_box.h"
#include "game/camp/camp_stage.h"
#include "game/camp/hud/camp_ui.h"
#include "game/fight/raid.h"
#include "game/fight/replay/replay_controller.h"
#include "game/hud/my_item_ui.h"
#include "game/hud/resources_bar.h"
#include "game/league/model/league_manager.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_hero_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"
#include "game/player/model/war_report_data.h"
#include "game/social/chat/chat_dailog.h"
#include "game/social/chat/chat_message_item.h"
#include "game/social/chat/chat_tab_item.h"
#include "game/social/donations/donate_pop_view.h"
#include "game/social/donations/share_replay_message_box.h"
#include "game/social/donations/share_war_report_item.h"
#include "game/social/friends/friend_gift_list.h"
#include "game/social/friends/friend_items.h"
#include "game/social/friends/friend_tab_item.h"
#include "game/social/friends/lel_message_dialog.h"
#include "game/social/mail/report_item.h"
#include "game/social/mail/treasure_message_box.h"
#include "game/social/mail/war_report_dialog.h"
#include "game/social/model/chat/chat_help_records.h"
#include "game/social/model/chat/chat_management.h"
#include "game/social/model/chat/chat_share_records.h"
#include "game/social/model/friends/friends_data.h"
#include "game/social/model/mail/war_report_manager.h"
#include "game/social/ranking_steps.h"
#include "game/social/rankings/player_info_dialog.h"
#include "game/social/rankings/rank_item.h"
#include "support/local_server.h"
#include "support/player_login.h"
#include "support/second_player.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/notices/friend_tip_pop.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_text_button.h"
#include "ui/widgets/scale_button.h"

// The veteran (A) and a second veteran on a device of his own (B) meet in their league's chat: A
// greets, B answers, B asks for troops and A sends some. A reads his mail and takes the welcome
// gift, writes his signature and looks at the ranking, sends and takes friends' gifts and finds a
// new friend. What the server keeps comes back at the next login.

namespace vh::test {
namespace {

// Player ids that the server's data must agree with: Mira has a row among A's friends, Garrick has
// a gift waiting for A, and the search for Tobin must lead to id 2.
constexpr int kMira = 1, kTobin = 2, kGarrick = 6;

// A reply without the member reads as 0, so a check for a code such as 80 fails on a missing
// answer as well as on a wrong one.
int code(const SentRequest& request) {
    return request.reply["ack_code"].asInt();
}

// The condition also holds before any overlay has come up, so this alone does not prove that a
// request was answered. Callers wait for the request itself where that matters.
void waitForTheOverlay(GameDriver& game) {
    game.waitUntil([] { return !loading_layer::sharedManager()->getIsShow(); },
                   "the end of the wait");
}

// Half a second passes after the dialog is found, so that the caller's first tap does not meet it
// in the very frame it appeared. The scene keeps the dialog; the reference must not be used once
// it is closed.
template <class Dialog>
Dialog& waitForDialog(GameDriver& game) {
    Dialog* dialog = game.waitFor<Dialog>();
    game.wait(0.5f);
    return *dialog;
}

// Looks in the client's own model and compares the whole content, so a line that was altered on
// its way does not count as said. An empty list gives false.
bool leagueSaid(const std::string& text) {
    const auto& lines = chat().getLeagueList();
    return std::ranges::any_of(lines,
                               [&](const ChatRecordPtr& line) { return line->content == text; });
}

// The chat

/// What A asked of the chat's connector since the last look, on that route.
std::vector<Json::Value> askedOfTheChat(GameDriver& game, const std::string& route) {
    std::vector<Json::Value> asked;
    // Taking empties the server's record, so requests of B or of other routes are dropped here and
    // no later call sees them. That is why talk can find exactly one send after "hi" and then none
    // after the refused line.
    for (const Json::Value& each : game.server().takeRealtimeRequests()) {
        if (each["player_id"] == player().getPlayerId() && each["route"] == route) {
            asked.push_back(each["body"]);
        }
    }
    return asked;
}

// Must run before anything else takes the real-time requests, or the histories asked for at the
// start would be gone. Channel type 3 goes with the league's id, and type 1 with the fixed id 1
// for the world.
void expectTheLatestLinesAsked(GameDriver& game) {
    const auto histories = askedOfTheChat(game, "chat.chatHandler.getHistory");
    const auto asked = [&](int channelType, int channelId) {
        // Other histories may have been asked for too, and in any order; one request that matches
        // in all three members is enough.
        return std::ranges::any_of(histories, [&](const Json::Value& body) {
            return body["channelType"] == channelType && body["channelId"] == channelId &&
                   body["count"] == 20;
        });
    };
    EXPECT_TRUE(asked(3, leagues().getMyLeagueId())) << "the league's last 20 lines";
    EXPECT_TRUE(asked(1, 1)) << "the world's last 20 lines";
}

// Sends one line that passes and one that the word filter stops, with B's answer between them.
// Each line is followed until both sides have it before the record of requests is read.
void talk(GameDriver& game, ChatDailog& dialog, SecondPlayer& b) {
    ChatTabItem& league = *dialog.getLeagueTab();
    game.tap(league.getEditBox());
    game.type("hi\n");
    game.waitUntil([&] { return leagueSaid("hi"); }, "the echo of A's line");
    game.waitUntil([&] { return b.heard("hi"); }, "B to hear A");
    const auto sent = askedOfTheChat(game, "chat.chatHandler.send");
    // The next check reads sent[0], so a wrong count has to stop here. ASSERT leaves only this
    // function; the journey itself goes on with its next step.
    ASSERT_EQ(sent.size(), 1u);
    // The whole body is compared, so an extra or a missing member fails too: toPlayerId must be
    // present, and null.
    EXPECT_EQ(sent[0], JsonUtil::object({{"channelType", 3},
                                         {"channelId", leagues().getMyLeagueId()},
                                         {"msgType", 0},
                                         {"content", "hi"},
                                         {"toPlayerId", Json::Value()}}));

    b.say("Well met, Aldric!");
    game.waitForText("Well met, Aldric!");
    // The model appends at its back, so the newest line is the last element although the screen
    // shows it first.
    EXPECT_EQ(chat().getLeagueList().back()->content, "Well met, Aldric!") << "newest on top";

    game.tap(league.getEditBox());
    game.type("dunderhead\n");
    game.waitForKey("sensitive_key");
    // The checks below are for things that must not happen, which nothing can be awaited for. The
    // second gives a line that was wrongly sent the time to arrive.
    game.wait(1);
    EXPECT_FALSE(b.heard("dunderhead"));
    EXPECT_FALSE(leagueSaid("dunderhead"));
    EXPECT_TRUE(askedOfTheChat(game, "chat.chatHandler.send").empty()) << "nothing went out";
}

// A line to the world starts a wait before the next one; the side button offers to end it for one
// diamond. The league's tab has to be active again at the end, as sendTroops works on its rows.
void buyTheWorldsWaitOff(GameDriver& game, ChatDailog& dialog, SecondPlayer& b) {
    dialog.getTabs()->setActivatedIndex(1);
    ChatTabWorldItem& world = *dialog.getWorldTab();
    game.tap(world.getEditBox());
    game.type("Who rides to the marsh?\n");
    game.waitUntil([&] { return b.heard("Who rides to the marsh?"); }, "B to hear the world line");
    // The side button is tapped only once the wait has begun, since it is the wait that there is
    // to buy off.
    game.waitUntil([&] { return world.isCooling(); }, "the world's wait");

    const int zeus = player().getZeus();
    game.tap(world.getSideButton());
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    const SentRequest bought = game.waitForRequest("WorldChat");
    EXPECT_EQ(code(bought), 80);
    EXPECT_EQ(bought.body["cost_zeus"], 1);
    // The purse is compared after the client has taken in the answer, which the end of the cooling
    // shows.
    game.waitUntil([&] { return !world.isCooling(); }, "the end of the world's wait");
    EXPECT_EQ(player().getZeus(), zeus - 1);
    dialog.getTabs()->setActivatedIndex(0);
}

// Gives null while no such row exists, which lets sendTroops use it as the condition of a wait.
// Rows of other kinds of record fail the cast and are passed over, as are requests whose donate
// button is hidden.
ChatMessageItem* requestRow(GameDriver& game, int playerId) {
    for (ChatMessageItem* row : game.findAll<ChatMessageItem>()) {
        auto* request = dynamic_cast<ChatRequest*>(row->getData());
        if (request && request->senderId == playerId && row->getDonateButton()->isVisible())
            return row;
    }
    return nullptr;
}

void sendTroops(GameDriver& game, ChatDailog& dialog, SecondPlayer& b) {
    b.send("ApplySoldier", JsonUtil::object({{"message", "Archers, anyone?"}, {"cost_zeus", 0}}));
    game.waitUntil([&] { return requestRow(game, b.playerId()) != nullptr; }, "B's request");
    game.wait(0.5f);

    // The row is looked up again after the pause instead of being kept from the wait, as the list
    // may have rebuilt its rows meanwhile.
    game.tap(requestRow(game, b.playerId())->getDonateButton());
    const SentRequest listed = game.waitForRequest("ShowApplySoldierInfo");
    EXPECT_EQ(code(listed), 46);
    DonatePopView& popup = *dialog.getPopView();
    game.waitUntil([&] { return popup.getPopState() == DonatePopBase::PopState::Shown; },
                   "the donation pop-up");
    EXPECT_EQ(popup.getProgressLabel()->getString(), "0/5");

    const auto& icons = popup.getIcons();
    // Takes the first icon that is visible and may be given; -1 means none so far. If icons 0 and
    // 1 do not qualify and 2 does, given becomes 2 and the loop's condition ends it there.
    int given = -1;
    for (int i = 0; i < std::ssize(icons) && given < 0; ++i) {
        if (icons[i]->isVisible() && popup.canDonate(i)) given = i;
    }
    // Guards the use of given as an index below, where -1 would reach outside the icons.
    ASSERT_GE(given, 0) << "A has troops of a class that B asked for";
    waitForTheOverlay(game);
    game.tap(icons[given].get());
    // Read straight after the tap, before the requests are settled, so this is the client's own
    // count; the request that must match it is checked afterwards.
    EXPECT_EQ(popup.getProgressLabel()->getString(), "1/5");
    settleRequests(game);
    EXPECT_EQ(game.network().last("DonateSoldier").body["num"], 1);
}

void chatWith(GameDriver& game, SecondPlayer& b) {
    CampUI::current()->chatBtnCallback();
    ChatDailog& dialog = waitForDialog<ChatDailog>(game);
    game.waitUntil([] { return !chat().getLeagueList().empty(); }, "the league's history");
    expectTheLatestLinesAsked(game);

    talk(game, dialog, b);
    buyTheWorldsWaitOff(game, dialog, b);
    sendTroops(game, dialog, b);

    // Clears what was sent so far, so that the SaveData found below is one that went out from the
    // closing of the chat onwards.
    game.network().forgetRequests();
    dialog.closeCallback();
    game.waitUntilGone<ChatDailog>();
    settleRequests(game);
    const SentRequest saved = game.waitForRequest("SaveData");
    // The body is searched as text, so the member counts wherever in the saved document it stands.
    EXPECT_NE(JsonUtil::toFastString(saved.body).find("lastChatMessage"), std::string::npos);
}

// The mailbox

void takeTheWelcomeGift(GameDriver& game) {
    // Read before the gift is taken, so that the checks hold for any starting sum: with 100
    // diamonds, both the model and the mailbox must come to 120.
    const int zeus = player().getZeus();
    CampUI::current()->startMailDialog(false);
    WarReportDialog& mailbox = waitForDialog<WarReportDialog>(game);
    mailbox.showTab(WarReportDialog::MainTabType::Announcement);
    EXPECT_EQ(code(game.waitForRequest("LoadSystemMails")), 69);
    game.waitForText("Welcome Back");
    waitForTheOverlay(game);

    game.tapText("Collect");
    game.tap(game.waitFor<TreasureMessageBox>()->getButtonOk());
    const SentRequest taken = game.waitForRequest("CommitBagOps");
    EXPECT_EQ(taken.body["operations"][0]["op"], 7);
    EXPECT_TRUE(taken.body["operations"][0].isMember("mail_serial"));
    // The mark on the mail shows that the client has handled the answer; only then is the purse
    // compared.
    game.waitForKey("already_picked");
    EXPECT_EQ(player().getZeus(), zeus + 20);
    // The mailbox's own purse rolls to it.
    game.waitUntil(
        [&] { return game.showsText(std::to_string(zeus + 20), mailbox.getResourceBar()); },
        "the mailbox's diamonds", 8);

    mailbox.closeCallback();
    game.waitUntilGone<WarReportDialog>();
}

// B raids A's camp

/// B wins a raid on A's camp and steals 120 coins. The server leaves A the report and tells him;
/// A's game fetches it and books the loss.
int sufferARaid(GameDriver& game, SecondPlayer& b) {
    // The reference follows the live purse, so the sums before the raid are copied into plain
    // integers. The same reference then gives the sums after it.
    const PlayInfoData& purse = *player().getPlayInfoData();
    const int coins = purse.getMoney(), medals = purse.getMedal();
    // Must come before the raid, so that the GetNewMail and HandleMailOps seen below belong to
    // this raid's report.
    game.network().forgetRequests();
    Json::Value won = JsonUtil::object({{"result", 0}, {"star", 2}, {"steal_money", 120}});
    won["record"] = replayOf(5, 3);
    b.raid(player().getPlayerId(), won);
    game.waitForRequest("GetNewMail");
    settleRequests(game);

    // The newest report stands at the front. The reference points into the manager's list, so the
    // caller is given only the report's id.
    const WarReportData& report = *WarReportManager::getInstance()->getDefenceReports().front();
    EXPECT_EQ(report.enemyId, b.playerId());
    EXPECT_FALSE(report.isWin);
    EXPECT_EQ(purse.getMoney(), coins - 120);
    // The raid's result names no medals; the loss of 3 is worked out elsewhere and reaches A with
    // the report.
    EXPECT_EQ(purse.getMedal(), medals - 3);
    // The client names the report that it has booked, so the id it sends must be that of the
    // report just read.
    EXPECT_EQ(game.network().last("HandleMailOps").body["operations"][0]["record_id"],
              report.recordId);
    return report.recordId;
}

// Throws instead of giving null, so callers can use the row directly and a missing one fails the
// test with a clear message. Rows without data are skipped.
ReportItem& raidRow(GameDriver& game, int raid) {
    for (ReportItem* row : game.findAll<ReportItem>()) {
        if (row->getData() && row->getData()->recordId == raid) return *row;
    }
    throw std::runtime_error("no row of the raid");
}

void watchAndShareTheRaid(GameDriver& game, int raid) {
    CampUI::current()->startMailDialog(true);
    WarReportDialog& mailbox = waitForDialog<WarReportDialog>(game);
    mailbox.showTab(WarReportDialog::MainTabType::Defence);
    game.waitForKey("war_revenge");
    EXPECT_TRUE(game.showsKey("lose"));

    raidRow(game, raid).shareBtnCallback();
    auto& share = waitForDialog<ShareReplayMessageBox>(game);
    game.tap(share.getLeagueButton());
    EXPECT_EQ(game.waitForRequest("SharePVPRecord").body["record_id"], raid);
    settleRequests(game);

    raidRow(game, raid).replayBtnCallback();
    // These values are set by the callback itself and are read at once, before the replay scene
    // comes up.
    EXPECT_TRUE(blackboard().getValue<bool>(MyProtocal::kFightReplayRevert))
        << "a defence is watched from the defender's side";
    EXPECT_EQ(ReplayController::s_coin, -120) << "its result shows the coins lost";
    EXPECT_EQ(ReplayController::s_medal, -3);
    game.waitUntil(
        [] { return SceneManager::sharedManager()->getCurrentSceneType() == SceneType::Replay; },
        "the replay");
    enterCamp(game);
}

// Gives the first row that is visible and has its label, or null, which the caller checks.
ShareWarReportItem* sharedRaid(GameDriver& game) {
    for (ShareWarReportItem* row : game.findAll<ShareWarReportItem>()) {
        if (row->getLabel() && row->isVisible()) return row;
    }
    return nullptr;
}

// Closes the circle of the share: B sees A's raid in the chat and likes it, A's row counts the
// like, and the battle can be fetched again from the server through that row.
void hearTheRaidLiked(GameDriver& game, SecondPlayer& b, int raid) {
    game.waitUntil(
        [&] {
            return std::ranges::any_of(b.pushed("chat.msg"), [&](const Json::Value& line) {
                return line["msgType"] == 133 && line["params"]["record_id"] == raid;
            });
        },
        "B to see the shared raid");
    // A like names the chat line by its seq as well as the raid by its id. The wait above has
    // already seen such a line; if there were several of this type, the last would count.
    int seq = 0;
    for (const Json::Value& line : b.pushed("chat.msg")) {
        if (line["msgType"] == 133) seq = line["seq"].asInt();
    }
    b.send("LikePVPRecord",
           JsonUtil::object({{"share_type", 1}, {"msg_seq", seq}, {"record_id", raid}}));

    CampUI::current()->chatBtnCallback();
    waitForDialog<ChatDailog>(game);
    game.waitUntil([&] { return game.showsTextContaining("Liked by 1:"); },
                   "A's row to count B's like");
    ShareWarReportItem* row = sharedRaid(game);
    ASSERT_TRUE(row);
    // Makes sure that the fetch checked below, with its reply, comes from this tap.
    game.network().forgetRequests();
    game.tap(row->getReplayButton());
    const SentRequest fetched = game.waitForRequest("GetPVPRecordInfo");
    EXPECT_EQ(fetched.reply["data"]["code"], 0) << "the server keeps the battle";
    game.waitUntil(
        [] { return SceneManager::sharedManager()->getCurrentSceneType() == SceneType::Replay; },
        "the shared replay");
    enterCamp(game);
}

// The profile

void signAndLookAtTheRanking(GameDriver& game, PlayerInfoDialog& profile) {
    profile.getTabs()->setActivatedIndex(1);
    game.wait(1);
    game.tapKey("signature_here");
    game.type("Feared by ogres\n");
    EXPECT_EQ(game.waitForRequest("UpdateSignature").body["signature"], "Feared by ogres");

    profile.getTabs()->setActivatedIndex(2);
    game.waitForRequest("PvpRanking");
    game.waitUntil([&] { return !game.findAll<RankItem>().empty(); }, "the ranking's rows");
    const auto rows = game.findAll<RankItem>();
    EXPECT_TRUE(std::ranges::any_of(rows, &RankItem::isHighlighted)) << "the own row is lit";
    // Ranks 10 and 11 stand on either side of the limit, so a limit that is off by one in either
    // direction fails here.
    EXPECT_TRUE(offersChallenge(game, *profile.getRankTab(), 1));
    EXPECT_TRUE(offersChallenge(game, *profile.getRankTab(), 10));
    EXPECT_FALSE(offersChallenge(game, *profile.getRankTab(), 11)) << "only the top ten";
    PopItemBtns::fadeOut();

    // Last week's leagues are settled, so they are asked for once.
    ASSERT_TRUE(profile.getLeagueRankTab());
    profile.getTabs()->setActivatedIndex(3);
    game.waitForRequest("LeagueRanking");
    // The second round would add a second request if the client did not keep the first answer.
    // Settling inside the loop gives such a request time to be counted.
    for (int i = 0; i < 2; ++i) {
        waitForTheOverlay(game);
        game.tapKey("last_week");
        settleRequests(game);
    }
    EXPECT_EQ(game.network().count("LeagueRankingLastWeek"), 1);
}

FriendManageItem& friendRow(GameDriver& game, int id) {
    for (FriendManageItem* row : game.findAll<FriendManageItem>()) {
        if (row->getFriendId() == id) return *row;
    }
    throw std::runtime_error("no row of friend " + std::to_string(id));
}

// A row knows only its place in giftList, not who sent the gift. A negative index belongs to no
// gift and must be ruled out before the list is read with it.
FriendContactItem& giftRow(GameDriver& game, int id) {
    const auto& gifts = player().getFriendData()->giftList;
    for (FriendContactItem* row : game.findAll<FriendContactItem>()) {
        if (row->getIndex() >= 0 && gifts[row->getIndex()].id == id) return *row;
    }
    throw std::runtime_error("no gift of " + std::to_string(id));
}

// The order matters: first the answer arrives, then the overlay goes, then any notice that the
// answer raised. After that nothing of these lies over the tab for the next tap.
void waitForTheTab(GameDriver& game, FriendTabItem& tab) {
    game.waitUntil([&] { return tab.getPending() == FriendTabItem::Pending::None; }, "the answer");
    waitForTheOverlay(game);
    game.waitUntilGone<FriendTipPop>();
}

void makeFriends(GameDriver& game, PlayerInfoDialog& profile) {
    profile.turnToFriendTab();
    FriendTabItem& tab = *profile.getFriendTab();
    waitForTheTab(game, tab);

    game.tap(friendRow(game, kMira).getGiftButton());
    // The slot's place is not the type that is sent: slot 2 goes out as type 1.
    game.tap(game.waitFor<FriendGiftList>()->getSlot(2));
    const SentRequest sent = game.waitForRequest("PresentFriendGift");
    EXPECT_EQ(sent.body["type"], 1);
    EXPECT_EQ(code(sent), 63);
    waitForTheTab(game, tab);
    // The row is looked up anew, because the answer may have rebuilt the list since the tap.
    EXPECT_TRUE(friendRow(game, kMira).getSentLabel()->isVisible()) << "friend_nogiftsend";

    // Below the most that a hero may hold, which a gift does not pass.
    MapHeroData& hero = *MapData::instance().getHeroData();
    hero.setPower(40);
    // Read back from the hero instead of assumed, so the later check rests on what he really
    // holds: from 40 the gift must bring him to 50.
    const float points = hero.getPower();
    game.tap(tab.getPageButton(1));
    waitForTheTab(game, tab);
    game.tap(giftRow(game, kGarrick).getReceiveButton());
    EXPECT_EQ(code(game.waitForRequest("ReceiveFriendGift")), 64);
    waitForTheTab(game, tab);
    EXPECT_EQ(hero.getPower(), points + 10);

    game.tap(tab.getPageButton(2));
    game.tap(tab.getSearchBox());
    game.type("Tobin\n");
    game.tapKey("friend_search_btn");
    waitForTheTab(game, tab);
    // The first result is taken as it comes; the obj_id checked below proves that it was Tobin.
    game.tap(game.waitFor<FriendSearchItem>()->getAddButton());
    game.tap(game.waitFor<LelMessageDialog>()->widget("text"));
    game.type("A duel at dawn?\n");
    game.tapKey("ok");
    EXPECT_EQ(game.waitForRequest("ApplyFriend").body["obj_id"], kTobin);
    game.waitUntilGone<LelMessageDialog>();

    game.tap(tab.getPageButton(0));
    waitForTheTab(game, tab);
    EXPECT_EQ(game.findAll<FriendManageItem>().size(), 3u);
}

TEST(Journey, Social) {
    GameDriver game;
    logIn(game);
    // Switched on before B connects and A enters the camp, so that the chat's first requests are
    // in the record that chatWith reads.
    game.server().keepRequests();
    SecondPlayer b(game.server(), "second-veteran");
    b.connect();
    enterCamp(game);

    chatWith(game, b);
    takeTheWelcomeGift(game);
    const int raid = sufferARaid(game, b);
    watchAndShareTheRaid(game, raid);
    hearTheRaidLiked(game, b, raid);

    CampUI::current()->startPlayerInfo();
    PlayerInfoDialog& profile = waitForDialog<PlayerInfoDialog>(game);
    signAndLookAtTheRanking(game, profile);
    makeFriends(game, profile);

    // Taken after all spending and gifts, so the client's final sum is set against what the server
    // gives at the next login.
    const int zeus = player().getZeus();
    logInAgain(game);
    // Everything is fetched through player() again, as the login may have replaced the objects
    // that were held before.
    EXPECT_EQ(player().getPlayInfoData()->getSignature(), "Feared by ogres");
    EXPECT_EQ(player().getZeus(), zeus);
    // One gift went to Mira and one came from Garrick, so each of the day's counts must be 1 from
    // the server as well.
    EXPECT_EQ(player().getFriendData()->presentGiftTimes, 1);
    EXPECT_EQ(player().getFriendData()->receiveGiftTimes, 1);
}

}  // namespace
}  // namespace vh::test
