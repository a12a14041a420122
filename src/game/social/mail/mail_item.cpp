/*
 * Draws one mail as a row and carries out what the player does with it. setData stores the mail
 * and calls refresh, which hides every part and then shows the panel, picture and buttons that
 * suit the mail's type. Buttons lead to a request or to a box, and a box's answer comes back
 * through a callback that checks the mail again. Answering a request or taking a gift writes the
 * new state into the shared mail and refreshes the row, so the owner of the mail sees the change
 * too.
 */
#include "game/social/mail/mail_item.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/asynch_manager.h"
#include "core/net/request.h"
#include "core/net_params.h"
#include "core/scene/scene_manager.h"
#include "engine/sprites/sprite.h"
#include "engine/text/ttf_label.h"
#include "game/camp/hud/camp_ui.h"
#include "game/hud/rank_icon.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/place_result_toast.h"
#include "game/social/mail/mail_content_message_box.h"
#include "game/social/mail/text_input_boxes.h"
#include "game/social/mail/treasure_message_box.h"
#include "game/social/model/friends/friends_data.h"
#include "game/social/model/mail/mail_data.h"
#include "ui/dialogs/notice_boxes.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"
#include "util/hstring.h"
#include "util/string_util.h"

namespace vh {

using namespace engine;

namespace {

// The labels and the probe that cuts their texts share this size; with different ones a cut text
// could overrun its label.
constexpr float kFontSize = 24;
/// A touch that moved this far is a swipe over the list, not a tap on the row.
constexpr float kTapSlop = 20;
/// The status stands clear of the buttons' right edge.
constexpr float kStatusShift = 43;

using Type = MailData::Type;

/// Where each character of UTF-8 text ends.
std::vector<size_t> characterEnds(const std::string& text) {
    std::vector<size_t> ends;
    // Counting starts at 1 because an end is the offset just past a character. An empty text has
    // no ends.
    for (size_t at = 1; at <= text.size(); ++at) {
        // A byte of the form 10xxxxxx continues a character, so a character ends where the next
        // byte is of another form or the text stops. For "éa", bytes C3 A9 61, offset 1 is skipped
        // because A9 continues, and the ends are 2 and 3.
        const bool nextStartsOne =
            at == text.size() || (static_cast<uint8_t>(text[at]) & 0xC0) != 0x80;
        if (nextStartsOne) ends.push_back(at);
    }
    return ends;
}

std::string withoutLineBreaks(std::string text) {
    return StringUtil::trimNextLine(text);
}

std::string friendMessageText(const MailData& mail) {
    const FriendMail& message = *mail.friendMail;
    return HString::format(tr("chat_format"), message.name, message.msg);
}

}  // namespace

bool MailItem::init() {
    if (!MyWidgetLayer::init()) return false;

    setRootLayout("activityItem");
    UIHelper::setBackground(this, image_ui_board1010, {10, 10, 1, 1});
    UIHelper::setBackground(widget("1_splite"), image_rank_split_bg, {2, 2, 1, 1});

    // The avatar and the kind picture lie on the same spot. hideAll hides both, and each kind of
    // mail then shows just one of them.
    avatar_ = place("icon", RankIcon::create());
    kindPicture_ = place("icon", ResourceDataHelper::createSpirte(image_ui_campbutton_mail));

    name_ = label("1_name");
    league_ = label("1_league");
    addMe_ = label("1_addme");
    addMe_->setString(tr("add_me_friend"));
    requestText_ = label("1_content");
    status_ = place("1_buttons", MyLabel::create("", ccFontName, kFontSize), Anchor::kRight);
    // The status is aligned to the right, so a negative shift moves it left.
    UIHelper::moveNode(status_, {-kStatusShift, 0});
    message_ = label("2_content");
    heading_ = label("3_name");
    content_ = label("3_content");
    picked_ = place("3_button", MyLabel::create(tr("already_picked"), ccFontName, kFontSize));

    agree_ = addTextButton("1_button_1", tr("agree"), {this, [this] { answerRequest(true); }});
    refuse_ = addTextButton("1_button_2", tr("refuse"), {this, [this] { answerRequest(false); }});
    reply_ = addTextButton("2_button", tr("reply"), {this, &MailItem::openReply});
    pick_ = addTextButton("3_button", tr("pickup"), {this, &MailItem::pickOrDetailBtnCallback});
    return true;
}

Label* MailItem::label(std::string_view where) {
    return place(where, MyLabel::create("", ccFontName, kFontSize), Anchor::kLeft);
}

void MailItem::setData(std::shared_ptr<MailData> mail) {
    mail_ = std::move(mail);
    refresh();
}

// What the row shows

void MailItem::refresh() {
    // A row can be given one mail after another, so whatever the last one showed has to go first.
    // Without a mail the row stays bare.
    hideAll();
    if (!mail_) return;

    switch (mail_->mailType) {
        case Type::FriendRequest: return showFriendRequest();
        case Type::FriendMessage: return showFriendMessage();
        case Type::Notice:
            if (mail_->notice) showNotice(tr("system_notice"), mail_->notice->noticeTitle);
            return;
        case Type::Activity:
            if (mail_->activity) showNotice(tr("system_activity"), mail_->activity->activityTitle);
            return;
        case Type::Gift: return showGift();
    }
}

void MailItem::hideAll() {
    // The buttons are disabled as well as hidden, and each kind of mail has to turn on both for
    // the ones it needs.
    for (RectTextButton* button : {agree_.get(), refuse_.get(), reply_.get(), pick_.get()}) {
        button->setEnabled(false);
        button->setVisible(false);
    }
    pick_->showNotify(false);
    status_->setVisible(false);
    picked_->setVisible(false);
    for (const char* panel : {"style1", "style2", "style3"}) widget(panel)->setVisible(false);
    avatar_->setVisible(false);
    kindPicture_->setVisible(false);
}

void MailItem::fillSender() {
    const FriendMail& sender = *mail_->friendMail;
    avatar_->setData(sender.rank, sender.heroClass, sender.level);
}

void MailItem::showFriendRequest() {
    if (!mail_->friendMail) return;
    const FriendMail& request = *mail_->friendMail;

    widget("style1")->setVisible(true);
    switch (request.applyState) {
        case FriendMail::ApplyState::Refused:
            status_->setString(tr("already_refuse"));
            status_->setVisible(true);
            break;
        case FriendMail::ApplyState::Agreed:
            status_->setString(tr("already_agree"));
            status_->setVisible(true);
            break;
        // The answer buttons appear only while the request is open. An answered one shows its
        // status in their place.
        case FriendMail::ApplyState::Pending:
            for (RectTextButton* button : {agree_.get(), refuse_.get()}) {
                button->setEnabled(true);
                button->setVisible(true);
            }
            break;
    }

    fillSender();
    name_->setString(request.name);
    league_->setString(request.leagueName.empty() ? tr("no_include_union") : request.leagueName);
    requestText_->setString(
        cutStringByLabel(request.applyMsg, kFontSize, widget("1_content")->getWidth()));
    avatar_->setVisible(true);
}

void MailItem::showFriendMessage() {
    if (!mail_->friendMail) return;

    widget("style2")->setVisible(true);
    reply_->setEnabled(true);
    reply_->setVisible(true);
    fillSender();
    message_->setString(
        cutStringByLabel(friendMessageText(*mail_), kFontSize, widget("2_content")->getWidth()));
    // The sprite made in init is passed in to take the new picture. Messages, notices and gifts
    // share it, so each has to set its own, or a row that last showed a gift would keep the
    // treasure.
    ResourceDataHelper::createSpirte(image_ui_campbutton_mail, kindPicture_);
    kindPicture_->setVisible(true);
}

void MailItem::showNotice(const std::string& heading, const std::string& content) {
    widget("style3")->setVisible(true);
    pick_->setEnabled(true);
    pick_->setVisible(true);
    // The same button serves notices and gifts, so its text is set on each showing.
    pick_->setString(tr("detail"));
    heading_->setString(heading);
    content_->setString(content);
    ResourceDataHelper::createSpirte(image_ui_brocast, kindPicture_);
    kindPicture_->setVisible(true);
}

void MailItem::showGift() {
    if (!mail_->notice) return;
    const NoticeData& gift = *mail_->notice;

    widget("style3")->setVisible(true);
    // A gift already taken shows the "already picked" label, and the button stays disabled.
    if (gift.accepted) {
        picked_->setVisible(true);
    } else {
        pick_->setEnabled(true);
        pick_->setVisible(true);
        pick_->showNotify(true);
    }
    heading_->setString(gift.noticeTitle);
    // Line breaks go before the measuring, since a text of two lines would fail the height test
    // however short it was.
    content_->setString(cutStringByLabel(withoutLineBreaks(gift.noticeContent), kFontSize,
                                         widget("3_content")->getWidth()));
    pick_->setString(tr("pick"));
    ResourceDataHelper::createSpirte(image_ui_treasure, kindPicture_);
    kindPicture_->setVisible(true);
}

std::string MailItem::cutStringByLabel(const std::string& text, float size, float width) {
    // A single letter gives the height of one line, against which the texts are measured.
    const RefPtr<TtfLabel> probe = MyLabel::create("a", ccFontName, size);
    const float lineHeight = probe->getHeight();
    probe->setString(text);
    // The height is tested too, because a narrow text with a line break would pass on width alone.
    if (probe->getWidth() <= width && probe->getHeight() <= lineHeight) return text;

    std::string fitting;
    // Prefixes grow by whole characters, so a cut never splits one into broken bytes. Each is
    // measured together with its dots: if ten glyphs of equal width fill the line, a text of
    // twelve keeps seven, since 7 + 3 = 10 fits and 8 + 3 = 11 does not.
    for (const size_t end : characterEnds(text)) {
        const std::string prefix = text.substr(0, end);
        probe->setString(prefix + "...");
        if (probe->getWidth() > width || probe->getHeight() > lineHeight) break;
        fitting = prefix;
    }
    // When not even the first character fits beside the dots, the dots stand alone.
    return fitting + "...";
}

// Taps

bool MailItem::onTouchBegan(const Touch& touch) {
    touchStart_ = touch.getLocation();
    pressed_ = hitTest(touchStart_);
    // A press anywhere on the row is claimed, even when no button took it, so that its end can
    // count as a tap.
    return MyWidgetLayer::onTouchBegan(touch) || pressed_;
}

void MailItem::onTouchEnded(const Touch& touch) {
    MyWidgetLayer::onTouchEnded(touch);
    // The press is cleared before any return, so one touch can open the text once at most.
    if (!std::exchange(pressed_, false) || !mail_) return;
    // Only the start and the end are compared: an end 19 away is still a tap, while 20 is a swipe.
    if (touch.getLocation().distanceTo(touchStart_) >= kTapSlop) return;

    showWholeText(touch.getLocation());
}

void MailItem::showWholeText(Vec2 point) {
    std::string text;
    std::string title;
    Node* target = nullptr;
    switch (mail_->mailType) {
        case Type::FriendMessage:
            if (!mail_->friendMail) return;
            text = friendMessageText(*mail_);
            target = message_;
            break;
        case Type::Gift:
            if (!mail_->notice) return;
            text = withoutLineBreaks(mail_->notice->noticeContent);
            // The heading label already holds the gift's title from showGift, so the box takes it
            // from there.
            title = heading_->getString();
            target = content_;
            break;
        case Type::FriendRequest:
            if (!mail_->friendMail) return;
            text = mail_->friendMail->applyMsg;
            target = requestText_;
            break;
        // Notices and activities open from their button, so a tap on their text does nothing.
        default: return;
    }

    // A text cut short opens whole from a tap on the text itself, not on the rest of its row.
    if (!text.empty() && target->containsWorldPoint(point)) {
        MailContentMessageBox::showMessage(text, title);
    }
}

// Buttons

void MailItem::answerRequest(bool agree) {
    if (!mail_ || !mail_->friendMail) return;

    FriendMail& request = *mail_->friendMail;
    player().getFriendData()->questOpApply(request.serial, agree);
    // The new state is set without waiting for the server's reply. The refresh then takes both
    // buttons away, so the row cannot answer the same request twice.
    request.applyState = agree ? FriendMail::ApplyState::Agreed : FriendMail::ApplyState::Refused;
    refresh();
}

void MailItem::openReply() {
    // The box and the row share this string, so the text of an earlier reply has to be cleared
    // before the box opens.
    replyText_->clear();
    auto* box = FriendChatMessageBox::create(replyText_, "");
    if (!box) return;

    box->setTargetCallBack({this, &MailItem::onReplyAnswered});
    // The parent depends on the running scene: the camp's UI, or the parent of the map's menu. In
    // other scenes it stays null.
    Node* parent = nullptr;
    const SceneType scene = SceneManager::sharedManager()->getCurrentSceneType();
    if (scene == SceneType::Camp) parent = CampUI::current();
    if (scene == SceneType::Map && MapLayer::_currentInstance) {
        parent = MapLayer::_currentInstance->getMapMenu()->getParent();
    }
    openDialog(box, {.parent = parent});
}

void MailItem::onReplyAnswered(BoxResult result) {
    // The box answers later, when the row may no longer hold a mail, so the mail is checked again
    // here.
    if (result != BoxResult::Ok || !mail_ || !mail_->friendMail) return;

    // An empty reply goes as it is: the friend sees that the player answered.
    player().getFriendData()->questLeaveFriendMessage(mail_->friendMail->id, *replyText_, 0);
}

void MailItem::pickOrDetailBtnCallback() {
    if (!mail_) return;

    // The type has to be tested before the last branch, because notices and gifts both keep their
    // data in the notice field. What is left with that field set is offered as a treasure.
    if (mail_->mailType == Type::Activity && mail_->activity) {
        const OldActivityData& activity = *mail_->activity;
        ActivityMessageBox::showMessage(activity.activityTitle, activity.getContent(),
                                        {activity.startTime, activity.endTime});
    } else if (mail_->mailType == Type::Notice && mail_->notice) {
        ServerMessageBox::showMessage(mail_->notice->noticeTitle, mail_->notice->noticeContent);
    } else if (mail_->notice) {
        TreasureMessageBox::showConfirm(*mail_->notice, {this, &MailItem::onPickTreasureCallback});
    }
}

void MailItem::onPickTreasureCallback(BoxResult result) {
    // The confirmation may come after the gift was already taken, and the accepted flag keeps it
    // from being claimed again.
    if (result != BoxResult::Ok || !mail_ || !mail_->notice || mail_->notice->accepted) return;
    if (!takeGift()) return;

    EventUtil::postEvent(MyProtocal::Msg_SyncData);
    // The map's menu is asked to update its resources, so the other scenes stop here.
    if (SceneManager::sharedManager()->getCurrentSceneType() != SceneType::Map) return;
    if (PvEMapMenu* menu = PvEMapMenu::current()) menu->updateResource();
}

bool MailItem::takeGift() {
    NoticeData& gift = *mail_->notice;
    BackPackData& bag = *player().getBackpackData();
    // Room is checked before anything changes. If the rewards don't fit, the player hears why and
    // the gift stays open to be taken later.
    if (const PlaceResult room = bag.checkPlaceItems(gift.rewardItems); room != PlaceResult::Fits) {
        dealOhterPlaceResultExceptOk(room);
        return false;
    }

    Json::Value operation;
    // The insertion also fills the operation that the request below sends. If it fails, the gift
    // is not marked and no request goes out.
    if (!bag.insertMailItems(gift.rewardItems, operation, gift.noticeSerial)) return false;

    gift.accepted = 1;
    refresh();
    AsynchManager::Instance()->flush();
    // The rewards are in the local bag by now, and this sends the server the matching operation.
    // No callback is attached, so the row does not wait for the reply.
    Request(NetParams::kCommitBagOps).addOperation(operation).tag("c2s_getbonus").send();
    return true;
}

}  // namespace vh
