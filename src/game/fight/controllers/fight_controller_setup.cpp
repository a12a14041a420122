// How a round is set up: both armies, and the preparation screen.

#include "battle/battle_manager.h"
#include "battle/units/unit_army.h"
#include "config/configs_manager.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/battle_ui/boards/top_tip_borads.h"
#include "game/battle_ui/prepare/prepare_ui.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/war_back_ground.h"
#include "game/battle_view/war_helper.h"
#include "game/fight/controllers/fight_controller.h"
#include "game/fight/model/player_battle_host.h"
#include "game/guide/model/lessons/guide_arms_in_map56.h"
#include "game/guide/model/lessons/guide_buy_high_level_unit.h"
#include "game/guide/widgets/new_bie_guide_soldier_gem.h"
#include "game/items/tables/item_configs.h"
#include "game/map/model/map_data.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/last_pvp_info_data.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/widgets/rect_button.h"
#include "util/json_util.h"

namespace vh {
namespace {

constexpr int kLessonDialogZ = 9999;

const GuideArmsInMap56& armsLesson() {
    return *GuideArmsInMap56::SharedManager();
}

/// The troops that map 5 or 6 lends for its next fight; null on any other.
const GuideArmsInMap56::LentTroops* takeLentTroops() {
    GuideArmsInMap56& lesson = *GuideArmsInMap56::SharedManager();
    // Map 5 is asked first, and the add call runs only for the map that matches, so merely asking
    // on another map adds nothing.
    if (lesson.isMatchMap5Condition()) return &lesson.addMap5GuideArms();
    return lesson.isMatchMap6Condition() ? &lesson.addMap6GuideArms() : nullptr;
}

// Fills every crossing of the given columns and rows: three columns and two rows make up to six
// troops. A cell where addUnitByInput returns null is left out and the rest go on.
void placeLentTroops(WarController& controller, const GuideArmsInMap56::LentTroops& troops) {
    controller.placeHero({troops.heroX, troops.heroY});

    for (const int column : troops.columns) {
        for (const int row : troops.rows) {
            Unit* unit = controller.getRenderArmy()->addUnitByInput(
                column, row, true, ClassType::Get(troops.classId), UnitSource::kLent);
            if (unit) unit->setCanDrag(false);
        }
    }
}

}  // namespace

void FightController::initWarData(std::shared_ptr<WarInfoData> info) {
    // The cast is unchecked, so info must really be a FightInfoData. fightData_ and the base's
    // info_ then share one object; the cast has to come before info is moved away on the next
    // line.
    fightData_ = std::static_pointer_cast<FightInfoData>(info);
    WarController::initWarData(std::move(info));

    // Taking the value also removes it, so a later controller starts at 1 again unless the count
    // is stored anew.
    keepFightCount_ = blackboard().getAndRemoveValue<int>(MyProtocal::kFightKeepCount, 1);
    // This sets the health scale in the mode and therefore comes before createEnemyArmy.
    if (getType() == ControllerType::Map && !isMapBossFight()) readEnemyStrength();

    const int round = isMapBossFight() ? fightData_->bossRound : fightData_->currentIndex;
    // Boss fights count their rounds in bossRound, others in currentIndex. Only round 0 clears the
    // tallies; clearing them later would lose the fallen of earlier rounds.
    if (round == 0) clearDeadUnits();

    // The flag is set for every second round: false for index 0, true for 1, false for 2.
    getWarBackGround()->setImageData(getFightingType(), fightData_->currentIndex % 2 != 0);
    getRenderArmy()->prepareForFight();
    createEnemyArmy();
    if (getFightingType() != FightingType::SimuLayout) createOwnArmy();

    // Without enemies the battle is started and ended at once in favour of the own army, which is
    // why that army is created first.
    if (fightData_->enemyLayouts.empty()) {
        getBattleManager()->startFight();
        getBattleManager()->endFight(getOwnArmy());
    }
}

/// An enemy on the map may have been hurt before the fight.
void FightController::readEnemyStrength() {
    const auto entity = JsonUtil::parse(fightData_->attach.as<std::string>());
    // Text that does not parse leaves the scale as the mode has it.
    if (!entity) return;

    const int id = JsonUtil::getInt(*entity, "CreepID");
    const int percent = MapData::instance().tables().getEnemyHealth(id);
    // A health of 45 percent gives a scale of 0.45.
    getMode().enemyHpScale = static_cast<float>(percent) / 100;
}

void FightController::createEnemyArmy() {
    // Without a layout for this round the enemy army stays empty, but the face effect is still set
    // up for it.
    if (const std::shared_ptr<BattleLayout> enemy = fightData_->getCurrentEnemyLayout()) {
        WarHelper::createArmy(*enemy->getArmyInfo(), false, true);
    }
    initFaceEffect(getEnemyArmy());
}

// The first source that applies wins: the fixed layout of the fight, then in standalone mode the
// last formation, then whatever placeStartingFormation picks for the type of fight.
void FightController::createOwnArmy() {
    const std::shared_ptr<BattleLayout>& fixed = fightData_->selfLayout;
    if (fixed && fixed->getArmyInfo()) {
        const bool withWall = !GuideBuyHighLevelUnit::SharedManager()->isGuideFight();
        WarHelper::createArmy(*fixed->getArmyInfo(), true, withWall);
    } else if (player().standaloneMode) {
        createSelfLayoutFromLast(ConfigsManager::sharedInstance().getLastFormation());
    } else {
        placeStartingFormation();
    }

    // Asked only after the army is built, so a wall that came with a layout is not doubled. With
    // no wall config for the player's level there is none.
    if (!isFightGuide() && !getOwnArmy().getWall()) {
        const auto* wall = ItemConfigs::sharedConfigs().getWallConfig(player().getLevel());
        if (wall) getRenderArmy()->createWall(wall->getHP(), true);
    }
    // Comes last because outside standalone mode petCanFight looks for the hero in the finished
    // army.
    if (petCanFight()) getRenderArmy()->createSelfWarPet();
}

void FightController::placeStartingFormation() {
    if (getType() == ControllerType::Purchase || getType() == ControllerType::Task) {
        return taskCreateLayout();
    }
    if (getType() == ControllerType::Map) {
        // Lent troops replace the remembered formation completely, so nothing below runs for that
        // fight.
        if (const auto* lent = takeLentTroops()) return placeLentTroops(*this, *lent);
    }

    const Rows& rows = ConfigsManager::sharedInstance().getLastFormation();
    // The hero stands alone when nothing has been remembered yet or when the mode asked for it
    // through heroAlone_.
    if (rows.empty() || heroAlone_) {
        placeHero();
    } else {
        createSelfLayoutFromLast(rows);
    }
}

void FightController::setUILayout(WarScene* scene) {
    WarController::setUILayout(scene);
    BattleDragTipBorad::Instance()->init(this);

    // When a layout is only looked at, the base's buttons stay but no preparation screen follows.
    if (getType() == ControllerType::SimuLayout && getMode().isLook) return;

    // The duel was won before the game was left, and only its result remains to be shown. The
    // airship has cleared the last-PvP state by now, so the missing enemy tells.
    const bool isWonDuel = getType() == ControllerType::Pvp &&
                           (player().getPvpInfoData()->state == LastPvpInfoData::State::Won ||
                            (fightData_->enemyLayouts.empty() && !player().standaloneMode));
    if (isWonDuel) return;

    // Shown in the first round only; later rounds have an index above 0 and would otherwise open
    // the dialog again.
    if (getType() == ControllerType::Map && fightData_->currentIndex == 0) showMapLessonDialog();
    showPrepareUILayout();
}

void FightController::showMapLessonDialog() {
    if (!armsLesson().isMatchMap6Condition()) return;

    const auto kind = static_cast<NewBieGuideSoldierGem::Kind>(armsLesson().getArmsGemKind());
    GuideArmsInMap56::SharedManager()->armsGemDialogPopCountAdd(1);
    // The dialog hangs on the controller's parent, beside the controller, so the high order places
    // it above this whole layer and not just above its children.
    openDialog(NewBieGuideSoldierGem::create(kind),
               {.parent = getParent(), .zOrder = kLessonDialogZ});
}

void FightController::showPrepareUILayout() {
    // Creates what getPrepareUI returns on the next line, so it has to run first.
    addPrepareUI();
    PrepareUI& screen = *getPrepareUI();
    screen.toNormal();

    // Lent troops stay where they are put.
    const bool isLent = armsLesson().isMatchMap5Condition() || armsLesson().isMatchMap6Condition();
    if (getType() != ControllerType::Map || !isLent) return;

    for (RectButton* button : {screen.getSaveButton(), screen.getAiLayoutButton()}) {
        if (button) button->setVisible(false);
    }
}

}  // namespace vh
