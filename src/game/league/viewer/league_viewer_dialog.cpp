/*
 * Builds the viewer of one league and carries out a request to join it. LeagueViewerDialog hands
 * its borrowed league to the content through the tab's callback, and setLeague leads to refresh,
 * which copies the members into rows_ for the grid to read in fillRow. Joining goes from the
 * button through a confirmation to a "JoinLeague" request, whose reply code decides between a
 * message, a sent application and a real join. After a real join the content points at the
 * manager's own league instead of the one it was opened with.
 */
#include "game/league/viewer/league_viewer_dialog.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "core/net/asynch_manager.h"
#include "core/net/request.h"
#include "engine/sprites/sprite.h"
#include "engine/text/ttf_label.h"
#include "game/guide/model/achievement_manager.h"
#include "game/hud/rank_icon.h"
#include "game/league/banner/league_banner.h"
#include "game/league/manage/league_manage_dialog.h"
#include "game/league/model/league_manager.h"
#include "game/league/model/league_toasts.h"
#include "ui/badges/player_name.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/my_toggle_tab.h"
#include "ui/widgets/rect_text_button.h"
#include "ui/widgets/two_text_panels.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

// Codes of the "JoinLeague" reply, matched by value in onQueryCompleted, so the numbers belong to
// the protocol and can't be renumbered here. Joined and Applied differ: with Applied the player
// has only sent an application and no league data is read.
enum class JoinReply {
    Joined = 32,
    Full = 33,
    Gone = 34,
    InLeague = 88,
    PlayerAppliedTooOften = 89,
    LeagueHasTooManyApplicants = 90,
    Applied = 91,
};

// Taken off once per side, so a board of 600 by 400 leaves a frame of 580 by 380. kNoticeInset, by
// contrast, is taken off once for both sides together.
constexpr float kListMargin = 10;
constexpr float kNoticeSize = 20;
constexpr float kNoticeInset = 20;

TextBF1TTF2Panel* addPanel(MyWidgetLayer& layer, std::string_view where, const char* caption) {
    TextBF1TTF2Panel* panel = TextBF1TTF2Panel::create(layer.widget(where)->getContentSize());
    panel->setData(tr(caption), " ", TextBF1TTF2Panel::ALIGNMENT::AfterCaption);
    return layer.place(where, panel);
}

// An empty value becomes a single space, the same filler that addPanel starts each panel with, so
// a league without a leader's name still passes some text.
void setValue(TextBF1TTF2Panel* panel, const std::string& value) {
    panel->setData("", value.empty() ? " " : value, TextBF1TTF2Panel::ALIGNMENT::AfterCaption);
}

}  // namespace

// A member

bool LeagueViewerMemberItem::init() {
    if (!MyWidgetLayer::init()) return false;
    setRootLayout("view_league_member_item");
    UIHelper::setBackground(getRootWidget(), "ui_board1010", {10, 10, 1, 1});
    UIHelper::setBackground(widget("split"), image_rank_split_bg, {2, 2, 1, 1});

    // The "10" here and the "200" of the medals are only fillers: setData overwrites both before
    // the row means anything.
    addImage("rank", image_rank_bg);
    place_ = addLabel("rank", "10", 20);
    // The badge, crown and all, is taller than the row, whose list would cut it.
    badge_ = place("icon", RankIcon::create());
    UIHelper::shrinkToFit(badge_, widget("icon")->getContentSize());
    name_ = place("name", PlayerName::create("", {.fontSize = 20}), Anchor::kLeft);
    league_ = addLabel("league", "", 20, Anchor::kLeft);
    title_ = addLabel("position", "", 20, Anchor::kLeft);
    medal_ = place("medal", ImageNumberPair::create(&image_ui_item_medal, "200"), Anchor::kLeft);
    return true;
}

// The member's position feeds both the plain place label and the badge, so the two can't disagree.
// The league's name comes in separately, as it is the same for each row of the list.
void LeagueViewerMemberItem::setData(const LeagueMemberData& member,
                                     const std::string& leagueName) {
    place_->setString(HString::format("%d", member.position));
    badge_->setData(member.position, 0, member.heroClass, member.heroLevel, false);
    name_->setName(member.name, 0);
    name_->setCountry(member.country);
    league_->setString(leagueName);
    title_->setString(member.titleText);
    medal_->setString(HString::format("%d", member.medal));
}

// The content

bool LeagueViewerTabItem::init(LeagueViewerDialog* dialog) {
    if (!MyWidgetLayer::init()) return false;
    dialog_ = dialog;
    setRootLayout("my_league");

    UIHelper::setBackground(widget("head"), "input_bg", {15, 8, 1, 1});
    joinButton_ =
        addTextButton("button2", tr("join"), {this, &LeagueViewerTabItem::joinBtnCallback});

    // The grid lives in a frame centred on the board rather than on the board itself, which is
    // what keeps the rows off its border.
    Node* bottom = widget("bottom");
    UIHelper::setUIBoardDown(bottom);
    Node* frame = engine::create<Node>();
    frame->setContentSize(
        Size(bottom->getWidth() - 2 * kListMargin, bottom->getHeight() - 2 * kListMargin));
    UIHelper::addNodeAt(bottom, frame, Anchor::kCenter);
    members_ = ItemGrid<LeagueViewerMemberItem>::addTo(
        *this, frame, {this, &LeagueViewerTabItem::fillRow}, {.gap = 4});

    banner_ = place("left_img", LeagueBanner::create(0));
    name_ = addLabel("name_label", "", 24, Anchor::kLeft);
    leader_ = addPanel(*this, "league_label", "leader_colon");
    memberCount_ = addPanel(*this, "member_label", "member_colon");
    medals_ = addPanel(*this, "medal_label", "medal_colon");

    UIHelper::setBackground(widget("text"), "ui_clickunitboardnew9", {32, 39, 1, 1});
    // The notice keeps 10 points from the board's edge on every side.
    WidgetLayout* text = widget("text");
    notice_ = MyLabel::create("", ccFontName, kNoticeSize,
                              {text->getWidth() - kNoticeInset, text->getHeight() - kNoticeInset},
                              TextAlignment::Left, VerticalAlignment::Center);
    UIHelper::addNodeToCenter(text, notice_);
    // Dark, as the names of heroes are on their parchment.
    notice_->setColor(ccClorGray);
    return true;
}

// Keeps the pointer, not a copy: the league must stay alive for as long as this item may refresh,
// fill rows or ask to join.
void LeagueViewerTabItem::setLeague(const LeagueData* league) {
    league_ = league;
    refresh();
}

// Can be called again at any time to show changed data, and does nothing until a league is set.
void LeagueViewerTabItem::refresh() {
    if (!league_) return;
    const LeagueData& league = *league_;

    name_->setString(league.name);
    setValue(leader_, league.leaderName);
    // The league's own room, which its skill may have made larger than the usual 50.
    setValue(memberCount_, HString::format("%d/%d", league.memberCount, league.capacity));
    setValue(medals_, HString::format("%d", league.medal));
    notice_->setString(league.notice.empty() ? tr("no_signature") : league.notice);

    // The rows must be in place before setCount, since fillRow reads rows_ and not the league's
    // own list.
    rows_ = league.members;
    members_->setCount(static_cast<int>(rows_.size()));
    banner_->setData(league.banner);
    // The player's own league offers no way to join it. After a join this same comparison takes
    // the button away.
    joinButton_->setVisible(leagues().getMyLeagueId() != league.leagueId);
}

// An index past the last member hides the row instead of reading beyond rows_. With 3 members,
// indexes 0 to 2 are filled and index 3 is hidden.
void LeagueViewerTabItem::fillRow(LeagueViewerMemberItem& row, int index) {
    row.setVisible(index < std::ssize(rows_));
    if (row.isVisible()) row.setData(rows_[index], league_ ? league_->name : "");
}

// Joining

void LeagueViewerTabItem::joinBtnCallback() {
    // Membership is checked before the confirmation opens, so a player who must first quit a
    // league is told at once and no request goes out.
    if (leagues().isInLeague()) return Toast::showWarning(tr("quit_before_join_league"));
    if (!league_ || league_->leagueId == LeagueData::kNoLeague) {
        return Toast::showWarning(tr("already_in_league"));
    }

    MyMessageBox::showConfirm(tr("network_title"),
                              HString::format(tr("sure_to_join_league"), league_->name),
                              {this, &LeagueViewerTabItem::confirmToJoinCallback});
}

// Any result other than Ok ends the attempt without a request.
void LeagueViewerTabItem::confirmToJoinCallback(BoxResult result) {
    if (result == BoxResult::Ok) postJoinLeague();
}

// Reached only through joinBtnCallback, which has already made sure that league_ is set, so it is
// read here without another check.
void LeagueViewerTabItem::postJoinLeague() {
    showWaitOverlay();
    Request("JoinLeague", {{"league_id", league_->leagueId}})
        .stamp()
        .tag(AsynchManager::kTag)
        .commit({this, &LeagueViewerTabItem::onQueryCompleted});
}

void LeagueViewerTabItem::onQueryCompleted(const Reply& reply) {
    // Both helpers take the wait overlay down before they show their text. They differ in where
    // the text goes: refuse passes ready text to the league's refusal notice, while tell looks up
    // a key for a message box.
    const auto refuse = [](const std::string& text) {
        hideWaitOverlay();
        showLeagueRefusal(text);
    };
    const auto tell = [](const char* key) {
        hideWaitOverlay();
        MyMessageBox::showMessage(tr("network_title"), tr(key));
    };

    switch (reply.code<JoinReply>()) {
        // Joined is the one case that leaves the switch; the others return, so the code below it
        // runs for a real join alone.
        case JoinReply::Joined: break;
        case JoinReply::Full: return tell("league_member_full");
        case JoinReply::Gone: return tell("league_not_exist");
        case JoinReply::InLeague: return refuse(tr("already_in_league"));
        case JoinReply::PlayerAppliedTooOften:
            return refuse(
                HString::format(tr("player_applicant_reach_max"), reply.get<int>("count_max")));
        case JoinReply::LeagueHasTooManyApplicants:
            return refuse(
                HString::format(tr("league_applicant_reach_max"), reply.get<int>("count_max")));
        case JoinReply::Applied:
            hideWaitOverlay();
            return Toast::showNotice(tr("applicant_send_success"));
        default: return;
    }

    // A reply that names no league of the player's leaves the player where the server said last.
    if (!reply["league"].isObject() || reply.get<int>("league", "league_id") <= 0) {
        return hideWaitOverlay();
    }
    LeagueManager& manager = leagues();
    // The manager has to take in the reply first. setLeague then points at its league, and refresh
    // compares that league's id with getMyLeagueId to decide on the join button.
    manager.getMyLeagueFromJson(reply, LeagueData::JsonSource::Join);
    manager.refreshRankAfterJoin(reply);
    setLeague(&manager.getMyLeague());
    AchievementManager::getInstance()->addValue(AchieveType::League, 1);
    hideWaitOverlay();

    LeagueViewerDialog* dialog = dialog_.get();
    Node* opener = dialog ? dialog->getParent() : nullptr;
    // The league dialog is looked for beside the viewer, under the same parent. It is null when
    // the viewer is gone, has no parent or was opened elsewhere; the viewer then stays open and
    // shows the joined league.
    auto* leagueDialog =
        opener ? dynamic_cast<LeagueManageDialog*>(opener->getChildByTag(LeagueManageDialog::kTag))
               : nullptr;
    // A league dialog found here proves that dialog isn't null, so it can be faded out without a
    // check of its own.
    if (leagueDialog) {
        leagueDialog->refreshTabState();
        leagueDialog->setCurrentTab(LeagueManageDialog::TabType::MyLeague);
        dialog->toFadeOut();
    }
}

// The dialog

WidgetLayout* LeagueViewerDialog::createRootWidget() {
    return loadLayout(json_ui_war_report);
}

bool LeagueViewerDialog::init(const LeagueData* league) {
    if (!MyCampDialog::init()) return false;
    league_ = league;

    MyToggleTab* tabs = place("content", MyToggleTab::create(widget("content")->getContentSize()));
    addInput(tabs);
    content_ = engine::create<LeagueViewerTabItem>(this);
    // The callback reads league_ and content_ when it runs, not when the tab is added. Both must
    // be set before setActivatedIndex opens the first tab, as init passes the league to the
    // content in no other way.
    tabs->addTab(tr("ci_union_info_title"), {this, [this] { content_->setLeague(league_); }},
                 content_);
    addInput(content_);
    tabs->setActivatedIndex(0);
    return true;
}

}  // namespace vh
