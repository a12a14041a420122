/*
 * Builds a troop card from stacked nodes and switches it between empty, locked and unlocked.
 * `initCard` comes first, as it makes the nodes that the rest uses unchecked. `showClass` then
 * sets the face, picture and name, and `showLocked` or `showUnlocked` settles the shade, the lock
 * and the level badge. The wobble is independent of those states and is tracked by its action tag.
 */
#include "game/camp/unit_info/troop_card.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "config/unit_records.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "ui/effects/anima_helper.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kWobbleTag = 181;
constexpr int kNotifyZ = 999;
constexpr Color3 kLockedShade{110, 110, 110};

}  // namespace

ImageNumberPair* createUnitLevelBadge() {
    return ImageNumberPair::create(&image_icon_unit_level, "1", 20, ImageNumberPair::Side::Center);
}

void TroopCard::initCard(std::string_view layout) {
    setRootLayout(layout);
    UIHelper::setBackground(getRootWidget(), image_ui_button_bigboard, {40, 40, 1, 1});

    name_ = addLabel("name", "", 20);
    picture_ = addImage("iconImg", image_ui_button_xboy);
    level_ = place("level", createUnitLevelBadge());
    locker_ = addImage("locker", image_ui_locker);
    UIHelper::setScaleAsWidagetHeight(widget("locker"), locker_);

    notify_ = ResourceDataHelper::createSpirte(image_ui_notify);
    notify_->setPosition(getWidth() - 8, getHeight() - 12);
    notify_->setVisible(false);
    addChild(notify_, kNotifyZ);
}

void TroopCard::showClass(const ClassType* unitClass) {
    widget("face")->removeAllChildren();
    // The old face has just left the card, so the pointer is dropped with it. It stays null for an
    // empty card, which `setShade` allows for.
    face_ = nullptr;
    if (unitClass) {
        const int family = UnitOpenConfig::getCategory(unitClass->id());
        face_ = UIHelper::setBackground(widget("face"), HString::format("ui_troop_card_%d", family),
                                        {18, 18, 1, 84});
    }

    ResourceDataHelper::createSpirte(
        unitClass ? ResourceDataHelper::getUnitClassImageData(unitClass) : &image_ui_button_xboy,
        picture_);
    // Pictures can differ in size, so the scale is fitted again after each change of image.
    UIHelper::setScaleAsWidagetHeight(widget("iconImg"), picture_);
    name_->setString(unitClass ? tr(unitClass->name()) : "");

    locked_ = !unitClass;
    setShade(ccClorWhite);
    locker_->setVisible(false);
    // For a real class the badge keeps its former visibility until `showLocked` or `showUnlocked`
    // decides it.
    if (!unitClass) level_->setVisible(false);
}

void TroopCard::showLocked() {
    locked_ = true;
    setShade(kLockedShade);
    locker_->setVisible(true);
    level_->setVisible(false);
}

void TroopCard::showUnlocked(int level) {
    locked_ = false;
    setShade(ccClorWhite);
    locker_->setVisible(false);
    level_->setVisible(true);
    level_->setString(std::to_string(level));
}

void TroopCard::setShade(Color3 shade) {
    picture_->setColor(shade);
    if (face_) face_->setColor(shade);
}

// Drawing the eye

bool TroopCard::isWobbling() const {
    return getActionByTag(kWobbleTag) != nullptr;
}

void TroopCard::startWobble() {
    // The flag starts out false, so a card ignores this call, notify mark included, until
    // `setCanWobble(true)`.
    if (!canWobble_) return;

    // Checking the tag keeps a second wobble from running on top of the first.
    if (!isWobbling()) AnimaHelper::doWobbleAnima(this, kWobbleTag);
    showNotify(true);
}

// It doesn't ask `canWobble_`, so a wobble can still be ended after the flag was turned off.
void TroopCard::stopWobble() {
    stopActionByTag(kWobbleTag);
    // The action may be stopped in mid-swing, which would leave the card tilted.
    setRotation(0);
    showNotify(false);
}

void TroopCard::showNotify(bool show) {
    AnimaHelper::showBadge(notify_, show);
}

void TroopCard::cleanup() {
    MyWidgetLayer::cleanup();
    stopWobble();
}

}  // namespace vh
