/*
 * Holds what fights share: the battlefield layer, the corner and speed buttons, the preparation
 * screen and the opening of the result dialog. init builds the layer and hooks up the listeners,
 * initWarData then passes the kind of fight to the parts that need it, and setUILayout adds the
 * buttons that suit the type. The close button does not end anything itself; it pauses the battle
 * and posts an event that the subclass answers. Each frame, update advances the layer and then
 * shows or hides buttons by the state of the battle. onExit undoes the shared effects, the
 * listeners and the static fight type.
 */
#include "game/fight/controllers/war_controller.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "battle/battle_manager.h"
#include "battle/units/unit_army.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "engine/scene/director.h"
#include "game/battle_ui/boards/top_tip_borads.h"
#include "game/battle_ui/cards/drag_ui_creator.h"
#include "game/battle_ui/cards/drag_ui_manager.h"
#include "game/battle_ui/prepare/prepare_ui.h"
#include "game/battle_ui/result/war_result_dialog.h"
#include "game/battle_view/bars/fight_hp_progress.h"
#include "game/battle_view/bars/ring_effect_mgr.h"
#include "game/battle_view/battle_render_layer.h"
#include "game/battle_view/drag/drag_effect.h"
#include "game/battle_view/effects/war_effect_manager.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/units/render_hero.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/battle_view/war_back_ground.h"
#include "game/fight/model/player_battle_host.h"
#include "game/fight/model/shown_battle.h"
#include "game/fight/scenes/war_scene.h"
#include "game/heroes/equipment/hero_viewer_dialog.h"
#include "game/heroes/equipment/hero_viewer_helper.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/hero_info_data.h"
#include "game/player/model/war_result_data.h"
#include "game/shop/dialog/shop_dialog.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/widgets/rect_button.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kResultZ = 100;
constexpr float kFadeStep = 0.1f;
constexpr float kCornerMargin = 3;
constexpr Vec2 kSpeedButtonMargin = {75, 20};
constexpr int kFastestSpeed = 4;

// For the types not listed speedButton_ is never created, so code that touches it checks for null
// first.
bool offersSpeedButton(ControllerType type) {
    using enum ControllerType;
    return type == Map || type == Pvp || type == Task || type == SimuLayout || type == Purchase;
}

// Only 2 and 4 have pictures of their own; any other speed gets the normal one.
const ImageData& getSpeedIcon(int speed) {
    if (speed == 4) return image_icon_quadruple_speed;
    return speed == 2 ? image_icon_twice_speed : image_icon_speed;
}

}  // namespace

// Null when the current scene is no WarScene or says that it is not one for war; the cast also
// turns a missing scene into null. Callers need to check.
WarController* WarController::getCurrentWarController() {
    const auto* scene = dynamic_cast<WarScene*>(SceneManager::sharedManager()->getCurrentScene());
    return scene && scene->isWarScene() ? scene->getWarContrller() : nullptr;
}

// Starts with an empty record, so info_ is not null before initWarData replaces it.
WarController::WarController(ControllerType type)
    : info_(std::make_shared<WarInfoData>()),
      host_(std::make_unique<PlayerBattleHost>(FightMode{.controller = type})) {}

WarController::~WarController() {
    // The screens go first, while the battlefield that they point into is still held.
    removeAllChildren();
}

bool WarController::init(bool showBackground) {
    if (!MyWidgetLayer::init()) return false;

    warEffects().initResouce();
    RenderUnitHelper::checkMemory();

    battleLayer_ = create<BattleRenderLayer>();
    addChild(battleLayer_);
    // The render army holds the battle manager, and through it both armies, so it is set before
    // the other parts are created with this controller.
    battleLayer_->setRenderArmy(create<RenderArmy>(*this));
    battleLayer_->setWarBackGround(create<WarBackGround>(*this));
    battleLayer_->setDragEffect(create<DragEffect>(*this));
    battleLayer_->setHpProgress(create<FightHpProgress>(*this));
    battleLayer_->setRingEffectMgr(create<RingEffectMgr>(*this));
    getWarBackGround()->setVisible(showBackground);

    // update uses the layer without a check, so it is scheduled only after every part is in place.
    scheduleUpdate();
    // Called here and not in the constructor, because only on a fully built object does the call
    // reach the subclass's listeners.
    initMsgListener();
    return true;
}

// Needs init to have run, since the bars and rings that are told the type live in the layer. The
// type also goes into a static that lasts until onExit.
void WarController::initWarData(std::shared_ptr<WarInfoData> info) {
    info_ = std::move(info);
    ShownBattle::type = info_->fightingType;
    getFightHpProgress()->fightType(info_->fightingType);
    getRingEffectMgr()->fightType(info_->fightingType);
}

void WarController::onExit() {
    MyWidgetLayer::onExit();

    // The effects are taken out of the scene before their resources are released, and init loads
    // them again for the next fight.
    warEffects().removeFromParent();
    warEffects().removeResouce();
    removeMsgListener();
    getFightHpProgress()->removeMsgListener();
    getRingEffectMgr()->removeMsgListener();
    // The static would otherwise still name this fight's type after the scene is gone.
    ShownBattle::type.reset();
}

// What kind of fight it is

FightMode& WarController::getMode() {
    // The mode is kept in the battle host, so a change made through this reference is what the
    // host sees as well.
    return host_->mode;
}

const FightMode& WarController::getMode() const {
    return host_->mode;
}

ControllerType WarController::getType() const {
    return getMode().controller;
}

bool WarController::isPlayer() const {
    return getMode().isAgainstPlayer;
}

bool WarController::isSpecialTask() const {
    return getType() == ControllerType::Task && getMode().taskMode != TaskMode::Ordinary;
}

bool WarController::isEditingInCamp() const {
    return getType() == ControllerType::SetLayout && !isMineSetlayout();
}

bool WarController::petCanFight() const {
    // In standalone mode the answer is always yes. Otherwise it depends on the hero already being
    // in the own army, so asking before the hero is placed gives no.
    return player().standaloneMode || (!isFightGuide() && getOwnArmy().getHero());
}

// The battlefield

BattleHost& WarController::getBattleHost() {
    return *host_;
}

// Like the getters below, this follows battleLayer_ without a check and is usable only after init.
RenderArmy* WarController::getRenderArmy() const {
    return battleLayer_->getRenderArmy();
}

DragEffect* WarController::getDragEffect() const {
    return battleLayer_->getDragEffect();
}

WarBackGround* WarController::getWarBackGround() const {
    return battleLayer_->getWarBackGround();
}

FightHpProgress* WarController::getFightHpProgress() const {
    return battleLayer_->getFightHpProgress();
}

RingEffectMgr* WarController::getRingEffectMgr() const {
    return battleLayer_->getRingEffectMgr();
}

BattleManager* WarController::getBattleManager() const {
    return getRenderArmy()->getBattleManager();
}

UnitArmy& WarController::getOwnArmy() const {
    // The player's side is always the left army and the enemy the right one.
    return getBattleManager()->getLeftArmy();
}

UnitArmy& WarController::getEnemyArmy() const {
    return getBattleManager()->getRightArmy();
}

void WarController::initFaceEffect(const UnitArmy& enemy) {
    getDragEffect()->initFaceEffect(enemy);
}

// The buttons

void WarController::setUILayout(WarScene*) {
    // A guide fight gets the skip button in place of the close button, and editing a layout in the
    // camp gets neither. closeButton_ and skipButton_ may therefore be null.
    if (isFightGuide()) {
        skipButton_ = addCornerButton(image_ui_skip_man, kCornerMargin);
    } else if (!isEditingInCamp()) {
        closeButton_ = addCornerButton(image_ui_button_close, 0);
    }
    if (offersSpeedButton(getType())) addSpeedButton();

    if (showsLeadPowerTip()) BattleTipHeroLeadPowerBorad::Instance()->show(battleLayer_);
}

RectButton* WarController::addCornerButton(const ImageData& picture, float inset) {
    RectButton* button = RectButton::createWithImage(picture, image_ui_button_smallboard);
    // Skip and close share one handler, so both pause the fight and post the quit event.
    button->setCallback({this, &WarController::closeButtonClicked});

    const Size screen = Director::get().getVisibleSize();
    // Positions are taken as the button's centre. On a screen of 960 by 640 a button of 60 by 60
    // with an inset of 3 lands at 927, 607. The inset only moves it sideways; the gap at the top
    // is fixed.
    button->setPosition(screen.width - button->getWidth() / 2 - inset,
                        screen.height - button->getHeight() / 2 - kCornerMargin);
    addButtonToSelf(button);
    return button;
}

void WarController::addSpeedButton() {
    speedButton_ = RectButton::createWithImage(image_icon_speed, RectButton::ButtonType::BigLong);
    speedButton_->setCallback({this, &WarController::speedButtonClicked});

    const float right = Director::get().getVisibleSize().width - kSpeedButtonMargin.x;
    speedButton_->setPosition(right - speedButton_->getWidth() / 2,
                              kSpeedButtonMargin.y + speedButton_->getHeight() / 2);
    // Hidden until updateButtons finds that maySpeedUp holds.
    speedButton_->setVisible(false);
    addButtonToSelf(speedButton_);
}

bool WarController::showsLeadPowerTip() const {
    switch (getType()) {
        case ControllerType::Guide:
        case ControllerType::Replay: return false;
        // On the map the tip waits until the last beginner map has been won.
        case ControllerType::Map: return MapHelper::isWinforID(kLastBeginnerMap);
        default: return !isSpecialTask() && !isMineSetlayout() && !getMode().isLook;
    }
}

void WarController::hideAllUI() {
    if (closeButton_) closeButton_->setVisible(false);
    if (speedButton_) speedButton_->setVisible(false);
}

void WarController::onDragUnitIn() {
    if (closeButton_) UIHelper::nodeFadeOut(closeButton_, kFadeStep);
}

void WarController::onDragUnitOut() {
    if (closeButton_) UIHelper::nodeFadeIn(closeButton_, 1, kFadeStep);
}

void WarController::closeButtonClicked() {
    // Paused before the event goes out, so that listeners deal with a battle that stands still.
    // Whoever answers the event has to let it run on.
    getRenderArmy()->pauseFight(true);
    EventUtil::postEvent(MyProtocal::Msg_Quit);
}

void WarController::speedButtonClicked() {
    speed_ = nextSpeed(speed_);
    setSpeed(speed_, *speedButton_);
}

void WarController::setSpeed(int speed, RectButton& button) {
    // Picture and army speed are changed together, so that the button shows the speed in force.
    button.setCenterImage(&getSpeedIcon(speed));
    getRenderArmy()->setUpdateSpeed(static_cast<float>(speed));
}

void WarController::showHPButtonClicked() {
    showHp_ = !showHp_;
    // The choice is also kept in a static, which outlasts this controller.
    s_lastShow = showHp_;
    showHPButton();
}

void WarController::showHPButton() {
    getFightHpProgress()->forceShowHP(showHp_);
}

// The screens

void WarController::requestStart() {
    EventUtil::postEvent(MyProtocal::Msg_Start);
}

void WarController::startShop() {
    openDialog(ShopDialog::create(ShopDialog::ShopType::Premium), {.parent = this});
}

void WarController::openHeroViewer(HeroInfoData& hero) {
    // If the viewer already holds this very object, it is shared; the test compares addresses, not
    // contents. Any other hero is copied, so the dialog works on its own data and the caller's
    // reference need not outlive it.
    std::shared_ptr<HeroInfoData> shown = HeroViewerHelper::getInstance()->getViewedData();
    if (shown.get() != &hero) shown = std::make_shared<HeroInfoData>(hero);
    openDialog(HeroViewerDialog::create(std::move(shown)));
}

void WarController::disappearLeadPowerTip() {
    BattleTipHeroLeadPowerBorad::Instance()->disappear();
}

void WarController::addPrepareUI() {
    prepareUI_ = create<PrepareUI>(*this);
    addChild(prepareUI_);
    // prepareUI_ must be set by now, as refreshTroopCards returns at once without it.
    refreshTroopCards();
}

void WarController::refreshTroopCards() {
    if (!prepareUI_) return;

    prepareUI_->getDragUIManager()->initOwnArmyData();
    prepareUI_->getDragUICreator()->createDragUIs(0);
}

void WarController::updatePrepareUI(float dt) {
    if (!prepareUI_) return;

    prepareUI_->update(dt);
    if (prepareUI_->getState() == State::Finished) {
        // The pointer is cleared as the screen is removed, so later calls to refreshTroopCards and
        // this method find null and do nothing.
        std::exchange(prepareUI_, nullptr)->removeFromParent();
    }
}

WarResultDialog* WarController::openResultDialog(std::unique_ptr<WarResultData> result,
                                                 Callback<void()> onFinish) {
    // A field won that the mode counts as lost, such as a raid fought again, has no fanfare.
    SoundManager::sharedManager()->playVictorOrLose(getBattleManager()->isLeftWin() && result->win);

    // The result is moved into the dialog here, so anything that reads it, like the sound above,
    // has to come before.
    return openDialog<WarResultDialog>(
        {.parent = this,
         .zOrder = kResultZ,
         .onFinish = {this, [onFinish = std::move(onFinish)] { onFinish(); }}},
        std::move(result));
}

// Every frame

void WarController::update(float dt) {
    battleLayer_->update(dt);
    // The buttons depend on the battle's state, so they are left alone while there is no battle
    // manager.
    if (getBattleManager()) updateButtons();
}

void WarController::updateButtons() {
    const bool isOver = getBattleManager()->isOver();

    if (closeButton_) {
        // After a win there is nothing left to quit, so the button goes, except in a replay. In
        // other cases it is set visible again in every frame, but for duels it is left as it is.
        if (isOver && getOwnArmy().isWin() && getType() != ControllerType::Replay) {
            closeButton_->setVisible(false);
        } else if (getType() != ControllerType::Pvp) {
            closeButton_->setVisible(true);
        }
    }

    if (skipButton_ && isOver) skipButton_->setVisible(false);

    // The visibility test makes this block run once: as soon as the button is shown, later frames
    // skip it and the player's chosen speed is not overwritten.
    if (speedButton_ && !speedButton_->isVisible() && maySpeedUp()) {
        speedButton_->setVisible(true);
        UIHelper::nodeFadeIn(speedButton_, 1, kFadeStep);
        // The button takes over the speed the army already runs at. Fractions are cut, so 1.5
        // counts as 1, and a speed above 4, such as 8, falls back to 1.
        speed_ = static_cast<int>(getRenderArmy()->getUpdateSpeed());
        if (speed_ > kFastestSpeed) speed_ = 1;
        setSpeed(speed_, *speedButton_);
    }
}

/// Only when the player has nothing left to do.
bool WarController::maySpeedUp() const {
    if (getBattleManager()->getState() != BattleState::Fighting) return false;

    const RenderHero* hero = getRenderArmy()->getSelfHero();
    // A special task may be sped up from the start of the fighting. Elsewhere the own hero must
    // have been there and fallen; an army without a hero gets no speed button.
    return isSpecialTask() || (hero && !hero->isAlive());
}

bool WarController::onTouchBegan(const Touch& touch) {
    // Child widgets come first, so a tap on a button does not also reach the battlefield.
    if (MyWidgetLayer::onTouchBegan(touch)) return true;

    if (getType() != ControllerType::SetLayout) getRenderArmy()->touchDown(touch.getLocation());
    // The touch is not claimed even when the render army was told of it.
    return false;
}

}  // namespace vh
