/*
 * Shows one recruitable class on a card as locked, unlocked or empty, with its price in coins or
 * zeus, and runs the tip about holding a card. The grid calls `setData` first and then `toLock` or
 * `toUnLock`, which adjust what `setData` has shown. The tip is driven by `showInfo` and
 * `hideInfo` from the touches and by `update` from the clock.
 */
#include "game/camp/recruit/warrior_cost.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "engine/sprites/sprite.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/camp/recruit/recruit_dialog.h"
#include "game/camp/recruit/warriors_cost_grid.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/local_server.h"
#include "ui/widgets/button_info_popup.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_button.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kTouchesPerTip = 5;
constexpr float kTipSeconds = 2;
constexpr Vec2 kTipPoint{74, 120};

}  // namespace

bool WarriorCost::init(WarriorsCostGrid* grid) {
    grid_ = grid;
    // Read once, so the currency of a card is fixed for its life. Without a grid it is coins.
    pricedInZeus_ = grid && grid->isPricedInZeus();
    initCard("warriorCost");

    UIHelper::setBackground(widget("header"), image_ui_titleboard, {15, 14, 1, 1});
    currency_ = addImage("coinImg", pricedInZeus_ ? image_ui_item_zeus : image_ui_item_coin);
    UIHelper::setScaleAsWidagetHeight(widget("coinImg"), currency_);
    price_ = addNumber("coinText", "", 20, Anchor::kRight);
    // Shares its place with the price; `showHeader` shows one or the other.
    comingSoon_ = addLabel("coinText", tr("coming_soon"), 20);
    comingSoon_->setColor(ccClorWhiteGray);

    infoButton_ =
        addButton("state", RectButton::createWithImage(image_ui_info, RectButton::ButtonType::Tiny),
                  {this, &WarriorCost::openUnitInfo});
    infoButton_->setScale(widget("state")->getWidth() / infoButton_->getWidth());

    toEmpty();
    return true;
}

WarriorCost::~WarriorCost() {
    // Only a card whose own tip is up closes the popup, since `getInstance` hands the same one to
    // all cards.
    if (tip_ == Tip::Shown) ButtonInfoPopup::forceHide();
}

const ClassType* WarriorCost::getClassType() const {
    return config_ ? config_->getClassType() : nullptr;
}

void WarriorCost::setData(const UnitRecruitConfig* config) {
    showNotify(false);
    config_ = config;
    // Null only drops the config here. The look of an empty card comes from `toEmpty`.
    if (!config) return;

    showClass(getClassType());
    showHeader(true);
    infoButton_->setVisible(true);
    price_->setNumber(pricedInZeus_ ? config->getZeus() : config->getCoin());

    const bool isNew = LocalServer::Instance()->needNotifyRecruit(getClassType()->id());
    isNew ? startWobble() : stopWobble();
}

void WarriorCost::toUnLock() {
    if (!config_) return;

    // A class with a stored level below 1 is still shown at level 1.
    showUnlocked(std::max(UnitLevelManager::getInstance()->getUnitLevel(getClassType()->id()), 1));
    showHeader(true);
}

void WarriorCost::toLock() {
    showLocked();
    // Has to follow `setData`, which turns the header on. The config stays, so a locked card still
    // knows its class and can open its information.
    widget("header")->setVisible(false);
}

void WarriorCost::toEmpty() {
    config_ = nullptr;
    showClass(nullptr);
    showHeader(false);
    infoButton_->setVisible(false);
    stopWobble();
}

void WarriorCost::showHeader(bool withPrice) {
    widget("header")->setVisible(true);
    currency_->setVisible(withPrice);
    price_->setVisible(withPrice);
    comingSoon_->setVisible(!withPrice);
}

// The information button

bool WarriorCost::isTouchOnInfoBtn(Vec2 point) const {
    return infoButton_->isVisible() && UIHelper::hitTest(point, infoButton_);
}

void WarriorCost::openUnitInfo() {
    // A swipe that began on the button must not open the dialog when the finger lifts.
    if (!config_ || (grid_ && grid_->getIsMoving())) return;

    RecruitDialog::showInfoDialog(getClassType(), pricedInZeus_ ? unit_buy_colorkey : "");
}

// The tip

void WarriorCost::showInfo() {
    // Counted even while the tip is up, so presses made in that time also bring the next tip
    // nearer.
    ++touchCount_;
    if (tip_ == Tip::Shown) return;

    ButtonInfoPopup::forceHide();
    tip_ = Tip::Pressed;
}

void WarriorCost::hideInfo() {
    // A tip that is already up outlives the touch and runs for its full time.
    if (tip_ != Tip::Shown) tip_ = Tip::None;
}

void WarriorCost::update(float dt) {
    // Presses 5, 10 and 15 bring the tip, at the first update that still finds the card pressed; a
    // touch that ends before it shows none.
    if (tip_ == Tip::Pressed && touchCount_ % kTouchesPerTip == 0) {
        ButtonInfoPopup::getInstance()->show(tr("hold_touch_last"), this, kTipPoint);
        tip_ = Tip::Shown;
        tipSeconds_ = 0;
    } else if (tip_ == Tip::Shown && (tipSeconds_ += dt) > kTipSeconds) {
        ButtonInfoPopup::getInstance()->_hide();
        // Back to `None` and not `Pressed`, or a finger that still rests on the card at count 5
        // would open the tip again at once.
        tip_ = Tip::None;
    }
}

}  // namespace vh
