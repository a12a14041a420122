/*
 * Runs a boss battle as an introduction and up to three stages, and carries the boss's health
 * between them in fightData_->bossStartHp. initWarData finds the boss and prepares either the
 * introduction or a stage; the presence of intro_ then decides which flow update follows. When a
 * battle ends, fightEndLogic settles and reports it, and goesOn decides between the next stage and
 * the result dialog. Boss rush, group boss and ordinary maps share this path but keep the boss's
 * health in different ways.
 */
#include "game/fight/map/map_boss_fight_controller.h"
#include "game/battle_ui/boards/battle_tip_borad.h"
#include "game/battle_view/battle_render_layer.h"

#include <algorithm>

#include "battle/units/unit_army.h"
#include "config/class_type.h"
#include "core/login_state.h"
#include "core/my_protocal.h"
#include "core/net/http_manager.h"
#include "core/net/request.h"
#include "core/shared_map_manager.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/rounds/fight_round_switcher.h"
#include "game/battle_view/units/render_hero.h"
#include "game/battle_view/units/render_wall.h"
#include "game/battle_view/war_back_ground.h"
#include "game/battle_view/war_helper.h"
#include "game/fight/map/boss_intro.h"
#include "game/fight/map/boss_talk.h"
#include "game/fight/map/boss_tip.h"
#include "game/fight/map/map_fight_controller.h"
#include "game/fight/model/fight_report.h"
#include "game/fight/model/keep_fight.h"
#include "game/fight/model/player_battle_host.h"
#include "game/guide/model/lessons/guide_buy_high_level_unit.h"
#include "game/guide/widgets/guide_pumkin_spine.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/map_missions.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "game/player/model/map_entries.h"
#include "ui/widgets/rect_button.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kBubbleZ = 10000;
constexpr int kLeastSharedHp = 100;
/// A boss of the rush who would reach this level has fallen for good.
constexpr int kBeyondLastRushLevel = 7;

// Only the first-level form of these three bosses sets a flag, and a flag is never cleared here.
void markFirstBossBeaten(const ClassType* boss) {
    LocalServer& saved = *LocalServer::Instance();
    if (boss == ClassType::boss_blacksmith_lv1) saved.setBoss1(true);
    if (boss == ClassType::boss_orge_lv1) saved.setBoss2(true);
    if (boss == ClassType::boss_oneeye_lv1) saved.setBoss3(true);
}

}  // namespace

MapBossFightController::MapBossFightController() = default;
MapBossFightController::~MapBossFightController() = default;

bool MapBossFightController::isOnBossRushMap() {
    return MapHelper::fightingID == MapHelper::kMapWorldBossTag;
}

// Holds for a loss in stage 0 or 1. A loss in stage 2 ends the fight, as does a victory in any
// stage.
bool MapBossFightController::goesOn() const {
    return getResult() == BattleResult::Lost && !isLastStage();
}

int MapBossFightController::getBossTypeId() const {
    return boss_ ? boss_->getClassType()->id() : -1;
}

// The fraction is cut off, so a living boss with 0.4 points reports 0. lowerBossHp makes up for
// this by going no lower than 1.
int MapBossFightController::getBossHp() const {
    return boss_ ? static_cast<int>(boss_->getHp_Real()) : 0;
}

// The start

void MapBossFightController::initWarData(std::shared_ptr<WarInfoData> info) {
    // Has to be read before info is moved into the base call, since the pointer is empty
    // afterwards. A missing BossLevel counts as 1.
    const Any& attach = static_cast<FightInfoData&>(*info).attach;
    getMode().groupBossLevel =
        JsonUtil::getInt(JsonUtil::GetJsonFromString(attach.as<std::string>()), "BossLevel", 1);

    MapEncounterController::initWarData(std::move(info));
    findBoss();

    if (getStage() == FightInfoData::kNoBossRound) {
        beginIntroduction();
    } else {
        beginStage();
    }
    if (!boss_) return;

    addSpeechBubble();
    if (Unit* wall = getEnemyArmy().getWall()) wall->setLinkUnit(boss_);
}

// Takes the first boss in the army's list. Without one boss_ stays null, and the fight goes on
// without a bubble or a talk.
void MapBossFightController::findBoss() {
    const UnitList enemies = getEnemyArmy().getAllUnits();
    const auto boss =
        std::ranges::find_if(enemies, [](Unit* unit) { return unit->getClassType()->isBoss(); });
    boss_ = boss == enemies.end() ? nullptr : *boss;
}

// Settles the health with which the whole fight begins. A group boss takes the shared value as it
// is, an ordinary one is only lowered to a saved value, and one of the rush keeps the health he
// was built with. bossStartHp is noted after this, because the first stage starts from it.
void MapBossFightController::beginIntroduction() {
    const LocalServer& saved = *LocalServer::Instance();
    if (boss_ && isOnGroupBossMap()) {
        boss_->setHP(static_cast<float>(getSharedHp()));
    } else if (!isOnBossRushMap() && saved.bossInfo.contains(getBossTypeId())) {
        lowerBossHp(saved.getMapBossCurrentHP(getBossTypeId()));
    }
    fightData_->bossStartHp = getBossHp();

    auto* switcher = create<FightRoundBossSPSwitcher>(*getRenderArmy(), fightData_);
    switcher_ = switcher;
    intro_ =
        std::make_unique<BossIntro>(*this, *switcher, !isOnBossRushMap() && !isOnGroupBossMap());
}

// A group boss first gets the shared health and is then lowered to what the last battle left. If
// he left it with 40 points, the shared value reads as 100 because of its lower limit, and the
// last call takes off the other 60. The reverse order would lift him back to 100.
void MapBossFightController::beginStage() {
    if (Unit* wall = getOwnArmy().getWall()) {
        nextWall_ = std::make_unique<RenderWall>(*wall, *getRenderArmy(), false);
        nextWall_->offsetPosition({-WarHelper::getVisibleWidth() / 2.0f, 0});
        nextWall_->setVirtual(true);
        nextWall_->showBorn();
    }

    if (boss_ && isOnGroupBossMap()) {
        const auto shared = static_cast<float>(getSharedHp());
        if (shared > boss_->getHp_Orginal()) {
            boss_->setHP(shared);
        } else {
            boss_->deltaHp(shared - boss_->getHp_Real());
        }
    }
    lowerBossHp(fightData_->bossStartHp);
}

int MapBossFightController::getSharedHp() const {
    const Json::Value& hp = MapTables::entry(MapData::instance().tables().bossStates, getCreepId());
    return std::max(JsonUtil::asInt(hp), kLeastSharedHp);
}

/// Never to nothing: a boss with less than one point left is still to be fought.
void MapBossFightController::lowerBossHp(int hp) {
    const auto target = static_cast<float>(std::max(hp, 1));
    if (boss_ && target < boss_->getHp_Real()) boss_->deltaHp(target - boss_->getHp_Real());
}

// Needs boss_ to be set. If the enemy hero has no view, talk_ stays null, which is why its users
// check it.
void MapBossFightController::addSpeechBubble() {
    const RenderHero* view = getRenderArmy()->getEnemyHero();
    auto* bubble = view ? create<BossTip>(view->getSkeleton(), boss_) : nullptr;
    if (!bubble) return;

    addChild(bubble, kBubbleZ);
    talk_ = std::make_unique<BossTalk>(*bubble, *boss_);
}

// The introduction has no battle interface. As intro_ is created in initWarData, that call has to
// come first.
void MapBossFightController::setUILayout(WarScene* scene) {
    if (intro_) return;

    FightController::setUILayout(scene);
    BattleTipBorad::Instance()->showBoss(getBattleLayer(), getStage(), true);
}

// Belongs to the introduction, as it relies on intro_. The walls and the prologue are started in
// one call, so the next update already finds the boss speaking and holds the tour back. Without a
// talk the prologue step goes ahead at once.
void MapBossFightController::moveCamer() {
    intro_->raiseWalls();
    if (talk_) talk_->sayPrologue();
}

void MapBossFightController::onMsg_WarStart() {
    BattleTipBorad::Instance()->showBoss(getBattleLayer(), getStage(), false);
    if (talk_) talk_->onWarStart();
    FightController::onMsg_WarStart();
}

// The bubble is updated ahead of the branch for the introduction, because the tour waits for it to
// hide.
void MapBossFightController::update(float dt) {
    const bool isFighting = getBattleManager()->getState() == BattleState::Fighting;
    if (talk_) talk_->update(dt, isFighting);
    if (nextWall_) nextWall_->update(dt);
    if (mascot_) mascot_->updateAni(dt);

    if (intro_) {
        // The intro drives its own switcher: the common flow (preparation, countdown) waits.
        WarController::update(dt);

        // Nobody walks in behind the transition.
        if (Director::get().getRunningScene() != getParent()) return;

        switcher_->update(dt);
        return intro_->update(dt, talk_ && talk_->isSpeaking());
    }

    FightController::update(dt);

    // Once the boss has broken through there is no running away.
    if (getStage() > 0 && isFighting && getCloseButton()) getCloseButton()->setVisible(false);
}

// The end of a stage

void MapBossFightController::keepFight() {
    const std::shared_ptr<FightInfoData> next = createKeepFight(*fightData_, getEnemyArmy());
    // The shared state has not heard of this battle, and would heal a group boss.
    next->bossStartHp = getBossHp();
    runKeepFight(next, getStage(), kStageCount);
}

// Each battle is reported, including a lost one that leads to another stage. In that case the
// method stops after the report, and moveToNextBattle saves the boss's wounds instead. A victory
// is recorded apart; what remains saves the wounds here.
void MapBossFightController::fightEndLogic() {
    if (isOnBossRushMap()) player().getWorldBossData()->fightBoss(getBossTypeId());

    const bool won = getBattleManager()->isLeftWin();
    if (!won) markSurvivorsDead();
    if (isPastBeginnerMaps()) tallyDeadUnits(won);
    endWar();
    tellTheMap();

    if (isOnBossRushMap()) c2s_bossrushChoose();
    c2s_map_fightend();
    if (goesOn()) return;
    if (won) return recordVictory();

    if (isLastStage() && !isOnBossRushMap()) mascot_ = BossIntro::showMascot("boss_guide_lost");
    rememberBoss(getBossHp(), getServerTimeInSec());
}

// The map hears nothing of a loss while another stage follows, nor of any loss on the beginner
// maps. canKillBoss is asked here before recordVictory raises the boss's level, so the answer
// belongs to the level just fought.
void MapBossFightController::tellTheMap() {
    if (getResult() == BattleResult::Lost && (!isLastStage() || !isPastBeginnerMaps())) return;

    const bool won = getBattleManager()->isLeftWin();
    const bool returnsStronger = won && boss_ && isOnBossRushMap() &&
                                 !player().getWorldBossData()->canKillBoss(boss_->getClassType());
    MapData::instance().setFightResult(getAttachText(), won, !returnsStronger);
}

// Outside the rush the saved health goes back to the full value, so the next fight does not start
// from old wounds. In the rush the level is raised first and then compared: a boss who now stands
// at 6 is announced under his creep id, one who has reached 7 is not.
void MapBossFightController::recordVictory() {
    if (!boss_) return;

    const ClassType* type = boss_->getClassType();
    if (!isOnBossRushMap()) {
        markFirstBossBeaten(type);
        return rememberBoss(static_cast<int>(boss_->getHp_Orginal()), 0);
    }

    WorldBossData& rush = *player().getWorldBossData();
    rush.levelUpBossByType(type);
    if (rush.getBossLevelByType(type) < kBeyondLastRushLevel) {
        blackboard().putValue(MyProtocal::kMsgBossLevelUp, getCreepId());
    }
}

// Bosses of the rush are left out, since their progress is kept as a level in WorldBossData.
void MapBossFightController::rememberBoss(int hp, double time) {
    if (!boss_ || isOnBossRushMap()) return;

    LocalServer::Instance()->bossInfo[getBossTypeId()] = {hp, time};
    LocalServer::Instance()->upload(true);
}

// The report

void MapBossFightController::c2s_bossrushChoose() {
    Request("ChooseBossInBossrush").set("boss_id", getBossTypeId()).send();
}

// The result is also left in the static fields of MapFightController. The field "boss" is 1 while
// another stage follows. On a group boss map, building the request changes the local shared state
// as well, so it must be built once for each battle.
void MapBossFightController::c2s_map_fightend() {
    const bool won = getResult() == BattleResult::Won;
    MapFightController::s_prefightiswin = won;
    MapFightController::s_preFightResult = getResult();

    Request request = createResultRequest(won);
    request.set("boss", goesOn() ? 1 : 0);
    if (GuideBuyHighLevelUnit::SharedManager()->isGuideFight()) clearFallenBoughtTroops(request);
    if (boss_ && isOnGroupBossMap()) request.set("hgvg_boss_hp_reduced", updateSharedHp());
    sendResult(request);
}

// The old value has to be read before the entry is overwritten. As each battle writes its own end
// value, the next one reports only its own share: from 9000 down to 7000 reports 2000, and from
// there to 6500 reports 500.
int MapBossFightController::updateSharedHp() {
    Json::Value& states = MapData::instance().tables().bossStates;
    const int before = JsonUtil::asInt(MapTables::entry(states, getCreepId()));

    // With no boss in it, the table may have arrived as a list.
    if (!states.isObject()) states = JsonUtil::object();
    states[std::to_string(getCreepId())] = boss_->getHp_Real();
    return static_cast<int>(static_cast<float>(before) - boss_->getHp_Real());
}

// The totals are taken whatever the verdict. Noted ends the matter there, Rewarded brings the
// rewards, and MapChanged replaces the map's hero if the reply holds one. Any other verdict is
// shown as an error with the whole reply.
void MapBossFightController::s2c_map_fightend(const Reply& reply) {
    takeTotals(reply);

    const auto verdict = reply.code<Verdict>();
    if (verdict == Verdict::Noted) return;

    if (!goesOn()) reportMapMission(MapTaskType::BossFightLosses, 1);
    reportMapMission(MapTaskType::KillBoss, 0, 1);

    if (verdict == Verdict::Rewarded) {
        takeRewards(reply);
    } else if (verdict != Verdict::MapChanged) {
        HttpManager::sharedHttpManager()->showErrorMsg(JsonUtil::toStyledString(reply));
    } else if (reply.has("map_enemy")) {
        MapData::instance().tables().changeMapHero(reply["map_enemy"]);
    }
}

// What follows

void MapBossFightController::showWarResultDialog() {
    if (goesOn()) return moveToNextBattle();

    MapEncounterController::showWarResultDialog();
}

// bossStartHp is set before the switcher receives fightData_, because beginStage lowers the boss
// to that value. The wounds are saved now as well, so they are kept even if the player never
// finishes the next stage.
void MapBossFightController::moveToNextBattle() {
    getWarBackGround()->showBossNextBackGround();
    fightData_->bossStartHp = getBossHp();
    switcher_ = create<FightRoundBossSwitcher>(*getRenderArmy(), fightData_);
    rememberBoss(getBossHp(), getServerTimeInSec());
}

// Follows the winner of the last battle, so a fight that was lost in its final stage leaves
// through leaveBeaten.
void MapBossFightController::quitToMapScene() {
    if (getBattleManager()->isLeftWin()) {
        leaveForMap();
    } else {
        leaveBeaten();
    }
}

}  // namespace vh
