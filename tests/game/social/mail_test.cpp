/*
 * Checks the mailbox's model without opening its dialog: booking defences, polling, the limit on
 * reports, the order of mails and the wording of gifts. Defences are written into the server's
 * account with patchAccount, and queryNow, called in the camp, fetches them with GetNewMail. The
 * remaining tests hand JSON straight to WarReportManager or NoticeData.
 */
#include "game/items/item_base.h"
#include "game/player/model/war_report_data.h"
#include "game/social/model/mail/mail_data.h"
#include "game/social/model/mail/war_report_manager.h"
#include "game/social/social_fixture.h"

namespace vh::test {
namespace {

class Mail : public SocialTest {
protected:
    static NoticeData gift(int kind, std::string_view extra = "{}") {
        // The title and the content are chosen to be recognised if they come out unchanged. The
        // kind is written after the extra fields, so it wins over a type among them.
        Json::Value mail = json(R"({"title": "50%s off", "content": "league_elder"})");
        mail["bonus"]["extra"] = json(extra);
        mail["bonus"]["extra"]["type"] = kind;

        NoticeData notice;
        notice.fromJson(mail);
        return notice;
    }

    // The tests go on using this reference after logInAgain, so the manager must stay the same
    // object across logins.
    WarReportManager& mailbox = *WarReportManager::getInstance();
};

TEST_F(Mail, EachDefenceIsBookedOnceAndNeverBelowZero) {
    // The first loss is larger than the purse, so the coins stop at 0 and the second report lifts
    // them to 300. Adding both up first would give coins - 98700 instead. The medals stay above
    // zero and simply change by -20 + 5 = -15.
    patchAccount(R"({"mail": {"new_defences": [
        {"record_id": 1, "sent_at": 0, "star": 2, "money": -99000, "medal": -20},
        {"record_id": 2, "sent_at": 0, "star": 0, "money": 300, "medal": 5}]}})");
    const int coins = player().getCoin();
    const int medals = player().getMedal();

    enterCamp();
    mailbox.queryNow();
    game.waitForRequest("GetNewMail");
    settleRequests(game);
    EXPECT_EQ(game.network().count("HandleMailOps"), 2);
    EXPECT_EQ(mailbox.getNewDefenceReport().size(), 2u);
    EXPECT_TRUE(mailbox.getDefenceReports().front()->isWin);
    EXPECT_TRUE(mailbox.isDefenceFailedTrible(1));
    EXPECT_FALSE(mailbox.isDefenceFailedTrible(2));
    ASSERT_LT(coins, 99000);

    // Neither another poll nor a new login may book the two defences again.
    mailbox.queryNow();
    game.wait(1);
    logInAgain(game);
    EXPECT_EQ(player().getCoin(), 300);
    EXPECT_EQ(player().getMedal(), medals - 15);
    EXPECT_EQ(mailbox.getDefenceReports().size(), 2u);
}

TEST_F(Mail, AReportGrowsOlderWhileTheGameIsInTheBackground) {
    patchAccount(R"({"mail": {"new_defences": [
        {"record_id": 1, "sent_at": 0, "star": 2, "money": 10, "medal": 1}]}})");
    enterCamp();
    mailbox.queryNow();
    game.waitForRequest("GetNewMail");
    settleRequests(game);
    ASSERT_FALSE(mailbox.getDefenceReports().empty());
    const float age = mailbox.getDefenceReports().front()->pastTime;

    game.leaveFor(250);
    EXPECT_NEAR(mailbox.getDefenceReports().front()->pastTime, age + 250, 2);
}

TEST_F(Mail, APollIsSkippedOutsideTheCampAndWaitsForTheOneBefore) {
    // This poll comes before the camp is entered and is dropped: entering the camp does not make
    // up for it.
    mailbox.queryNow();
    game.wait(1);
    enterCamp();
    game.wait(1);
    EXPECT_EQ(game.network().count("GetNewMail"), 0);

    // While the network is held, the first poll stays unanswered and the next two merge into one
    // that follows it. Three notices thus make two requests.
    game.network().setHeld(true);
    for (int notice = 0; notice < 3; ++notice) {
        mailbox.queryNow();
        game.wait(1);
    }
    game.network().setHeld(false);
    game.wait(1);
    settleRequests(game);
    EXPECT_EQ(game.network().count("GetNewMail"), 2);
}

TEST_F(Mail, OnlyTheLastTwentyAttacksAreKept) {
    // The 21st report pushes out the oldest, leaving 21 at the front and 2 at the back.
    for (int id = 1; id <= 21; ++id)
        mailbox.addReportFromJson(JsonUtil::object({{"record_id", id}}), true);

    EXPECT_EQ(mailbox.getAttackReports().front()->recordId, 21);
    EXPECT_EQ(mailbox.getAttackReports().back()->recordId, 2);
    mailbox.markAttackReportRead();
    EXPECT_FALSE(mailbox.hasNewAttackReport());
}

TEST_F(Mail, TheLoginLoadsTheMailsNewestFirst) {
    ASSERT_TRUE(mailbox.hasNewMail());
    EXPECT_EQ(mailbox.getMails().back()->notice->rewardItems.at(0)->count, 20);

    // A smaller elapsed time means a newer mail, so 10, 20, 30, 40 give the gift, the message, the
    // activity and the request, whatever group they came in. The id "7th" is read as 7.
    mailbox.refreshMailsFromJson(json(R"({
        "activity": [{"elapsed": 30, "id": "7th", "type": "0"}],
        "common_gift": [{"elapsed": 10, "bonus": {"accepted": 1}}],
        "friend": [{"elapsed": 40, "type": 0}, {"elapsed": 20, "type": 3, "info": {"msg": "Hi"}}]})"));

    using Type = MailData::Type;
    std::vector<Type> types;
    for (const auto& mail : mailbox.getMails()) types.push_back(mail->mailType);
    EXPECT_EQ(types,
              (std::vector{Type::Gift, Type::FriendMessage, Type::Activity, Type::FriendRequest}));
    EXPECT_EQ(mailbox.getMails()[1]->friendMail->msg, "Hi");
    EXPECT_EQ(mailbox.getMails()[2]->activity->activityId, 7);
    EXPECT_FALSE(mailbox.hasNewMail());
}

TEST_F(Mail, AGiftIsWordedByItsOccasion) {
    // A missing text or a pattern that does not suit its arguments would be logged.
    for (int kind = 1; kind <= 45; ++kind) EXPECT_NE(gift(kind).noticeTitle, "50%s off") << kind;

    EXPECT_EQ(gift(0).noticeTitle, "50%s off");
    EXPECT_EQ(gift(0).noticeContent, "Elder");
    EXPECT_EQ(gift(46).noticeContent, "league_elder");
    EXPECT_EQ(gift(3, R"({"index": 4, "stage": 2})").noticeContent,
              "In the Silver Cup you took place 4 last week.");
    // A pet type without a name leaves a gap, hence the two spaces.
    EXPECT_EQ(gift(28, R"({"pet_type": 99})").noticeContent,
              "Your pet  has brought this back from the mine.");
    EXPECT_EQ(gift(40).noticeTitle, "War Chest");
}

}  // namespace
}  // namespace vh::test
