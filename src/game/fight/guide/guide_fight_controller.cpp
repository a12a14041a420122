/*
 * Runs the tutorial's rounds on top of FightController. For each round initWarData opens the
 * explanation and lends what getLesson lists; when the explanation closes, enablePrepareUI unlocks
 * the screen and shows the round's hint. The step flags are the state shared between the hints and
 * the screens: a hint switches its step on, and clearing the step is what ends a troop's hint. In
 * the first round update also pauses the battle to teach two spells. The last battle, the result
 * dialog and a confirmed quit all lead to the hero's creation.
 */
#include "game/fight/guide/guide_fight_controller.h"

#include "assets/strings/localized_string.h"
#include "battle/battle_manager.h"
#include "battle/heroes/hero.h"
#include "battle/records/hero_info.h"
#include "battle/spells/spell_launcher.h"
#include "battle/units/unit_army.h"
#include "battle/units/unit_helper.h"
#include "config/configs_manager.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/battle_ui/cards/drag_ui_creator.h"
#include "game/battle_ui/fighting/fighting_ui.h"
#include "game/battle_ui/fighting/hero_in_war_ui.h"
#include "game/battle_ui/fighting/hero_spell_ui.h"
#include "game/battle_ui/prepare/prepare_ui.h"
#include "game/battle_view/render_army.h"
#include "game/fight/guide/fight_guide_desc_layer.h"
#include "game/fight/guide/fight_guide_layer.h"
#include "game/fight/model/player_battle_host.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/player/model/army_data.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/data_manager.h"
#include "ui/dialogs/my_message_box.h"

namespace vh {

namespace {

constexpr int kGuideZ = 10000;
constexpr int kTapSpell = 1000;
constexpr int kDragSpell = 1001;

/// What a round lends the player, and what it teaches with that.
struct Lesson {
    int formationLevel;
    // Null where a round lends no troop; setUILayout then hides the cards as well.
    const ClassType* troop;
    int troopCount;
    FightHint hint;
};

const Lesson& getLesson(int round) {
    static const Lesson kLessons[] = {
        {4001, nullptr, 0, FightHint::Drum},
        {4002, ClassType::pikeman_sting, 1, FightHint::DropTroop},
        {4003, ClassType::shooter_arrow, 6, FightHint::FillColumn},
    };
    // Indexes outside the table take the nearest lesson: 3 still gets the third one, with
    // formation 4003 and the column to fill.
    return kLessons[std::clamp<int>(round, 0, std::ssize(kLessons) - 1)];
}

void goToHeroCreation() {
    SceneManager::sharedManager()->runScene(SceneType::CreateHero, TransitionType::Common);
}

}  // namespace

GuideFightController::GuideFightController() : FightController(ControllerType::Guide) {}
GuideFightController::~GuideFightController() = default;

void GuideFightController::initWarData(std::shared_ptr<WarInfoData> info) {
    // The cast is unchecked, so this controller must be given a FightInfoData.
    const int round = static_cast<const FightInfoData&>(*info).currentIndex;
    const Lesson& lesson = getLesson(round);
    // Rounds count from 0 and the explanation's steps from 1, so the first round opens step 1.
    addChild(engine::create<FightGuideDescLayer>(*this, round + 1), kGuideZ);

    if (lesson.troop) {
        player().getArmyData()->release();
        player().getArmyData()->addWarrior(lesson.troop, lesson.troopCount);
        blackboard().putValue(MyProtocal::kHeroResurrection, true);
    }

    info->selfLayout =
        ConfigsManager::sharedInstance().getBattleLayoutByformationLevel(lesson.formationLevel);
    if (info->selfLayout && info->selfLayout->getArmyInfo()) {
        // With several heroes in the layout the last one stays. With none, the hero of an earlier
        // round remains set, as onExit forgets him only when all battles are done.
        for (const auto& hero : info->selfLayout->getArmyInfo()->getHeroInfos()) {
            s_guideHero = true;
            s_guideHeroInfo = hero;
        }
    }
    getMode().guideHeroInfo = s_guideHeroInfo;

    // Has to come last: info is moved away here and is null afterwards, and the layout and the
    // guide's hero must be in place before the base goes on.
    FightController::initWarData(std::move(info));
}

void GuideFightController::setUILayout(WarScene* scene) {
    FightController::setUILayout(scene);

    // The screen stays locked while the explanation is up, and enablePrepareUI unlocks it. The two
    // tips stay away until setDropStep switches a step off.
    PrepareUI& screen = *getPrepareUI();
    screen.enableTouch(false);
    screen.hideDrumTip();
    screen.getDragUICreator()->showTip(false);
    if (!getLesson(fightData_->currentIndex).troop) screen.getDragUICreator()->hideCreatUI();
}

void GuideFightController::onExit() {
    // Between rounds the guide's hero is kept, while the lent army is released on each exit.
    if (fightData_->isBattleAllDone()) forgetGuideHero();
    player().getArmyData()->release();
    FightController::onExit();
}

// The steps

void GuideFightController::enablePrepareUI() {
    getPrepareUI()->enableTouch(true);
    showHint(getLesson(fightData_->currentIndex).hint);
}

void GuideFightController::showHint(FightHint hint) {
    addChild(engine::create<FightGuideLayer>(*this, hint), kGuideZ);
}

// The target is stored on both calls, so switching off with {} also resets it. Switching off hides
// the tip on the second spell's button too, provided the hero's panel exists.
void GuideFightController::setStep3(bool on, engine::Vec2 target) {
    step3_ = on;
    spellTarget_ = target;
    if (on || !getHeroPanel()) return;

    if (auto* arrow = getHeroPanel()->getSpellUIByIndex(1)->getTipEffect()) arrow->hideEffect();
}

// The target is written even when the step is off, so the result has to be checked before the
// target is used.
bool GuideFightController::isStep3(engine::Vec2& target) const {
    target = spellTarget_;
    return step3_;
}

void GuideFightController::setStep4(bool on, int column, int row) {
    setDropStep(step4_, on, {column, row});
}

bool GuideFightController::isStep4(int& column, int& row) const {
    column = dropTarget_.column;
    row = dropTarget_.row;
    return step4_;
}

void GuideFightController::setStep5(bool on, int column, int row) {
    setDropStep(step5_, on, {column, row});
}

bool GuideFightController::isStep5(int& column, int& row) const {
    // Called only to copy the target out; its result belongs to step 4 and is ignored.
    isStep4(column, row);
    return step5_;
}

// Steps 4 and 5 share one dropTarget_, so the later call decides the cell for both, and only one
// of them can be taught at a time. Switching off brings back the tips that setUILayout hid.
void GuideFightController::setDropStep(bool& step, bool on, GridCell target) {
    step = on;
    dropTarget_ = target;
    if (on || !getPrepareUI()) return;

    getPrepareUI()->showDrumTip();
    getPrepareUI()->getDragUICreator()->showTip(true);
}

// The battle

void GuideFightController::onMsg_WarStart() {
    getRenderArmy()->startFight();
    showFightingUILayout();
}

void GuideFightController::update(float dt) {
    if (fightData_->currentIndex == 0) teachSpells();
    FightController::update(dt);
}

/// Stops the battle for each spell in turn, as soon as its button can be used.
void GuideFightController::teachSpells() {
    const Hero* hero = getBattleManager()->getLogicLeftHero();
    const HeroInWarUI* panel = getHeroPanel();
    // Nothing is taught in the Paused state, so a second hint can't open while the first one holds
    // the battle.
    if (!hero || !panel || panel->getState() != State::Normal) return;
    if (getRenderArmy()->getWarState() != WARSTATE::Fighting) return;

    const auto teach = [&](bool& pending, int spellId, int button, FightHint hint) {
        const SpellLauncher* spell = hero->findLauncher(spellId);
        // The button is checked as well as the hero, since FightGuideLayer ends a spell's hint as
        // soon as its button isn't valid: opened too early, it would vanish in its next update.
        const bool isReady = spell && UnitHelper::canHeroLaunchSpell(*hero, *spell) &&
                             panel->getSpellUIByIndex(button)->isSpellValid();
        if (!pending || !isReady) return false;

        // Cleared before the hint opens, so that each spell is taught once. The drag hint may come
        // first if its spell is ready earlier.
        pending = false;
        getRenderArmy()->pauseFight(true);
        showHint(hint);
        return true;
    };

    // Two hints at once would hide each other.
    if (!teach(tapHintPending_, kTapSpell, 0, FightHint::TapSpell)) {
        teach(dragHintPending_, kDragSpell, 1, FightHint::DragSpell);
    }
}

void GuideFightController::moveToNextBattle() {
    NewbieGuideMgr& guide = *NewbieGuideMgr::SharedManager();
    // After the last battle there is no next round to prepare, so win or loss is no longer asked.
    if (fightData_->isBattleAllDone()) {
        guide.c2s_recordlog(GuideMilestone::LastTutorialBattle);
        return goToHeroCreation();
    }

    // The tutorial goes on, however the round went.
    if (!getBattleManager()->isLeftWin()) {
        blackboard().putValue(MyProtocal::kFightGuideLetRightLost, true);
        getEnemyArmy().lose();
    }

    // Index 0 is logged as the first battle and the others as later ones. It has to be read before
    // switchToNextRound moves on.
    guide.c2s_recordlog(fightData_->currentIndex == 0 ? GuideMilestone::FirstTutorialBattle
                                                      : GuideMilestone::LaterTutorialBattle);
    switchToNextRound();
}

void GuideFightController::showWarResultDialog() {
    openResultDialog(createResultData(), &goToHeroCreation);
}

// Skipping

void GuideFightController::closeButtonClicked() {
    // Noted before the base handles the button, which may change the war's state. It keeps a
    // cancelled quit from resuming a battle that a spell hint has paused.
    pausedBeforeQuit_ = getRenderArmy()->getWarState() == WARSTATE::Paused;
    FightController::closeButtonClicked();
}

void GuideFightController::onMsg_WarQuit() {
    MyMessageBox::showConfirm(tr("guide_war_title"), tr("guide_war_content"),
                              {this, &GuideFightController::onQuitDialogCallback});
}

void GuideFightController::onQuitDialogCallback(BoxResult result) {
    // Any answer but Ok returns to the battle, and resumes it only if it was running when the
    // button was pressed.
    if (result == BoxResult::Ok) return goToHeroCreation();
    if (!pausedBeforeQuit_) getRenderArmy()->pauseFight(false);
}

}  // namespace vh
