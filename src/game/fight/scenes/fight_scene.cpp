/*
 * Starts one round of a fight from what lies on the blackboard. Entering the scene takes the
 * hand-over, picks a controller by fight type, adds the map's extra data to the shared
 * FightInfoData and only then gives that data to the controller. A hand-over without a usable
 * current enemy, or of a type that has no controller, ends in turnBack before the army enters the
 * war. First and later rounds take the same path, so the steps that belong to the start of a war
 * are guarded by the round index or the boss round.
 */
#include "game/fight/scenes/fight_scene.h"

#include "assets/sound/sound_manager.h"
#include "config/configs_manager.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/battle_ui/boards/battle_tip_borad.h"
#include "game/fight/guide/guide_fight_controller.h"
#include "game/fight/league/league_fight_controller.h"
#include "game/fight/map/map_boss_fight_controller.h"
#include "game/fight/map/map_fight_controller.h"
#include "game/fight/mine/mine_fight_controller.h"
#include "game/fight/purchase/purchase_fight_controller.h"
#include "game/fight/pvp/pvp_fight_controller.h"
#include "game/fight/simulation/simu_layout_controller.h"
#include "game/fight/task/task_fight_controller.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/army_data.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/data_manager.h"

namespace vh {

using namespace MyProtocal;

namespace {

bool isAgainstBoss(const FightInfoData& info) {
    const std::shared_ptr<BattleLayout> first = info.getEnemyLayout(0);
    return first && first->isBossFormation();
}

FightController* createMapController(const FightInfoData& info) {
    // A boss gets his own controller only as the sole enemy; a boss formation followed by a second
    // layout runs as an ordinary map fight.
    if (info.getEnemyLayoutCout() == 1 && isAgainstBoss(info)) {
        return engine::create<MapBossFightController>();
    }
    return engine::create<MapFightController>();
}

/// Null for a type that is not fought in this scene.
FightController* createController(const FightInfoData& info) {
    switch (info.fightingType) {
        case FightingType::Pvp:
        case FightingType::PvpRevenge: return engine::create<PvpFightController>();
        case FightingType::Task: return engine::create<TaskFightController>();
        case FightingType::Map: return createMapController(info);
        case FightingType::Guide: return engine::create<GuideFightController>();
        case FightingType::SimuLayout: return engine::create<SimuLayoutController>();
        case FightingType::Purchase: return engine::create<PurchaseFightController>();
        case FightingType::Mine: return engine::create<MineFightController>();
        case FightingType::League: return engine::create<LeagueFightController>();
        default: return nullptr;
    }
}

bool mayLackEnemies(FightingType type) {
    const bool isAgainstPlayer = type == FightingType::Pvp || type == FightingType::PvpRevenge ||
                                 type == FightingType::SimuLayout;
    return isAgainstPlayer && !player().standaloneMode;
}

std::shared_ptr<FightInfoData> takeHandOver() {
    // A ready FightInfoData wins over the separate keys; kFightType and kFightLayout are then not
    // read and stay on the board.
    if (auto nextRound =
            blackboard().getAndRemoveValue<std::shared_ptr<FightInfoData>>(kFightData)) {
        return nextRound;
    }

    auto info = std::make_shared<FightInfoData>();
    info->fightingType =
        blackboard().getAndRemoveValue<FightingType>(kFightType, FightingType::Map);
    info->enemyLayouts = blackboard().getAndRemoveValue<BattleLayouts>(kFightLayout);
    // Pvp, revenge and trial fights may go on with an empty list unless the player is in
    // standalone mode. Other types get one random layout here.
    if (info->enemyLayouts.empty() && !mayLackEnemies(info->fightingType)) {
        info->enemyLayouts = {ConfigsManager::sharedInstance().getRandomBattleLayout()};
    }
    return info;
}

bool lacksCurrentEnemy(const FightInfoData& info) {
    // An empty list passes, since mayLackEnemies allows it; a list whose current entry is null or
    // has no army does not.
    const std::shared_ptr<BattleLayout> enemy = info.getCurrentEnemyLayout();
    return !info.enemyLayouts.empty() && (!enemy || !enemy->getArmyInfo());
}

bool isBossIntroduction(const FightInfoData& info) {
    return isAgainstBoss(info) && info.bossRound == FightInfoData::kNoBossRound;
}

/// A beginner who loses may fight again, from these copies.
void keepForRetry(const FightInfoData& info) {
    SharedMapManager& board = blackboard();
    board.putValue(kFightLayout_temp, info.enemyLayouts);
    board.putValue(kFightLayoutID_temp, board.getValue<std::vector<int>>(kFightLayoutID));
    board.putValue(kAttach_temp, board.getValue<std::string>(kAttach));
    board.putValue(kX_temp, board.getValue<int>("x"));
    board.putValue(kY_temp, board.getValue<int>("y"));
}

void takeMapEntity(FightInfoData& info) {
    const bool isFirstRound =
        isAgainstBoss(info) ? isBossIntroduction(info) : info.currentIndex == 0;
    if (!isFirstRound) return;

    // The copies are made before kAttach is taken off the board below, or the retry would lose its
    // entity.
    if (!MapHelper::isWinforID(WarController::kLastBeginnerMap)) keepForRetry(info);

    // A fight that is paid to go on comes with its entity.
    info.attach = blackboard().getAndRemoveValue(kAttach, info.attach);
}

}  // namespace

FightScene::FightScene() : WarScene(SceneType::Fight) {}

FightScene* FightScene::current() {
    return dynamic_cast<FightScene*>(SceneManager::sharedManager()->getCurrentScene());
}

void FightScene::onEnter() {
    SoundManager::sharedManager()->playFightBeginBK();
    WarScene::onEnter();

    const std::shared_ptr<FightInfoData> info = takeHandOver();
    // Set before the first turnBack, since getPreSceneType chooses by this field.
    fightingType_ = info->fightingType;
    if (lacksCurrentEnemy(*info)) return turnBack(getPreSceneType(), "the round has no enemy");

    fight_ = createController(*info);
    if (!fight_) return turnBack(getPreSceneType(), "nothing runs this type of fight");

    if (fightingType_ == FightingType::Pvp || !isBossIntroduction(*info)) {
        blackboard().putValue(kShowEnemyLevelEffect, true);
    }
    // The entity has to be in info before initWarData passes info to the controller.
    if (fightingType_ == FightingType::Map) takeMapEntity(*info);
    BattleTipBorad::Instance()->enterFight();

    addChild(fight_);
    setWarContrller(fight_);

    // The army enters the war once. With three enemies that is at index 0 and not at 1 or 2; a map
    // boss fight goes by bossRound instead, so it happens at the introduction and not in the
    // rounds after it.
    const bool opensWar =
        fight_->isMapBossFight() ? isBossIntroduction(*info) : info->currentIndex == 0;
    if (opensWar) player().getArmyData()->enterWar();

    fight_->initWarData(info);
    fight_->setUILayout(this);
}

void FightScene::onExit() {
    // From here on getPreSceneType can no longer ask the controller and gives Camp in place of the
    // remembered scene.
    fight_ = nullptr;
    WarScene::onExit();
}

SceneType FightScene::getPreSceneType() const {
    const SceneType remembered = fight_ ? fight_->getReturnScene() : SceneType::Camp;

    switch (fightingType_) {
        case FightingType::PvpRevenge: return remembered;
        case FightingType::Task:
            // TaskFightController sets this flag for an unlock guide, which leads back to the map
            // whatever scene was remembered.
            return blackboard().getValue<bool>(kGuideUnlockTask) ? SceneType::Map : remembered;
        case FightingType::Map: return SceneType::Map;
        case FightingType::SimuLayout: return SceneManager::sharedManager()->getPreSceneType();
        case FightingType::MineGuide:
        case FightingType::Mine: return SceneType::Mine;
        default: return SceneType::Camp;
    }
}

}  // namespace vh
