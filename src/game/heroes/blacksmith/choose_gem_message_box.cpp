/*
 * Lets the player pick one item from a grid, describes the current pick and decides who answers
 * the caller. Each change of cell refreshes the pick, the description and the OK button together.
 * In the direct form the box itself answers. Otherwise an OK records the pick in
 * GemOperationHelper and passes the caller's callback on to the result box.
 */
#include "game/heroes/blacksmith/choose_gem_message_box.h"

#include "assets/strings/localized_string.h"
#include "engine/widgets/menu_item.h"
#include "game/heroes/blacksmith/complete_boxes.h"
#include "game/heroes/blacksmith/gem_operation_helper.h"
#include "game/heroes/blacksmith/unidentifyed_item.h"
#include "game/hud/item_texts.h"
#include "game/items/equipment/item_equip.h"
#include "ui/lists/descr_panel.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_button.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kRows = 7;
constexpr int kColumns = 4;
constexpr Color3 kDisabled{166, 166, 166};

}  // namespace

ChooseGemMessageBox* ChooseGemMessageBox::showConfirm(BoxCallback callback, const ItemList& items,
                                                      std::shared_ptr<ItemEquip> equip,
                                                      bool directResult) {
    return open<ChooseGemMessageBox>(std::move(callback), items, std::move(equip), directResult);
}

void ChooseGemMessageBox::chooseFrom(const ItemList& gems,
                                     Callback<void(BoxResult, const ItemPtr&)> onAnswer) {
    const auto answer = [onAnswer = std::move(onAnswer)](BoxResult result) {
        // The box is looked up when the answer comes, not captured, since it does not exist yet
        // when this function is made. If it has gone by then, the item passed on is null.
        const ChooseGemMessageBox* box = s_current.get();
        onAnswer(result, box ? box->getChosenItem() : nullptr);
    };
    showConfirm(BoxCallback::unbound(answer), gems, nullptr, true);
}

bool ChooseGemMessageBox::init(BoxCallback callback, const ItemList& items,
                               std::shared_ptr<ItemEquip> equip, bool directResult) {
    if (!MessageBoxBase::init(tr("network_title"), "", std::move(callback))) return false;
    s_current = this;
    equip_ = std::move(equip);
    directResult_ = directResult;

    addOkButton()->setCascadeColorEnabled(true);
    addLabel("titile", tr("choose_gem"), 40);

    Node* panel = widget("buttonPanel");
    UIHelper::setUIBoardDown(panel);
    description_ = create<DescrPanel>(Size(panel->getWidth() - 50, panel->getHeight()));
    place("buttonPanel", description_.get());
    addInput(description_);
    nothingChosen_ = addLabel("buttonPanel", tr("no_item_selected"), 20);
    nothingChosen_->setVisible(false);

    // The grid is made after the OK button, the description and the label, because its first
    // report can run updateItemInfo, which uses all three.
    grid_ =
        UnidentifyedGrid::create(widget("content")->getContentSize(), this, items, kRows, kColumns);
    grid_->attachTo(widget("content"));
    // Covers a grid that has reported no cell: nothing is chosen, so OK is disabled and the "no
    // item" label appears.
    updateItemInfo();
    return true;
}

void ChooseGemMessageBox::activeItemChanged(MyWidgetLayer* cell) {
    current_ = dynamic_cast<UnidentifyedItem*>(cell);
    // The grid reports its first cell while it is still being built.
    if (description_) updateItemInfo();
}

void ChooseGemMessageBox::updateItemInfo() {
    chosen_ = current_ ? current_->getData() : nullptr;
    MenuItem* ok = getButtonOk();
    // In the direct form the pick replaces any piece given at opening, and becomes null again when
    // nothing is chosen.
    if (directResult_) equip_ = chosen_;

    nothingChosen_->setVisible(!chosen_);
    ok->setEnabled(chosen_ != nullptr);
    ok->setColor(chosen_ ? ccClorWhite : kDisabled);
    if (!chosen_) return description_->showDescr("", "", "", "", ccClorWhiteGray);

    const ItemTexts texts = ItemTexts::ofItem(chosen_.get());
    description_->showDescr(texts.name, texts.level, texts.attributes, texts.description,
                            chosen_->getColor3B());
}

void ChooseGemMessageBox::toFinish() {
    // A cancelled box and the direct form keep their callback and finish in the ordinary way.
    if (getResult() != BoxResult::Ok || directResult_) return MessageBoxBase::toFinish();

    // The answer is the result box's, which shows the piece with its new gem.
    BoxCallback callback = std::exchange(callback_, {});
    MessageBoxBase::toFinish();

    // The pick must be recorded before the result box opens, as that box reads it from the helper
    // to find the gem to preview.
    GemOperationHelper::getInstance()->chooseItem(chosen_);
    // With a piece given at opening, the pick is its gem; without one, the pick is itself the
    // piece. If the item so found is not an ItemEquip, the caller hears Cancel.
    auto equip = std::dynamic_pointer_cast<ItemEquip>(equip_ ? equip_ : chosen_);
    if (!equip) return callback(BoxResult::Cancel);

    // This state tells the result box to show the piece with the gem that it is about to receive.
    equip->setState(ItemEquip::EQUIP_STATE::DecorateDone);
    CompleteIdentifyMessageBox::showConfirm(std::move(callback), equip);
}

}  // namespace vh
