/*
 * Lists the fights of the current league war under counters for both sides. Opening the tab calls
 * active, which requests "LBStat"; a good reply goes to setData, which writes the counters, keeps
 * the records and refills the list through fillRow. Each row keeps its record's id so that its
 * button can open the replay.
 */
#include "game/league/war/league_war_situation.h"

#include "assets/strings/localized_string.h"
#include "core/net/request.h"
#include "game/league/banner/league_banner.h"
#include "game/league/model/league_manager.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/social/mail/replay_viewer_helper.h"
#include "ui/badges/pumpkin_score.h"
#include "ui/notices/loading_layer.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kHalf = 0.5f;

}  // namespace

// A fight

bool LeagueWarSituationItem::init() {
    return initWithDocument("wg_league_war_situation_item");
}

// Can run repeatedly on one row, so whatever it adds as a child must first be cleared, and each
// pair of shown parts is set both ways.
void LeagueWarSituationItem::setData(const Json::Value& record) {
    recordId_ = JsonUtil::getInt(record, "record_id");
    const bool won = JsonUtil::getInt(record, "is_win") > 0;
    const bool attacked = JsonUtil::getInt(record, "is_attack") > 0;

    // The stars go to whoever won: the player's league when it attacked, the other when it did.
    for (const char* node : {"score_node1", "score_node2"}) widget(node)->removeAllChildren();
    // Stars appear only when the attacker won. Won 1 and attacked 1 puts them on side 1, 0 and 0
    // on side 2; a mixed pair means that the defence held, and no stars are placed.
    if (won == attacked) {
        PumpikScore* stars = place(won ? "score_node1" : "score_node2", PumpikScore::create());
        stars->setScale(kHalf);
        stars->setScore(JsonUtil::getInt(record, "star"));
    }
    setShown("atta_defen1", !(won && attacked));
    setShown("atta_defen2", won && attacked);
    setText(won && attacked ? "atta_defen2" : "atta_defen1", tr("_defense"));

    for (const char* node : {"banner1", "banner2"}) widget(node)->removeAllChildren();
    const int opponent =
        JsonUtil::getInt(LeagueWarDataManage::sharedManager()->getOppLeague(), "logo");
    place("banner1", LeagueBanner::create(opponent))->setScale(kHalf);
    place("banner2", LeagueBanner::create(leagues().getMyLeague().banner))->setScale(kHalf);
    setText("name1", JsonUtil::GetWithDefault(record, "player_name", ""));
    setText("name2", JsonUtil::GetWithDefault(record, "opp_player_name", ""));

    // Win and loss marks go in opposite pairs: a won fight shows "win1" with "lose2", a lost one
    // "lose1" with "win2".
    setShown("win1", won);
    setShown("lose2", won);
    setShown("lose1", !won);
    setShown("win2", !won);
    setShown("attack_icon", attacked);
    setShown("defense_icon", !attacked);
    bindButton("replayBtn", {this, &LeagueWarSituationItem::replayCallBack});
}

// Reads the id at the time of the tap, so a refilled row opens the replay of the fight it now
// shows.
void LeagueWarSituationItem::replayCallBack() {
    ReplayViewerHelper::getInstance()->viewLeagueReplay(recordId_);
}

// The page

bool LeagueWarTabSituation::init(LeagueWarInfo* /*dialog*/) {
    if (!initWithDocument("wg_league_war_situation")) return false;
    // The fights scroll under the counters, 5 points apart, with half a gap at either end.
    list_ = ItemGrid<LeagueWarSituationItem>::addTo(
        *this, "records", {this, &LeagueWarTabSituation::fillRow}, {.gap = 5});
    return true;
}

// Called by the dialog each time this tab opens, so the numbers are asked for again rather than
// kept from the last visit.
void LeagueWarTabSituation::active() {
    c2s_checkWarSituation(true);
}

void LeagueWarTabSituation::c2s_checkWarSituation(bool showLoading) {
    Request("LBStat").send({this, &LeagueWarTabSituation::s2c_checkWarSituation});
    if (showLoading) showWaitOverlay();
}

void LeagueWarTabSituation::s2c_checkWarSituation(const Reply& reply) {
    hideWaitOverlay();
    // On a failed reply or one without data, the counters and fights of the last good reply stay
    // on the page.
    if (reply.code() != 0 || !reply["data"].isObject()) return;
    setData(reply["data"]);
}

void LeagueWarTabSituation::setData(const Json::Value& data) {
    for (int side = 1; side <= 2; ++side) {
        const Json::Value& counts = JsonUtil::at(data, "stat", side == 1 ? "self" : "opp");
        // Each format gets the side's number, so the first one gives "attack_used1" for the own
        // league and "attack_used2" for the opponent. The order must match kCounters, which is
        // read by the same index.
        const char* names[] = {"attack_used%d", "attack_won%d", "attack_lost%d", "attack_left%d"};
        for (int counter = 0; counter < 4; ++counter) {
            setText(HString::format(names[counter], side),
                    HString::format("%d", JsonUtil::getInt(counts, kCounters[counter])));
        }
    }
    // The rows of the last reply go, with their touches, as the list refills.
    const Json::Value& records = JsonUtil::member(data, "records");
    // Kept as a copy, as rows are filled from it later than this reply may live. Anything but an
    // array becomes an empty one, which clears the old fights from the list.
    records_ = records.isArray() ? records : Json::Value(Json::arrayValue);
    list_->setCount(getRowCount());
}

// Relies on setData having replaced records_ before setCount, so that index refers to the new
// records.
void LeagueWarTabSituation::fillRow(LeagueWarSituationItem& row, int index) {
    row.setData(records_[index]);
}

}  // namespace vh
