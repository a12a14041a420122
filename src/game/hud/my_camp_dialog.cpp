/*
 * Gives the camp's dialogs their title, purse and message texts, and keeps a shared count of the
 * open ones. The constructor joins the count; leaveCount leaves it, either when the dialog begins
 * to close or at the latest in its destructor. The count tells a closing dialog whether it is the
 * last and has to call the camp's menus back.
 */
#include "game/hud/my_camp_dialog.h"

#include <utility>

#include "core/event_util.h"
#include "core/my_protocal.h"
#include "game/heroes/spells/base_spell_item.h"
#include "game/hud/pop_item.h"
#include "game/hud/resources_bar.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kTitleSize = 40;
// Our boards' title band is higher than 29 below the top: there the title would drop below the
// purse's line and onto the page.
constexpr Vec2 kTitleInset{35, 16};

/// Counts the resets, so that a dialog knows whether it is still part of the count.
int sceneNumber = 0;

}  // namespace

void MyCampDialog::reset() {
    CURRENTSHOWCOUNT = 0;
    ++sceneNumber;
}

MyCampDialog::MyCampDialog() : countedInScene_(sceneNumber) {
    ++CURRENTSHOWCOUNT;
}

MyCampDialog::~MyCampDialog() {
    // Covers a dialog that is destroyed without toFadeOut.
    leaveCount();
    PopItemBtns::fadeOut();
}

void MyCampDialog::leaveCount() {
    // The exchange lets a dialog leave only once, though toFadeOut and the destructor both call
    // this. The scene number protects a count that was reset: if two dialogs outlive a reset, it
    // stays at 0 and does not fall to -2.
    if (std::exchange(counted_, false) && countedInScene_ == sceneNumber) --CURRENTSHOWCOUNT;
}

bool MyCampDialog::init() {
    if (!CloseButtonDialog::init()) return false;

    addTitle();
    addResourceBar();
    EventUtil::addListener(this, &MyCampDialog::syncData, MyProtocal::kDialogSynData);
    return true;
}

void MyCampDialog::addTitle() {
    // Made even if the layout has no place for it, so that getTitleLabel has a label to return.
    // The text comes from a pure virtual method, which a constructor could not call.
    titleLabel_ = MyLabel::create(getTitleText(), kTitleSize);
    if (!findWidget("titleText")) return;

    UIHelper::addNodeAt(getRootWidget(), titleLabel_, Anchor::kTopLeft);
    UIHelper::moveNode(titleLabel_, {kTitleInset.x, -kTitleInset.y});
}

void MyCampDialog::addResourceBar() {
    WidgetLayout* panel = findWidget("resourcePanel");

    resourceBar_ = ResourcesBarNew::create();
    resourceBar_->syncData(false);
    // Without a panel the bar still exists, hidden under the root, and syncData passes over it.
    resourceBar_->setVisible(panel != nullptr);
    (panel ? panel : getRootWidget())->addChild(resourceBar_);
}

void MyCampDialog::syncData() {
    if (resourceBar_ && resourceBar_->isVisible()) resourceBar_->syncData(true);
}

void MyCampDialog::toFadeOut() {
    if (isClosing()) return;

    CloseButtonDialog::toFadeOut();
    // Runs before leaveCount, so this dialog is still counted and 1 means that no other is open.
    if (fadeInMenu_ && CURRENTSHOWCOUNT <= 1) EventUtil::postEvent(MyProtocal::Msg_CampFadeInUI);
    leaveCount();
}

// Texts

ItemTexts MyCampDialog::showMsgItemBase(const BaseSpellItem* cell) {
    return ItemTexts::ofSpell(cell ? cell->getData() : nullptr);
}

void MyCampDialog::showMsg(const ItemBase* item) {
    texts_ = showMsgItemBase(item);
}

void MyCampDialog::showMsg(const BaseSpellItem* cell) {
    texts_ = showMsgItemBase(cell);
}

}  // namespace vh
