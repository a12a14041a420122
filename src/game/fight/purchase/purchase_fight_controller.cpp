/*
 * Stages the purchase guide in two kinds of scene, which initWarData tells apart by whether the
 * fight data names a boss round. In the opening, moveCamer() raises the walls and starts the talk,
 * update() steps it through updateTip(), and the finished talk hands over to the opening's
 * switcher. In a boss round the preparation screen is trimmed, and moveToNextBattle() passes the
 * boss's health on through the shared fight data.
 */
#include "game/fight/purchase/purchase_fight_controller.h"

#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "battle/battle_manager.h"
#include "battle/heroes/hero.h"
#include "battle/records/army_info.h"
#include "battle/units/unit_army.h"
#include "config/configs_manager.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/battle_ui/cards/drag_ui_creator.h"
#include "game/battle_ui/prepare/prepare_ui.h"
#include "game/battle_ui/result/war_result_dialog.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/rounds/fight_round_switcher.h"
#include "game/battle_view/units/render_hero.h"
#include "game/battle_view/units/render_wall.h"
#include "game/battle_view/war_back_ground.h"
#include "game/battle_view/war_helper.h"
#include "game/fight/map/boss_tip.h"
#include "game/fight/map/map_fight_controller.h"
#include "game/fight/model/player_battle_host.h"
#include "game/fight/scenes/war_scene.h"
#include "game/player/model/army_data.h"
#include "game/player/model/battle_layout.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "ui/dialogs/box_result.h"
#include "ui/widgets/rect_button.h"
#include "ui/widgets/rect_notify_button.h"

namespace vh {

using namespace MyProtocal;

namespace {

constexpr int kBubbleZ = 10000;
/// The bubbles talk until they are told otherwise.
constexpr float kForever = 1000000;
// At this step both enemy heroes and the own one speak; at any other step the first enemy hero
// says a single line.
constexpr int kWholeGuide = 1;
// A formation row that starts with this id places the hero, even when no class is found for the
// id.
constexpr int kHeroMark = 600;

}  // namespace

PurchaseFightController::PurchaseFightController() : FightController(ControllerType::Purchase) {}

PurchaseFightController::~PurchaseFightController() {
    // initWarData sets this flag on the player's spell data, which outlives the controller, so it
    // has to be taken back here.
    player().getSpellData()->setScrollsFree(false);
}

void PurchaseFightController::initWarData(std::shared_ptr<WarInfoData> info) {
    // Read before the base call, because taskCreateLayout needs the formation and the host picks
    // equipment by `purchaseGuideIndex`.
    formationId_ = blackboard().getValue<int>(kPurchaseGuideSelfFid, 1);
    guideIndex_ = blackboard().getValue<int>(kPurchaseGuideIndex, 1);
    getMode().purchaseGuideIndex = guideIndex_;
    MapFightController::s_prefightiswin = true;
    player().getSpellData()->setScrollsFree(true);

    FightController::initWarData(std::move(info));
    // The hero stands where the lesson puts him, in every round.
    if (Hero* hero = getOwnArmy().getHero()) hero->setCanDrag(false);

    // `fightData_` is read only after the base call, which has taken over `info`.
    isOpening_ = fightData_->bossRound == FightInfoData::kNoBossRound;
    if (!isOpening_) return;

    // The walls stay hidden until moveCamer() shows them rising.
    for (const bool isLeft : {true, false}) {
        if (RenderWall* wall = getRenderArmy()->getWall(isLeft)) wall->setVisible(false);
    }
    opening_ = engine::create<FightRoundBossSPSwitcher>(*getRenderArmy(), fightData_);
    // Both point to the same object: `switcher_` is the base class's handle, and update() needs
    // the concrete type to call nextScene().
    switcher_ = opening_;
    addBubbles();
}

void PurchaseFightController::taskCreateLayout() {
    const auto layout = ConfigsManager::sharedInstance().getBattleLayoutByformationId(formationId_);
    // Without a usable formation the hero stands alone, at placeHero's default cell.
    if (!layout || !layout->getArmyInfo()) return placeHero();

    GridCell heroCell = kHeroCell;
    Rows rows;
    // Each row is a copy, so moving it into `rows` leaves the source as it was.
    for (std::vector<int> row : layout->getArmyInfo()->getDataNowall()) {
        if (row.size() < 4) continue;
        const ClassType* type = ClassType::Get(row[0]);
        // Columns 2 and 3 are the cell, hence the demand for four columns. A row {600, 1, 3, 5}
        // sets the hero's cell to {3, 5} and adds no unit; with several hero rows the last one
        // counts.
        if (row[0] == kHeroMark || (type && type->isHero())) {
            heroCell = {row[2], row[3]};
            continue;
        }
        rows.push_back(std::move(row));
    }

    ArmyInfo lent;
    lent.initiate(rows, 1);
    for (const auto& unit : lent.getUnitInfos()) unit->taskNoDie = false;
    WarHelper::createArmy(lent, true, false);

    placeHero(heroCell);
}

void PurchaseFightController::addBubbles() {
    std::vector<const RenderHero*> enemies;
    const RenderHero* own = nullptr;
    for (const auto& view : getRenderArmy()->getRenderUnits()) {
        const auto* hero = dynamic_cast<const RenderHero*>(view.get());
        if (!hero) continue;
        if (hero->getLogicUnit().isLeft()) {
            own = hero;
        } else {
            enemies.push_back(hero);
        }
    }

    // Only the whole guide has the two others speak.
    const std::array<const RenderHero*, 3> speakers = {
        enemies.empty() ? nullptr : enemies[0],
        guideIndex_ == kWholeGuide && enemies.size() > 1 ? enemies[1] : nullptr,
        guideIndex_ == kWholeGuide ? own : nullptr};
    // The index is a role that talkingBubble() relies on, so a missing speaker leaves a null in
    // its place and the later ones do not move up.
    for (std::size_t index = 0; index < speakers.size(); ++index) {
        const RenderHero* speaker = speakers[index];
        if (!speaker) continue;

        auto* bubble = engine::create<BossTip>(speaker->getSkeleton(), &speaker->getLogicUnit());
        if (!bubble) continue;
        bubble->setExist(kForever);
        addChild(bubble, kBubbleZ);
        bubbles_[index] = bubble;
    }
}

void PurchaseFightController::setUILayout(WarScene* scene) {
    if (isOpening_) return;

    FightController::setUILayout(scene);
    PrepareUI* screen = getPrepareUI();
    if (!screen) return;

    for (engine::Node* button : {static_cast<engine::Node*>(screen->getAiLayoutButton()),
                                 static_cast<engine::Node*>(screen->getSaveButton()),
                                 static_cast<engine::Node*>(screen->getPreWarTidyButton())}) {
        if (button) button->setVisible(false);
    }
    // The cards of the player's own troops are not his to use here.
    DragUICreator* bar = screen->getDragUICreator();
    if (bar && bar->getActiveRowIndex() == 0) bar->hideCreatUI();
}

// The opening's talk

void PurchaseFightController::moveCamer() {
    // From here on update() advances the talk; before this call the opening waits.
    isTalking_ = true;
    for (const bool isLeft : {true, false}) {
        if (RenderWall* wall = getRenderArmy()->getWall(isLeft)) {
            wall->setVisible(true);
            wall->showBorn();
        }
    }
    SoundManager::sharedManager()->playWallUp();

    if (bubbles_[0]) {
        bubbles_[0]->changeTalk(
            tr(guideIndex_ == kWholeGuide ? "purchase_fight_1" : "purchase_fight_4"));
    }
    talk_ = Talk::First;
    talkTime_ = 0;
}

BossTip* PurchaseFightController::talkingBubble() const {
    switch (talk_) {
        case Talk::First: return bubbles_[0];
        case Talk::Second: return bubbles_[1];
        case Talk::Own: return bubbles_[2];
        case Talk::None: return nullptr;
    }
    return nullptr;
}

// Takes at most one step per call. In the whole guide the end of the first line starts
// "purchase_fight_2", the end of the second "purchase_fight_3", and the end of the own line
// returns true. At other steps the first line is also the last. A missing speaker costs one call.
bool PurchaseFightController::updateTip(float dt) {
    BossTip* bubble = talkingBubble();
    // A speaker that is missing has nothing to say.
    const bool isSaid = !bubble || bubble->isHidden();
    if (!isSaid) {
        talkTime_ += dt;
        return false;
    }
    if (guideIndex_ != kWholeGuide || talk_ == Talk::Own) return true;

    talk_ = talk_ == Talk::First ? Talk::Second : Talk::Own;
    const char* line = talk_ == Talk::Second ? "purchase_fight_2" : "purchase_fight_3";
    if (BossTip* next = talkingBubble()) next->changeTalk(tr(line));
    talkTime_ = 0;
    return false;
}

void PurchaseFightController::update(float dt) {
    const bool inFight = SceneManager::sharedManager()->getCurrentSceneType() == SceneType::Fight;
    // updateTip() stands last because it changes the talk: it must not run before moveCamer() or
    // while another scene is still current.
    if (isOpening_ && isTalking_ && inFight && updateTip(dt)) {
        isTalking_ = false;
        opening_->nextScene();
        return;
    }
    for (BossTip* bubble : bubbles_) {
        if (bubble) bubble->updateAni(dt);
    }
    FightController::update(dt);
    // Repeated after each base update, so that the button is hidden again whatever showed it in
    // between.
    if (getCloseButton()) getCloseButton()->setVisible(false);
}

bool PurchaseFightController::onTouchBegan(const engine::Touch& touch) {
    // A tap ends the line that is being said.
    if (BossTip* bubble = isTalking_ ? talkingBubble() : nullptr;
        bubble && bubble->getExist() > 0) {
        // Once the bubble has hidden, updateTip() goes on to the next line. The touch is still
        // passed to the base class.
        bubble->setExist(0);
    }
    return FightController::onTouchBegan(touch);
}

// The fight

void PurchaseFightController::onMsg_WarStart() {
    getRenderArmy()->startFight();
    showFightingUILayout();
    if (getCloseButton()) getCloseButton()->setVisible(false);
}

void PurchaseFightController::moveToNextBattle() {
    getWarBackGround()->showBossNextBackGround();
    // Stored before the switcher is created, so the boss's remaining health is already in the data
    // it receives. The cast drops the fraction: 1520.7 becomes 1520. Without an enemy hero the
    // earlier value stays.
    if (const Hero* boss = getEnemyArmy().getHero()) {
        fightData_->bossStartHp = static_cast<int>(boss->getHp_Real());
    }
    switcher_ = engine::create<FightRoundBossSwitcher>(*getRenderArmy(), fightData_);
}

std::unique_ptr<WarResultData> PurchaseFightController::createResultData() {
    std::unique_ptr<WarResultData> result = FightController::createResultData();
    result->rate = 0;
    result->noStar = true;
    return result;
}

void PurchaseFightController::showWarResultDialog() {
    WarResultDialog* dialog =
        openResultDialog(createResultData(), {this, &PurchaseFightController::quitToMapScene});
    if (dialog) dialog->showReplayBtn(false);
}

// A waiting fight or one not yet started is left at once, the latter after quitWar(). A running
// one only gets a retreat input, and no scene is switched here.
void PurchaseFightController::onQuitDialogCallback(BoxResult result) {
    if (result == BoxResult::Ok) {
        if (waiting_) {
            quitToMapScene();
        } else if (getBattleManager()->getState() == BattleState::NotStarted) {
            player().getArmyData()->quitWar();
            quitToMapScene();
        } else {
            getBattleManager()->postBattleRetreatInput();
        }
        SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
    }
    // Runs whatever the answer was, so declining resumes the fight.
    getRenderArmy()->pauseFight(false);
}

void PurchaseFightController::quitToMapScene() {
    SceneManager::sharedManager()->runScene(SceneType::Map, TransitionType::Common);
}

}  // namespace vh
