#include "game/fight/pvp/pvp_fight_controller.h"

#include "assets/sound/sound_manager.h"
#include "battle/battle_manager.h"
#include "battle/heroes/hero.h"
#include "battle/units/unit_army.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/battle_ui/boards/enemy_boards.h"
#include "game/battle_ui/prepare/prepare_ui.h"
#include "game/battle_ui/pvp/mult_pvp_continue_dialog.h"
#include "game/battle_ui/result/war_result_dialog.h"
#include "game/battle_view/render_army.h"
#include "game/fight/model/player_battle_host.h"
#include "game/fight/scenes/fight_scene.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/heroes/equipment/hero_viewer_helper.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/hero_info_data.h"
#include "game/player/model/last_pvp_info_data.h"
#include "game/player/model/war_report_data.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/layout/ui_helper.h"
#include "ui/widgets/rect_button.h"
#include "util/spara.h"

namespace vh {

using namespace MyProtocal;

namespace {

/// The own hero's star plays before the result is reported.
constexpr float kBoardFadeSeconds = 0.1f;
/// A board that is popping out takes no touch.
constexpr float kTouchableBoardScale = 0.5f;

SharedMapManager& board() {
    return blackboard();
}

template <class T>
T take(const char* key, T fallback) {
    return board().getAndRemoveValue<T>(key, fallback);
}

}  // namespace

PvpFightController* PvpFightController::current() {
    return dynamic_cast<PvpFightController*>(getCurrentWarController());
}

PvpFightController::PvpFightController() : FightController(ControllerType::Pvp) {
    // The army of a new opponent starts with the hero alone, and the player places the troops.
    heroAlone_ = true;
    getMode().onRateChange = {this, &PvpFightController::on_rate_change};
}

PvpFightController::~PvpFightController() {
    // A defeat that the player has not chosen to fight again is final.
    player().getPvpInfoData()->c2s_PVPNotRetry();
}

// The start of a round

void PvpFightController::initWarData(std::shared_ptr<WarInfoData> info) {
    if (!player().standaloneMode) readOpponent();
    returnScene_ = take(kScene, SceneType::Camp);

    FightController::initWarData(std::move(info));

    // A run that is resumed at its decision has nobody left to fight in this round. A fresh run
    // without an opponent has nothing to resume: its search went unanswered, and the scene is
    // only passed through on the way to the login.
    if (fightData_->enemyLayouts.empty()) {
        noEnemyLayout_ = true;
        isUnmatched_ = round_ == 0;
        continueFlag_ = isRetry_ || isUnmatched_ ? 0 : 1;
    }
}

void PvpFightController::readOpponent() {
    enemyId_ = take(kFightPVPEnemyID, 0);
    enemyName_ = take(kFightPVPEnemyName, std::string());
    enemyCountry_ = take(SPara::kCountry, std::string());
    coinsToWin_ = take(kFightPVPGetCoin, 0);
    medalsToWin_ = take(kFightPVPGetMedal, 0);
    medalsToLose_ = take(kFightPVPLostMedal, 0);
    revengeType_ = take(kFightPVPrevengeType, 0);
    revengeRecordId_ = take(kFightPVPrevengeRecord, 0);
    const bool isFreshRun = take(kFightPVPFirstRound, false);
    isRetry_ = take(kFightPVPRetry, false);
    isRetryOfLast_ = take(kFightPVPRetryType, false);

    if (revengeType_ == 0 && isFreshRun) {
        round_ = 0;
        _lossData.clear();
        _lossDataDonated.clear();
        _totaldemal = 0;
    }
}

void PvpFightController::setUILayout(WarScene* scene) {
    FightController::setUILayout(scene);

    if (revengeType_ == 0) {
        if (round_ != 0) {
            readStake();
        } else if (!isRetryOfLast_) {
            showOpponentChange();
        }
    }
    if (player().standaloneMode && !changeButton_) showOpponentChange();
    if (!noEnemyLayout_) showOpponent();

    if (!player().standaloneMode) NewbieGuideMgr::SharedManager()->open_guide_10_PVP(scene);
}

void PvpFightController::readStake() {
    round_ = take(kFightPVPRound, 1);
    existingCoins_ = take(kFightPVPExistCoin, 1);
    existingZeus_ = take(kFightPVPExistZeus, 0);
    existingSouls_ = take(kFightPVPExistSoul, 0);
    bonusRatio_ = take(kFightPVPBonusRatio, 1);
    if (!noEnemyLayout_) return;

    // The rounds before this one were fought in earlier scenes.
    fightData_->enemyLayouts.resize(std::max<std::size_t>(round_ + 1, 1));
    fightData_->currentIndex = fightData_->getEnemyLayoutCout() - 1;
}

void PvpFightController::showOpponentChange() {
    if (!getPrepareUI()) return;

    changeButton_ = ChangePlayerButton::create(getPrepareUI());
    if (changeButton_) {
        changeButton_->setCallback({this, &PvpFightController::changePlayerButtonClicked});
    }
}

void PvpFightController::showOpponent() {
    if (!getPrepareUI()) return;

    const Hero* hero = getEnemyArmy().getHero();
    const int level = hero ? hero->getInfo().levelOrType : 1;
    enemyBoard_ = EnemyInfoBoard::create(getPrepareUI());
    if (enemyBoard_) {
        enemyBoard_->setInfo(enemyName_, level, coinsToWin_, medalsToWin_, medalsToLose_,
                             enemyCountry_);
    }
}

// During the preparation

bool PvpFightController::onTouchBegan(const engine::Touch& touch) {
    const bool onBoard = enemyBoard_ && enemyBoard_->getScale() > kTouchableBoardScale &&
                         enemyBoard_->hitTest(touch.getLocation());
    if (onBoard && getBattleManager()->getState() == BattleState::NotStarted) {
        if (shownHero_) {
            startHeroViewer(shownHero_);
        } else if (enemyId_ > 0) {
            HeroViewerHelper::getInstance()->viewPlayer(enemyId_);
        }
    }
    return FightController::onTouchBegan(touch);
}

void PvpFightController::startHeroViewer(HeroInfoData* hero) {
    shownHero_ = hero;
    if (hero) openHeroViewer(*hero);
}

void PvpFightController::onDragUnitIn() {
    FightController::onDragUnitIn();
    for (engine::Node* node : {static_cast<engine::Node*>(enemyBoard_.get()),
                               static_cast<engine::Node*>(changeButton_.get())}) {
        if (node) UIHelper::nodeFadeOut(node, kBoardFadeSeconds);
    }
}

void PvpFightController::onDragUnitOut() {
    FightController::onDragUnitOut();
    for (engine::Node* node : {static_cast<engine::Node*>(enemyBoard_.get()),
                               static_cast<engine::Node*>(changeButton_.get())}) {
        if (node) UIHelper::nodeFadeIn(node, 1, kBoardFadeSeconds);
    }
}

void PvpFightController::changePlayerButtonClicked() {
    if (player().standaloneMode) return confirmToPVPCallback(BoxResult::Ok);
    purchases().pvpFindEnemy({this, &PvpFightController::confirmToPVPCallback});
}

void PvpFightController::confirmToPVPCallback(BoxResult result) {
    if (result != BoxResult::Ok) return;

    // The airship searches for the next opponent on its way.
    board().putValue(kFightType, FightingType::Pvp);
    SceneManager::sharedManager()->runScene(SceneType::Fight, TransitionType::AirShip);
    SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
}

// The battle

void PvpFightController::onMsg_WarStart() {
    getRenderArmy()->startFight();
    showFightingUILayout();

    if (getFightingType() == FightingType::PvpRevenge) {
        const auto report = take(kWarReport, std::shared_ptr<WarReportData>());
        if (report && report->revenge == 0) report->revenge = 1;
    }

    if (getCloseButton()) getCloseButton()->setVisible(true);
    c2s_fightstart();

    stars_.start(*this, getBattleManager()->getRightArmyPop());
}

void PvpFightController::on_rate_change(Unit& unit) {
    stars_.rate(unit);
}

void PvpFightController::update(float dt) {
    // A resumed run waits for nothing: the decision is all that is left of it.
    if (noEnemyLayout_ && waiting_ &&
        SceneManager::sharedManager()->getCurrentSceneType() == SceneType::Fight) {
        setFightWait(false);
    }

    if (stars_.update(dt)) onMsg_WarEnd();

    FightController::update(dt);
}

void PvpFightController::onMsg_WarEnd() {
    if (player().standaloneMode) {
        tallyFallenTroops();
        return endWar();
    }

    const bool hasEnemies = !noEnemyLayout_ && !fightData_->enemyLayouts.empty();
    // The star of the own hero shows before anything else happens.
    if (hasEnemies && stars_.holdForOwnStar(getRenderArmy()->getSelfHero())) {
        waiting_ = true;
        return;
    }

    stars_.fadeOut();
    setFightWait(true);
    if (!getBattleManager()->isLeftWin()) killAllUnit();

    if (player().getLevel() > kLastLevelWithoutLosses) {
        tallyFallenTroops();
        endWar();
    }
    if (hasEnemies) c2s_pvp_fightend();

    // An attempt goes with a fight that is reported; the server counts it with the result.
    if (hasEnemies && getFightingType() != FightingType::PvpRevenge && round_ == 0 &&
        !isRetryOfLast_) {
        player().getPvpInfoData()->usePvpTime();
    }
}

// Leaving

void PvpFightController::onQuitDialogCallback(BoxResult result) {
    if (result == BoxResult::Ok) {
        if (getBattleManager()->getState() != BattleState::NotStarted) {
            getBattleManager()->postBattleRetreatInput();
        } else if (round_ < 1 || player().standaloneMode) {
            // The offline fight counts as a later round, but no server holds a stake for it.
            player().getArmyData()->quitWar();
            if (player().standaloneMode) {
                restartPvp();
            } else {
                goToCampOrMap();
            }
        } else {
            // The server holds the stake of a run that has gone on.
            c2s_pvp_cancel();
        }
        SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
    }
    getRenderArmy()->pauseFight(false);
}

void PvpFightController::quitToCampScene() {
    if (player().standaloneMode) return restartPvp();
    goToCampOrMap();
}

void PvpFightController::goToCampOrMap() {
    if (take(MsgEnterMineFromMap, false)) {
        SceneManager::sharedManager()->runScene(SceneType::Map, TransitionType::Common);
    } else {
        SceneManager::sharedManager()->runScene(returnScene_, TransitionType::AirShip);
    }
}

void PvpFightController::restartPvp() {
    board().putValue(kFightType, FightingType::Pvp);
    SceneManager::sharedManager()->runScene(SceneType::Fight, TransitionType::Common);
}

// The result

void PvpFightController::showWarResultDialog() {
    if (isUnmatched_) {
        // Nothing was fought, won or lost. The scene that is on its way replaces this one.
        if (!SceneManager::sharedManager()->hasPendingSwitch()) goToCampOrMap();
        return;
    }
    if (continueFlag_ == 1) return showContinueDialog();

    listStake();
    std::unique_ptr<WarResultData> result = createResultData();
    // Offline no server counts them, and the battle's own count is what it would have said.
    result->rate = player().standaloneMode ? stars_.count() : serverStars_;
    result->isPvp = true;

    if (round_ > 0) {
        std::map<int, int> losses = _lossData;
        for (const auto& [classId, count] : _lossDataDonated) losses[classId] += count;
        result->losses.clear();
        for (const auto& [classId, count] : losses) result->losses.emplace_back(classId, count);
    }

    if (!result->win || isRetry_) {
        board().putValue(kFightPVPRetry, true);
        result->win = false;
    }

    WarResultDialog* dialog =
        openResultDialog(std::move(result), {this, &PvpFightController::quitToCampScene});
    if (dialog && noEnemyLayout_) dialog->showReplayBtn(false);
}

void PvpFightController::listStake() {
    // The coins stolen in the battle are not among these: its report sends them on their own.
    const bool won = getBattleManager()->isLeftWin();
    int coins = coinsToWin_;
    int zeus = zeusWon_;
    int medals = medalsToWin_;

    // Offline the fight counts as a later round, but there is no run and no server to hold its
    // stake: it shows the stakes that it starts with, lost when it is.
    if (player().standaloneMode && !won) {
        coins = -coins;
        zeus = -zeus;
        medals = -medals;
    }
    if (round_ > 0 && won && !player().standaloneMode) {
        coins = existingCoins_;
        medals = _totaldemal;
        zeus = existingZeus_;
    }

    rewards_.clear();
    for (const auto& [kind, amount] : {std::pair{Reward::kCoin, coins},
                                       {Reward::kZeus, zeus},
                                       {Reward::kMedal, medals},
                                       {Reward::kSoldierSoul, soulsWon_}}) {
        rewards_.push_back(std::make_shared<Reward>(kind, 0, amount));
    }
}

void PvpFightController::showContinueDialog() {
    auto* dialog = MultPVPContinueDialog::create();
    if (!dialog) return;

    dialog->setInfo(
        {existingCoins_, _totaldemal, bonusRatio_, round_, existingZeus_, existingSouls_},
        existingCoins_, rankInfo_, {this, &PvpFightController::continueMsgCallback});
    openDialog(dialog, {.parent = this});
}

void PvpFightController::continueMsgCallback(int choice) {
    if (choice == MultPVPContinueDialog::kContinue) return c2s_pvp_continue();

    c2s_pvp_stop();
    continueFlag_ = 0;
}

}  // namespace vh
