/*
 * Runs the tab where a league's leader handles requests to join. Activating it empties the list
 * and, if the league requires approval, asks the server for the applicants; the reply fills
 * applicants_ and refresh redraws the rows. Row buttons lead back to the tab's request methods,
 * and the outcome reaches the list through removeApplicant. The switch shows the inverse of the
 * league's needAdmit, which is shared with the rest of the game through the league data. Requests
 * that raise the wait overlay count on their reply handler to take it down.
 */
#include "game/league/applicants/league_deal_ask_join_tab_item.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "core/net/request.h"
#include "game/hud/rank_icon.h"
#include "game/league/manage/league_manage_dialog.h"
#include "game/league/model/league_manager.h"
#include "game/league/model/league_toasts.h"
#include "game/player/model/data_manager.h"
#include "ui/badges/player_name.h"
#include "ui/notices/loading_layer.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/toggle_buttons.h"
#include "util/hstring.h"
#include "util/log.h"

namespace vh {

using namespace engine;

namespace {

// The handlers act on these codes alone; with another code they change neither the list nor the
// league and just close the overlay.
enum class AdmitReply { Full = 33, Listed = 92, InOtherLeague = 93, Admitted = 94 };

LeagueData& myLeague() {
    return leagues().getMyLeague();
}

// The callback is optional because a refusal is sent without waiting for an answer.
void send(Request&& request, ReplyCallback onReply = {}) {
    request.send(std::move(onReply));
}

}  // namespace

// An applicant

std::shared_ptr<LeagueApplicantData> LeagueApplicantData::createDataFromJson(
    const Json::Value& json) {
    auto applicant = std::make_shared<LeagueApplicantData>();
    applicant->setWithJsonData(json);
    return applicant;
}

void LeagueApplicantData::setWithJsonData(const Json::Value& json) {
    // Missing fields fall back to defaults: -1 marks an unknown player, and hero 0 is the first
    // class in the list, not the absence of one.
    playerId = JsonUtil::GetWithDefault(json, "player_id", -1);
    name = JsonUtil::GetWithDefault(json, "name", "");
    heroId = JsonUtil::GetWithDefault(json, "hero_id", 0);
    level = JsonUtil::GetWithDefault(json, "level", 1);
    medal = JsonUtil::GetWithDefault(json, "medal", 0);
    country = JsonUtil::GetWithDefault(json, "country", "");
}

const ClassType* LeagueApplicantData::heroClass() const {
    const std::vector<const ClassType*> heroes = ClassType::getHeroClassTypeArray();
    // The hero id is a position in the class array, not a class id. With three classes, 0 to 2 are
    // valid and 3 or -1 gives null.
    return heroId >= 0 && heroId < std::ssize(heroes) ? heroes[heroId] : nullptr;
}

// A row

bool LeagueDealAskJoinListItem::init() {
    if (!initWithDocument("json_ui_league_deal_ask_join_item")) return false;

    badge_ = place("head", RankIcon::create());
    name_ = place("name", PlayerName::create("", {.fontSize = 20}), Anchor::kLeft);
    medal_ = place("medal", ImageNumberPair::create(&image_ui_item_medal, "200"));
    // The lambdas read applicant_ and the callbacks at the moment of the click, so one binding
    // keeps working when the row is later filled with another applicant.
    bindButton("leftBtn", {this, [this] { onAgree(applicant_); }});
    bindButton("rightBtn", {this, [this] { onRefuse(applicant_); }});
    return true;
}

void LeagueDealAskJoinListItem::setData(const ApplicantPtr& applicant, int row) {
    applicant_ = applicant;
    // The row number is the one shown to the player and starts at 1.
    setText("order", HString::format("%d", row));
    badge_->setData(0, applicant->heroClass(), applicant->level);
    name_->setName(applicant->name, 0);
    name_->setCountry(applicant->country);
    medal_->setString(HString::format("%d", applicant->medal));
}

// The tab

bool LeagueDealAskJoinTabItem::init(LeagueManageDialog* dialog) {
    if (!initWithDocument("json_ui_league_deal_ask_join")) return false;
    dialog_ = dialog;

    switch_ =
        addButton("switch_bar", MySwitchButton::create(image_ui_switch_mask, image_ui_switch_thumb),
                  {this, &LeagueDealAskJoinTabItem::switchBtnCallback});
    list_ = ItemGrid<LeagueDealAskJoinListItem>::addTo(
        *this, "listView", {this, &LeagueDealAskJoinTabItem::fillRow}, {.gap = 4});
    // Has to come last, as refresh uses both the switch and the list created above.
    refresh();
    return true;
}

void LeagueDealAskJoinTabItem::active() {
    // The reply appends to this list, so without clearing it each visit to the tab would add the
    // same people again.
    applicants_.clear();
    refresh();
    if (myLeague().needAdmit) c2s_queryApplicant();
}

void LeagueDealAskJoinTabItem::refresh() {
    // Switched on means free entry, which is needAdmit 0.
    switch_->setSwitch(myLeague().needAdmit == 0);
    list_->updateCount(static_cast<int>(applicants_.size()));
    list_->refresh();
}

void LeagueDealAskJoinTabItem::fillRow(LeagueDealAskJoinListItem& row, int index) {
    // A row past the end of the list is hidden and left unfilled, which also keeps the index below
    // within bounds.
    row.setVisible(index < std::ssize(applicants_));
    if (!row.isVisible()) return;

    row.setData(applicants_[index], index + 1);
    row.onAgree = {this, &LeagueDealAskJoinTabItem::c2s_agreeApplicant};
    row.onRefuse = {this, &LeagueDealAskJoinTabItem::c2s_deniedApplicant};
}

void LeagueDealAskJoinTabItem::removeApplicant(const ApplicantPtr& applicant) {
    // Compares the shared pointers, not player ids, so it must be given the very object that the
    // list holds. A null pointer matches nothing and only causes a redraw.
    const auto found = std::ranges::find(applicants_, applicant);
    if (found != applicants_.end()) {
        applicants_.erase(found);
        // The parameter may be a reference to awaited_ itself, as it is when s2c_agreeApplicant
        // calls, so it must not be read after this line.
        awaited_ = nullptr;
    }
    refresh();
}

// Requests. Replies that find the tab closed are dropped with it.

void LeagueDealAskJoinTabItem::c2s_queryApplicant() {
    showWaitOverlay();
    send(Request("ShowMemberAdmits"), {this, &LeagueDealAskJoinTabItem::s2c_queryApplicant});
}

void LeagueDealAskJoinTabItem::s2c_queryApplicant(const Reply& reply) {
    logInfo("ShowMemberAdmits:%s", JsonUtil::toStyledString(reply).c_str());
    if (reply.code<AdmitReply>() == AdmitReply::Listed) {
        for (const Json::Value& each : JsonUtil::elements(reply["admits"])) {
            applicants_.push_back(LeagueApplicantData::createDataFromJson(each));
        }
        refresh();
    }
    // Outside the check, so the overlay closes whatever the code was.
    hideWaitOverlay();
}

void LeagueDealAskJoinTabItem::c2s_agreeApplicant(const ApplicantPtr& applicant) {
    if (!applicant) return;
    // The reply handler does not read a player id from the answer; it relies on this pointer to
    // know whom the answer is about.
    awaited_ = applicant;
    showWaitOverlay();
    send(Request("MemberAdmitYes", {{"obj_id", applicant->playerId}}),
         {this, &LeagueDealAskJoinTabItem::s2c_agreeApplicant});
}

void LeagueDealAskJoinTabItem::s2c_agreeApplicant(const Reply& reply) {
    logInfo("MemberAdmitYes:%s", JsonUtil::toStyledString(reply).c_str());
    switch (reply.code<AdmitReply>()) {
        case AdmitReply::InOtherLeague:
            showLeagueRefusal(tr("already_in_other_league"));
            // Someone already in another league can no longer be accepted, so the entry goes just
            // as it does after a success.
            removeApplicant(awaited_);
            break;
        case AdmitReply::Admitted:
            Toast::showNotice(tr("player_join_success"));
            removeApplicant(awaited_);
            break;
        case AdmitReply::Full:
            Toast::showNotice(tr("league_member_full"));
            // The applicant stays in the list and can be accepted later, once there is room.
            awaited_ = nullptr;
            break;
        default: break;
    }
    hideWaitOverlay();
}

void LeagueDealAskJoinTabItem::c2s_deniedApplicant(const ApplicantPtr& applicant) {
    if (!applicant) return;
    send(Request("MemberAdmitNo", {{"obj_id", applicant->playerId}}));
    // The row disappears at once, without an overlay or a reply to wait for.
    removeApplicant(applicant);
}

void LeagueDealAskJoinTabItem::switchBtnCallback() {
    if (myLeague().getLeaderPlayerId() != player().getPlayerId()) {
        // A player who is not the leader gets the switch set back to the stored state, and nothing
        // is sent.
        switch_->setSwitch(myLeague().needAdmit == 0);
        return showLeagueRefusal(tr("you_are_not_in_this_league"));
    }
    c2s_changeNeedAdmit(switch_->getSwitch() ? 0 : 1);
}

void LeagueDealAskJoinTabItem::c2s_changeNeedAdmit(int needAdmit) {
    // Stored before sending, because s2c_changeNeedAdmit decides by this value and not by the
    // reply.
    myLeague().needAdmit = needAdmit;
    // The overlay goes up just when approval is turned off, matching the handler, which returns
    // early for other values without hiding it. The two conditions have to change together.
    if (needAdmit == 0) showWaitOverlay();
    send(Request("ResetNeedAdmit", {{"need_admit", needAdmit}}),
         {this, &LeagueDealAskJoinTabItem::s2c_changeNeedAdmit});
}

void LeagueDealAskJoinTabItem::s2c_changeNeedAdmit(const Reply& reply) {
    logInfo("ResetNeedAdmit:%s", JsonUtil::toStyledString(reply).c_str());
    if (myLeague().needAdmit != 0) return;

    // With free entry there is nobody left to approve, so the list is emptied and redrawn before
    // the overlay closes.
    applicants_.clear();
    refresh();
    hideWaitOverlay();
}

}  // namespace vh
