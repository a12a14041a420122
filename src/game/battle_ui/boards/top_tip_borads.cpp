/*
 * Runs two boards that share the top edge of the fight scene: one for lead power, one for the
 * troop or spell being dragged. Both owners are singletons that outlive the scene, so they hold
 * their board weakly and check it before use. Showing a troop's tip fades the lead power board
 * out, and ending that tip brings it back.
 */
#include "game/battle_ui/boards/top_tip_borads.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "battle/battle_manager.h"
#include "config/class_type.h"
#include "engine/actions/actions.h"
#include "engine/sprites/sprite.h"
#include "engine/text/ttf_label.h"
#include "game/battle_view/war_helper.h"
#include "game/fight/controllers/war_controller.h"
#include "game/player/model/data_manager.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

// What the opponent's board and the close button take of the top edge, which a tip leaves them.
constexpr float kRightRoom = 395;

/// A board along the top edge of the screen, centred, or as far left as the opponent's board
/// needs.
MyWidgetLayer* addTopBoard(Node& parent, std::string_view layout, int zOrder) {
    auto* board = create<MyWidgetLayer>();
    board->enableTouch(false);
    board->setRootLayout(layout);
    UIHelper::setBackground(board->getRootWidget(), image_ui_board_tab9back2, {12, 12, 2, 2});

    const float width = UIHelper::getVisibleWidth();
    // The smaller of two left edges wins. On a screen 1136 wide, a board of 400 would be centred
    // at 368, but must end 395 short of the right edge, so it goes to 341. At a width of 1400 the
    // centred 500 is below the limit of 605 and stands.
    board->setPosition(
        std::min((width - board->getWidth()) / 2, width - kRightRoom - board->getWidth()),
        UIHelper::getVisibleHeight() - board->getHeight());
    parent.addChild(board, zOrder);
    return board;
}

void fade(Node& board, bool in) {
    // A fade that is still running would otherwise go on working against the new one.
    board.stopAllActions();
    in ? UIHelper::nodeFadeIn(&board, 1, 0.1f) : UIHelper::nodeFadeOut(&board, 0.1f);
}

}  // namespace

// Lead power

BattleTipHeroLeadPowerBorad* BattleTipHeroLeadPowerBorad::Instance() {
    static BattleTipHeroLeadPowerBorad instance;
    return &instance;
}

void BattleTipHeroLeadPowerBorad::show(Node* parent) {
    constexpr int kBoardZ = 40;

    MyWidgetLayer* board = addTopBoard(*parent, "lead_power_tip", kBoardZ);

    board->addLabel("caption", tr("hero_leadpower_tip"), 20, Anchor::kLeft);
    UIHelper::setScaleAsWidaget(board->widget("icon"), board->addImage("icon", image_over_popubig));
    number_ = board->addLabel("number", "", 22, Anchor::kLeft);

    board_ = board;
    // Fills in the number right away instead of leaving it empty until the next update. It needs
    // `board_` and `number_` to be set first.
    update(0);
}

void BattleTipHeroLeadPowerBorad::disappear() {
    if (board_) fade(*board_.get(), false);
}

void BattleTipHeroLeadPowerBorad::onDragUnitOut() {
    if (board_) fade(*board_.get(), true);
}

void BattleTipHeroLeadPowerBorad::update(float) {
    const BattleManager* battle = WarHelper::getBattleManager();
    // `number_` belongs to the board, so a live `board_` is also what makes it valid. Once the
    // battle has started, the text keeps its last value.
    if (!board_ || !battle || battle->getState() != BattleState::NotStarted) return;

    const std::string text =
        HString::format("%d/%d", battle->getLeftArmyPop(), player().getLeadPower());
    // This may run each frame, so the label is touched only when the text differs, say from 35/50
    // to 38/50.
    if (text != number_->getString()) number_->setString(text);
}

// What is being dragged

BattleDragTipBorad* BattleDragTipBorad::Instance() {
    static BattleDragTipBorad instance;
    return &instance;
}

void BattleDragTipBorad::init(Node* parent) {
    MyWidgetLayer* board = addTopBoard(*parent, "drag_tip", 1);
    board->setVisible(false);

    label_ = board->addText("text", "", 19, TextAlignment::Left);
    iconFrame_ = board->widget("icon");
    board_ = board;
    // The flag would survive from a scene that ended in mid-drag, and the first `disappear` here
    // would then fade in the lead power board for no reason.
    showsUnit_ = false;
}

bool BattleDragTipBorad::isOnStage() const {
    return board_ && board_->isRunning();
}

void BattleDragTipBorad::showDragUnitTip(const ClassType* type) {
    if (!isOnStage()) return;

    showTip(ResourceDataHelper::createUnitClassSprite(type), type->id());

    showsUnit_ = true;
    BattleTipHeroLeadPowerBorad::Instance()->onDragUnitIn();
    if (WarController* fight = WarController::getCurrentWarController()) fight->onDragUnitIn();
}

void BattleDragTipBorad::showDragSpellTip(int id, bool isScroll, bool held) {
    constexpr float kTapSeconds = 1.5f;

    // The sprite is made only when there is a board to take it. An id without a sprite leaves the
    // present tip as it is.
    Sprite* icon = isOnStage() ? ResourceDataHelper::getItemUISprite(id, isScroll) : nullptr;
    if (!icon) return;

    showTip(icon, id);
    if (held) return;

    // The next tip stops this along with the board's other actions.
    board_->runAction(sequence(delay(kTapSeconds), call({this, &BattleDragTipBorad::disappear})));
}

void BattleDragTipBorad::showTip(Node* icon, int id) {
    iconFrame_->removeAllChildren();
    UIHelper::setScaleAsWidaget(iconFrame_, icon);
    UIHelper::addNodeToCenter(iconFrame_, icon);
    label_->setString(tr(HString::format("dis_use_%d", id)));

    board_->setVisible(true);
    fade(*board_.get(), true);
}

void BattleDragTipBorad::disappear() {
    if (!isOnStage()) return;

    fade(*board_.get(), false);
    // Only a troop's tip pushed the lead power board aside. Clearing the flag while reading it
    // keeps a spell's tip, or a second call, from bringing that board back again.
    if (!std::exchange(showsUnit_, false)) return;

    BattleTipHeroLeadPowerBorad::Instance()->onDragUnitOut();
    if (WarController* fight = WarController::getCurrentWarController()) fight->onDragUnitOut();
}

}  // namespace vh
