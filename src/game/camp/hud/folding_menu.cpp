/*
 * Builds the player's own buttons around a round spread button and slides them out and back. The
 * constructor lays them out in two lines to learn their open positions, then stacks them on the
 * spread button and settles them hidden. Opening and closing share one slide, which moves the
 * buttons while the spread button turns; the end of that turn calls settle, which reads isOpen_ to
 * make the buttons usable or hide them. The pet's entry may be empty, so the loops skip entries
 * without a button.
 */
#include "game/camp/hud/folding_menu.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "engine/actions/actions.h"
#include "game/camp/hud/camp_notices.h"
#include "game/camp/hud/camp_ui.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/social/model/chat/chat_management.h"
#include "ui/layout/screen_layout.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kFirstPetMap = 5;
constexpr float kMargin = 10;
constexpr float kGap = 8;
constexpr float kOpenAngle = 45;
constexpr int kSlideActionTag = 1;

}  // namespace

FoldingMenu::FoldingMenu(CampUI& hud) {
    addButtons(hud);
    lineUp(true, {kMail, kChat, kSettings});
    lineUp(false, {kBackpack, kEquipment, kPet, kSkill});
    settle();
}

void FoldingMenu::addButtons(CampUI& hud) {
    const auto add = [&](Item item, const ImageData& picture, const char* infoKey,
                         MyWidgetLayer::Handler handler) {
        auto* button = RectNotifyButton::createWithImage(picture, image_ui_button_smallboard);
        if (infoKey) button->setButtonInfo(tr(infoKey));
        entries_[item].button = hud.addButton("chatBtn", button, std::move(handler));
    };

    add(kBackpack, image_ui_bag, "bt_backpack", {&hud, &CampUI::backpackBtnCallback});
    add(kEquipment, image_ui_campfirebutton_equip, "bt_camp_3_1", {&hud, &CampUI::startEquip});
    // Asked once, while the menu is built. If map 5 has not been won, the entry stays null and
    // lineUp leaves no gap for it.
    if (MapHelper::isWinforID(kFirstPetMap)) {
        add(kPet, image_ui_pet, "bt_petbtn", {&hud, &CampUI::petBtnCallback});
    }
    add(kSkill, image_ui_campfirebutton_skill, "bt_camp_3_2", {&hud, &CampUI::startSkill});
    add(kMail, image_ui_campbutton_mail, "bt_mail", {&hud, [&hud] { hud.startMailDialog(false); }});
    add(kChat, image_ui_talk, nullptr, {&hud, &CampUI::chatBtnCallback});
    add(kSettings, image_camp_settings, "bt_setting", {&hud, &CampUI::settingsBtnCallback});

    // Last, so that the others slide out from under it.
    spread_ = RectNotifyButton::createWithImage(image_ui_spread, RectButton::ButtonType::Round);
    hud.addButton("chatBtn", spread_.get(), {&hud, &CampUI::spreadCallback});
}

void FoldingMenu::lineUp(bool vertical, std::initializer_list<Item> items) {
    // The spread button leads both lines, so the column and the row start from the same corner.
    UIHelper::Nodes line{spread_};
    for (Item item : items) {
        if (getButton(item)) line.push_back(getButton(item));
    }
    ScreenLayout::smartPut(
        {.vertical = vertical, .offsetX = kMargin, .offsetY = kMargin, .gap = kGap}, line);

    for (Item item : items) {
        Entry& entry = entries_[item];
        if (!entry.button) continue;

        // The layout has just put the button in its open place. This must be saved before the next
        // line moves it onto the spread button, or the folded place would be taken for the open
        // one.
        entry.openPosition = entry.button->getPosition();
        entry.button->setPosition(spread_->getPosition());
    }
}

// The result follows the order of Item but leaves out empty entries, so its indices are not Items:
// without the pet, kSkill, which is 3, stands at index 2.
UIHelper::Nodes FoldingMenu::getPersonalButtons() const {
    UIHelper::Nodes buttons;
    for (const Entry& entry : entries_) {
        if (entry.button) buttons.push_back(entry.button);
    }
    return buttons;
}

void FoldingMenu::open() {
    // These two marks are refreshed on unfolding; checkNotify looks after mail, backpack and chat.
    getButton(kEquipment)->showNotify(player().getEquippackData()->hasUpgradeableEquip());
    getButton(kSkill)->showNotify(player().canUpgradeSpell());
    slide(true);
}

void FoldingMenu::close() {
    slide(false);
}

void FoldingMenu::slide(bool open) {
    // Set before anything moves, because settle reads it when the turn ends.
    isOpen_ = open;

    for (const Entry& entry : entries_) {
        if (!entry.button) continue;

        const Vec2 goal = open ? entry.openPosition : spread_->getPosition();
        // During the slide a button is seen but cannot be pressed, in both directions.
        entry.button->setEnabled(false);
        entry.button->setVisible(true);
        // A slide still running under this tag is dropped, so two moves never pull at one button.
        entry.button->stopActionByTag(kSlideActionTag);
        entry.button->runAction(moveTo(kFoldSeconds, goal), kSlideActionTag);
    }

    spread_->setEnabled(false);
    spread_->stopActionByTag(kSlideActionTag);
    // The turn lasts as long as the slides, so settle comes when the buttons have arrived.
    // Stopping this tagged sequence also drops the settle waiting at its end.
    spread_->runAction(
        sequence(rotateTo(kFoldSeconds, open ? kOpenAngle : 0), call({this, &FoldingMenu::settle})),
        kSlideActionTag);
}

void FoldingMenu::settle() {
    spread_->setEnabled(true);

    for (const Entry& entry : entries_) {
        if (!entry.button) continue;

        entry.button->setEnabled(isOpen_);
        entry.button->setVisible(isOpen_);
    }
}

void FoldingMenu::checkNotify() {
    getButton(kMail)->showNotify(camp_notice::onMail());
    getButton(kBackpack)->showNotify(camp_notice::onBackpack());
    getButton(kChat)->showNotify(chat().hasNewMessage());
}

}  // namespace vh
