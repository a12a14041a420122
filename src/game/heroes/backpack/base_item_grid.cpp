/*
 * Draws one item slot by switching the pictures and visibility of parts that init creates once.
 * setData stores the item, chooses its badges and counter, and ends in the empty or the filled
 * state; the lock and focus states are laid over that. The states change only the look and flags,
 * never the item, so a dragged cell can look empty and be restored from what it still holds. Since
 * cells are reused, each path has to undo what an earlier item left visible.
 */
#include "game/heroes/backpack/base_item_grid.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/sprites/sprite.h"
#include "game/heroes/backpack/star_level.h"
#include "game/hud/equip_effect.h"
#include "game/hud/item_frames.h"
#include "game/items/equipment/item_equip.h"
#include "game/player/model/data_manager.h"
#include "ui/badges/circle_counter.h"
#include "ui/effects/anima_helper.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

namespace {

using Pictures = ResourceDataHelper;

// BaseGroupGrid takes its row height from the widget of the same name, so the two must change
// together.
constexpr const char* kLayout = "backpacklight";
constexpr float kHighlightPulse = 1.02f;
constexpr int kNotifyZ = 4;
constexpr Vec2 kNotifyAt{94, 94};

// Unidentified equipment draws its level badge tucked further into the corner, clear of the
// question mark.
constexpr Vec2 kPlateShift{-4, 3};
constexpr Vec2 kNumberShift{-6, 4};
constexpr Vec2 kStarShift{-6, 4};

const ItemEquip* asEquip(const ItemPtr& item) {
    return dynamic_cast<const ItemEquip*>(item.get());
}

}  // namespace

// Building

bool BaseItemGrid::init() {
    if (!MyWidgetLayer::init()) return false;
    setRootLayout(kLayout);

    highlight_ = addImage(kLayout, image_ui_button__backlight);
    highlight_->setVisible(false);
    // Puts the highlight behind the frame, so only its edge can show around it.
    highlight_->setZOrder(-1);
    frame_ = addImage("backpackbg", image_ui_button_middleboard);
    icon_ = addImage("backpackicon", image_ui_locker);
    unknownMark_ = place("backpackicon", Sprite::createWithFrameName("ic_unkown"));
    unknownMark_->setVisible(false);
    newMark_ = addImage("new", image_ui_new);
    newMark_->setVisible(false);
    counter_ = place("count", CircleCounter::create());
    counter_->setVisible(false);
    addBadges();

    // Has to follow the creation of the parts above, as it hides them without checking for null.
    setEmptyState();
    setCascadeOpacityEnabled(true);
    return true;
}

void BaseItemGrid::addBadges() {
    plate_ = addImage("level", image_ui_tinyboard);
    plate_->setZOrder(-1);
    UIHelper::setScaleAsWidaget(widget("level"), plate_);
    star_ = addImage("level_start", image_spell_spelllv);
    level_ = addNumber("level_label", "", 20);
    UIHelper::moveNode(level_, {-2, 3});
    // Raised one step above the star's widget so that the number is not covered.
    widget("level_label")->setZOrder(widget("level_start")->getZOrder() + 1);

    gemMark_ = addImage("gem", image_gem_icon_300);
    gemMark_->setVisible(false);
    upgraded_ = addImage("level", image_ui_conner);
    UIHelper::moveNode(upgraded_, {-72, 0});
    upgraded_->setVisible(false);
}

// Data

void BaseItemGrid::setData(ItemPtr item) {
    // Compared before the move replaces the old pointer. Setting the same item again skips
    // rebuilding the glow but still refreshes the rest.
    const bool changed = item != item_;
    item_ = std::move(item);
    if (changed) refreshWeaponEffect();
    unknownMark_->setVisible(false);
    // The empty state hides the badges, so nothing below is needed, and the item can be used
    // without checks from here on.
    if (!item_) return setEmptyState();

    setBgIcon(item_->color);
    if (item_->iconImage) setContentIcon(*item_->iconImage);
    for (Node* badge : {static_cast<Node*>(widget("level")), static_cast<Node*>(level_.get()),
                        static_cast<Node*>(star_.get()), static_cast<Node*>(plate_.get())}) {
        // Hidden for every item, then shown again only for equipment and level boxes; otherwise a
        // reused cell would keep the last item's level.
        badge->setVisible(false);
    }

    if (const ItemEquip* equip = asEquip(item_)) {
        // Covers every state ordered before Plain, not just Unidentified, so the order of that
        // enum matters here.
        const bool unidentified = equip->state < ItemEquip::EQUIP_STATE::Plain;
        showLevelBadge(unidentified);
        if (unidentified) unknownMark_->setVisible(true);
        upgraded_->setVisible(equip->isLevelUp());
    } else if (ItemBase::isLevelBox(item_->typeId)) {
        showLevelBadge(false);
    }

    // Decided here because setNoEmptyState shows the surrounding "count" widget for any item, but
    // leaves the counter alone.
    counter_->setVisible(showsCount());
    if (showsCount()) counter_->setData(item_->count);
    setNoEmptyState();
}

// Needs an item; setData calls it only after its null check.
bool BaseItemGrid::showsCount() const {
    const int type = item_->typeId;
    return ItemBase::isUsedItem(type) || ItemBase::isGemItem(type) ||
           ItemBase::isSummonBossItem(type) || ItemBase::isSpecialUsed(type);
}

void BaseItemGrid::showLevelBadge(bool shifted) {
    shiftLevelBadge(shifted);
    level_->setNumber(item_->level);
    for (Node* badge : {static_cast<Node*>(widget("level")), static_cast<Node*>(level_.get()),
                        static_cast<Node*>(star_.get()), static_cast<Node*>(plate_.get())}) {
        badge->setVisible(true);
    }
}

void BaseItemGrid::shiftLevelBadge(bool shifted) {
    // The moves below are relative, so repeating one would push the badge further each time. The
    // flag lets each direction run once.
    if (shifted == levelShifted_) return;
    levelShifted_ = shifted;

    const float sign = shifted ? 1 : -1;
    if (!shifted) UIHelper::setScaleAsWidaget(widget("level"), plate_);
    // Shifting moves the plate by (-4, 3) and unshifting by (4, -3), which brings it back to where
    // it began.
    UIHelper::moveNode(plate_, kPlateShift * sign);
    UIHelper::moveNode(level_, kNumberShift * sign);
    UIHelper::moveNode(star_, kStarShift * sign);
}

// Updates a level that changed inside the same item, without the full pass of setData.
void BaseItemGrid::freshLevel() {
    if (!item_) return;

    level_->setNumber(item_->level);
    if (const ItemEquip* equip = asEquip(item_)) upgraded_->setVisible(equip->isLevelUp());
}

void BaseItemGrid::refreshWeaponEffect() {
    if (glow_) glow_->removeFromParent();
    // A new effect is made for any item, even none, but only equipment gives it data. It takes the
    // cell's gem shift before that data.
    glow_ = EquipEffect::create(this);
    glow_->setGemShift(gemShift_);
    upgraded_->setVisible(false);

    const auto equip = std::dynamic_pointer_cast<const ItemEquip>(item_);
    if (!equip) return;

    glow_->setData(equip);
    upgraded_->setVisible(equip->isLevelUp());
}

void BaseItemGrid::setBgIcon(int color) {
    // Items with a star level get the plain frame and a StarLevel on top; the others show their
    // quality by the frame itself.
    if (StarLevel::isSetStarLevel(item_.get())) {
        Pictures::createSpirte(image_ui_button_middleboard, frame_);
        // This runs more than once per item, from setData and again from setNoEmptyState, so the
        // old stars go first or they would pile up.
        removeStarLevel();
        starLevel_ = StarLevel::create(this);
        starLevel_->setData(*item_);
        return;
    }

    removeStarLevel();
    Pictures::createSpirte(qualityFrame(color, image_ui_button_middleboard), frame_);
}

void BaseItemGrid::removeStarLevel() {
    if (starLevel_) starLevel_->removeFromParent();
    starLevel_ = nullptr;
}

void BaseItemGrid::setContentIcon(const ImageData& image) {
    Pictures::createSpirte(image, icon_);
}

void BaseItemGrid::setGemType(int /*gemType*/) {
    gemMark_->setVisible(false);
}

void BaseItemGrid::showNotify(bool show) {
    // Starts from a clean slate, so repeated calls leave at most one mark.
    if (notify_) notify_->removeFromParent();
    notify_ = nullptr;
    if (!show) return;

    notify_ = Pictures::createSpirte(image_ui_notify);
    notify_->setAnchorPoint(Anchor::kCenter);
    notify_->setPosition(kNotifyAt);
    addChild(notify_, kNotifyZ);
    AnimaHelper::doNotifyShakeAnima(notify_, true);
}

// States

void BaseItemGrid::setEmptyState() {
    setIdelState();
    Pictures::createSpirte(image_ui_item_empty, frame_);
    for (Node* part : {static_cast<Node*>(widget("count")), static_cast<Node*>(widget("level")),
                       static_cast<Node*>(highlight_.get()), static_cast<Node*>(icon_.get()),
                       static_cast<Node*>(upgraded_.get()), static_cast<Node*>(newMark_.get()),
                       static_cast<Node*>(gemMark_.get())}) {
        part->setVisible(false);
    }
    if (glow_) glow_->setVisible(false);
    // The stars are only hidden, as setNoEmptyState can show them again.
    if (starLevel_) starLevel_->setVisible(false);
    empty_ = true;
    locked_ = false;
    showNotify(false);
}

void BaseItemGrid::setNoEmptyState() {
    highlight_->setVisible(false);
    frame_->setVisible(true);
    if (item_) {
        // The empty state replaced the frame's picture, so it is rebuilt from the item rather than
        // just made visible.
        setBgIcon(item_->color);
        if (item_->iconImage) setContentIcon(*item_->iconImage);
        // A level 10 box is marked once the player reaches level 10, not at 9.
        showNotify(ItemBase::isLevelBox(item_->typeId) && item_->level <= player().getLevel());
    }
    if (glow_) glow_->setVisible(true);
    if (starLevel_) starLevel_->setVisible(true);
    icon_->setVisible(true);
    widget("count")->setVisible(true);
    // Shows only the widget; the number, star and plate keep the visibility that setData chose.
    widget("level")->setVisible(true);
    empty_ = false;
    locked_ = false;

    const ItemEquip* equip = asEquip(item_);
    if (equip) {
        setGemType(equip->gem);
        upgraded_->setVisible(equip->isLevelUp());
    } else {
        gemMark_->setVisible(false);
    }
    // Needs a cell inside the backpack, an item and its new flag; elsewhere the mark stays off.
    newMark_->setVisible(inBackpack_ && item_ && item_->isNew);
}

// Borrows the icon sprite for the lock, which a later item's picture replaces. The flag lasts
// until the empty or filled state is set, so this must come after setData.
void BaseItemGrid::setLockState() {
    Pictures::createSpirte(image_ui_button_middleboard, frame_);
    Pictures::createSpirte(image_ui_locker, icon_);
    highlight_->setVisible(false);
    frame_->setVisible(true);
    icon_->setVisible(true);
    setIdelState();
    newMark_->setVisible(false);
    locked_ = true;
}

void BaseItemGrid::setFocusState() {
    highlight_->setVisible(true);
    startAnimation();
    focus_ = true;
}

void BaseItemGrid::setIdelState() {
    highlight_->setVisible(false);
    stopAnimation();
    focus_ = false;
}

void BaseItemGrid::startAnimation() {
    // Ends an earlier pulse first, so two never run on the highlight together.
    UIHelper::stopAnimation(highlight_);
    UIHelper::startAnimation(highlight_, kHighlightPulse);
}

void BaseItemGrid::stopAnimation() {
    UIHelper::stopAnimation(highlight_);
    // A pulse can be stopped partway, at up to 1.02, so the scale is put back by hand.
    highlight_->setScale(1);
}

}  // namespace vh
