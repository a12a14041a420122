/*
 * Shows mail rows, the boxes opened from them and the text input box, mostly on a stage that holds
 * nothing but a MailList. The mails are either built by hand from JSON or loaded with
 * LoadSystemMails, and reach the list through setData. The gift tests follow one path from there:
 * tap Collect, confirm in the treasure box, then check what was sent and what the purse holds.
 */
#include "core/net/request.h"
#include "game/player/model/data_manager.h"
#include "game/social/mail/mail_content_message_box.h"
#include "game/social/mail/mail_item.h"
#include "game/social/mail/mail_list.h"
#include "game/social/mail/text_input_boxes.h"
#include "game/social/mail/treasure_message_box.h"
#include "game/social/model/mail/mail_data.h"
#include "game/social/model/mail/war_report_manager.h"
#include "game/social/social_fixture.h"
#include "support/screen_test.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/layout/touch_groups.h"
#include "ui/widgets/rect_text_button.h"

namespace vh::test {
namespace {

using Type = MailData::Type;

/// A stage for the mail list alone, as the mailbox's announcement tab holds it.
class ListStage : public MyWidgetLayer {
public:
    bool init() {
        if (!MyWidgetLayer::init()) return false;

        // The size has to be set before the list is built, because the list is made to the stage's
        // content size. Drawing and input are joined separately: the view becomes a child, the
        // input layer goes into the stage's input group.
        setContentSize({900, 600});
        setPosition(30, 20);
        list_ = std::make_unique<MailList>(getContentSize());
        addChild(list_->getListView());
        getInputLayerGroup()->addInputLayer(list_->getInputLayer());
        return true;
    }

    MailList& list() { return *list_; }

private:
    // Keeps the list alive as long as the stage, which is given only its view and its input layer.
    std::unique_ptr<MailList> list_;
};

std::shared_ptr<MailData> mail(Type type, std::string_view text) {
    auto made = std::make_shared<MailData>(type);
    made->fromJson(json(text));
    return made;
}

// There are two friend requests because a row differs by state: -1 offers Accept, 1 shows
// Accepted. Tobin comes without a league name, the gift's content has a line break, and Mira's
// message is too long for its row, so each of these cases is met once.
MailList::Mails everyKind() {
    return {
        mail(Type::FriendRequest, R"({"obj_id": 2, "name": "Tobin", "level": 12, "type": 0,
            "info": {"state": -1, "msg": "We met on the road to the old mill. Shall we ride together?"}})"),
        mail(Type::FriendRequest, R"({"obj_id": 3, "name": "Wren", "league_name": "Oakhaven",
            "type": 0, "info": {"state": 1, "msg": "Hello!"}})"),
        mail(Type::FriendMessage, R"({"obj_id": 1, "name": "Mira", "type": 1,
            "info": {"msg": "The bandits are back at the ford, and they brought their big friend."}})"),
        mail(Type::Gift, R"({"serial": 6, "title": "A present", "content": "For the\nroad.",
            "bonus": {"content": [{"type": 3, "money_type": 1, "num": 20}]}})"),
        mail(Type::Notice, R"({"serial": 4, "title": "The bridge is mended", "content": "Go."})"),
        mail(Type::Activity, R"({"id": "5", "title": "Harvest week", "content": "Double coins."})"),
    };
}

SCREEN_TEST(MailScreens, ARowShowsEachKindOfMail) {
    logIn(game);
    game.showEmptyScene();
    auto* stage = game.show(engine::create<ListStage>());
    stage->list().setData(everyKind());
    game.waitFor<MailItem>();

    EXPECT_TRUE(game.showsText("Accept"));
    EXPECT_TRUE(game.showsText("Accepted"));
    EXPECT_TRUE(game.showsText("No league"));
    EXPECT_TRUE(game.showsText("Oakhaven"));
    EXPECT_TRUE(game.showsText("Details"));
    EXPECT_TRUE(game.showsText("For theroad.")) << "a gift's content loses its line breaks";
    EXPECT_TRUE(game.showsTextContaining("Mira: The bandits"));
    EXPECT_FALSE(
        game.showsText("Mira: The bandits are back at the ford, and they brought their "
                       "big friend."))
        << "a long message is cut to its row";
    game.screenshot("social/mail_rows");

    // Only the friend message opens the content box looked for below, so the row is picked by its
    // mail type before its content is tapped.
    for (MailItem* row : game.findAll<MailItem>()) {
        if (row->getData()->mailType == Type::FriendMessage) game.tap(row->findWidget("2_content"));
    }
    game.waitFor<MailContentMessageBox>();
    EXPECT_TRUE(game.showsText(
        "Mira: The bandits are back at the ford, and they brought their big friend."));
    game.screenshot("social/mail_content");
}

SCREEN_TEST(MailScreens, TheTreasureBoxListsItsRewards) {
    logIn(game);
    game.showEmptyScene();
    const auto gift = mail(Type::Gift, R"({"serial": 7, "title": "Spoils", "bonus": {"content": [
        {"type": 3, "money_type": 0, "num": 500}, {"type": 3, "money_type": 1, "num": 20},
        {"type": 0, "item_type": 201, "num": 2}]}})");
    auto* box = TreasureMessageBox::showConfirm(*gift->notice, {});
    // The box exists before it reaches its Normal state, so the checks and the screenshot wait for
    // that.
    game.waitUntil([&] { return box->getState() == MyWidgetLayer::State::Normal; }, "the box");
    EXPECT_TRUE(game.showsKey("pick"));
    EXPECT_TRUE(game.showsText("500"));
    game.screenshot("social/treasure_box");
}

TEST(MailScreens, ATextIsCutToOneLineWithDots) {
    GameDriver game;
    game.showEmptyScene();

    EXPECT_EQ(MailItem::cutStringByLabel("short", 24, 400), "short");
    const std::string cut = MailItem::cutStringByLabel(std::string(200, 'w'), 24, 200);
    // With fewer than three characters, size() - 3 would wrap around and substr would throw, so
    // the test stops here first.
    ASSERT_GT(cut.size(), 3u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "...");
    EXPECT_LT(cut.size(), 200u);
    // Characters of several bytes are never split.
    const std::string accents = MailItem::cutStringByLabel("ééééééééééééééééééééééééééé", 24, 100);
    // Each é takes two bytes in UTF-8. Eight of them and the dots make 19 bytes, and 19 - 3 = 16
    // is even; a letter cut in half would leave an odd number.
    EXPECT_EQ((accents.size() - 3) % 2, 0u);
}

class MailGifts : public SocialTest {
protected:
    // Loads the mails without the mailbox dialog: the callback puts the reply into
    // WarReportManager, and getMails is read only once waitForRequest has returned. Read earlier,
    // it would give the mails known before.
    MailList::Mails loadMails() {
        Request("LoadSystemMails")
            .commit(Callback<void(const Reply&)>::unbound([](const Reply& reply) {
                WarReportManager::getInstance()->refreshMailsFromJson(reply.json());
            }));
        game.waitForRequest("LoadSystemMails");
        return WarReportManager::getInstance()->getMails();
    }
};

TEST_F(MailGifts, TheWelcomeGiftIsTakenOnceIntoThePurse) {
    const int zeus = player().getZeus();
    game.showEmptyScene();
    auto* stage = game.show(engine::create<ListStage>());
    stage->list().setData(loadMails());
    game.waitForText("Welcome Back");

    game.tapText("Collect");
    auto* box = game.waitFor<TreasureMessageBox>();
    game.tap(box->getButtonOk());
    const SentRequest taken = game.waitForRequest("CommitBagOps");
    // The gift is taken by a bag operation that names the mail by its serial, not by a request of
    // its own.
    EXPECT_EQ(taken.body["operations"][0]["op"], 7);
    EXPECT_TRUE(taken.body["operations"][0].isMember("mail_serial"));
    game.waitForText("Taken");
    EXPECT_EQ(player().getZeus(), zeus + 20);

    // The new login brings the purse back from the server, so the 20 must be there once: neither
    // lost nor added again.
    logInAgain(game);
    EXPECT_EQ(player().getZeus(), zeus + 20);
    for (const auto& each : loadMails()) {
        // Not every kind of mail has a notice, so the pointer is tested before the title is read.
        EXPECT_FALSE(each->notice && each->notice->noticeTitle == "Welcome Back")
            << "the server keeps no taken gift";
    }
}

TEST_F(MailGifts, AGiftThatDoesNotFitSaysSoOnceAndSendsNothing) {
    game.showEmptyScene();
    auto* stage = game.show(engine::create<ListStage>());
    const int capacity = player().getMaxCoin();
    // The list gets a copy of the pointer, not of the mail, so the accepted mark checked at the
    // end is the one the row works with.
    auto gift = mail(Type::Gift, R"({"serial": 9, "title": "Too much", "content": "Coins.",
        "bonus": {"content": [{"type": 3, "money_type": 0, "num": 999999999}]}})");
    stage->list().setData({gift});
    ASSERT_GT(capacity, 0);

    game.tapText("Collect");
    game.tap(game.waitFor<TreasureMessageBox>()->getButtonOk());
    game.waitForKey("gain_bonus_money_overflow");
    // One more second gives a request sent late the time to be counted.
    game.wait(1);
    EXPECT_EQ(game.network().count("CommitBagOps"), 0);
    EXPECT_EQ(gift->notice->accepted, 0);
}

TEST(MailScreens, TheTextBoxesKeepWhatWasTypedAndAnswerOnlyOk) {
    GameDriver game;
    logIn(game);
    game.showEmptyScene();
    // The text is shared with the box, so it can still be read when the box is gone. That is how
    // cancelling keeps what was typed while the callback stays uncalled.
    auto typed = std::make_shared<std::string>();
    int answers = 0;
    auto* box = FriendChatMessageBox::create(typed, "");
    box->setTargetCallBack(BoxCallback::unbound([&](BoxResult) { ++answers; }));
    openDialog(box);
    game.waitForKey("reply");

    game.tapText("Write your message here");
    // The line break ends the typing and does not become part of the kept text.
    game.type("see you at dawn\n");
    box->bnCancelCallBack();
    game.waitUntilGone<FriendChatMessageBox>();
    EXPECT_EQ(*typed, "see you at dawn");
    EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace vh::test
