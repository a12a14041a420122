/*
 * Runs one button of the bar: its picture, its growth under a finger, its delayed coming and
 * going, its notify mark and the price of a search. The bar sets the delays, and tagged actions
 * then call show or hide, which start a fade only from a fitting state. When the button with index
 * 0 is shown, it also has the bar refresh the pictures of the whole row. A null picture_ stands
 * for an empty place, and the press methods respect it.
 */
#include "game/camp/hud/page_toggle_button.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/actions/actions.h"
#include "engine/sprites/sprite.h"
#include "game/camp/hud/page_toggle_buttons.h"
#include "game/camp/model/mine_data_manage.h"
#include "ui/effects/anima_helper.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kNormalScale = 0.85f;
constexpr Vec2 kNotifyPosition{40, 40};
constexpr Vec2 kCostPosition{0, -30};
constexpr Vec2 kInfoPoint{0, 30};
constexpr int kOverlayZOrder = 3;

// Separate tags let a hide and a show wait side by side on one button, as toggle needs.
constexpr int kHideActionTag = 5555;
constexpr int kShowActionTag = 6666;

}  // namespace

bool PageToggleButton::init(PageToggleButtons& bar, int index) {
    if (!ButtonWithSkeleton::init(spine_ui_button)) return false;
    bar_ = &bar;
    index_ = index;

    notify_ = ResourceDataHelper::createSpirte(image_ui_notify);
    notify_->setPosition(kNotifyPosition);
    notify_->setVisible(false);
    addChild(notify_, kOverlayZOrder);

    cost_ = ImageNumberPair::create(&image_ui_item_coin, "10");
    cost_->setPosition(kCostPosition);
    cost_->setVisible(false);
    addChild(cost_, kOverlayZOrder);

    setPicture(nullptr);
    return true;
}

void PageToggleButton::setPicture(const ImageData* picture) {
    picture_ = picture;
    // An empty place is scaled to 0 rather than made invisible, so the fades can run on it as on
    // the others.
    setScale(picture ? kNormalScale : 0);
    if (picture) setImageData(*picture);
}

void PageToggleButton::update(float dt) {
    // Both bases have an update of their own, so each has to be given the time.
    ButtonWithSkeleton::update(dt);
    ButtonInfo::update(dt);
}

// Being pressed

void PageToggleButton::selected() {
    if (!picture_) return;

    // The growth is relative to the resting scale: 0.85 * 1.15 = 0.9775.
    setScale(kNormalScale * scaleParam_);
    showButtonInfo(this, kInfoPoint);
}

void PageToggleButton::unselected() {
    // The picture may be taken away during a press. The scale must then stay 0, but the info is
    // hidden all the same.
    if (picture_) setScale(kNormalScale);
    hideInfo();
}

void PageToggleButton::scheduleActivate() {
    scheduleOnce("activate", {this, [this] { activate(); }}, 0);
}

// Coming and going

void PageToggleButton::show() {
    if (getState() == State::Disabled || getState() == State::FadingOut) toAnima_FadeIn();
    // This is where the row's new pictures come in during a toggle, after the old ones have had
    // time to leave.
    if (index_ == 0 && bar_) bar_->updateButtonImages();

    // The HUD puts back the marks that hold for the new page.
    showNotify(false);
}

void PageToggleButton::hide() {
    if (getState() == State::Enabled || getState() == State::FadingIn) toAnima_FadeOut();
}

void PageToggleButton::showAfter(float seconds) {
    // Only an earlier show is replaced. A waiting hide is left alone, since toggle sets it just
    // before this.
    stopActionByTag(kShowActionTag);
    runAction(sequence(delay(seconds), call({this, &PageToggleButton::show})), kShowActionTag);
}

void PageToggleButton::hideAfter(float seconds) {
    // After quick swipes, an earlier page's showing must not overtake this.
    stopActionByTag(kShowActionTag);
    stopActionByTag(kHideActionTag);
    runAction(sequence(delay(seconds), call({this, &PageToggleButton::hide})), kHideActionTag);
}

void PageToggleButton::finishPendingAction() {
    // The hide is carried out before the show, as in a toggle, so the show has the last word when
    // both are waiting. The actions are then stopped, so neither runs again later.
    if (getActionByTag(kHideActionTag)) hide();
    if (getActionByTag(kShowActionTag)) show();

    stopAllActions();
    finishAnim();
}

// What it wears

void PageToggleButton::showNotify(bool show) {
    // The shake starts only when the mark goes from hidden to shown, so repeated calls do not
    // start it anew.
    if (show && !showsNotify()) AnimaHelper::doNotifyShakeAnima(notify_, true);
    notify_->setVisible(show);
}

void PageToggleButton::setMineSearchCost(int page) {
    const MineDataManage& mines = *MineDataManage::sharedManager();
    const Price price = mines.isMiningOver(page) ? Price() : mines.calcuMineSearchZeusAndCoin();

    const bool inZeus = price.getZeus() > 0;
    // The price is seen only if exactly one currency is above zero: 0 zeus and 500 coins show 500
    // coins, while a price of nothing, or one in both, hides it.
    cost_->setVisible(inZeus != (price.getCoin() > 0));
    if (!cost_->isVisible()) return;

    const ImageData* currency = inZeus ? &image_ui_item_zeus : &image_ui_item_coin;
    const std::string amount = std::to_string(inZeus ? price.getZeus() : price.getCoin());
    // The pair is set again only when its picture or number differs, so frequent calls with the
    // same price cost little.
    if (currency != cost_->getImageData() || amount != cost_->getNumber()->getString()) {
        cost_->setData(currency, amount);
    }
}

}  // namespace vh
