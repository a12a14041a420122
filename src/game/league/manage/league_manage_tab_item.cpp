/*
 * Shows the player's league and sends the orders that manage it. Queries, departures, kicks and
 * changes of title go out through postManage() and come back to onRequestCompleted(), which
 * updates the shared league model and redraws from it. refresh() copies the members into rows_,
 * and the list's rows and taps look them up there by index. The notice and the banner take a
 * shorter path: the model changes at once, and the request goes out without a handler.
 */
#include "game/league/manage/league_manage_tab_item.h"

#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "core/net/asynch_manager.h"
#include "core/net/request.h"
#include "engine/text/ttf_label.h"
#include "game/heroes/equipment/hero_viewer_helper.h"
#include "game/hud/pop_item.h"
#include "game/league/banner/change_banner_message_box.h"
#include "game/league/banner/league_banner.h"
#include "game/league/manage/league_manage_dialog.h"
#include "game/league/manage/league_member_item.h"
#include "game/league/model/donate_soldier_manager.h"
#include "game/league/model/league_manager.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/player/model/data_manager.h"
#include "game/social/rankings/rank_item.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "ui/notices/toast.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"
#include "ui/widgets/text_entry.h"
#include "ui/widgets/two_text_panels.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

// One set of codes covers all that postManage() sends, so a single handler can tell the outcomes
// apart without knowing which request was answered.
enum class ManageReply {
    Left = 36,
    LeaveRefused = 37,
    NotInLeague = LeagueManager::kNotInLeague,
    MemberMissing = 39,
    NotAllowed = 40,
    Kicked = 41,
    TitlesChanged = 42,
    TitleRefused = 43,
    Shown = 44,
    MemberAway = 97,
    AtWar = 98,
};

constexpr int kNoticeLength = 100;
constexpr float kNoticeSize = 20;
constexpr float kNoticeInset = 20;
constexpr float kListMargin = 10;

// A reference to the shared model, not a copy: the notice, banner and titles written through it
// are what other screens read.
LeagueData& myLeague() {
    return leagues().getMyLeague();
}

// Compares ids only and does not ask whether there is a league at all, which is why onTouchBegan()
// also tests isInLeague().
bool leadsMyLeague() {
    return myLeague().getLeaderPlayerId() == player().getPlayerId();
}

// Governs kicking as well as leaving: while it is false, the leave button is hidden and the member
// menu offers no kick.
bool mayLeave() {
    return LeagueWarDataManage::sharedManager()->canLeaveLeague();
}

/// A reply that holds a league and its members, which no stray or broken one replaces.
bool holdsLeague(const Reply& reply) {
    const Json::Value& league = reply["league"];
    // The object test comes first, so that the fields are looked up only in an object. The id has
    // to be above 0 and the members an array, but an empty array passes.
    return league.isObject() && reply.get<int>("league", "league_id") > 0 &&
           JsonUtil::member(league, "member").isArray();
}

TextBF1TTF2Panel* addPanel(MyWidgetLayer& layer, std::string_view where, const char* caption) {
    TextBF1TTF2Panel* panel = TextBF1TTF2Panel::create(layer.widget(where)->getContentSize());
    panel->setData(tr(caption), " ", TextBF1TTF2Panel::ALIGNMENT::AfterCaption);
    return layer.place(where, panel);
}

}  // namespace

bool LeagueManageTabItem::init(LeagueManageDialog* dialog) {
    if (!MyWidgetLayer::init()) return false;
    dialog_ = dialog;
    setRootLayout("my_league");

    addHeader();

    Node* bottom = widget("bottom");
    UIHelper::setUIBoardDown(bottom);
    Node* frame = engine::create<Node>();
    frame->setContentSize(
        Size(bottom->getWidth() - 2 * kListMargin, bottom->getHeight() - 2 * kListMargin));
    UIHelper::addNodeAt(bottom, frame, Anchor::kCenter);
    // The rows stand 4 points apart, about the twentieth of their height.
    members_ = ItemGrid<LeagueMemberItem>::addTo(*this, frame,
                                                 {this, &LeagueManageTabItem::fillRow}, {.gap = 4});
    // A tap, unless the list moved 8 points in all, as in every list: by steps, a slow drag taps.
    members_->onTap({this, &LeagueManageTabItem::showPopView});

    leaveButton_ =
        addTextButton("button2", tr("quit_league"), {this, &LeagueManageTabItem::leaveBtnCallback});
    outsideLabel_ = MyLabel::create(tr("not_join_or_create_league"), 24);
    outsideLabel_->setPosition(getContentSize().center());
    addChild(outsideLabel_);
    outsideLabel_->setVisible(false);
    return true;
}

void LeagueManageTabItem::addHeader() {
    Node* head = widget("head");
    UIHelper::setBackground(head, "input_bg", {15, 8, 1, 1});

    // Banner 0 holds the place until refresh() sets the league's own.
    banner_ = place("left_img", LeagueBanner::create(0));
    name_ = addLabel("name_label", "", 24, Anchor::kLeft);
    leader_ = addPanel(*this, "league_label", "leader_colon");
    memberCount_ = addPanel(*this, "member_label", "member_colon");
    medals_ = addPanel(*this, "medal_label", "medal_colon");

    // The notice keeps 10 points from its groove's edge on every side, as another league's does.
    WidgetLayout* text = widget("text");
    notice_ = MyLabel::create("", ccFontName, kNoticeSize,
                              {text->getWidth() - kNoticeInset, text->getHeight() - kNoticeInset},
                              TextAlignment::Left, VerticalAlignment::Center);
    notice_->setColor(ccClorWhiteGray);
    UIHelper::addNodeToCenter(text, notice_);
    // Shares its place with notice_; refresh() shows one of the two, depending on whether the
    // player leads.
    noticeBox_ = addTextEntry(*this, "text", tr("click_to_edit_announcement"), kNoticeLength);
    noticeBox_->setFontSize(kNoticeSize);
    // Makes editBoxReturn() of this class receive the finished text.
    noticeBox_->setDelegate(this);
}

void LeagueManageTabItem::setVisible(bool visible) {
    MyWidgetLayer::setVisible(visible);
    noticeBox_->closeKeyboard();
}

// Showing the league

void LeagueManageTabItem::refresh() {
    // Reads the model and sends nothing, so it can follow any change of the model. The widgets
    // have to exist, which means after init().
    const LeagueData& league = myLeague();
    const bool leads = leadsMyLeague();

    name_->setString(league.name);
    leader_->setData("", league.leaderName.empty() ? " " : league.leaderName,
                     TextBF1TTF2Panel::ALIGNMENT::AfterCaption);
    memberCount_->setData("", HString::format("%d/%d", league.memberCount, league.capacity),
                          TextBF1TTF2Panel::ALIGNMENT::AfterCaption);
    medals_->setData("", HString::format("%d", league.medal),
                     TextBF1TTF2Panel::ALIGNMENT::AfterCaption);
    banner_->setData(league.banner);

    // The leader's notice stays in its edit box, framed as the place to type; the others read it.
    noticeBox_->setVisible(leads);
    noticeBox_->setText(league.notice);
    notice_->setVisible(!leads);
    notice_->setString(league.notice.empty() ? tr("no_signature") : league.notice);

    // A copy, so rows and taps keep a steady list while the model changes. It has to be replaced
    // before the count is, because fillRow() reads it by index.
    rows_ = league.members;
    members_->updateCount(static_cast<int>(rows_.size()));
    members_->refresh();

    // A leader sees the button only when alone: with 3 members it is hidden from the leader and
    // shown to the other two, and with 1 the leader sees it too. In each case mayLeave() has to
    // agree.
    leaveButton_->setVisible((!leads || league.members.size() == 1) && mayLeave());

    const bool inLeague = league.leagueId != LeagueData::kNoLeague;
    for (const char* part : {"head", "bottom", "button2"}) widget(part)->setVisible(inLeague);
    outsideLabel_->setVisible(!inLeague);
}

void LeagueManageTabItem::fillRow(LeagueMemberItem& row, int index) {
    // Rows beyond the last member are hidden, not filled, which keeps the lookup below within
    // rows_.
    row.setVisible(index < std::ssize(rows_));
    if (row.isVisible()) row.setData(rows_[index]);
}

// Touches

bool LeagueManageTabItem::onTouchBegan(const Touch& touch) {
    const bool leads = leadsMyLeague() && leagues().isInLeague();
    // The visibility test keeps the banner from answering while another tab covers this one. A hit
    // opens the picker at once and returns true without passing the touch to the base class.
    if (leads && isVisibleInTree() && banner_->hitTest(touch.getLocation())) {
        ChangeBannerMessageBox::showConfirm(myLeague().banner,
                                            {this, &LeagueManageTabItem::onBannerChosen});
        return true;
    }
    return MyWidgetLayer::onTouchBegan(touch);
}

// Managing members

void LeagueManageTabItem::showPopView(int index) {
    // A tap on a row with no member behind it does nothing.
    if (index >= std::ssize(rows_)) return;
    const LeagueMemberData& member = rows_[index];
    if (member.playerId == player().getPlayerId()) {
        return Toast::showWarning(tr("can_not_manage_self"));
    }

    // Copied because the button callbacks run after this method has returned, when a refresh() may
    // have replaced rows_ and left the reference above dangling.
    const int id = member.playerId;
    // These three are offered for every other member, whatever the titles; the buttons added
    // further down depend on both titles.
    std::vector<PopItemBtnsData> buttons = {
        {tr("hero_info"),
         {this,
          [id] {
              PopItemBtns::fadeOut();
              SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
              HeroViewerHelper::getInstance()->viewPlayer(id);
          }}},
        {tr("view_formation"),
         {this,
          [id] {
              PopItemBtns::fadeOut();
              HeroViewerHelper::getInstance()->viewPlayerFormation(id);
          }}},
        {tr("friend_search_addbtn"), {this, [id] { RankItem::addFriendDilaog(id); }}},
    };

    const MemberType mine = myLeague().getMemberTitle(player().getPlayerId());
    const MemberType theirs = member.title;
    const std::string& name = member.name;
    const auto add = [&](const char* caption, std::string question, const char* request,
                         Json::Value fields) {
        // The button outlives this call, so it holds its own copies of the question and fields.
        // The request is kept as a bare pointer, which works because each caller passes a string
        // literal.
        buttons.push_back({tr(caption), {this, [this, question, request, fields] {
                                             PopItemBtns::fadeOut();
                                             confirmThen(question, request, fields);
                                         }}});
    };
    // Leaves the button out altogether, instead of showing one that is refused, while mayLeave()
    // is false.
    const auto kick = [&] {
        if (!mayLeave()) return;
        add("kickoff_league", HString::format(tr("sure_to_kickoff"), name), "KickOffLeagueMember",
            JsonUtil::object({{"obj_id", id}}));
    };
    // The pair of titles decides. An elder can only kick members, and a leader can act on members
    // and elders. Other pairs, such as an elder tapping the leader, keep the three common buttons.
    // A leader tapping a member gets 3 + 2 = 5 buttons, or 4 while kicking is barred.
    if (mine == MemberType::Elder && theirs == MemberType::Member) kick();
    if (mine == MemberType::Leader && theirs == MemberType::Member) {
        // The title travels as a number: 1 makes an elder here, and below 2 hands over the
        // leadership and 0 makes a plain member.
        add("upgrade_elder", HString::format(tr("sure_to_upgrade_elder"), name),
            "ChangeLeagueTitle", JsonUtil::object({{"obj_id", id}, {"title", 1}}));
        kick();
    }
    if (mine == MemberType::Leader && theirs == MemberType::Elder) {
        add("upgrade_leader", tr("sure_to_upgrade_leader"), "ChangeLeagueTitle",
            JsonUtil::object({{"obj_id", id}, {"title", 2}}));
        add("downgrade_member", HString::format(tr("sure_to_downgrade_member"), name),
            "ChangeLeagueTitle", JsonUtil::object({{"obj_id", id}, {"title", 0}}));
        kick();
    }
    PopItemBtns::showBtnsPop(members_->viewAt(index), buttons);
}

void LeagueManageTabItem::confirmThen(const std::string& question, std::string request,
                                      Json::Value fields) {
    // Nothing is sent until the player answers Ok. The callback owns copies of the request and its
    // fields, since both parameters are gone by then.
    MyMessageBox::showConfirm(tr("network_title"), question,
                              {this, [this, request, fields](BoxResult result) {
                                   if (result == BoxResult::Ok) postManage(request, fields);
                               }});
}

void LeagueManageTabItem::leaveBtnCallback() {
    // Checked again on the press because the button's visibility dates from the last refresh(),
    // and the model may have changed since. A leader with 2 members is stopped here; a leader
    // alone goes on to the question.
    if (myLeague().members.size() > 1 && leadsMyLeague()) {
        MyMessageBox::showMessage(tr("network_title"), tr("leader_with_member_can_not_leave"));
        return Toast::showWarning(tr("leader_with_member_can_not_leave"));
    }
    confirmThen(tr("sure_to_quit_league"), "LeaveLeague", Json::objectValue);
}

// The leader's notice and banner

void LeagueManageTabItem::editBoxReturn(EditBox* box) {
    const std::string typed = box->getText();
    // Closing the box without a change sends no request.
    if (typed == myLeague().notice) return;

    // The model takes the text before the server answers, so a refresh() in the meantime shows the
    // new notice and not the old one.
    myLeague().notice = typed;
    Request("SetLeagueNotice", {{"notice", typed}}).stamp().tag(AsynchManager::kTag).commit();
}

void LeagueManageTabItem::onBannerChosen(BoxResult result, int banner) {
    // A cancelled picker and a choice of the present banner both end here, with nothing sent.
    if (result != BoxResult::Ok || banner == myLeague().banner) return;

    myLeague().banner = banner;
    // Only the banner has changed, so it is redrawn directly without a full refresh().
    banner_->setData(banner);
    Request("SetLeagueLogo", {{"logo", banner}}).stamp().tag(AsynchManager::kTag).commit();
}

// Requests

void LeagueManageTabItem::active() {
    postQueryMyLeague();
}

void LeagueManageTabItem::postQueryMyLeague() {
    postManage("ShowLeagueInfo", Json::objectValue);
}

void LeagueManageTabItem::postManage(const std::string& request, Json::Value fields) {
    Request quest(request);
    // The fields have to be a JSON object, because their names are listed here. An empty object,
    // as for LeaveLeague, adds nothing to the request.
    for (const std::string& key : fields.getMemberNames()) quest.set(key, fields[key]);

    // Stays up until the reply: each case in onRequestCompleted() lowers it, and a case added
    // there has to do the same.
    showWaitOverlay();
    quest.stamp()
        .tag(AsynchManager::kTag)
        .commit({this, &LeagueManageTabItem::onRequestCompleted}, false);
}

void LeagueManageTabItem::showMessage(const char* key) {
    MyMessageBox::showMessage(tr("network_title"), tr(key));
}

void LeagueManageTabItem::onRequestCompleted(const Reply& reply) {
    // The dialog is held weakly and may be gone when the reply arrives, so it is tested before
    // use.
    const auto refreshTabs = [this] {
        if (LeagueManageDialog* dialog = dialog_.get()) dialog->refreshTabState();
    };
    // The common ending: lowers the overlay, gives the message unless it is null, and redraws.
    // Refusals redraw too, which brings the rows in line with the model.
    const auto hideAnd = [this](const char* message) {
        hideWaitOverlay();
        if (message) showMessage(message);
        refresh();
    };

    switch (reply.code<ManageReply>()) {
        case ManageReply::Left: {
            hideWaitOverlay();
            // The model has to drop the league before the redraw and the tabs, as both read it.
            // refresh() then shows the label for players without a league, and refreshTabs() moves
            // the dialog to the search.
            leagues().leaveMyLeague();
            DonateSoldierManager& requests = *DonateSoldierManager::getInstance();
            // Both marks concern the league just left and would otherwise stay lit.
            requests.setHasNewRequest(false);
            requests.setHasNewDonate(false);
            refresh();
            return refreshTabs();
        }
        case ManageReply::NotInLeague:
            // The server no longer counts the player as a member, though no departure was asked
            // for here. The model is told first, for the same reason as after leaving.
            leagues().reportPutOut();
            DonateSoldierManager::getInstance()->setRequestTimeRemain(0);
            hideWaitOverlay();
            refresh();
            return refreshTabs();
        case ManageReply::LeaveRefused: return hideAnd("leave_league_fail");
        case ManageReply::MemberMissing: return hideAnd("member_not_in_league");
        case ManageReply::NotAllowed: return hideAnd("less_privilege_to_manage");
        case ManageReply::TitleRefused: return hideAnd("failed_to_change_title");
        case ManageReply::Kicked:
        case ManageReply::Shown:
            // A reply without its league keeps the rows that the server confirmed last.
            if (holdsLeague(reply)) {
                // Replaces the whole league in the model, members included, so after a kick the
                // rows come from the server's list and none is removed by hand.
                leagues().getMyLeagueFromJson(reply, LeagueData::JsonSource::View);
            }
            hideAnd(nullptr);
            return refreshTabs();
        case ManageReply::TitlesChanged:
            // Only the listed titles change and the rest of the league stays. An entry without a
            // player_id is applied to id -1, and one without a title counts as 0, a plain member.
            for (const Json::Value& change : JsonUtil::elements(reply["titles"])) {
                myLeague().setMemberTitle(JsonUtil::GetWithDefault(change, "player_id", -1),
                                          MemberType{JsonUtil::GetWithDefault(change, "title", 0)});
            }
            return hideAnd(nullptr);
        // This case and the next changed nothing in the league, so they explain the refusal and
        // leave the rows as drawn.
        case ManageReply::MemberAway:
            hideWaitOverlay();
            return showMessage("member_offline_long_time");
        case ManageReply::AtWar: hideWaitOverlay(); return showMessage("is_league_war_or_matching");
    }
}

}  // namespace vh
