/*
 * Works the mailbox dialog and what a report row offers: leaving a message, taking revenge and
 * sharing a replay. The first test fills WarReportManager by hand, while most server tests write
 * defences into the account with patchAccount and log in again to load them. Sharing has a wait in
 * the game and another on the server, and several tests shift the two against each other with
 * logins, held requests, retries and pauses. The last test has a second player raid the first and
 * compares the reports on both sides.
 */
#include <functional>

#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/fight/map_fights.h"
#include "game/fight/pvp/pvp_fight_controller.h"
#include "game/hud/force_loss_list.h"
#include "game/hud/reward_panel.h"
#include "game/player/model/play_info_data.h"
#include "game/player/model/war_report_data.h"
#include "game/social/donations/share_replay_message_box.h"
#include "game/social/mail/mail_list.h"
#include "game/social/mail/report_item.h"
#include "game/social/mail/text_input_boxes.h"
#include "game/social/mail/war_report_dialog.h"
#include "game/social/mail/war_report_list.h"
#include "game/social/model/mail/war_report_manager.h"
#include "game/social/social_fixture.h"
#include "support/screen_test.h"
#include "support/second_player.h"
#include "ui/badges/player_name.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"

namespace vh::test {

namespace {

using Tab = WarReportDialog::MainTabType;

WarReportManager& mailbox() {
    return *WarReportManager::getInstance();
}

/// A raid by Mira on the player's camp, which she won with two stars.
constexpr std::string_view kLostDefence =
    R"({"record_id": 5, "enemy_id": 1, "name": "Mira", "level": 14, "star": 2, "revenge": 0,
        "past_time": 300, "money": -120, "medal": -3})";

void fill() {
    // The mailbox is emptied first, so the rows and troops counted later come from these reports
    // alone. The last argument of addReportFromJson sorts a report: true for attacks, false for
    // defences.
    mailbox().release();
    // The four entries under "ra" come out as three troop classes, two of them sharing the 20.
    // Coins, medals and zeus are all above zero, so the row has three spoils to line up.
    mailbox().addReportFromJson(json(R"({"record_id": 1, "enemy_id": 2, "name": "Tobin",
        "level": 9, "star": 3, "round": 2, "round_total": 3, "money": 1450, "medal": 6, "zeus": 2,
        "record": {"ra": [[10, 0, 0, 1], [20, 0, 1, 1], [20, 0, 2, 1], [30, 0, 3, 1]]}})"),
                                true);
    mailbox().addReportFromJson(json(R"({"record_id": 8, "enemy_id": 0, "name": "Crowd",
        "pvp_type": true, "info": {"is_win": true, "mine_type": 9999}})"),
                                true);
    mailbox().addReportFromJson(json(kLostDefence), false);
    mailbox().addReportFromJson(json(R"({"record_id": 6, "enemy_id": 3, "name": "Wrenfield-Ashbury",
        "star": 0, "past_time": 90})"),
                                false);
    mailbox().addReportFromJson(json(R"({"record_id": 7, "enemy_id": 0, "name": "Crowd",
        "pvp_type": true, "info": {"is_win": false, "mine_type": 9999}})"),
                                false);
}

SCREEN_TEST(Mailbox, TabsShowTheirReportsAndWhatCanBeDoneWithThem) {
    logIn(game);
    game.showEmptyScene();
    // The text for an empty list can only be checked while there is no report, so the mailbox is
    // emptied before the dialog opens and filled afterwards.
    mailbox().release();
    auto* dialog = openDialog<WarReportDialog>();
    game.waitForKey("attack_report");
    game.wait(0.5f);  // the dialog's pop is over
    EXPECT_TRUE(game.showsKey("no_report_available")) << "no report at all";
    EXPECT_NEAR(game.findKey("no_report_available")->getWorldBoundingBox().center().x,
                dialog->getWorldBoundingBox().center().x, 20)
        << "in the middle of the empty list";
    EXPECT_TRUE(game.showsKey("bt_mail"));

    fill();
    // The reports came in while the dialog was open; showing the tab again brings their rows up.
    dialog->showTab(Tab::Attack);
    game.runFrames(2);
    EXPECT_FALSE(game.showsKey("no_report_available"));
    EXPECT_TRUE(game.showsText("Round 2/3"));
    EXPECT_FALSE(game.showsKey("mine_win")) << "the mine's raider is told on the other side";
    EXPECT_FALSE(mailbox().hasNewAttackReport()) << "opening the tab reads them";
    // Tobin's three troop classes show whole in the strip of his army, heads and counts.
    std::vector<ForceLossItem*> troops;
    for (ReportItem* row : game.findAll<ReportItem>()) {
        const engine::Rect strip = row->widget("losePanel")->getWorldBoundingBox();
        for (ForceLossItem* troop : game.findAll<ForceLossItem>(row)) {
            troops.push_back(troop);
            const engine::Rect drawn = troop->getWorldBoundingBox();
            // Each edge of the strip allows one unit of slack.
            EXPECT_GE(drawn.minX(), strip.minX() - 1);
            EXPECT_LE(drawn.maxX(), strip.maxX() + 1);
            EXPECT_GE(drawn.minY(), strip.minY() - 1);
            EXPECT_LE(drawn.maxY(), strip.maxY() + 1);
        }
    }
    // The items are gathered over all attack rows, so this also says that the mine's report adds
    // none.
    EXPECT_EQ(troops.size(), 3u);
    // His spoils show whole on their line, side by side after its title: coins, medals and the
    // diamonds won.
    for (ReportItem* row : game.findAll<ReportItem>()) {
        if (row->getData()->name != "Tobin") continue;
        const engine::Rect line = row->widget("loseReward")->getWorldBoundingBox();
        std::vector<RewardPair*> pairs = game.findAll<RewardPair>(row);
        // The pairs are sorted by their left edge, so that the amounts are compared in the order a
        // player reads them.
        std::ranges::sort(pairs, {},
                          [](RewardPair* pair) { return pair->getWorldBoundingBox().minX(); });
        std::vector<std::string> amounts;
        // The right edge of the title is the first limit, and each pair then sets the limit for
        // the next. A pair that overlaps the one before it fails, as does one that runs past the
        // end of the line.
        float right = game.findKey("battle_result", row)->getWorldBoundingBox().maxX();
        for (RewardPair* pair : pairs) {
            const engine::Rect drawn = pair->getWorldBoundingBox();
            amounts.push_back(pair->getNumber()->getString());
            EXPECT_GE(drawn.minX(), right) << amounts.back();
            EXPECT_LE(drawn.maxX(), line.maxX()) << amounts.back();
            right = drawn.maxX();
        }
        EXPECT_THAT(amounts, testing::ElementsAre("+1450", "+6", "+2"));
    }
    game.screenshot("social/mailbox_attacks");

    dialog->showTab(Tab::Defence);
    game.runFrames(2);
    EXPECT_FALSE(mailbox().hasNewDefenceReport());
    EXPECT_TRUE(game.showsKey("war_revenge")) << "Mira's raid was lost";
    EXPECT_TRUE(game.showsKey("cant_revenge")) << "Wren's raid was beaten off";
    EXPECT_TRUE(game.showsKey("mine_win")) << "the raider of the mine lost";
    for (ReportItem* row : game.findAll<ReportItem>()) {
        // Short or long, the name stays clear of the board.
        const auto leftOf = [](const engine::Node* node, float share) {
            // The share picks a point along the node's width: 1 gives the right edge and 0 the
            // left. The check below therefore wants the name to end before the board begins.
            return node->convertToWorldSpace({node->getContentSize().width * share, 0}).x;
        };
        EXPECT_LT(leftOf(row->getNameWidget(), 1), leftOf(row->getResultBoard(), 0))
            << row->getData()->name;
        if (row->getData()->isMineReport) {
            EXPECT_TRUE(row->getAddedNodes().empty()) << "an unknown mine has no heaps or product";
            EXPECT_TRUE(row->getMessageButton()->isVisible()) << "enemy id 0 may get a message";
        }
    }
    game.screenshot("social/mailbox_defences");

    for (ReportItem* row : game.findAll<ReportItem>()) {
        // Every row has its own message callback, so the row is chosen by name, and Mira's report
        // is the one with an enemy id to write to.
        if (row->getData()->name == "Mira") row->msgBtnCallback();
    }
    auto* message = game.waitFor<LeaveMsgMessageBox>();
    game.wait(0.5f);
    EXPECT_TRUE(game.showsKey("leave_msg"));
    game.screenshot("social/mail_leave_message");
    // The box is closed without sending anything, and the tab changes only once it is gone.
    message->toFadeOut();
    game.waitUntilGone<LeaveMsgMessageBox>();

    dialog->showTab(Tab::Announcement);
    game.waitForText("Welcome Back");
    // The mails come from the server, so the loading layer may still stand when the text appears;
    // it must not be in the picture.
    game.waitUntilGone<loading_layer>();
    game.screenshot("social/mailbox_mails");
}

TEST(Mailbox, RobbedItemsSpreadOverTheirStretch) {
    // With no item or a single one there is no neighbour to keep apart, so the spacing is 0. Two
    // and three items stand 160 apart, five and six only 80.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 160}, {3, 160}, {5, 80}, {6, 80}};
    for (const auto& [count, spacing] : cases) EXPECT_EQ(lootSpacing(count), spacing) << count;
}

class MailboxServer : public SocialTest {};

TEST_F(MailboxServer, AnUnexpectedMailReplyEndsTheWaitAndKeepsTheMails) {
    game.showEmptyScene();
    auto* dialog = openDialog<WarReportDialog>();
    game.waitForKey("attack_report");

    dialog->showTab(Tab::Announcement);
    game.waitForRequest("LoadSystemMails");
    // The first load has to succeed, since the test needs mails that the bad reply could wipe out.
    game.waitForText("Welcome Back");
    const size_t mails = mailbox().getMails().size();

    // The reply is replaced only after the good load. Leaving the tab and coming back makes the
    // dialog ask again, and this time it gets a code without any mails.
    game.network().reply("LoadSystemMails", json(R"({"ack_code": 3})"));
    dialog->showTab(Tab::Attack);
    dialog->showTab(Tab::Announcement);
    game.waitForKey("mail_load_failed");
    game.waitUntilGone<loading_layer>();
    EXPECT_EQ(mailbox().getMails().size(), mails);
    game.screenshot("social/mailbox_mails_kept");
}

TEST_F(MailboxServer, ALostDefenceIsAvengedOnceAndAMessageReachesTheRaider) {
    // Reports under pvp_defend come with the login, unlike new_defences, which a poll fetches.
    // Without the login that follows, the dialog would not show this one.
    patchAccount(std::string(R"({"mail": {"pvp_defend": [)") +
                 R"({"record_id": 5, "enemy_id": 1, "name": "Mira", "star": 2, "revenge": 0,
                     "sent_at": 0}]}})");
    logInAgain(game);
    game.showEmptyScene();
    auto* dialog = openDialog<WarReportDialog>();
    dialog->showTab(Tab::Defence);
    game.waitForKey("war_revenge");

    auto* row = game.find<ReportItem>();
    ASSERT_TRUE(row);
    row->msgBtnCallback();
    game.waitForKey("leave_msg");
    game.tapText("Write your message here");
    game.type("next time\n");
    game.find<LeaveMsgMessageBox>()->bnOkCallBack();
    const SentRequest message = game.waitForRequest("LeaveMsg");
    EXPECT_EQ(message.body["obj_id"], kMira);
    EXPECT_EQ(message.body["message"], "next time");

    row->revengeBtnCallback();
    const SentRequest revenge = game.waitForRequest("PVPRevenge");
    EXPECT_EQ(revenge.body["enemy_id"], kMira);
    EXPECT_EQ(revenge.reply["ack_code"], 19);
    // The granted revenge must bring the enemy along, because the fight is prepared from it.
    EXPECT_TRUE(revenge.reply["enemy"].isObject());

    // Left before the drum, the report is still open, and its revenge is granted again.
    PvpFightController& fight = awaitPreparation<PvpFightController>(game);
    // The close button asks before it leaves, so its box is confirmed too. The test then waits
    // until no war controller is left, and only then opens the mailbox again.
    game.tap(fight.getCloseButton());
    game.tap(game.waitFor<MessageBoxBase>()->getButtonOk());
    game.waitUntil([] { return !WarController::getCurrentWarController(); }, "the way back");
    // Without this, the wait for the second PVPRevenge could be met by the first one, which is
    // already on record.
    game.network().forgetRequests();
    openDialog<WarReportDialog>()->showTab(Tab::Defence);
    game.waitForKey("war_revenge");
    game.find<ReportItem>()->revengeBtnCallback();
    EXPECT_EQ(game.waitForRequest("PVPRevenge").reply["ack_code"], 19);
    awaitPreparation<PvpFightController>(game);
}

TEST_F(MailboxServer, TheWaitAfterASharedReplayOutlastsTheLogin) {
    patchAccount(R"({"mail": {"pvp_defend": [{"record_id": 5, "enemy_id": 1, "name": "Mira",
        "star": 2, "revenge": 0, "sent_at": 0}]}})");
    // Gives back whether the replay could be shared. Each call logs in first, so a wait that lived
    // only in the session would be lost and the second share would wrongly go through.
    const auto share = [&] {
        logInAgain(game);
        game.showEmptyScene();
        openDialog<WarReportDialog>()->showTab(Tab::Defence);
        game.waitForKey("war_revenge");
        game.network().forgetRequests();
        game.find<ReportItem>()->shareBtnCallback();
        game.runFrames(2);
        // A share that comes too early opens no box, so a missing box after two frames counts as
        // refused.
        if (!game.find<ShareReplayMessageBox>()) return false;
        game.tap(game.find<ShareReplayMessageBox>()->getLeagueButton());
        EXPECT_EQ(game.waitForRequest("SharePVPRecord").reply["ack_code"], 0);
        return true;
    };

    ASSERT_TRUE(share());
    EXPECT_FALSE(share()) << "a moment later, after a login";
    EXPECT_TRUE(game.showsKey("share_replay_after_20"));
    game.wait(20);
    EXPECT_TRUE(share());
}

TEST_F(MailboxServer, ASharedReplayWaitsForTheGamesClockHoweverLongTheQueueHeldTheLast) {
    patchAccount(R"({"mail": {"pvp_defend": [{"record_id": 5, "enemy_id": 1, "name": "Mira",
        "star": 2, "revenge": 0, "sent_at": 0}]}})");
    logInAgain(game);
    enterCamp();  // where the commit queue holds what it is given for a while
    openDialog<WarReportDialog>()->showTab(Tab::Defence);
    game.waitForKey("war_revenge");
    ReportItem* row = game.find<ReportItem>();
    const auto share = [&] {
        row->shareBtnCallback();
        game.tap(game.waitFor<ShareReplayMessageBox>()->getLeagueButton());
        game.waitUntilGone<ShareReplayMessageBox>();
    };

    // The first share waits out the queue's time, the second joins a word written in between.
    share();
    // These 15 seconds and the 5 further down make up the 20 of the game's wait, counted from the
    // tap and not from the moment the queue let the first share go. The two shares may then reach
    // the server with another gap between them, and the second must still be accepted.
    game.wait(15);
    row->msgBtnCallback();
    game.tapText("Write your message here");
    game.type("gg\n");
    game.find<LeaveMsgMessageBox>()->bnOkCallBack();
    game.wait(20 - 15);
    share();
    // The queue holds the second share as well, so the test waits for the count to reach two
    // before it looks at the last answer.
    game.waitUntil([&] { return game.network().count("SharePVPRecord") == 2; }, "the second share");
    settleRequests(game);
    EXPECT_EQ(game.network().last("SharePVPRecord").reply["ack_code"], 0);
}

TEST_F(MailboxServer, AShareThatReachesTheServerLateStartsTheWaitWhenItArrives) {
    patchAccount(R"({"mail": {"pvp_defend": [{"record_id": 5, "enemy_id": 1, "name": "Mira",
        "star": 2, "revenge": 0, "sent_at": 0}]}})");
    logInAgain(game);
    game.showEmptyScene();
    openDialog<WarReportDialog>()->showTab(Tab::Defence);
    game.waitForKey("war_revenge");
    ReportItem* row = game.find<ReportItem>();
    // Unlike a share that waits for its reply, this one returns once the box is gone, because the
    // network is held when the first share of each case is made.
    const auto share = [&] {
        row->shareBtnCallback();
        game.runFrames(2);
        auto* box = game.find<ShareReplayMessageBox>();
        if (!box) return false;
        game.tap(box->getLeagueButton());
        game.waitUntilGone<ShareReplayMessageBox>();
        return true;
    };

    // The first share waits for the player to retry, longer than the game's wait: in the game, or
    // in the background, where nothing goes while the retry box stands. The server's wait begins
    // with the retry, and the time away counts for neither. A share that reached the server as the
    // game left, its answer read once back, began the server's wait then, and the time away counts
    // for both.
    const struct {
        const char* where;
        // How many tries of the first share fail. One failure brings up the retry box, and with
        // none the share goes through when the network is released.
        int failures;
        // How the time passes between the release of the network and the answer: with the game
        // running or with the game left.
        std::function<void()> away;
        /// What is left of the server's wait once the answer is read.
        float left;
    } cases[] = {
        {"in the game", 1, [&] { game.wait(30); }, 20},
        {"in the background", 1, [&] { game.leaveFor(30); }, 20},
        {"answered after a pause", 0, [&] { game.leaveFor(14); }, 7},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.where);
        game.network().forgetRequests();
        // The share is kept back until its failure has been arranged; sent at once, it could be
        // answered before failNext is called.
        game.network().setHeld(true);
        ASSERT_TRUE(share());
        for (int failure = 0; failure < each.failures; ++failure) game.network().failNext();
        game.network().setHeld(false);
        if (each.failures > 0) game.waitForKey("network_retry");
        each.away();
        if (each.failures > 0) game.tap(game.waitFor<MyMessageBox>()->getButtonOk());
        // The record of the request exists before its reply does, so the test waits for the reply
        // itself.
        game.waitUntil([&] { return game.network().last("SharePVPRecord").reply.isObject(); },
                       "the first share's answer");

        EXPECT_FALSE(share()) << "a moment after the server took the first";
        EXPECT_TRUE(game.showsKey("share_replay_after_20"));
        game.wait(each.left);
        ASSERT_TRUE(share());
        settleRequests(game);
        EXPECT_EQ(game.network().last("SharePVPRecord").reply["ack_code"], 0);
        // With one failure this is 1 + 2 = 3, and without any it is 2. The refused share in
        // between must not have sent anything, or the count would be one higher.
        EXPECT_EQ(game.network().count("SharePVPRecord"), each.failures + 2)
            << "the failed try, the retry, the next";
        // The next case's first share comes after this one's wait.
        game.wait(20);
    }
}

TEST_F(MailboxServer, ARevengeGrantedWithoutTheEnemysArmyStartsNoFightAndSaysSo) {
    patchAccount(R"({"mail": {"pvp_defend": [{"record_id": 5, "enemy_id": 1, "name": "Mira",
        "star": 2, "revenge": 0, "sent_at": 0}]}})");
    logInAgain(game);
    game.showEmptyScene();
    auto* dialog = openDialog<WarReportDialog>();
    dialog->showTab(Tab::Defence);
    game.waitForKey("war_revenge");

    // The code is the same 19 that grants a revenge elsewhere, but the enemy object is missing.
    // The client must therefore look at more than the code before it starts a fight.
    game.network().reply("PVPRevenge", json(R"({"ack_code": 19, "enemy_id": 1})"));
    game.find<ReportItem>()->revengeBtnCallback();
    game.waitForKey("revenge_failed");
    game.waitUntilGone<loading_layer>();
    // Ten more frames give a fight that started all the same the time to change the scene. The
    // blackboard must not keep a fight layout either.
    game.runFrames(10);
    EXPECT_NE(SceneManager::sharedManager()->getCurrentSceneType(), SceneType::Fight);
    EXPECT_FALSE(blackboard().hasValue(MyProtocal::kFightLayout));
}

TEST_F(MailboxServer, ARaidOnAPlayerLeavesHimAReportAndOneOnTheTownsfolkNone) {
    SecondPlayer raider(game.server(), "raider");
    // Nothing here calls queryNow: the raid itself has to bring the client to poll, so the player
    // is connected before the first one.
    connect();
    const PlayInfoData& purse = *player().getPlayInfoData();
    const struct {
        int result, star;
        bool defended;
        // The changes expected in the defender's purse. With result 0 he loses the 120 coins and 3
        // medals. With result 1 he has held the camp: the 120 named in the raid are not taken and
        // he gains 3 medals.
        int coins, medals;
    } cases[] = {{0, 2, false, -120, -3}, {1, 1, true, 0, 3}};
    for (const auto& given : cases) {
        // The purse is a reference to live data, so its values are copied before each raid. The
        // second raid is then measured from what the first one left.
        const int coins = purse.getMoney(), medals = purse.getMedal();
        // The second round must wait for its own GetNewMail, not find the one from the first.
        game.network().forgetRequests();
        const Json::Value fought = raider.raid(
            player().getPlayerId(),
            JsonUtil::object(
                {{"result", given.result}, {"star", given.star}, {"steal_money", 120}}));
        game.waitForRequest("GetNewMail");
        settleRequests(game);

        const WarReportData& report = *mailbox().getDefenceReports().front();
        EXPECT_EQ(report.enemyId, raider.playerId());
        EXPECT_EQ(report.isWin, given.defended);
        const Json::Value& attack = fought["mails"][0];
        EXPECT_EQ(attack["record_id"], report.recordId) << "one battle, seen from both sides";
        EXPECT_EQ(attack["enemy_id"], player().getPlayerId());
        // The star sent with the raid does not decide by itself: in the second case the raider
        // claims 1, yet his own report must show none because the camp held.
        EXPECT_EQ(attack["star"].asInt() > 0, !given.defended);
        EXPECT_EQ(purse.getMoney(), coins + given.coins) << given.result;
        EXPECT_EQ(purse.getMedal(), medals + given.medals) << given.result;
    }
    // Two battles must not share a record id, even between the same two players.
    EXPECT_NE(mailbox().getDefenceReports()[0]->recordId,
              mailbox().getDefenceReports()[1]->recordId);

    const Json::Value onMira = raider.raid(kMira, JsonUtil::object({{"result", 0}, {"star", 3}}));
    // Mira is one of the townsfolk, so no defence is stored for her.
    EXPECT_FALSE(game.server().account(kMira)["mail"].isMember("new_defences"));
    EXPECT_EQ(onMira["mails"][0]["name"], "Mira") << "the raider's own report all the same";
    // All three raids are kept for the raider: two on the player and the one on Mira.
    EXPECT_EQ(game.server().account(raider.playerId())["mail"]["pvp_attack"].size(), 3u);
}

}  // namespace
}  // namespace vh::test
