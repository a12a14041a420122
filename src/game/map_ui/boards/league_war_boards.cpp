/*
 * Fills two boards from the shared war data, which is looked up by camp id. Each board loads its
 * layout first and still reports success when the camp is not found, so it opens without the
 * camp's data. The full board keeps only the id, and its buttons look the camp up afresh at each
 * tap, so they act on the war data of that moment. Its defenders come from elsewhere, the map's
 * enemy table, under the same id.
 */
#include "game/map_ui/boards/league_war_boards.h"

#include "assets/strings/localized_string.h"
#include "game/heroes/equipment/hero_viewer_helper.h"
#include "game/league/model/league_map_item_data.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/map/model/map_data.h"
#include "game/map_ui/boards/enemy_list.h"
#include "game/player/model/battle_layout.h"
#include "game/social/mail/replay_viewer_helper.h"
#include "ui/badges/player_name.h"
#include "ui/badges/pumpkin_score.h"
#include "ui/notices/toast.h"
#include "util/hstring.h"
#include "util/json_util.h"

namespace vh {

namespace {

using War = LeagueWarDataManage;

constexpr int kMaxNameWidth = 100;

War::MemberPtr findCamp(int campId) {
    return War::sharedManager()->getLeagueMapItemData(campId);
}

/// The members' camps; the war's data also holds the map's other objects.
bool isMembersCamp(int campId) {
    // One range covers both sides, so it counts on the opponents' camps coming after the own ones.
    // The end is exclusive: the last id to pass is kFirstOpponentCamp + kCampsPerSide - 1.
    return campId >= War::kFirstOwnCamp && campId < War::kFirstOpponentCamp + War::kCampsPerSide;
}

PumpikScore* makeScore(int stars) {
    PumpikScore* score = PumpikScore::create();
    score->setScore(stars);
    score->setScale(0.7f);
    return score;
}

}  // namespace

bool LeagueWarBriefBoard::init(int campId) {
    if (!initWithDocument("wg_league_war_brief_board")) return false;

    // An object of another kind is not even looked up, so its data cannot end up on the board as a
    // member's name.
    const War::MemberPtr camp = isMembersCamp(campId) ? findCamp(campId) : nullptr;
    if (!camp) return true;

    // The comparison relies on the order of the states: War and the states after it count. Without
    // the stars, the name moves to the middle of the board.
    const bool isWarOn = War::sharedManager()->getState() >= LeagueWarState::War;
    if (isWarOn) place("pumpkin_node", makeScore(camp->defenceStars));

    PlayerName* name = PlayerName::create(camp->name, {.level = camp->level,
                                                       .levelFontSize = 20,
                                                       .showLevel = true,
                                                       .country = camp->country,
                                                       .maxWidth = kMaxNameWidth});
    name->setColor(ccClorWhiteGray);
    place(isWarOn ? "textNodeTop" : "textnodemiddle", name);
    return true;
}

bool LeagueWarPlayerBoard::init(int campId) {
    if (!initWithDocument("wg_league_war_info")) return false;

    // Set before the early return below, because showTitle, showTroops and both buttons read it.
    campId_ = campId;
    bindButton("infoBtn", {this, &LeagueWarPlayerBoard::infoBtnCallBack});
    bindButton("replayBtn", {this, &LeagueWarPlayerBoard::replayBtnCallBack});

    const War::MemberPtr camp = findCamp(campId);
    if (!camp) return true;

    showTitle(*camp);
    for (int index = 0; index < War::kAttacksPerPlayer; ++index) showAttack(*camp, index);
    showDefence(*camp);
    showTroops();
    return true;
}

void LeagueWarPlayerBoard::showTitle(const LeagueMapItemData& camp) {
    // Numbers each side's camps from 1: the first own camp has offset 0 and gets 1, and offset
    // kCampsPerSide - 1 gets kCampsPerSide. The remainder starts the opponents at 1 again,
    // provided that the two first ids lie a multiple of kCampsPerSide apart.
    const int number = (campId_ - War::kFirstOwnCamp) % War::kCampsPerSide + 1;
    setText("title", HString::format("%d.lv%d %s", number, camp.level, camp.name));
}

void LeagueWarPlayerBoard::showAttack(const LeagueMapItemData& camp, int index) {
    // Index 0 gives "attack1", which is both the caption's string key and the stem of the widget
    // names "attack1_title", "attack1_txt" and "attack1Node". A further attack needs all four.
    const std::string key = HString::format("attack%d", index + 1);
    const Json::Value& attack = JsonUtil::at(camp.attackDetails, index);
    const std::string enemy = JsonUtil::getString(attack, "enemy_name");

    // An empty enemy name marks an attack not yet made: the caption stands alone, the "_txt" line
    // shows and no stars are added.
    setText(key + "_title", enemy.empty() ? tr(key) : HString::format("%s:%s", tr(key), enemy));
    setShown(key + "_txt", enemy.empty());
    if (!enemy.empty()) addScore(key + "Node", JsonUtil::getInt(attack, "star"));
}

void LeagueWarPlayerBoard::showDefence(const LeagueMapItemData& camp) {
    const std::string caption = tr("enemy_best_attack");
    // With no attack on the camp so far there is no enemy to name, so the caption stands alone.
    // Unlike in showAttack, the stars are added in either case.
    setText("defense_title", camp.defenceCount < 1
                                 ? caption
                                 : HString::format("%s:%s", caption, camp.defenceEnemyName));
    addScore("defenseNode", camp.defenceStars);
}

void LeagueWarPlayerBoard::addScore(std::string_view where, int stars) {
    place(where, makeScore(stars), Anchor::kLeft);
}

void LeagueWarPlayerBoard::showTroops() {
    const Json::Value& holder = MapTables::entry(MapData::instance().tables().mapEnemy, campId_);
    // A camp missing from the table gives no layout and so no troops; the board then shows
    // "no_soldier" over a strip of zero cells.
    const auto layout =
        holder.isNull() ? nullptr : BattleLayout::getBattleLayoutFromMapJsonPlayerData(holder);

    std::vector<EnemyItemData> troops;
    if (layout) troops = EnemyItemData::GetEnemyItemDatasFromJson(layout->unitCounts);

    // Must come before the move below, which takes the entries away.
    setShown("no_soldier", troops.empty());
    EnemyList::addTo(*this, "listview")->setData(std::move(troops));
}

void LeagueWarPlayerBoard::infoBtnCallBack() {
    const War::MemberPtr camp = findCamp(campId_);
    if (camp && camp->playerId > 0) HeroViewerHelper::getInstance()->viewPlayer(camp->playerId);
}

void LeagueWarPlayerBoard::replayBtnCallBack() {
    const War::MemberPtr camp = findCamp(campId_);
    if (!camp) return;
    // A record id of 0 or less means that there is no replay to open, so the player gets a notice
    // instead.
    if (camp->defenceRecordId <= 0) return Toast::showWarning(tr("camp_no_been_attacked"));

    ReplayViewerHelper::getInstance()->viewLeagueReplay(camp->defenceRecordId);
}

}  // namespace vh
