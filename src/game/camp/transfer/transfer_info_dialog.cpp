/*
 * Lets the player pick another class for a family and pay for the transfer. `toFadeIn` loads the
 * targets and focuses the first; a change of focus sets `target_` and shows either the price or
 * the reason why this class cannot be had. The price button opens a purchase box, whose answer
 * starts the transfer, after which the host reloads its grid. `init` has to come first, as the
 * host is needed for the focus and for closing.
 */
#include "game/camp/transfer/transfer_info_dialog.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "engine/actions/actions.h"
#include "game/camp/model/troop_requests.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/camp/transfer/transfer_host.h"
#include "game/fight/controllers/war_controller.h"
#include "game/fight/scenes/fight_scene.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_cost_button.h"
#include "ui/widgets/rect_text_button.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr size_t kTargetCells = 3;

void playSound(CampSfx sound) {
    SoundManager::sharedManager()->playCampSfx(sound);
}

/// The id of the class that the army fields in the target's family.
int fieldedFor(const UnitOpenConfig& target) {
    return player().getArmyData()->getUnitLines().at(target.getCategory());
}

// This is asked once `canTransferTo` has refused, so a class that is unlocked can only be the one
// that the family already fields. For a locked class, a player at level 12 reads that he must
// unlock it if it needs level 10, and which level he lacks if it needs 15.
std::string whyNot(const UnitOpenConfig* target) {
    if (!target) return tr("coming_soon");
    if (UnitLevelManager::getInstance()->isUnitUnlocked(target->getUnit())) {
        return tr("current_unit_type");
    }
    if (player().getLevel() >= target->getUnlockLevel()) return tr("you_need_to_unlock");

    return HString::format(tr("unlock_unit_need_level"), target->getUnlockLevel());
}

}  // namespace

TransferInfoDialog::TransferInfoDialog() = default;
TransferInfoDialog::~TransferInfoDialog() = default;

bool TransferInfoDialog::init(TransferHost* host) {
    host_ = host;
    setVisible(false);
    setRootLayout("transfer_info_dialog");
    UIHelper::setBackground(getRootWidget(), image_spell_jumpboard9, {30, 30, 1, 1});

    const Handler close{this, &TransferInfoDialog::toFadeOut};
    createButton(widget("close"), image_ui_button_close, close);
    finishButton_ = addTextButton("btn", tr("transfer_complete"), close);
    transferButton_ = addButton("btn", create<RectCostButton>(image_ui_item_coin, false),
                                {this, &TransferInfoDialog::transferCostCallback});
    transferButton_->setCostCount(ItemConfigs::sharedConfigs().transferSilver);

    addLabel("left_label", tr("unit_transfer_cost"), 24, Anchor::kRight)->setColor(ccClorWhiteGray);
    reason_ = addText("just_label", tr("no_transfer_unit"), 24);

    const TransferCostGrid::CellHandler onFocus{this, &TransferInfoDialog::activeItemChanged};
    grid_ = create<TransferCostGrid>(widget("grid")->getContentSize(), onFocus);
    grid_->attachTo(*this, widget("grid"));
    grid_->onTap({this, [this](int index) {
                      playSound(CampSfx::Press);
                      grid_->setActiveUI(index);
                  }});
    return true;
}

// Opening and closing

void TransferInfoDialog::toFadeIn(UnitOpenConfigs targets) {
    // Pads the list with null, so a family with two targets gets a third cell, which gives "coming
    // soon" as its reason.
    targets.resize(kTargetCells);
    grid_->setData(std::move(targets));
    // The new focus also replaces the footer of the last visit, which may still be `Done`.
    grid_->setActiveUI(0);

    playSound(CampSfx::Open);
    MyWidgetLayer::toFadeIn();
    setVisible(true);
    setScale(0.6f);
    runAction(sequence(scaleTo(0.1f, 1.15f), scaleTo(0.1f, 1),
                       call({this, &TransferInfoDialog::toNormal})));
}

void TransferInfoDialog::toFadeOut() {
    TransferCostGrid& families = *host_->getCostGrid();
    // The focus is set again at the index that it already has. This reports the family's class to
    // the host once more, whose info may still be about a target from the panel.
    families.setActiveUI(families.getActiveUI()->getItemID());

    playSound(CampSfx::Close);
    MyWidgetLayer::toFadeOut();
    runAction(sequence(scaleTo(0.1f, 0.9f), scaleTo(0.2f, 1.15f),
                       call({this, &TransferInfoDialog::toFinish})));
}

void TransferInfoDialog::toFinish() {
    MyWidgetLayer::toFinish();
    // Hiding waits for the end of the animation, and only then does `TransferHost::showDialog`
    // open the panel again.
    setVisible(false);
}

bool TransferInfoDialog::onTouchBegan(const Touch& touch) {
    // Touches are acted on only in the normal state, but a visible panel claims them even while it
    // moves, so that they do not reach the grid below.
    if (isVisible() && getState() == State::Normal) MyWidgetLayer::onTouchBegan(touch);
    return isVisible();
}

// Choosing

bool TransferInfoDialog::canTransferTo(const UnitOpenConfig* target) {
    // The target must exist, be unlocked and differ from the class that its family fields now. The
    // null test comes first because the other two read through the pointer, and the padded list
    // does hold nulls.
    return target && UnitLevelManager::getInstance()->isUnitUnlocked(target->getUnit()) &&
           target->getUnit() != fieldedFor(*target);
}

bool TransferInfoDialog::canTransfer() const {
    return std::ranges::any_of(grid_->getData(), canTransferTo);
}

void TransferInfoDialog::activeItemChanged(TransferCost* cell) {
    // The target is kept because the purchase callbacks, which come later, are not given a cell.
    target_ = cell->getConfig();
    if (target_) host_->showUnitInfo(target_->getClassType());
    if (canTransferTo(target_)) return showFooter(Footer::Price);

    reason_->setString(whyNot(target_));
    showFooter(Footer::Reason);
}

// Both buttons are placed at "btn", so only one may be visible. Changing the footer here and
// nowhere else keeps them from overlapping.
void TransferInfoDialog::showFooter(Footer footer) {
    widget("left_label")->setVisible(footer == Footer::Price);
    transferButton_->setVisible(footer == Footer::Price);
    reason_->setVisible(footer == Footer::Reason);
    finishButton_->setVisible(footer == Footer::Done);
}

// Transferring

void TransferInfoDialog::transferCostCallback() {
    if (!canTransferTo(target_)) return;

    const std::string text = HString::format(
        tr("transfer_unit_confirm"), ItemConfigs::getName(ClassType::Get(fieldedFor(*target_))),
        ItemConfigs::getName(target_->getClassType()));
    // Nothing is transferred yet: the box answers through the callback, which tests the target
    // anew.
    purchases().purchase(Price(ItemConfigs::sharedConfigs().transferSilver, 0), tr("unit_transfer"),
                         text, {this, &TransferInfoDialog::confirmTransferCallback});
}

void TransferInfoDialog::confirmTransferCallback(BoxResult result) {
    // An unlock that ends while the box is open may have fielded the target already.
    if (result != BoxResult::Ok || !canTransferTo(target_)) return;

    postQuest();
    playSound(CampSfx::RecruitTransfer);
}

void TransferInfoDialog::postQuest() {
    // The old class is read before `transferFamily`, since the lines may name the new one
    // afterwards, and the fight below still needs both ids.
    const int from = fieldedFor(*target_);
    const int to = target_->getUnit();

    transferFamily(from, to);
    if (const FightScene* fight = FightScene::current()) {
        fight->getWarContrller()->transferUnit(from, to);
    }

    // The grid is reloaded after the transfer, so that it shows the class now fielded. The footer
    // is then set directly, because going through `activeItemChanged` would give the new class's
    // refusal instead of the finish button.
    host_->refresh();
    showFooter(Footer::Done);
}

}  // namespace vh
