/*
 * Settles what the common map fight leaves open: how a round is set up, what counts as a win, what
 * the map and the server are told, and where the player goes next. The guide map flag is set first
 * and bends most of these choices, mainly through countsAsWon. Two statics, written just before
 * the report is sent, outlive the controller; one of them lets a beginner fight a lost round
 * again. A lesson with a lent army takes its own path at the setup, the tally and the report.
 */
#include "game/fight/map/map_fight_controller.h"
#include "game/battle_ui/boards/battle_tip_borad.h"
#include "game/battle_view/battle_render_layer.h"

#include "battle/units/unit_army.h"
#include "config/configs_manager.h"
#include "core/my_protocal.h"
#include "core/net/http_manager.h"
#include "core/net/request.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/fight/model/fight_report.h"
#include "game/fight/model/keep_fight.h"
#include "game/fight/model/player_battle_host.h"
#include "game/fight/scenes/war_scene.h"
#include "game/guide/model/lessons/guide_buy_high_level_unit.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_ids.h"
#include "game/map/model/map_missions.h"
#include "game/player/model/data_manager.h"
#include "ui/widgets/rect_button.h"

namespace vh {

using namespace MyProtocal;

namespace {

/// The kind of box that opens only after an advertisement.
constexpr int kVideoBox = 1;

/// It stages some fights with a lent army.
const GuideBuyHighLevelUnit& lesson() {
    return *GuideBuyHighLevelUnit::SharedManager();
}

void takeAdsBox(const Json::Value& box) {
    // A null box leaves the flag and the data of the last one as they are. A box that cannot be
    // opened clears both.
    if (box.isNull()) return;

    const bool canOpen = JsonUtil::getInt(box, "type") != kVideoBox || player().isAdAvailable();
    MapHelper::_willShowAdsBox = canOpen;
    MapHelper::_adsBoxJsonData = canOpen ? box : Json::Value();
}

void takeChangedMap(const Reply& reply) {
    MapTables& tables = MapData::instance().tables();
    if (reply.has("map_enemy")) tables.changeMapHero(reply["map_enemy"]);
    if (reply.has("obj_reward")) tables.enemyRewards = reply["obj_reward"];
}

}  // namespace

bool MapFightController::canRetryFight() {
    // Only Lost qualifies: a beginner who retreated is not sent back into the fight.
    return !isPastBeginnerMaps() && s_preFightResult == BattleResult::Lost;
}

void MapFightController::retryFight() {
    // The second set of keys holds what is needed to set up the same fight again. Each value is
    // moved and not copied, so the keys must be filled anew before another retry.
    constexpr std::pair<const char*, const char*> kCopies[] = {
        {kFightLayout_temp, kFightLayout},
        {kFightLayoutID_temp, kFightLayoutID},
        {kAttach_temp, kAttach},
        {kX_temp, "x"},
        {kY_temp, "y"},
    };
    for (const auto& [copy, key] : kCopies) {
        blackboard().putValue(key, blackboard().getAndRemoveValue(copy));
    }

    // The type has no second key, so it is put by hand.
    blackboard().putValue(kFightType, FightingType::Map);
    SceneManager::sharedManager()->runScene(SceneType::Fight, TransitionType::Common);
}

// The start

void MapFightController::initWarData(std::shared_ptr<WarInfoData> info) {
    isGuideMap_ = MapHelper::fightingID == map_id::kTutorial;
    // The flag is removed as it is read, or a fight against a player would mark the next one as
    // such too.
    getMode().isAgainstPlayer = blackboard().getAndRemoveValue<bool>(kFightMapEnemyIsPlayer);

    if (lesson().isGuideFight()) {
        // The lent army's layout must go in before info is moved to the base class, since info is
        // empty after that.
        info->selfLayout = ConfigsManager::sharedInstance().getBattleLayoutByformationLevel(
            lesson().getSelfFormationLevel());
    }
    MapEncounterController::initWarData(std::move(info));

    if (lesson().isGuideFight()) {
        // The lent units keep the places that the lesson gives them.
        for (Unit* unit : getOwnArmy().getAllUnits()) unit->setCanDrag(false);
    }
    chooseTip();
}

void MapFightController::chooseTip() {
    const auto ids = blackboard().getValue<std::vector<int>>(kFightLayoutID);
    // Without layouts tipFormationId_ stays at -1.
    if (ids.empty()) return;

    const int round = fightData_->currentIndex;
    // There can be fewer layouts than rounds, and a round beyond them takes the first. With the
    // ids 4 and 9, index 1 gives 9 and index 2 gives 4 again.
    tipFormationId_ = ids[round < std::ssize(ids) ? round : 0];
}

void MapFightController::setUILayout(WarScene* scene) {
    FightController::setUILayout(scene);
    if (isGuideMap_) hideAllUI();

    NewbieGuideMgr::SharedManager()->open_guide_22_firstFight(scene);
    BattleTipBorad::Instance()->showNormol(getBattleLayer(), tipFormationId_, true);
}

void MapFightController::onMsg_WarStart() {
    BattleTipBorad::Instance()->showNormol(getBattleLayer(), tipFormationId_, false);
    FightController::onMsg_WarStart();
}

void MapFightController::update(float dt) {
    FightController::update(dt);
    // Repeated on each update, after the base class has had its turn, so that a button shown in
    // between does not stay.
    if (isGuideMap_ && getCloseButton()) getCloseButton()->setVisible(false);
}

// The end

bool MapFightController::countsAsWon() const {
    // The tally, the report and the way out ask this and not the battle, which may have been lost
    // on the guide map.
    return isGuideMap_ || getBattleManager()->isLeftWin();
}

bool MapFightController::mayKeepFight() const {
    // Beginners are not asked to pay, because canRetryFight gives them a lost round for free.
    return !isGuideMap_ && isPastBeginnerMaps();
}

void MapFightController::keepFight() {
    // The index goes in unchanged, so the same round is fought again and not the one after it.
    runKeepFight(createKeepFight(*fightData_, getEnemyArmy()), fightData_->currentIndex,
                 fightData_->getEnemyLayoutCout());
}

void MapFightController::fightEndLogic() {
    tellTheMap();

    // This has to come before the tally, or the units left alive by a retreat would not be counted
    // as lost.
    if (getResult() == BattleResult::Retreated) markSurvivorsDead();
    tallyDeadUnits(countsAsWon());
    if (lesson().isGuideFight()) {
        clearDeadUnits();
    } else {
        endWar();
    }
    c2s_map_fightend();
}

/// The map hears neither of a round that others follow, nor of a defeat that will be fought again.
void MapFightController::tellTheMap() {
    const bool won = countsAsWon();
    const bool isLost = !won && getResult() == BattleResult::Lost;
    // Winning the first of three rounds is not final, as others follow. Retreating from it is,
    // since no win is left to wait for. A loss is final only past the beginner maps.
    const bool isFinal = isLost ? isPastBeginnerMaps() : !won || fightData_->isBattleAllDone();

    if (isFinal) MapData::instance().setFightResult(getAttachText(), won, true);
}

void MapFightController::c2s_map_fightend() {
    const bool won = countsAsWon();
    s_prefightiswin = won;
    // The guide map leaves this result alone, because its battle may end otherwise than the win it
    // counts as.
    if (!isGuideMap_) s_preFightResult = getResult();

    Request request = createResultRequest(won);
    request.set("isAdAvailable", player().isAdAvailable());
    request.set("test_popu", player().getPopuSelfNowJo());
    // The server is told of a win here even if the battle was lost.
    if (isGuideMap_) request.set("result", BattleResult::Won);

    if (lesson().isGuideFight()) {
        clearFallenTroops(request);

        // The staged battle stands for all of the creep's rounds, and the server expects each.
        int round = fightData_->currentIndex + 1;
        // With a count of 3 and a win that starts at round 1, the loop sends rounds 1 and 2, and
        // sendResult below sends round 3. The requests in the loop have no callback, so only the
        // last reply is handled. After a defeat the loop is skipped and one report goes out.
        for (int sent = 1; won && sent < lesson().getBattleCount(); ++sent) {
            request.send();
            request.set("round", ++round);
        }
    }
    sendResult(request);
}

void MapFightController::s2c_map_fightend(const Reply& reply) {
    // This comes before the verdict is looked at, since it also ends the wait that sendResult
    // began.
    takeTotals(reply);

    // Each known verdict returns from the switch, so whatever gets past it is an unknown code and
    // is shown as an error.
    switch (reply.code<Verdict>()) {
        case Verdict::Noted: return;
        case Verdict::MapChanged: return takeChangedMap(reply);
        case Verdict::Rewarded: takeAdsBox(reply["adsbox"]); return takeRewards(reply);
    }
    HttpManager::sharedHttpManager()->showErrorMsg(JsonUtil::toStyledString(reply));
}

std::unique_ptr<WarResultData> MapFightController::createResultData() {
    std::unique_ptr<WarResultData> result = MapEncounterController::createResultData();
    result->isGuideMap = isGuideMap_;
    return result;
}

void MapFightController::quitToMapScene() {
    // A fight under this tag returns to the map even when lost, with neither a retry nor the camp.
    if (countsAsWon() || MapHelper::fightingID == MapHelper::kMilitaryCompeTag) {
        return leaveForMap();
    }

    // The same test sends the player to the camp in leaveBeaten, so the mission is counted just
    // when he goes there.
    if (isPastBeginnerMaps()) reportMapMission(MapTaskType::BackToCamp, 1);
    leaveBeaten();
}

}  // namespace vh
