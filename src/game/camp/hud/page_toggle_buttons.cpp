/*
 * Runs the bar of four buttons: it places them, picks pictures and infos for the row, staggers
 * their coming and going, and turns touches into presses. Setting the row changes nothing on
 * screen; the pictures follow in updateButtonImages, called by show or, during a toggle, by the
 * first button as it returns. One number, the count of unavailable buttons at the row's end,
 * decides the pictures, the camp's tint and the shift of the layout. A touch keeps pressed_ up to
 * date as it moves, and its end schedules that button's activation.
 */
#include "game/camp/hud/page_toggle_buttons.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "game/camp/ground/camp_page.h"
#include "game/camp/model/mine_data_manage.h"
#include "game/player/model/local_server.h"
#include "ui/layout/ui_helper.h"

namespace vh {

using namespace engine;

namespace {

// The information button is not in the tables, so button 1 takes entry 0 of a row.
constexpr int kActionCount = PageToggleButtons::kToggleBtnCount - 1;
using Pictures = std::array<const ImageData*, kActionCount>;

/// From the barracks to the league house; the camp's other two pages have no bar.
const Pictures kCampPictures[] = {
    {&image_ui_barrackbutton_training, &image_ui_barrackbutton_transfer,
     &image_ui_barrackbutton_unlock},
    {&image_ui_campbutton_shop, &image_ui_campbutton_slots, &image_ui_black_shop},
    {&image_identify, &image_recycle, &image_fantasized_armor},
    {&image_ui_campfirebutton_equip, &image_ui_campfirebutton_skill, nullptr},
    {&image_beer, &image_campinfo_union, &image_campinfo_league_shop},
};
const Pictures kMinePictures = {&image_search_mine, &image_eye_mine_res, nullptr};

constexpr float kButtonY = 60;
constexpr float kStaggerSeconds = 0.1f;
constexpr float kAwaySeconds = 0.4f;
constexpr Color3 kUnavailableTint{160, 160, 160};

bool isCampRow(int row) {
    return row >= 0 && row < std::ssize(kCampPictures);
}

}  // namespace

PageToggleButtons* PageToggleButtons::create(Node* layout, bool isMine) {
    return engine::create<PageToggleButtons>(layout, isMine);
}

bool PageToggleButtons::init(Node* layout, bool isMine) {
    isMine_ = isMine;
    layout_ = layout;
    // Three widths and three gaps fill the layout. A width of 399 gives (399 - 279) / 3 = 40, and
    // the four centres lie at 20, 153, 286 and 419.
    gap_ = (layout->getWidth() - kToggleBtnWidth * kActionCount) / kActionCount;
    UIHelper::adaptIphon5s(layout, true);
    // Read after the adaptation, which may move the layout, because centerAlignment measures each
    // shift from here.
    startPosition_ = layout->getPosition();

    for (int index = 0; index < kToggleBtnCount; ++index) {
        buttons_[index] = engine::create<PageToggleButton>(*this, index);
        if (!buttons_[index]) return false;

        Node* holder = engine::create<Node>();
        holder->setContentSize({kToggleBtnWidth, kToggleBtnWidth});
        holder->setAnchorPoint(Anchor::kCenter);
        holder->setPosition({gap_ / 2 + index * (gap_ + kToggleBtnWidth), kButtonY});
        // The holder keeps its full size while the button inside is scaled, and findButtonAt tests
        // the holder.
        UIHelper::addNodeToCenter(holder, buttons_[index]);
        layout->addChild(holder);
    }

    // Set once: updateButtonImages starts at index 1 and leaves this picture alone.
    buttons_.front()->setPicture(&image_ui_campbutton_info);
    return true;
}

void PageToggleButtons::setListener(int index, ButtonWithSkeleton::Listener listener) {
    getButton(index)->setListener(std::move(listener));
}

void PageToggleButtons::update(float dt) {
    for (const auto& button : buttons_) button->update(dt);
}

// Coming and going

void PageToggleButtons::show() {
    // The pictures are set at once here, as no earlier row has to leave first. The buttons then
    // start at 0, 0.1, 0.2 and 0.3 seconds.
    updateButtonImages();
    for (const auto& button : buttons_) button->showAfter(button->getIndex() * kStaggerSeconds);
}

void PageToggleButtons::hide() {
    for (const auto& button : buttons_) button->hideAfter(button->getIndex() * kStaggerSeconds);
}

void PageToggleButtons::hideNow() {
    for (const auto& button : buttons_) {
        // Waiting shows and hides are settled first; otherwise a delayed show could bring the
        // button back after it has been disabled.
        button->finishPendingAction();
        button->toAnima_Disable();
    }
}

void PageToggleButtons::toggle() {
    // This must come before the shows are set, because hideAfter cancels a waiting show. The last
    // button starts to leave at 0.3 seconds and the first returns at 0.4, when it changes the
    // row's pictures.
    hide();
    for (const auto& button : buttons_) {
        button->showAfter(button->getIndex() * kStaggerSeconds + kAwaySeconds);
    }
}

bool PageToggleButtons::isPlaying() const {
    return std::ranges::any_of(buttons_, [](const auto& button) { return button->isPlaying(); });
}

// What the buttons show

void PageToggleButtons::updateButtonImages() {
    const int unavailable = refreshDisableState();
    for (int index = 1; index < kToggleBtnCount; ++index) {
        // With 1 unavailable, indices 1 and 2 get pictures and 3 gets none; with 3, only the
        // information button is left.
        const bool isAvailable = index < kToggleBtnCount - unavailable;
        buttons_[index]->setPicture(isAvailable ? getPicture(index) : nullptr);
    }

    // From here on showsCurPage is true. The infos come after the pictures, because a button
    // without a picture gets an empty one.
    shownRow_ = row_;
    refreshButtonInfo();
    centerAlignment(unavailable);
}

const ImageData* PageToggleButtons::getPicture(int index) const {
    // In the camp, row_ must lie within the table. Rows without a case in countUnavailable have
    // all three actions unavailable, so updateButtonImages does not ask for their pictures.
    return (isMine_ ? kMinePictures : kCampPictures[row_])[index - 1];
}

int PageToggleButtons::refreshDisableState() {
    const int unavailable = countUnavailable();
    // Called on its own, refreshDisableState changes only the tint; pictures and position wait for
    // updateButtonImages.
    if (!isMine_) grayButton(unavailable);
    return unavailable;
}

int PageToggleButtons::countUnavailable() const {
    // The mines' third picture is null, so at least one is always counted; the robbed-mine button
    // adds another when it is not to be seen.
    if (isMine_) return MineDataManage::sharedManager()->showRobMineResBtnVisible(row_) ? 1 : 2;

    const LocalServer& saved = *LocalServer::Instance();
    // A state below 1 takes away all three actions of the building, and any higher one gives them
    // all.
    const auto unlessRevealed = [](int showState) { return showState < 1 ? kActionCount : 0; };
    switch (row_ + 1) {
        case CampPage::kBarracks: return 0;
        case CampPage::kSalary: return unlessRevealed(saved.getPumpkinShowState());
        case CampPage::kBlacksmith: return unlessRevealed(saved.getSmithShowState());
        case CampPage::kArmy: return 1;
        case CampPage::kLeague: return unlessRevealed(saved.getLeagueShowState());
        default: return kActionCount;
    }
}

void PageToggleButtons::grayButton(int count) {
    for (const auto& button : buttons_) {
        const bool isGray = button->getIndex() >= kToggleBtnCount - count;
        button->setColor(isGray ? kUnavailableTint : Color3{255, 255, 255});
    }
}

void PageToggleButtons::refreshButtonInfo() {
    // The key is made of stem and index: in the camp, row 3 and button 1 give "bt_camp_3_1", the
    // key that the folding menu uses for equipment.
    const std::string stem = isMine_ ? "bt_mine_" : "bt_camp_" + std::to_string(row_) + "_";

    for (const auto& button : buttons_) {
        const bool hasInfo = button->getPicture() && (isMine_ || isCampRow(row_));
        button->setButtonInfo(hasInfo ? tr(stem + std::to_string(button->getIndex())) : "");
    }
}

void PageToggleButtons::centerAlignment(int unavailable) {
    // Each missing button moves the layout half a step to the right, counted from one missing.
    // With a gap of 40 a step is 133, so 0 missing gives -66.5, 1 gives 0 and 3 gives 133.
    const float shift = (unavailable - 1) * (kToggleBtnWidth + gap_) / 2;
    layout_->setPosition(startPosition_ + Vec2(shift, 0));
}

// Touches

PageToggleButton* PageToggleButtons::findButtonAt(Vec2 point) const {
    if (!layout_->isVisible() || layout_->getScaleX() == 0) return nullptr;

    for (const auto& button : buttons_) {
        if (button->canBePressed() && UIHelper::hitTest(point, button->getParent())) return button;
    }
    return nullptr;
}

void PageToggleButtons::press(PageToggleButton* button) {
    // While the finger stays on one button nothing is repeated; otherwise the old button is
    // released before the new one grows. Null stands for no button.
    if (button == pressed_) return;

    if (pressed_) pressed_->unselected();
    pressed_ = button;
    if (pressed_) pressed_->selected();
}

bool PageToggleButtons::onTouchBegan(const Touch& touch) {
    press(findButtonAt(touch.getLocation()));
    // This stays true when the finger slides off the buttons, so it can slide back onto one;
    // pressed_ is null in between.
    isTouched_ = pressed_ != nullptr;
    return isTouched_;
}

void PageToggleButtons::onTouchMoved(const Touch& touch) {
    // A swipe over the ground may cross the bar too.
    if (isTouched_) press(findButtonAt(touch.getLocation()));
}

void PageToggleButtons::onTouchEnded(const Touch& touch) {
    // The picture is checked again, as it may have gone during the touch. The activation is
    // scheduled before the cancelling below clears pressed_.
    if (pressed_ && pressed_->getPicture()) pressed_->scheduleActivate();
    onTouchCancelled(touch);
}

void PageToggleButtons::onTouchCancelled(const Touch&) {
    press(nullptr);
    isTouched_ = false;
}

}  // namespace vh
