/*
 * Fights another player's camp on the league's map. initWarData finds the opponent through the map
 * item, and the battle starts only after the server has granted a lock on him. During the fight
 * stars_ follows the rating, and both armies get their league's promotions at the start.
 * onMsg_WarEnd closes the battle and reports it, and the reply brings the rewards and updates the
 * league's war and the map. setFightWait is on from each of the two requests until its reply.
 */
#include "game/fight/league/league_fight_controller.h"

#include <optional>

#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "battle/battle_manager.h"
#include "battle/units/unit_army.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/http_manager.h"
#include "core/net/request.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/battle_view/render_army.h"
#include "game/fight/model/fight_gains.h"
#include "game/fight/model/fight_report.h"
#include "game/fight/model/player_battle_host.h"
#include "game/league/model/league_config.h"
#include "game/league/model/league_manager.h"
#include "game/league/model/league_map_item_data.h"
#include "game/league/model/league_war_data_manage.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_hero_data.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/hero_info_data.h"
#include "game/player/model/local_server.h"
#include "game/player/model/play_info_data.h"
#include "ui/dialogs/box_result.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/notices/toast.h"
#include "util/json_util.h"

namespace vh {

using namespace MyProtocal;

namespace {

enum class Lock { Granted = 0, TakenByOther = 1 };
// These codes end the handling of a battle's reply early. Any other code goes on to the rewards.
enum class Verdict { Failed = -1, Refused = 8, Noted = 13, MapChanged = 14 };

/// The kind of box that opens only after an advertisement.
constexpr int kVideoBox = 1;

LeagueWarDataManage& war() {
    return *LeagueWarDataManage::sharedManager();
}

/// The percentages of one league's promotions of attack and vitality.
struct Promotions {
    int attack = 0;
    int vitality = 0;
};

Promotions ownPromotions() {
    const LeagueData& league = leagues().getMyLeague();
    return {league.getLeagueSpellValue(LeagueSpellType::AttackPromotion),
            league.getLeagueSpellValue(LeagueSpellType::VitalityPromotion)};
}

// The opponent's data holds only levels, so the percentages are looked up in the configuration. A
// spell without a level counts as 0.
Promotions opponentPromotions() {
    const auto valueOf = [](LeagueSpellType type) {
        const std::optional<int> level = war().getOppSpellLevel(type);
        return level ? LeagueConfig::getInstance()->getSpellCfg(type, *level).value : 0;
    };
    return {valueOf(LeagueSpellType::AttackPromotion), valueOf(LeagueSpellType::VitalityPromotion)};
}

void promote(const UnitArmy& army, Promotions promotions) {
    // Nothing to do only if both are 0 or less. With one of them at 0, its factor is 1.
    if (promotions.attack <= 0 && promotions.vitality <= 0) return;

    for (Unit* unit : army.getAllUnits()) {
        if (unit->isWall() || unit->isWarPet()) continue;
        // A promotion of 25 turns an attack of 80 into 80 * 1.25 = 100; vitality works the same
        // way on the hit points.
        unit->setAttack(unit->getAttack_Real() * (1 + static_cast<float>(promotions.attack) / 100));
        unit->setHP(unit->getHp_Orginal() * (1 + static_cast<float>(promotions.vitality) / 100));
    }
}

void takeAdsBox(const Json::Value& box) {
    // A null box leaves the earlier flag and data as they are. A video box without an available
    // advertisement clears both, while a box of another type may open regardless.
    if (box.isNull()) return;

    const bool canOpen = JsonUtil::getInt(box, "type") != kVideoBox || player().isAdAvailable();
    MapHelper::_willShowAdsBox = canOpen;
    MapHelper::_adsBoxJsonData = canOpen ? box : Json::Value();
}

}  // namespace

LeagueFightController::LeagueFightController() : FightController(ControllerType::League) {
    getMode().onRateChange = {this, &LeagueFightController::on_rate_change};
}

LeagueFightController::~LeagueFightController() = default;

void LeagueFightController::initWarData(std::shared_ptr<WarInfoData> info) {
    // While the war prepares the opponent is only looked at, and no lead-power tip shows.
    getMode().isLook = isLook();
    FightController::initWarData(std::move(info));

    // Taken off the blackboard as it is read, so the next fight can't pick up this camp by
    // mistake.
    const std::string attach = blackboard().getAndRemoveValue<std::string>(kAttach, "");
    fightData_->attach = attach;
    const auto entity = JsonUtil::parse(attach);
    // An attachment that can't be parsed gives 0. If the league's map has no camp under the
    // number, the fight goes back to the map and opponentId_ stays unset.
    mapItemId_ = entity ? JsonUtil::getInt(*entity, "CreepID") : 0;
    const auto camp = war().getLeagueMapItemData(mapItemId_);
    if (!camp) return quitToMapScene();
    opponentId_ = camp->playerId;
}

FightController::EnemyTitle LeagueFightController::takeEnemyTitle() {
    const auto camp = war().getLeagueMapItemData(mapItemId_);
    // The camp is looked up again by number and may be missing, in which case the creeps' title
    // stands in.
    return camp ? EnemyTitle{camp->name, camp->country} : EnemyTitle{tr("creeps"), ""};
}

bool LeagueFightController::isLook() const {
    return war().getState() != LeagueWarState::War;
}

// The lock

void LeagueFightController::c2s_lockLeague() {
    // The war's state has told the player why not.
    if (!war().isCanBattle(mapItemId_)) return;

    // The battle doesn't start here: only the reply with Granted posts Msg_Start.
    setFightWait(true);
    Request("LBLockPlayerToBattle")
        .set("opp_id", opponentId_)
        .send({this, &LeagueFightController::s2c_lockLeagueAck});
}

void LeagueFightController::s2c_lockLeagueAck(const Reply& reply) {
    // Lifted before the reply is examined, so that one without data doesn't leave the player
    // waiting.
    setFightWait(false);
    if (!reply.has("data")) return;

    // A code other than these two starts nothing and shows nothing.
    switch (reply.get<Lock>("data", "code")) {
        case Lock::Granted: return EventUtil::postEvent(Msg_Start);
        case Lock::TakenByOther: return Toast::showWarning(tr("league_war_lockByOther"));
    }
}

// The battle

void LeagueFightController::onMsg_WarStart() {
    FightController::onMsg_WarStart();

    // The rating begins with the enemy's population as it stands once the base has started the
    // war.
    stars_.start(*this, getBattleManager()->getRightArmyPop());
    initLeagueSkill();
}

void LeagueFightController::initLeagueSkill() {
    promote(getOwnArmy(), ownPromotions());
    promote(getEnemyArmy(), opponentPromotions());
}

void LeagueFightController::on_rate_change(Unit& unit) {
    stars_.rate(unit);
}

// The server's report and the result dialog both use this number, so a count of 0 is sent and
// shown as 1.
int LeagueFightController::getPvpRate() const {
    // A result always carries a star.
    return std::max(stars_.count(), 1);
}

void LeagueFightController::startHeroViewer(HeroInfoData* hero) {
    // Null clears the shown hero without opening a viewer.
    shownHero_ = hero;
    if (hero) openHeroViewer(*hero);
}

void LeagueFightController::update(float dt) {
    // The second way into onMsg_WarEnd, besides the message itself.
    if (stars_.update(dt)) onMsg_WarEnd();
    FightController::update(dt);
}

void LeagueFightController::onMsg_WarEnd() {
    // While stars_ holds the end back, nothing is tallied or sent. onMsg_WarEnd has to run again
    // to finish the war.
    if (!fightData_->enemyLayouts.empty() &&
        stars_.holdForOwnStar(getRenderArmy()->getSelfHero())) {
        waiting_ = true;
        return;
    }

    stars_.fadeOut();
    // Stays on until s2c_league_fightendAck lifts it.
    setFightWait(true);
    // On a loss this comes before the tally and the report, so both work on the army as it is left
    // here.
    if (!getBattleManager()->isLeftWin()) killAllUnit();

    tallyFallenTroops();
    endWar();
    c2s_league_fightend();
}

// The result

void LeagueFightController::c2s_league_fightend() {
    const BattleManager& battle = *getBattleManager();
    const std::string objectId = std::to_string(mapItemId_);

    Request request("MapBattleResult");
    request.set("enemy_id", opponentId_).set("star", getPvpRate()).set("round", 1);
    request.set("isAdAvailable", player().isAdAvailable());
    // The progress stored for this map item is spread over the request, each member as a field of
    // its own.
    const Json::Value progress = MapData::instance().getDataForFighting(objectId);
    for (const std::string& name : JsonUtil::memberNames(progress)) {
        request.set(name, progress[name]);
    }
    request.set("obj_id", objectId);
    addBattleReport(request, battle);
    addFallenTroops(request, battle);
    request.set("test_popu", player().getPopuSelfNowJo());

    // Removed from the blackboard whatever the outcome, so that a lost fight leaves no cost behind
    // for the next one. Only a win with a hero on the map pays it.
    const int cost = blackboard().getAndRemoveValue<int>(kActionPointCost, 0);
    const std::shared_ptr<MapHeroData> hero = MapData::instance().getHeroData();
    if (battle.isLeftWin() && cost != 0 && hero) {
        // Spent before the request is filled, so action_point carries what is left and not what
        // there was.
        hero->usePower(static_cast<float>(cost));
        request.set("action_point", hero->getPower());
    }

    // The id exists only once the request is sent; HttpManager is told it right after.
    const std::string uuid = request.send({this, &LeagueFightController::s2c_league_fightendAck});
    HttpManager::sharedHttpManager()->setSecondMsgUUID(uuid);
}

void LeagueFightController::s2c_league_fightendAck(const Reply& reply) {
    // The kills, the neighbours and the balances are handled before the code is looked at, so they
    // count for every verdict.
    reportKillsToAchievements(*getBattleManager());
    setFightWait(false);

    if (reply.has("visitor")) player().getOwnData()->addNeighborsFromJson(reply["visitor"]);
    player().getPlayInfoData()->readBalances(reply);

    switch (reply.code<Verdict>()) {
        case Verdict::Failed:
        case Verdict::Refused:
            return HttpManager::sharedHttpManager()->showErrorMsg(JsonUtil::toStyledString(reply));
        case Verdict::Noted: return;
        // The map has moved on: the reply may bring a new hero or new rewards for it, and the
        // fight's own gains are not read.
        case Verdict::MapChanged: {
            MapTables& tables = MapData::instance().tables();
            if (reply.has("map_enemy")) tables.changeMapHero(reply["map_enemy"]);
            if (reply.has("obj_reward")) tables.enemyRewards = reply["obj_reward"];
            return;
        }
    }

    war().fromJson(reply);

    FightGains gains;
    gains.take(reply);
    rewards_ = gains.rewards;
    spoils_ = gains.spoils;
    // The enemies' rewards on the map are replaced only when the gains report a new level and the
    // reply carries the table.
    if (gains.hasLevelChanged && reply.has("enemy_rewards")) {
        MapData::instance().tables().enemyRewards = reply["enemy_rewards"];
    }
    takeAdsBox(reply["adsbox"]);
    LocalServer::Instance()->upload(true);
    // Posted last, so that listeners find the war, the rewards and the map already updated.
    EventUtil::postEvent(LeagueWarDataManage::kBoardChangedEvent);
}

void LeagueFightController::showWarResultDialog() {
    std::unique_ptr<WarResultData> result = createResultData();
    // Both fields have to be set before the result is moved into the dialog, whose closing leads
    // back to the map.
    result->isPvp = true;
    result->rate = getPvpRate();
    openResultDialog(std::move(result), {this, &LeagueFightController::quitToMapScene});
}

// Leaving

void LeagueFightController::onMsg_WarQuit() {
    // Before the battle has begun there is nothing to lose, so the question is skipped and the
    // answer taken as Ok.
    if (getBattleManager()->getState() == BattleState::NotStarted) {
        return onQuitDialogCallback(BoxResult::Ok);
    }
    MyMessageBox::showConfirm(tr("war_title"), tr("war_quite"),
                              {this, &LeagueFightController::onQuitDialogCallback});
}

void LeagueFightController::onQuitDialogCallback(BoxResult result) {
    if (result == BoxResult::Ok) {
        // A running battle is left by a retreat input and not by changing the scene: the report is
        // sent only from onMsg_WarEnd, and quitToMapScene doesn't pass through it.
        if (getBattleManager()->getState() != BattleState::NotStarted) {
            getBattleManager()->postBattleRetreatInput();
        } else {
            quitToMapScene();
        }
        SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
    }
    // Runs after either answer, so the battle goes on both when the player stays and when the
    // retreat has been posted.
    getRenderArmy()->pauseFight(false);
}

void LeagueFightController::quitToMapScene() {
    SceneManager::sharedManager()->runScene(SceneType::Map, TransitionType::Common);
}

}  // namespace vh
