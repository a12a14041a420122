/*
 * Runs a task's fight, from the lent or remembered formation to the report and the reward.
 * initWarData settles kind_, and nearly every later step branches on it: ordinary tasks use the
 * player's own army, while restricted tasks and the unlock guide use troops lent through ArmyData.
 * At the end losses are tallied, the result is sent, and the fight waits until the reply is in.
 * The unlock guide sends no report and always leads back to the map. For a NoDeath task the
 * outcome comes from countsAsWon, not from the battle result.
 */
#include "game/fight/task/task_fight_controller.h"

#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "battle/battle_manager.h"
#include "battle/records/army_info.h"
#include "battle/units/unit_army.h"
#include "config/configs_manager.h"
#include "core/my_protocal.h"
#include "core/net/http_manager.h"
#include "core/net/request.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/battle_ui/result/war_result_dialog.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/war_helper.h"
#include "game/camp/model/recruiting_manager.h"
#include "game/fight/model/fight_gains.h"
#include "game/fight/model/fight_report.h"
#include "game/fight/model/player_battle_host.h"
#include "game/fight/scenes/war_scene.h"
#include "game/guide/lessons/back_to_camp_lessons.h"
#include "game/guide/lessons/guide_unlock_task_mgr.h"
#include "game/guide/model/achievement_manager.h"
#include "game/guide/model/lessons/guide_buy_high_level_unit.h"
#include "game/guide/model/missions/map_task_type.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/guide/tasks/pumpkin_task_tab_item.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_missions.h"
#include "game/player/model/army_data.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"
#include "ui/dialogs/box_result.h"
#include "ui/dialogs/my_message_box.h"

namespace vh {

using namespace MyProtocal;

namespace {

/// The replies that grant nothing.
constexpr int kNothingGranted[] = {21, 22};
/// At that level the identify lesson comes with the unlock guide.
constexpr int kIdentifyLessonLevel = 10;
// Class ids below this count as troops in the kill tally: 499 does, 500 does not.
constexpr int kFirstHeroClass = 500;
/// The cell of the player's hero in a task's formation.
constexpr int kHeroMark = 600;

// Both 0 and -1 mean that the task brings no formation.
bool noFormation(int id) {
    return id == 0 || id == -1;
}

/// The troops of a formation, by class.
UnitCounts troopsOf(int formation) {
    UnitCounts troops;
    if (noFormation(formation)) return troops;

    const auto layout = ConfigsManager::sharedInstance().getBattleLayoutByformationId(formation);
    if (!layout || !layout->getArmyInfo()) return troops;
    for (const auto& info : layout->getArmyInfo()->getUnitInfos()) {
        // Each figure adds one, so three of a class give a count of 3; entries that are not units,
        // or have no class, are left out.
        if (info->isUnit() && info->classType) ++troops[info->classType];
    }
    return troops;
}

UnitCounts toCounts(const std::map<int, int>& byClassId) {
    UnitCounts counts;
    for (const auto& [classId, count] : byClassId) {
        // Ids without a class are dropped, so a table entry unknown here lends nothing.
        if (const ClassType* type = ClassType::Get(classId)) counts[type] += count;
    }
    return counts;
}

}  // namespace

TaskFightController::TaskFightController() : FightController(ControllerType::Task) {}

// Preparing

void TaskFightController::initWarData(std::shared_ptr<WarInfoData> info) {
    // Both numbers are read now because info is moved into the base call further down.
    const int round = std::static_pointer_cast<FightInfoData>(info)->currentIndex;
    const int lastRound = std::static_pointer_cast<FightInfoData>(info)->getEnemyLayoutCout() - 1;

    unlockClass_ = ClassType::Get(blackboard().getAndRemoveValue<int>(kGuideUnlockTaskType, -1));
    if (unlockClass_) {
        prepareUnlockGuide();
    } else {
        // The return scene must outlast the rounds. With three enemies, rounds 0 and 1 only read
        // kScene and round 2 removes it.
        returnScene_ = round == lastRound
                           ? blackboard().getAndRemoveValue<SceneType>(kScene, SceneType::Camp)
                           : blackboard().getValue<SceneType>(kScene, SceneType::Camp);
        prepareTask(round);
    }
    // Set before the base prepares the battle, so the mode is already in place there. The unlock
    // guide shares the mode of the special tasks.
    getMode().taskMode = kind_ == Kind::Ordinary  ? TaskMode::Ordinary
                         : kind_ == Kind::NoDeath ? TaskMode::NoDeath
                                                  : TaskMode::Special;

    FightController::initWarData(std::move(info));

    // Both sides' walls are equally strong, where the formations have them.
    Unit* ownWall = getOwnArmy().getWall();
    const Unit* enemyWall = getEnemyArmy().getWall();
    if (ownWall && enemyWall) ownWall->setHP(enemyWall->getHp_Orginal());

    // Without its task the fight cannot be reported.
    if (!unlockClass_ && !task_) {
        SceneManager::sharedManager()->runScene(returnScene_, TransitionType::Common);
    }
}

void TaskFightController::prepareUnlockGuide() {
    if (player().getLevel() == kIdentifyLessonLevel) {
        GuideIdentifyDialogMgr::SharedManager()->openGuide();
    }
    // FightScene::getPreSceneType answers Map for a task as long as this is set.
    blackboard().putValue(kGuideUnlockTask, true);
    kind_ = Kind::UnlockGuide;

    const GuidUnlockConfig& config =
        GuideUnlockTaskMgr::SharedManager()->getUnlockConfig(unlockClass_->id());
    // Cleared first, since lendTroops fills the stock anew.
    player().getArmyData()->clearSpTask();
    lendTroops(config.self);
}

void TaskFightController::prepareTask(int round) {
    // The task stays on the board for later rounds and for a repeat, unless kGuideTask marks it as
    // a guide's; then both entries go.
    task_ = blackboard().getValue<const TaskConfig*>(kTasks, nullptr);
    if (blackboard().getAndRemoveValue<bool>(kGuideTask, false)) {
        blackboard().getAndRemoveValue(kTasks);
    }
    if (!task_) return;

    if (task_->getCategory() == TaskCategory::Restrict) {
        // Among restricted tasks type 1 forbids losses and any other type is Special. Tasks of
        // other categories keep their kind.
        kind_ = task_->getType() == 1 ? Kind::NoDeath : Kind::Special;
    }
    // The stock is lent in round 0 only, because lending again would wipe out what sumarySpTask
    // recorded after the round before. A later round needs just the formation that
    // taskCreateLayout places.
    if (round != 0) {
        restrictFormation_ = task_->getRestrictData().formation;
        return;
    }

    // Ordinary tasks clear the stock as well, so nothing lent by an earlier task remains.
    player().getArmyData()->clearSpTask();
    if (kind_ != Kind::Ordinary) lendTroops(task_->getRestrictData());
}

void TaskFightController::lendTroops(const TaskConfig::RestrictData& restrictions) {
    restrictFormation_ = restrictions.formation;
    restrictions_ = toCounts(restrictions.units);

    const UnitCounts placed = troopsOf(restrictFormation_);
    ArmyData& army = *player().getArmyData();
    // The stock covers the troops the task allows and also those already standing in its
    // formation. The standing ones are then reported as alive with no dead, which has to follow
    // the call that sets the stock.
    army.setAvailableSptaskUnits(ArmyData::mergeUnits(restrictions_, placed));
    army.summarySpTaskFightLostUnits(placed, {});
}

void TaskFightController::taskCreateLayout() {
    if (kind_ == Kind::Ordinary) {
        const Rows& rows = ConfigsManager::sharedInstance().getLastFormation();
        // A player with no remembered formation starts with the hero alone.
        return rows.empty() ? placeHero() : createSelfLayoutFromLast(rows);
    }
    // A task that lends troops but no formation leaves the field empty, without even the hero.
    if (noFormation(restrictFormation_)) return;

    const auto layout =
        ConfigsManager::sharedInstance().getBattleLayoutByformationId(restrictFormation_);
    if (!layout || !layout->getArmyInfo()) return;

    std::optional<GridCell> heroCell;
    Rows rows;
    for (const std::vector<int>& row : layout->getArmyInfo()->getDataNowall()) {
        // The cell is read from places 2 and 3, so a shorter row cannot be used.
        if (row.size() < 4) continue;
        // This row stands for the player's own hero and is kept out of the lent army: {600, 1, 4,
        // 7} gives the cell made of 4 and 7. If there were several, the last would count.
        if (row[0] == kHeroMark) {
            heroCell = GridCell{row[2], row[3]};
        } else {
            rows.push_back(row);
        }
    }

    ArmyInfo lent;
    lent.initiate(rows, 1);
    for (const auto& info : lent.getUnitInfos()) {
        // Only a NoDeath task marks its lent figures; in other kinds they may fall without
        // deciding the task.
        info->taskNoDie = kind_ == Kind::NoDeath;
        // These are heroes that belong to the formation. The player's hero is placed separately
        // below and does not get this flag.
        if (info->isHero()) info->aiHero = true;
    }
    WarHelper::createArmy(lent, true, true);
    if (heroCell) placeHero(*heroCell);
}

void TaskFightController::setUILayout(WarScene* scene) {
    NewbieGuideMgr& guides = *NewbieGuideMgr::SharedManager();
    switch (kind_) {
        case Kind::UnlockGuide:
            GuideUnlockTaskMgr::SharedManager()->openGuide(unlockClass_->id(), scene);
            break;
        case Kind::NoDeath: guides.open_guide_15_taskSpNode(scene); break;
        default: guides.open_guide_14_firstTask(scene); break;
    }
    FightController::setUILayout(scene);
}

// The end

bool TaskFightController::getUseLayoutNoDieResult() const {
    // One marked figure among the dead is enough; unmarked dead do not matter here.
    for (const Unit* unit : getOwnArmy().getDeadUnits()) {
        if (unit->getIsTaskNoDie()) return true;
    }
    return false;
}

/// A task whose own troops must not die is lost when one does, whatever the field says.
bool TaskFightController::countsAsWon() const {
    if (kind_ == Kind::NoDeath) return !getUseLayoutNoDieResult();
    return getBattleManager()->getBattleResult() == BattleResult::Won;
}

void TaskFightController::onMsg_WarEnd() {
    const bool won = getBattleManager()->isLeftWin();
    const bool isFinished = task_ && task_->getStatus() == TaskStatus::Finished;
    // Both tests are needed: a NoDeath task whose enemy is beaten but whose marked figure fell is
    // won on the field and still not finished. Earlier rounds and tasks already finished book
    // nothing either.
    if (won && countsAsWon() && kind_ != Kind::UnlockGuide && fightData_->isBattleAllDone() &&
        task_ && !isFinished) {
        player().getPlayInfoData()->finishOneTask(static_cast<int>(task_->getCategory()),
                                                  task_->getID());
    }

    // Each path from here has to end the wait: the unlock guide does so at once, c2s_task_fightend
    // does when there is no task, and otherwise the reply does.
    setFightWait(true);
    tallyDeadUnits(won, kind_ == Kind::Ordinary);
    // The troops left on the field of a lost battle are lost with it.
    if (getBattleManager()->getBattleResult() != BattleResult::Won) markSurvivorsDead();

    switch (kind_) {
        case Kind::UnlockGuide: return setFightWait(false);
        // An ordinary task settles the player's own army; the other kinds settle the lent stock
        // instead. Both then send the report.
        case Kind::Ordinary: endWar(); break;
        default: sumarySpTask(); break;
    }
    c2s_task_fightend();
}

void TaskFightController::sumarySpTask() {
    UnitCounts alive;
    UnitCounts dead;
    for (const Unit* unit : getOwnArmy().getAliveUnits()) {
        // Heroes and walls are no part of the lent stock, so only units are counted.
        if (unit->isUnit()) ++alive[unit->getClassType()];
    }
    for (const Unit* unit : getOwnArmy().getDeadUnits()) {
        if (unit->isUnit()) ++dead[unit->getClassType()];
    }
    player().getArmyData()->summarySpTaskFightLostUnits(alive, dead);
}

void TaskFightController::c2s_task_fightend() {
    if (!task_) return setFightWait(false);

    const BattleManager& battle = *getBattleManager();
    Request request("TaskBattleResult");
    request.set(RecruitingManager::kStateKey, RecruitingManager::getInstance()->getRecruitState())
        .set("task_index", task_->getID())
        .set("round", fightData_->currentIndex + 1)
        .set("task_type", task_->getCategory());
    addBattleCosts(request, battle);
    // 1 reports that a marked figure died, so 0 is the good result.
    if (kind_ == Kind::NoDeath) request.set("result", getUseLayoutNoDieResult() ? 1 : 0);

    if (kind_ == Kind::Ordinary) {
        addFallenTroops(request, battle);
        if (GuideBuyHighLevelUnit::SharedManager()->isGuideFight())
            clearFallenBoughtTroops(request);
    } else {
        // The fallen were lent, so the player's own losses are sent as empty values.
        request.set("soldiers_killed", Json::Value())
            .set("league_killed", Json::Value())
            .set("gift_killed", Json::Value());
    }

    const std::string uuid = request.send({this, &TaskFightController::s2c_task_fightendAck});
    HttpManager::sharedHttpManager()->setSecondMsgUUID(uuid);
}

void TaskFightController::s2c_task_fightendAck(const Reply& reply) {
    if (countsAsWon()) {
        const UnitArmy& enemy = getEnemyArmy();
        int troops = 0;
        // Each row adds 1 or 0, so first numbers 101, 499 and 500 add up to 2. The whole enemy
        // formation is counted, not just its dead.
        for (const auto& row : enemy.getArmyInfo()->getData()) troops += row[0] < kFirstHeroClass;
        AchievementManager& achievements = *AchievementManager::getInstance();
        achievements.addValue(AchieveType::UnitsKilled, troops);
        if (enemy.getHero()) achievements.addValue(AchieveType::HeroesKilled, 1);
    }
    // Comes before the check of the reply code, whose early return would otherwise leave the fight
    // waiting. Balances are read for the same replies, even those that grant nothing.
    setFightWait(false);
    player().getPlayInfoData()->readBalances(reply);

    if (std::ranges::find(kNothingGranted, reply.code()) != std::end(kNothingGranted)) return;

    // A missing hero level or experience leaves the hero as he is.
    FightGains gains;
    gains.take(reply);
    rewards_ = gains.rewards;
    spoils_ = gains.spoils;
}

void TaskFightController::showWarResultDialog() {
    std::unique_ptr<WarResultData> result = createResultData();
    result->rate = 0;
    result->noStar = true;
    const bool won = countsAsWon();

    WarResultDialog* dialog =
        openResultDialog(std::move(result), {this, &TaskFightController::quitToPrevScene});
    // A repeat is offered only after a loss, and not in the unlock guide, which has no task to
    // start again.
    if (dialog && !won && kind_ != Kind::UnlockGuide) {
        dialog->showRestartBtn(true);
        dialog->setRestartCallback({this, &TaskFightController::restartCurrentTask});
    }

    if (won && kind_ != Kind::UnlockGuide && task_) {
        MapData::instance().tables().finishePumpkinTask(static_cast<int>(task_->getCategory()),
                                                        task_->getID());
        reportMapMission(MapTaskType::WinTaskFight, 1);
    }
}

void TaskFightController::restartCurrentTask() {
    // returnScene_ is passed on because the last round has taken kScene off the blackboard.
    if (task_) PumpkinTaskTabItem::startTask(returnScene_, *task_);
}

// Leaving

void TaskFightController::onMsg_WarQuit() {
    // The unlock guide is left without a question; other kinds go through the base class.
    if (kind_ == Kind::UnlockGuide) return onQuitDialogCallback(BoxResult::Ok);
    FightController::onMsg_WarQuit();
}

void TaskFightController::onQuitDialogCallback(BoxResult result) {
    if (result == BoxResult::Ok) {
        SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
        const bool isRunning = getBattleManager()->getState() != BattleState::NotStarted;
        // A running task is told to retreat and the scene stays for now. An unlock guide is left
        // at once even in mid-battle, as is a fight that has not started.
        if (isRunning && kind_ != Kind::UnlockGuide) {
            getBattleManager()->postBattleRetreatInput();
        } else {
            player().getArmyData()->quitWar();
            quitToPrevScene();
        }
    }
    // Reached for every answer, so the fight does not stay paused after a refusal.
    getRenderArmy()->pauseFight(false);
}

void TaskFightController::quitToPrevScene() {
    // prepareUnlockGuide sets no returnScene_, so the guide's target is fixed here.
    const SceneType scene = kind_ == Kind::UnlockGuide ? SceneType::Map : returnScene_;
    SceneManager::sharedManager()->runScene(scene, TransitionType::Common);
}

}  // namespace vh
