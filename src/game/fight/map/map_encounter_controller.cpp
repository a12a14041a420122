/*
 * Carries a fight on the world map from its last blow to the next scene. When the war ends, a
 * defeat may first be bought off with zeus, which plays the round again. Otherwise the subclass's
 * fightEndLogic runs once and sends the report that is built here. The reply is then split into
 * totals, which hold for each verdict, and rewards. One scene hands its data to the next through
 * the blackboard, so the values must be put there before runScene is called.
 */
#include "game/fight/map/map_encounter_controller.h"
#include "game/battle_ui/boards/battle_tip_borad.h"

#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "battle/battle_manager.h"
#include "core/my_protocal.h"
#include "core/net/http_manager.h"
#include "core/net/request.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/battle_view/render_army.h"
#include "game/fight/map/map_fight_controller.h"
#include "game/fight/model/fight_gains.h"
#include "game/fight/model/fight_report.h"
#include "game/fight/model/keep_fight.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_hero_data.h"
#include "game/map/model/map_missions.h"
#include "game/map/model/map_units_data.h"
#include "game/player/model/army_data.h"
#include "game/player/model/basic_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "game/player/model/map_entries.h"
#include "game/player/model/packs/purse.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/model/purchase_dialog_helper.h"

namespace vh {

using namespace MyProtocal;

namespace {

void leaveFor(SceneType scene) {
    SceneManager::sharedManager()->runScene(scene, TransitionType::Common);
}

/// What the allies have done meanwhile.
void takeGroupBossState(const Reply& reply) {
    // The closed flag is read from each reply, even one without a state. In that case the map
    // keeps the unit, boss and ally states it has.
    player().getOwnData()->getGveBossData()->setClose(reply.get<bool>("hgvg_closed"));
    if (!reply.has("hgvg_state")) return;

    MapData& map = MapData::instance();
    const Json::Value& state = reply["hgvg_state"];
    // The units data may be null here, and then only its part is skipped; the boss and ally tables
    // are filled all the same.
    if (map.getUnitsData()) map.getUnitsData()->readUnitStates(JsonUtil::at(state, "obj_state"));
    map.tables().bossStates = JsonUtil::at(state, "boss_state");
    map.tables().updateGveMember(JsonUtil::at(state, "ally_state"));
}

void reportGainsToMissions(const FightGains& gains) {
    // The same coins count for two missions: a gain of 50 reports 50 to FightMoney and 50 to
    // AnyMoney.
    reportMapMission(MapTaskType::FightMoney, gains.coins);
    reportMapMission(MapTaskType::AnyMoney, gains.coins);

    for (const auto& [itemType, color] : gains.equipment) {
        reportMapMission(MapTaskType::WinBossEquip, itemType, color);
        reportMapMission(MapTaskType::GetAnyEquip, itemType, color);
    }
}

}  // namespace

MapEncounterController::MapEncounterController() : FightController(ControllerType::Map) {}

void MapEncounterController::initWarData(std::shared_ptr<WarInfoData> info) {
    // Resets the shared flag before each fight. A subclass that overrides initWarData must still
    // call this one, as MapFightController does, or the outcome of the fight before would stand.
    MapFightController::s_prefightiswin = true;
    FightController::initWarData(std::move(info));
}

bool MapEncounterController::isPastBeginnerMaps() {
    return MapHelper::isWinforID(kLastBeginnerMap);
}

bool MapEncounterController::isOnGroupBossMap() {
    return MapHelper::fightingID == MapHelper::kMapGroupBossTag;
}

BattleResult MapEncounterController::getResult() const {
    return getBattleManager()->getBattleResult();
}

std::string MapEncounterController::getAttachText() const {
    return fightData_->attach.as<std::string>();
}

int MapEncounterController::getCreepId() const {
    // The attach text is JSON and is parsed afresh on each call.
    return JsonUtil::getInt(JsonUtil::GetJsonFromString(getAttachText()), "CreepID");
}

// Paying to fight on

int MapEncounterController::getKeepFightZeus() const {
    // The vh:: is needed. Without it the name would find this member, which takes no argument, and
    // not the free function that works out the price from the count.
    return vh::getKeepFightZeus(keepFightCount_);
}

void MapEncounterController::onMsg_WarEnd() {
    BattleTipBorad::Instance()->disappear();

    const int price = getKeepFightZeus();
    // A win, a defeat that the subclass does not sell and a purse below the price all end the
    // fight without an offer. At a price of 20, a player with 19 zeus gets no offer and one with
    // 20 does.
    if (getBattleManager()->isLeftWin() || !mayKeepFight() || player().getZeus() < price) {
        return endFightOnce();
    }

    // From here on waiting_ makes onQuitDialogCallback leave by quitToMapScene, in place of asking
    // the battle for a retreat.
    waiting_ = true;
    purchases().purchaseByConsume2(0, price, tr("keepfight_title"), tr("keepfight_content"),
                                   {this, &MapEncounterController::confirmToKeppFightCallback},
                                   tr("keepfight_ok"));
}

void MapEncounterController::endFightOnce() {
    // std::exchange sets the flag and returns its old value, so only the first call gets through.
    // Both the war's end and a refused offer lead here, and a second run would report the battle
    // twice.
    if (!std::exchange(hasEnded_, true)) fightEndLogic();
}

void MapEncounterController::confirmToKeppFightCallback(BoxResult result) {
    if (result == BoxResult::Ok) {
        c2s_map_keepFight();
    } else {
        // Whatever is not Ok counts as a refusal.
        endFightOnce();
    }
}

void MapEncounterController::c2s_map_keepFight() {
    const int price = getKeepFightZeus();
    // The zeus is paid and stored before the request goes out, while the round starts again only
    // in the callback. The price is read once, so the sum paid and the "cost" sent are the same.
    Purse().payZeus(price).store();

    Request("RepeatBattle")
        .set("cost", price)
        .with(addTotals)
        .send({this, &MapEncounterController::s2c_map_keepFight});
}

void MapEncounterController::s2c_map_keepFight() {
    // The raised count must be on the blackboard before keepFight leaves the scene: with
    // keepFightCount_ at 0, the next fight is handed 1.
    blackboard().putValue(kFightKeepCount, keepFightCount_ + 1);
    keepFight();
}

void MapEncounterController::runKeepFight(std::shared_ptr<FightInfoData> next, int index,
                                          int count) {
    // This has to come before the next line, which moves the pointer away and leaves next empty.
    blackboard().putValue(kAttach, next->attach);
    blackboard().putValue(kFightData, std::move(next));
    blackboard().putValue(kIndex, index);
    blackboard().putValue(kCount, count);
    leaveFor(SceneType::Fight);
}

// The report

Request MapEncounterController::createResultRequest(bool won) {
    MapData& map = MapData::instance();
    // The cost is taken off the blackboard after a defeat too, so that it cannot be charged to a
    // later fight. Only a win uses up the power.
    const int cost = blackboard().getAndRemoveValue<int>(kActionPointCost);
    if (won && cost != 0 && map.getHeroData()) {
        map.getHeroData()->usePower(static_cast<float>(cost));
    }

    Request request("MapBattleResult");
    // currentIndex counts from 0 and the request from 1, so the first round is sent as 1.
    request.set("round", fightData_->currentIndex + 1);

    // What the map holds for this creep goes into the request member by member, each under its own
    // name.
    const Json::Value progress = map.getDataForFighting(std::to_string(getCreepId()));
    for (const std::string& name : JsonUtil::memberNames(progress))
        request.set(name, progress[name]);

    addBattleReport(request, *getBattleManager());
    addFallenTroops(request, *getBattleManager());
    if (isOnGroupBossMap()) {
        request.set("hgvg_cached_player_ids", map.tables().getHgvgCachedPlayerIds());
    }
    return request;
}

void MapEncounterController::sendResult(const Request& request) {
    // takeTotals ends this wait. A subclass must therefore call it from s2c_map_fightend whatever
    // the verdict.
    setFightWait(true);
    const std::string uuid = request.send({this, &MapEncounterController::s2c_map_fightend});
    HttpManager::sharedHttpManager()->setSecondMsgUUID(uuid);
}

void MapEncounterController::takeTotals(const Reply& reply) {
    // Kills and missions are booked when the reply arrives and not at the end of the battle, so an
    // unanswered report counts for neither.
    reportKillsToAchievements(*getBattleManager());
    reportBattleToMapMissions(*getBattleManager());
    setFightWait(false);

    if (reply.has("visitor")) player().getOwnData()->addNeighborsFromJson(reply["visitor"]);
    player().getPlayInfoData()->readBalances(reply);
}

void MapEncounterController::takeRewards(const Reply& reply) {
    FightGains gains;
    gains.take(reply);
    rewards_ = gains.rewards;
    spoils_ = gains.spoils;

    if (isOnGroupBossMap()) takeGroupBossState(reply);
    // The map's enemy rewards are replaced only if the level has changed and the reply brings new
    // ones; otherwise the old table stays.
    if (gains.hasLevelChanged && reply.has("enemy_rewards")) {
        MapData::instance().tables().enemyRewards = reply["enemy_rewards"];
    }
    LocalServer::Instance()->upload(true);

    if (getBattleManager()->isLeftWin()) {
        // A won fight is one kill to the mission, however many units fell in it.
        reportMapMission(isPlayer() ? MapTaskType::KillHeroes : MapTaskType::KillCreeps, 1);
    }
    reportGainsToMissions(gains);
}

// Leaving

std::unique_ptr<WarResultData> MapEncounterController::createResultData() {
    std::unique_ptr<WarResultData> result = FightController::createResultData();
    result->isMapFight = true;
    result->rate = 0;
    result->noStar = true;
    // After a defeat fightRewards is left as it was; only a win writes it.
    if (!result->win) return result;

    // The map floats these up from the beaten enemy.
    auto& shown = MapData::instance().fightRewards;
    shown = {{Reward::kExp, blackboard().getValue<int>(kFightGainExp)},
             {Reward::kCoin, blackboard().getValue<int>(kFightGainCoin)}};
    // A gain of nothing is not worth showing: 120 experience and 0 coins leave the experience
    // alone in the list.
    std::erase_if(shown, [](const auto& reward) { return reward.second <= 0; });
    return result;
}

void MapEncounterController::showWarResultDialog() {
    openResultDialog(createResultData(), {this, &MapEncounterController::quitToMapScene});
}

void MapEncounterController::leaveForMap() {
    leaveFor(SceneType::Map);
}

void MapEncounterController::leaveBeaten() {
    // The retry is tried first and needs a beginner whose result was Lost. A beginner who
    // retreated falls through to the map, and a player past the beginner maps goes to the camp.
    if (MapFightController::canRetryFight()) return MapFightController::retryFight();

    leaveFor(isPastBeginnerMaps() ? SceneType::Camp : SceneType::Map);
}

void MapEncounterController::onQuitDialogCallback(BoxResult result) {
    if (result == BoxResult::Ok) {
        if (waiting_) {
            quitToMapScene();
        } else if (getBattleManager()->getState() != BattleState::NotStarted) {
            // A battle under way is given up through its own input, and no scene is changed here.
            // The outcome then reaches fightEndLogic as Retreated.
            getBattleManager()->postBattleRetreatInput();
        } else {
            // Before the start there is nothing to report: the army is given back, the map hears
            // kNoFight, and no request is sent.
            player().getArmyData()->quitWar();
            MapData::instance().setFightResult(MapData::kNoFight, false, true);
            leaveForMap();
        }
        SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
    }
    // This runs for each answer, so a player who decides to stay finds the battle going on again.
    getRenderArmy()->pauseFight(false);
}

}  // namespace vh
