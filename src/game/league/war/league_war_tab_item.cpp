/*
 * Shows one league's side of a war as a header and a list of fighters, and lets a fighter give way
 * to a reserve. Opening the page sends a request; the reply is parsed into the shared war data,
 * and the page then redraws itself from there. A tap on a row opens a menu, which can lead to the
 * swap box. That box sends its own request, puts the answer into the same war data and has the
 * page redraw, so in both paths parsing must come before refreshing.
 */
#include "game/league/war/league_war_tab_item.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "core/net/request.h"
#include "engine/actions/actions.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "game/heroes/equipment/hero_viewer_helper.h"
#include "game/hud/pop_item.h"
#include "game/hud/rank_icon.h"
#include "game/league/banner/league_banner.h"
#include "game/league/model/league_manager.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/league/war/league_war_info.h"
#include "game/player/model/data_manager.h"
#include "game/social/rankings/rank_item.h"
#include "ui/badges/player_name.h"
#include "ui/badges/pumpkin_score.h"
#include "ui/notices/loading_layer.h"
#include "ui/notices/toast.h"
#include "ui/widgets/two_text_panels.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

using MemberType = LeagueMemberData::MemberType;

// Matches the number in the "code" field of the swap reply. A reply without that field is read as
// -1, which is none of these, so the switch on it does nothing.
enum class SwapCode { Swapped = 0, NotAllowed = 1, AlreadyChanged = 2 };

constexpr float kHalf = 0.5f;
constexpr int kNameWidth = 100;

// The three frames that change together between a plain row and the player's own. Each look sets
// all three, so a reused row keeps nothing of the look it had before.
struct RowLook {
    const char* board;
    const char* split;
    const char* place;
};
constexpr RowLook kPlainLook{"ui_board1010", "rank_split", "rank_bg"};
constexpr RowLook kOwnLook{"ui_board1012", "rank_split1012", "rank_bg_1012"};

LeagueWarDataManage& war() {
    return *LeagueWarDataManage::sharedManager();
}

SpriteFrame* frameNamed(const char* name) {
    return SpriteFrameCache::instance().find(name);
}

/// The hero of a war record: an index into the heroes, checked.
const ClassType* heroOf(const LeagueMapItemData& record) {
    const std::vector<const ClassType*> heroes = ClassType::getHeroClassTypeArray();
    // An id outside the list gives null instead of reading past its end: with 10 heroes, 0 to 9
    // find a hero, while -1 and 10 do not. The vector is a local copy, but its pointers do not
    // point into it and may be returned.
    return record.heroId >= 0 && record.heroId < std::ssize(heroes) ? heroes[record.heroId]
                                                                    : nullptr;
}

/// The player's title as the member list says, once the league has been read; the login's else.
MemberType myTitle() {
    const LeagueData& league = leagues().getMyLeague();
    return league.members.empty() ? league.ownTitle : league.getMemberTitle(player().getPlayerId());
}

TextBF1TTF2Panel* addPanel(MyWidgetLayer& layer, std::string_view where, const char* caption) {
    TextBF1TTF2Panel* panel = TextBF1TTF2Panel::create(layer.widget(where)->getContentSize());
    panel->setData(tr(caption), " ", TextBF1TTF2Panel::ALIGNMENT::AfterCaption);
    return layer.place(where, panel, Anchor::kLeft);
}

// An empty value becomes a single blank, the same as a new panel starts with.
void setValue(TextBF1TTF2Panel* panel, const std::string& value) {
    panel->setData("", value.empty() ? " " : value, TextBF1TTF2Panel::ALIGNMENT::AfterCaption);
}

PumpikScore* addScore(MyWidgetLayer& row, std::string_view where) {
    PumpikScore* score = row.place(where, PumpikScore::create(), Anchor::kLeft);
    score->setScale(kHalf);
    return score;
}

}  // namespace

// A fighter

bool LeagueWarMemberItem::init() {
    if (!initWithDocument("wg_league_item")) return false;
    badge_ = place("icon", RankIcon::create());
    name_ = place("name", PlayerName::create("", {.fontSize = 20}), Anchor::kLeft);
    attacks_[0] = addScore(*this, "attack1Node");
    attacks_[1] = addScore(*this, "attack2Node");
    defence_ = addScore(*this, "defendNode");
    return true;
}

// A null record leaves the row as it was. Rows are reused, so whatever one record shows or hides
// has to be set again for the next, in both directions.
void LeagueWarMemberItem::setData(const WarMemberPtr& record) {
    if (!record) return;
    record_ = record;

    setText("rank", HString::format("%d", record->index + 1));
    badge_->setData(-1, heroOf(*record), record->level);
    name_->setName(name_->getChangedName(record->name, kNameWidth), 0);
    name_->setCountry(record->country);
    setText("title", LeagueMemberData::getTitleStr(MemberType{record->title}));

    for (int slot = 0; slot < 2; ++slot) {
        // An attack counts as made only if its entry exists and names an enemy. No entry, an entry
        // without enemy_name and one with an empty name all keep the label up and the stars
        // hidden.
        const Json::Value& attack = JsonUtil::at(record->attackDetails, slot);
        const bool made =
            !attack.isNull() && !JsonUtil::GetWithDefault(attack, "enemy_name", "").empty();
        // A made attack shows its stars; one still to make says so.
        setShown(slot == 0 ? "attack1Label" : "attack2Label", !made);
        attacks_[slot]->setVisible(made);
        attacks_[slot]->setScore(JsonUtil::getInt(attack, "star"));
    }
    defence_->setScore(record->defenceStars);
    setText("defend_count", HString::format("%d/2", record->defenceCount));

    // The player's own row is lit like the own row of the league's members; a reused row loses it.
    highlighted_ = record->playerId == player().getPlayerId();
    const RowLook& look = highlighted_ ? kOwnLook : kPlainLook;
    member<NineSlice>("bg")->setSpriteFrame(frameNamed(look.board));
    member<NineSlice>("split")->setSpriteFrame(frameNamed(look.split));
    member<Sprite>("rank_bg")->setSpriteFrame(look.place);
}

// A reserve

bool LeagueWarChangeMemItem::init() {
    if (!initWithDocument("wg_league_war_chge_mem")) return false;
    badge_ = place("icon", RankIcon::create());
    name_ = place("name", PlayerName::create("", {.fontSize = 20}));
    Node* light = member("light");
    light->setVisible(false);
    // The light pulses from creation on, growing to 1.02 and shrinking back in 0.6 seconds, over
    // and over; setFocused only shows or hides it.
    light->runAction(repeatForever(sequence(scaleTo(0.3f, 1.02f), scaleTo(0.3f, 1))));
    return true;
}

// Leaves the light alone, because focus belongs to the box and not to the record; the box calls
// setFocused right after this.
void LeagueWarChangeMemItem::setData(const WarMemberPtr& record) {
    if (!record) return;
    record_ = record;
    setText("rank", HString::format("%d", record->index + 1));
    badge_->setData(-1, heroOf(*record), record->level);
    name_->setName(record->name, 0);
    name_->setCountry(record->country);
    setText("title", LeagueMemberData::getTitleStr(MemberType{record->title}));
    setText("medal", HString::format("%d", record->medal));
}

void LeagueWarChangeMemItem::setFocused(bool focused) {
    member("light")->setVisible(focused);
}

// A league's page

bool LeagueWarTabItem::init(LeagueWarInfo* /*dialog*/, bool opponent) {
    if (!initWithDocument("wg_league_tab_item")) return false;
    opponent_ = opponent;

    banner_ = place("banner", LeagueBanner::create(0));
    list_ = ItemGrid<LeagueWarMemberItem>::addTo(*this, "listview",
                                                 {this, &LeagueWarTabItem::fillRow}, {.gap = 4});
    list_->onTap({this, &LeagueWarTabItem::showPopView});
    leader_ = addPanel(*this, "league_panel", "leader_colon");
    members_ = addPanel(*this, "member_panel", "member_colon");
    medals_ = addPanel(*this, "medal_panel", "medal_colon");
    setText("league_declaration", tr("no_announcement"));
    return true;
}

// The opponent's id is read from the war data, so that league must be known there before its page
// opens.
void LeagueWarTabItem::active() {
    const int id =
        opponent_ ? JsonUtil::getInt(war().getOppLeague(), "id") : leagues().getMyLeagueId();
    c2s_checkJoinWarPlayer(id, true);
}

void LeagueWarTabItem::c2s_checkJoinWarPlayer(int leagueId, bool showLoading) {
    Request("LBMembers", {{"league_id", leagueId}})
        .send({this, &LeagueWarTabItem::s2c_checkJoinWarPlayer});
    if (showLoading) showWaitOverlay();
}

// The overlay is hidden before the check, so that a failure does not leave it up. A failed reply,
// or one whose data is no object, keeps the roster and the page as they were.
void LeagueWarTabItem::s2c_checkJoinWarPlayer(const Reply& reply) {
    hideWaitOverlay();
    if (reply.code() != 0 || !reply["data"].isObject()) return;
    war().parseWarMembers(reply["data"], opponent_);
    refresh();
}

// Redraws from data already held and asks the server for nothing, so it can follow any change to
// that data, as it does after a swap. The opponent's header is read from JSON with defaults for
// absent fields, the own one from the league model.
void LeagueWarTabItem::refresh() {
    if (opponent_) {
        const Json::Value& other = war().getOppLeague();
        setText("league_name", JsonUtil::GetWithDefault(other, "name", ""));
        const Json::Value& leader = JsonUtil::member(other, "cmdr");
        setValue(leader_,
                 leader.isObject() ? JsonUtil::GetWithDefault(leader, "name", "none") : "none");
        setValue(members_, HString::format("%d/%d", JsonUtil::getInt(other, "count"),
                                           JsonUtil::getInt(other, "count_max")));
        setValue(medals_, HString::format("%d", JsonUtil::getInt(other, "medal")));
        banner_->setData(JsonUtil::getInt(other, "logo"));
        const std::string notice = JsonUtil::GetWithDefault(other, "notice", "");
        setText("league_declaration", notice.empty() ? tr("no_announcement") : notice);
    } else {
        const LeagueData& league = leagues().getMyLeague();
        setText("league_name", league.name);
        setValue(leader_, league.leaderName);
        setValue(members_, HString::format("%d/%d", league.memberCount, league.capacity));
        setValue(medals_, HString::format("%d", league.medal));
        banner_->setData(league.banner);
        setText("league_declaration",
                league.notice.empty() ? tr("no_announcement") : league.notice);
    }
    // The page keeps its own vector, so row indices still fit the list if the roster is parsed
    // again before the next refresh. It must be set before the list is updated, since fillRow
    // reads it.
    rows_ = war().getRoster(opponent_);
    list_->updateCount(static_cast<int>(rows_.size()));
    list_->refresh();
}

// An index past the end hides the row: with 15 records, 14 is drawn and 15 is hidden. A hidden row
// shows again once its index fits.
void LeagueWarTabItem::fillRow(LeagueWarMemberItem& row, int index) {
    row.setVisible(index < std::ssize(rows_));
    if (row.isVisible()) row.setData(rows_[index]);
}

void LeagueWarTabItem::showPopView(int index) {
    if (index >= std::ssize(rows_)) return;
    const WarMemberPtr record = rows_[index];
    if (record->playerId == player().getPlayerId()) {
        return Toast::showWarning(tr("can_not_manage_self"));
    }

    // The callbacks run after this function has returned, so they capture the id by value.
    std::vector<PopItemBtnsData> buttons = {
        {tr("hero_info"),
         {this,
          [id = record->playerId] {
              SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
              PopItemBtns::fadeOut();
              HeroViewerHelper::getInstance()->viewPlayer(id);
          }}},
        {tr("view_formation"),
         {this,
          [id = record->playerId] {
              PopItemBtns::fadeOut();
              HeroViewerHelper::getInstance()->viewPlayerFormation(id);
          }}},
        {tr("friend_search_addbtn"),
         {this, [id = record->playerId] { RankItem::addFriendDilaog(id); }}},
    };

    const MemberType mine = myTitle();
    const auto theirs = MemberType{record->title};
    // An elder may replace plain members only, a leader anyone but a leader. An elder who taps
    // another elder gets no swap button, while a leader who taps the same row does.
    const bool mayChange = (mine == MemberType::Elder && theirs == MemberType::Member) ||
                           (mine == MemberType::Leader && theirs != MemberType::Leader);
    // The swap is offered on the own side only, during preparation, and only if there is a reserve
    // to choose.
    if (!opponent_ && mayChange && !war().getReserves().empty() &&
        war().getState() == LeagueWarState::Prepare) {
        // Holding the record keeps it alive if the roster is parsed again while the menu is open.
        // The reserves are read at the press, so they are the current ones.
        buttons.push_back({tr("change_war_memeber"), {this, [this, record] {
                                                          ChangeMemMessageBox::showMessage(
                                                              this, record->playerId,
                                                              war().getReserves());
                                                          PopItemBtns::fadeOut();
                                                      }}});
    }
    PopItemBtns::showBtnsPop(list_->viewAt(index), buttons);
}

// The swap

ChangeMemMessageBox* ChangeMemMessageBox::showMessage(LeagueWarTabItem* page, int fromPlayerId,
                                                      std::vector<WarMemberPtr> reserves) {
    return open<ChangeMemMessageBox>(page, fromPlayerId, std::move(reserves));
}

WidgetLayout* ChangeMemMessageBox::createRootWidget() {
    return loadDocument("mg_league_war_chg_mem");
}

// The reserves are stored before setCount, since fillRow indexes them without a check of its own.
// The fighter is kept as an id and the page as a weak pointer, so the box depends on neither
// staying alive.
bool ChangeMemMessageBox::init(LeagueWarTabItem* page, int fromPlayerId,
                               std::vector<WarMemberPtr> reserves) {
    if (!AutoBaseMessageBox::init()) return false;
    page_ = page;
    from_ = fromPlayerId;
    reserves_ = std::move(reserves);

    bindButton("confirmBtn", {this, &ChangeMemMessageBox::confirmCallBack});
    list_ = ItemGrid<LeagueWarChangeMemItem>::addTo(
        *this, "listview", {this, &ChangeMemMessageBox::fillRow}, {.gap = 4});
    list_->onTap({this, &ChangeMemMessageBox::focus});
    list_->setCount(static_cast<int>(reserves_.size()));
    return true;
}

void ChangeMemMessageBox::fillRow(LeagueWarChangeMemItem& row, int index) {
    row.setData(reserves_[index]);
    row.setFocused(index == focused_);
}

// Redraws the whole list, and fillRow compares each index with the new focus: going from row 2 to
// row 5 puts out the light on 2 and turns on the one on 5.
void ChangeMemMessageBox::focus(int index) {
    focused_ = index;
    list_->refresh();
}

// Until a row is tapped focused_ is -1, so confirming does nothing and the box stays.
void ChangeMemMessageBox::confirmCallBack() {
    if (focused_ < 0 || focused_ >= std::ssize(reserves_)) return;
    c2s_changeLeagueWarMember(from_, reserves_[focused_]->playerId, true);
}

void ChangeMemMessageBox::c2s_changeLeagueWarMember(int fromPlayerId, int toPlayerId,
                                                    bool showLoading) {
    // Checked again here because the war may have begun since the menu was opened; the player is
    // then warned and nothing is sent.
    if (war().getState() == LeagueWarState::War) {
        return Toast::showWarning(tr("battling_day_no_change_member"));
    }
    Request("LBChangeMember", {{"player_id_from", fromPlayerId}, {"player_id_to", toPlayerId}})
        .send({this, &ChangeMemMessageBox::s2c_changeLeagueWarMember});
    if (showLoading) showWaitOverlay();
}

// A failed reply returns early and leaves the box as it is, with the choice kept. Any other
// answer, a refusal included, goes on to redraw the page and call bnCancelCallBack.
void ChangeMemMessageBox::s2c_changeLeagueWarMember(const Reply& reply) {
    hideWaitOverlay();
    if (reply.code() != 0) return;

    const Json::Value& data = reply["data"];
    switch (static_cast<SwapCode>(JsonUtil::getInt(data, "code", -1))) {
        case SwapCode::Swapped:
            war().parseWarMembers(data, false);
            Toast::showNotice(tr("change_war_mem_successful"));
            break;
        case SwapCode::NotAllowed: Toast::showWarning(tr("less_privilege_to_manage")); break;
        case SwapCode::AlreadyChanged:
            Toast::showWarning(tr("war_mem_already_changed"));
            // This refusal updates the roster too, so that the refresh below shows the current
            // line-up.
            war().parseWarMembers(data, false);
            break;
    }
    // The page may be gone when the answer comes. The war data has been updated by then, so a page
    // opened later does not depend on this call.
    if (LeagueWarTabItem* page = page_.get()) page->refresh();
    bnCancelCallBack();
}

}  // namespace vh
