/*
 * Sells a barrack's soldiers, or shows a countdown in the same widgets while the barrack has none.
 * `showAvailable` switches between the two displays, and the scheduled update refreshes the time
 * and switches back at the end. Hiring checks the population first and the money second; with or
 * without a purchase box, it ends in `confirmBuyCallback`, which closes the dialog.
 */
#include "game/map_ui/barrack/barrack_dialog.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "engine/sprites/sprite.h"
#include "game/camp/recruit/recruit_dialog.h"
#include "game/camp/unit_info/unit_info_dialog.h"
#include "game/hud/item_texts.h"
#include "game/map/board/map_ground.h"
#include "game/map/hero/map_hero_base.h"
#include "game/map/markers/map_instant_item_manager.h"
#include "game/map_ui/menu/map_menu.h"
#include "game/map_ui/shop/map_grid_item.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/model/purchase_dialog_helper.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_button.h"
#include "util/hstring.h"
#include "util/time_util.h"

namespace vh {

using namespace engine;

namespace {

constexpr Color3 kEmptyTint{128, 128, 128};
constexpr float kPressedCellScale = 1.05f;

// Drops the seconds once the wait exceeds 61 minutes: 3660 reads "61 M 0 S", 3661 reads "1 H 1 M".
std::string formatWait(int seconds) {
    if (seconds > kSecondsPerHour + kSecondsPerMinute) {
        return HString::format("%d H %d M", seconds / kSecondsPerHour,
                               seconds % kSecondsPerHour / kSecondsPerMinute);
    }
    return HString::format("%d M %d S", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

}  // namespace

bool BarrackDialog::init(int barrackId) {
    const std::optional<BarrackOffer> offer = BarrackOffer::of(barrackId);
    // The offer is looked up before the base class builds anything, so an id without one fails
    // early.
    if (!offer || !CloseButtonDialog::init()) return false;

    offer_ = *offer;
    addLabel("title", tr("barrack_Camp"), 40)->setColor(ccClorWhiteGray);
    addTip();
    addOffer();

    // Fills the labels that `addOffer` left empty; a wait then replaces this display at once.
    showAvailable(true);
    if (offer_.getSecondsLeft() > 0) waitForCool();
    return true;
}

void BarrackDialog::addTip() {
    UIHelper::setBackground(widget("tip"), image_ui_setting_bg, {15, 15, 1, 1});
    addText("tipText", tr("barracks_map_tips"), 20, TextAlignment::Left);
}

void BarrackDialog::addOffer() {
    cell_ = place("icon", create<MapGridItem>());
    cell_->setContentIcon(ResourceDataHelper::getUnitClassImageData(offer_.unitClass));
    cell_->setNum(offer_.count);
    info_ = addText("text", "", 20);

    caption_ = addText("cost", "", 24, TextAlignment::Right);
    price_ = ImageNumberPair::create(&image_ui_item_coin, std::to_string(offer_.cost), 26);
    time_ = ImageNumberPair::create(&image_ui_symble_time, "", 26);
    place("reward_panel", price_, Anchor::kLeft);
    // Shares its place with the price, so `showAvailable` must keep one of the two hidden.
    place("reward_panel", time_, Anchor::kLeft);

    confirm_ = addButton(
        "ok", RectButton::createWithImage(image_ui_button_confirm2, RectButton::ButtonType::Middle),
        {this, &BarrackDialog::comfireBtnCallback});
}

// The wait for new soldiers

// The wait reads on the price's line: our layout has room for the caption and the time side by
// side, so "cost" and "reward_panel" stay where they are in both displays.
void BarrackDialog::showAvailable(bool available) {
    caption_->setString(tr(available ? "cost" : "need_wait"));
    price_->setVisible(available);
    time_->setVisible(!available);
    confirm_->setVisible(available);

    cell_->getContentIcon()->setColor(available ? ccClorWhite : kEmptyTint);
    cell_->showNum(available);

    const std::string troops = ItemTexts::ofUnit(offer_.unitClass, 1).name;
    info_->setString(available ? HString::format(tr("barrack_Camp_info"), offer_.count, troops)
                               : tr("BarrackOnEnough"));
}

void BarrackDialog::waitForCool() {
    showAvailable(false);
    scheduleUpdate();
    // Writes the time at once instead of leaving the label empty until the next frame. It follows
    // the scheduling, so that `CoolOver` can undo that if the wait has just run out.
    update(0);
}

void BarrackDialog::update(float) {
    const int seconds = offer_.getSecondsLeft();
    // Zero still counts as waiting and reads "0 M 0 S"; the offer returns when the value turns
    // negative.
    if (seconds < 0) return CoolOver();

    time_->setString(formatWait(seconds));
}

void BarrackDialog::CoolOver() {
    unscheduleUpdate();
    showAvailable(true);
}

// Hiring

void BarrackDialog::comfireBtnCallback() {
    // Comes before the money check, so nobody is asked to pay for soldiers without room. An exact
    // fit passes: 5 soldiers' worth of population with 5 left is accepted.
    if (offer_.population > player().getPopulationLeft()) {
        return RecruitDialog::showMessageForExPopuLimit(
            {this, &BarrackDialog::confirmImprovePopuMaxLimit});
    }
    if (player().getPlayInfoData()->getMoney() >= offer_.cost) {
        // With enough coins there is no further question; the callback is entered as if a box had
        // answered OK.
        return confirmBuyCallback(BoxResult::Ok);
    }

    purchases().purchase(Price(offer_.cost, 0), tr("purchase"), tr("confirm_to_purchase"),
                         {this, &BarrackDialog::confirmBuyCallback}, {.offerTopUp = true});
    // Hidden rather than closed, because the purchase box still has to report to this object.
    // `confirmBuyCallback` then fades it out.
    setVisible(false);
}

void BarrackDialog::confirmImprovePopuMaxLimit(BoxResult result) {
    if (result == BoxResult::Ok) RecruitDialog::postForExPopuLimit();
}

// A refusal closes the dialog too, but hires nobody.
void BarrackDialog::confirmBuyCallback(BoxResult result) {
    if (result == BoxResult::Ok) hire();
    toFadeOut();
}

void BarrackDialog::hire() {
    SoundManager::sharedManager()->playCampSfx(CampSfx::Close);
    // Done before the menu is refreshed, and before the checks below: without a board or a hero
    // the soldiers are still hired, and just the effect on the map is left out.
    offer_.hire();

    if (MapMenu::_currentMapMenu) MapMenu::_currentMapMenu->updateResource();
    if (!MapBoard::_currentGround || !MapHeroBase::_currentHero) return;

    MapBoard::_currentGround->getInstantItemManager()->showAddEffect(
        *ResourceDataHelper::getUnitClassImageData(offer_.unitClass),
        MapHeroBase::_currentHero->getPosition(), offer_.count, {});
}

// A tap on the portrait tells about the troop

bool BarrackDialog::onTouchBegan(const Touch& touch) {
    CloseButtonDialog::onTouchBegan(touch);

    cellPressed_ = acceptsTouches() && cell_->hitTest(touch.getLocation());
    if (cellPressed_) cell_->setScale(kPressedCellScale);
    // True whatever the base class answers, so the dialog claims the touch and can undo the
    // scaling when it ends.
    return true;
}

void BarrackDialog::onTouchEnded(const Touch& touch) {
    CloseButtonDialog::onTouchEnded(touch);

    cell_->setScale(1);
    // The press must both begin and end on the cell; sliding off cancels it. The exchange clears
    // the flag in either case.
    if (std::exchange(cellPressed_, false) && cell_->hitTest(touch.getLocation())) {
        openDialog<UnitInfoDialog>(offer_.unitClass);
    }
}

}  // namespace vh
