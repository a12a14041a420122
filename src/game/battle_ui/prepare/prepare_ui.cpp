#include "game/battle_ui/prepare/prepare_ui.h"
#include "game/battle_ui/setup/test_dialog.h"
#include "game/battle_ui/tidy/war_pre_tidy_dialog.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sound/sound_manager.h"
#include "battle/battle_manager.h"
#include "battle/units/unit_army.h"
#include "core/scene/scene_manager.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/battle_ui/cards/drag_ui_creator.h"
#include "game/battle_ui/cards/drag_warrior_ui.h"
#include "game/battle_ui/formations/layout_save_dialog.h"
#include "game/battle_ui/inspect/field_inspector.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/units/render_unit.h"
#include "game/camp/hud/camp_ui.h"
#include "game/fight/formation/set_layout_controller.h"
#include "game/fight/guide/guide_fight_controller.h"
#include "game/guide/model/lessons/guide_buy_high_level_unit.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/spell_pack_data.h"
#include "ui/dialogs/open_dialog.h"
#include "ui/widgets/rect_notify_button.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kTouchPriority = -1;
constexpr int kDrumLightZ = 1000;
constexpr int kLastAiTipLevel = 9;
/// From one small button to the next.
constexpr float kButtonStep = 90;
/// Between the drum and a button over it.
constexpr float kOverDrumGap = 6;

ArmyInfo::Rows getOwnRows(const WarController& controller) {
    return controller.getOwnArmy().getArmyInfo()->getDataNowall();
}

bool hasSpellToEquip() {
    const SceneType scene = SceneManager::sharedManager()->getCurrentSceneType();
    if (scene == SceneType::Camp || scene == SceneType::None) return false;

    SpellPackData& spells = *player().getSpellData();
    return spells.canAddActiveSpell() || spells.canAddPassiveSpell();
}

/// Where a figure is drawn, in the space of `space`: centred on its feet, and rising from them.
Rect getFigureBox(const Skeleton& figure, const Node& space) {
    const Size size = figure.getSize();
    const Vec2 feet =
        space.convertToNodeSpace(figure.getParent()->convertToWorldSpace(figure.getPosition()));
    return {feet - Vec2(size.width / 2, 0), size};
}

}  // namespace

PrepareUI::PrepareUI() = default;
PrepareUI::~PrepareUI() = default;

// Building

bool PrepareUI::init(WarController& controller) {
    setTouchPriority(kTouchPriority);
    if (!MyWidgetLayer::init()) return false;

    controller_ = &controller;
    manager_ = std::make_unique<DragUIManager>(controller);
    bar_ = std::make_unique<DragUICreator>(*manager_, *this);
    inspector_ = std::make_unique<FieldInspector>(*this, *controller.getRenderArmy());

    setRootLayout(loadLayout(json_ui_war_prepare), true);
    bar_->initLayout();
    for (Node* node : getFadingNodes()) pivotOnCentre(*node);
    UIHelper::adaptIphon5s(getConfirmLayout(), false);
    UIHelper::adaptIphon5s(widget("save_layout"), false);

    switchButton_ = addSmallButton("switch_layout", image_ui_button_changerow,
                                   {this, &PrepareUI::switchButtonClicked});
    if (!controller.isFightGuide()) addArmyButtons();
    if (controller.getType() != ControllerType::SetLayout) addDrum();

    addHints();
    return true;
}

RectButton* PrepareUI::addSmallButton(std::string_view where, const ImageData& icon,
                                      Handler handler) {
    return addButton(where, RectButton::createWithImage(icon, RectButton::ButtonType::Small),
                     std::move(handler));
}

void PrepareUI::addArmyButtons() {
    const bool standalone = player().standaloneMode;

    saveButton_ =
        addSmallButton("save_layout", image_ui_button_save, {this, &PrepareUI::saveButtonClicked});
    saveButton_->setVisible(!controller_->isSpecialTask());

    if (standalone || hasSpellsToChoose()) {
        tidyButton_ =
            RectNotifyButton::createWithImage(iamge_ui_adjust, RectButton::ButtonType::Small);
        addTidyButton();
        tidyButton_->showNotify(controller_->getType() == ControllerType::SetLayout);
    }

    // Beside the save button, in the bottom row, at any width: on a narrow window the column over
    // the switch-row button stands on the hero, who starts in the lowest cell of the last column.
    if (standalone || getRenderArmy()->getSelfHero()) {
        aiButton_ = addSmallButton("save_layout", image_ui_button_aicontrol,
                                   {this, &PrepareUI::aiLayoutButtonClicked});
        UIHelper::moveNode(aiButton_, {-kButtonStep, 0});
    }

    if (standalone) {
        shopButton_ = addSmallButton("save_layout", image_ui_button_addvaluebox,
                                     {controller_, &WarController::startShop});
        UIHelper::moveNode(shopButton_, {-kButtonStep, kButtonStep});
    }

    if (controller_->isMineSetlayout() || GuideBuyHighLevelUnit::SharedManager()->isGuideFight()) {
        for (Node* button : UIHelper::Nodes{saveButton_, tidyButton_, aiButton_}) {
            if (button) button->setVisible(false);
        }
    }
}

// No spot of the bottom-right corner is clear of every army that the enemy can field. 90 above the
// save button the button stands over the feet of the enemy's lowest row: on a narrow window, which
// draws the same field with less ground beside it, it hides a troop halfway back up to his face,
// and on a wide one a low hero's feet. Over the drum it stands on the last column, where a camp's
// hero starts, in the lowest cell. The enemy stands still until the drum, so the button takes the
// first of the two spots under which none of his figures stands, and the first where both hide
// one. The player's own figures are dragged about, and do not count; the formation editor has no
// enemy. The button stays a child of the save button's node, which fades with it.
void PrepareUI::addTidyButton() {
    addButton("save_layout", tidyButton_, {this, &PrepareUI::preWarTidyClicked});
    UIHelper::moveNode(tidyButton_, {0, kButtonStep});
    if (controller_->getType() == ControllerType::SetLayout || !liesOnEnemy(*tidyButton_)) return;

    const Vec2 aboveSave = tidyButton_->getPosition();
    const Node* drum = getConfirmLayout();
    const Vec2 overDrum{drum->getWidth() / 2,
                        drum->getHeight() + kOverDrumGap + tidyButton_->getHeight() / 2};
    tidyButton_->setPosition(
        widget("save_layout")->convertToNodeSpace(drum->convertToWorldSpace(overDrum)));
    if (liesOnEnemy(*tidyButton_)) tidyButton_->setPosition(aboveSave);
}

// The enemy's army stands on the field before the controller builds this screen, and a new round
// comes with a new screen. The screen joins the controller afterwards, at its origin, so until then
// its own world is the controller's space.
bool PrepareUI::liesOnEnemy(const Node& button) const {
    const Rect box = button.getWorldBoundingBox();
    for (const auto& view : getRenderArmy()->getRenderUnits()) {
        const Skeleton* figure = view->getSkeleton();
        if (view->isLeftLogic() || !figure || !figure->getParent() || !figure->isVisibleInTree()) {
            continue;
        }
        const Size shared = box.intersection(getFigureBox(*figure, *controller_)).size;
        if (shared.width > 0 && shared.height > 0) return true;
    }
    return false;
}

bool PrepareUI::hasSpellsToChoose() const {
    if (controller_->isSpecialTask()) return false;

    SpellPackData& spells = *player().getSpellData();
    const size_t active = spells.getSpellNoLock(true, false).size();
    const size_t passive = spells.getSpellNoLock(false, false).size();
    return active + passive > 1;
}

void PrepareUI::addDrum() {
    confirmButton_ = createButton(getConfirmLayout(), image_ui_button_bigboard,
                                  {this, &PrepareUI::confirmButtonClicked});
    drum_.setLayout(getConfirmLayout());
    drum_.setListener({this, &PrepareUI::toFadeOutDrum});
}

void PrepareUI::addHints() {
    if (controller_->isFightGuide()) {
        drumLight_.attach(*getConfirmLayout(), kDrumLightZ);
        drumTip_ = Hint::fingerOn(getConfirmLayout());
    }

    const int level = player().getLevel();
    if (tidyButton_ && level <= kLastHintedLevel) tidyTip_ = Hint::fingerOn(tidyButton_);
    if (aiButton_ && level <= kLastAiTipLevel && getOwnRows(*controller_).size() <= 1) {
        aiTip_ = Hint::fingerOn(aiButton_);
    }
    updateHints(0);
}

RenderArmy* PrepareUI::getRenderArmy() const {
    return controller_->getRenderArmy();
}

// Showing and hiding

void PrepareUI::activeConfirmButton(bool on) {
    getConfirmLayout()->setVisible(on);
    if (confirmButton_) confirmButton_->setEnabled(on);
}

void PrepareUI::activeSaveArmyButton(bool on) {
    if (!saveButton_) return;

    saveButton_->setVisible(on);
    saveButton_->setEnabled(on);
}

void PrepareUI::showChangeButton(bool show) {
    switchButton_->setVisible(show);
}

UIHelper::Nodes PrepareUI::getFadingNodes() const {
    UIHelper::Nodes nodes{widget("switch_layout"), widget("save_layout"), getConfirmLayout()};
    for (int slot = 0; slot < DragUICreator::kSlotCount; ++slot) {
        nodes.push_back(bar_->getDragUILayoutByIndex(slot));
    }
    return nodes;
}

UIHelper::Nodes PrepareUI::getControllerNodes() const {
    UIHelper::Nodes nodes{getChildByTag(kChangePlayerTag), getChildByTag(kEnemyBoardTag),
                          controller_->getCloseButton()};
    std::erase(nodes, nullptr);
    return nodes;
}

void PrepareUI::toNoshow() {
    hidden_ = true;
    UIHelper::nodesFadeOut(getFadingNodes(), 0.1f);
}

void PrepareUI::toNormal() {
    hidden_ = false;
    MyWidgetLayer::toNormal();
    bar_->toNormal();
    UIHelper::nodesFadeIn(getFadingNodes(), 1, 0.2f);
}

void PrepareUI::toFadeOut_save() {
    UIHelper::nodesFadeOut(getControllerNodes(), 0.1f);
}

void PrepareUI::toFadeIn_save() {
    UIHelper::nodesFadeIn(getControllerNodes(), 1, 0.2f);
}

void PrepareUI::toFadeOut() {
    MyWidgetLayer::toFadeOut();
    bar_->touchCancel();
    bar_->toFade(false);
}

void PrepareUI::toFadeOutDrum() {
    drumTip_.remove();
    drumLight_.show(false);

    for (Node* node :
         UIHelper::Nodes{widget("switch_layout"), widget("save_layout"),
                         getChildByTag(kChangePlayerTag), getChildByTag(kEnemyBoardTag)}) {
        if (node) node->runAction(sequence(scaleTo(0.1f, 1.15f), scaleTo(0.2f, 0)));
    }
    getConfirmLayout()->runAction(
        sequence(scaleTo(0.1f, 1.15f), scaleTo(0.2f, 0), call({this, &PrepareUI::toFinish})));
}

void PrepareUI::toFinish() {
    const RefPtr<Node> alive = this;

    SoundManager::sharedManager()->playFightStartBK();
    controller_->requestStart();
    MyWidgetLayer::toFinish();
}

void PrepareUI::update(float dt) {
    bar_->update(dt);
    if (confirmButton_) drum_.update(dt);
    updateHints(dt);
}

void PrepareUI::updateHints(float dt) {
    if (tidyTip_) tidyTip_.setVisible(hasSpellToEquip() && !WarPreTidyDialog::isOpened());
    if (aiTip_) aiTip_.setVisible(getOwnRows(*controller_).size() <= 1);

    for (Hint* tip : {&drumTip_, &tidyTip_, &aiTip_}) tip->update(dt);
}

// Touches

bool PrepareUI::onTouchBegan(const Touch& touch) {
    const Vec2 point = touch.getLocation();
    if (!takesTouches() || !offerToEditor(point)) return false;

    // The panel listens by itself, to scroll its lists.
    if (inspector_->closeUnlessHit(point)) return false;

    // The buttons come first: on a narrow screen one of them lies over the hero's cells.
    if (getMyMenuItemGroup()->touchBegin(point) || bar_->touchBegin(point)) return true;
    return controller_->getType() != ControllerType::SetLayout && inspector_->hitTestEnemy(point);
}

bool PrepareUI::offerToEditor(Vec2 point) {
    auto* editor = dynamic_cast<SetLayoutController*>(controller_);
    if (!editor) return true;
    if (editor->isLocked()) return false;

    if (editor->canCollectGraves() && FieldInspector::hitTestGrave(point)) {
        editor->showGraveFlyEffect();
        return false;
    }
    return true;
}

void PrepareUI::onTouchMoved(const Touch& touch) {
    if (!takesTouches()) return;

    bar_->touchMove(touch.getLocation());
    MyWidgetLayer::onTouchMoved(touch);
}

void PrepareUI::onTouchEnded(const Touch& touch) {
    if (!takesTouches()) return;

    bar_->touchEnd();
    MyWidgetLayer::onTouchEnded(touch);
}

void PrepareUI::onTouchCancelled(const Touch& touch) {
    if (!takesTouches()) return;

    bar_->touchCancel();
    MyWidgetLayer::onTouchCancelled(touch);
}

// Buttons

void PrepareUI::confirmButtonClicked() {
    const GuideFightController* guide = controller_->asGuide();
    if (guide && (guide->isStep4() || guide->isStep5())) return;
    if (bar_->getState() != DragUICreator::State::Normal) return;

    SoundManager::sharedManager()->playDrum();
    drum_.startHit();
    toFadeOut();
}

void PrepareUI::switchButtonClicked() {
    bar_->switchUnitUIs();
}

void PrepareUI::saveButtonClicked() {
    LayoutSaveDialog* dialog = openDialog<LayoutSaveDialog>(*this);
    if (!dialog) return;

    toNoshow();
    toFadeOut_save();

    // The camp's interface makes way, and comes back when the dialog closes. Where it is away
    // already, on the defence page, closing must not call it back over the editor either.
    CampUI* hud = controller_->isEditingInCamp() ? CampUI::current() : nullptr;
    campUIFaded_ = hud && hud->isShown();
    if (campUIFaded_) hud->fadeOut();
    if (hud && !campUIFaded_) dialog->setFadeInMenu(false);
}

void PrepareUI::preWarTidyClicked() {
    tidyButton_->showNotify(false);
    if (player().standaloneMode) return openTestDialog();
    if (isDialogOpen(this, WarPreTidyDialog::kTag)) return;

    openDialog<WarPreTidyDialog>({.parent = this, .zOrder = 0, .tag = WarPreTidyDialog::kTag});
}

void PrepareUI::openTestDialog() {
    engine::Scene* scene = engine::Director::get().getRunningScene();
    if (!scene || isDialogOpen(scene, TestDialog::kTag)) return;

    openDialog(TestDialog::create(*controller_, *this),
               {.parent = scene, .zOrder = TestDialog::kZOrder, .tag = TestDialog::kTag});
}

void PrepareUI::aiLayoutButtonClicked() {
    SoundManager::sharedManager()->playCampSfx(CampSfx::Open);

    // Until the player drags again, each press replaces the troops of the last one.
    if (!aiLayout_ || bar_->isDragStarted()) planAiLayout();
    controller_->crateLayout(aiLayout_->arrange());

    for (const auto& view : getRenderArmy()->getRenderUnits()) {
        const UnitInfo& info = view->getUnitInfo();
        if (view->isLeftLogic() && !aiLayout_->isBaseCell(info.left, info.bottom)) {
            view->displayDrop();
        }
    }
}

void PrepareUI::planAiLayout() {
    aiLayout_ = std::make_unique<AiLayout>(getOwnRows(*controller_),
                                           controller_->getValidGridCols(ClassType::orge_none),
                                           player().getLeadPower());

    for (const DragWarriorUI* card : bar_->getCards()) {
        if (card->getClassType() && !card->isPet() && card->getCount() != 0) {
            aiLayout_->addTroops(card->getClassType(), card->getCount());
        }
    }

    // The camp's editor goes by this flag in sending its formation.
    bar_->setDragStarted(controller_->isEditingInCamp());
}

}  // namespace vh
