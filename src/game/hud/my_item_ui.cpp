/*
 * Draws one square icon for equipment, a troop class or a pet, and can be given new data again and
 * again. The long-lived nodes are built once in init. Each setDataWith call then drops the old
 * model, stores the new one, swaps the picture and ends with refreshWeaponEffect, which reads the
 * stored model and so has to come last. The models are shared with the caller, so a refresh can
 * draw them again after they change.
 */
#include "game/hud/my_item_ui.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "config/class_type.h"
#include "engine/sprites/sprite.h"
#include "game/camp/recruit/recruit_dialog.h"
#include "game/hud/equip_effect.h"
#include "game/hud/item_frames.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/equipment/item_unit_attach.h"
#include "game/items/kinds/shown_rewards.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "ui/effects/anima_helper.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_button.h"

namespace vh {

using namespace engine;

namespace {

using Pictures = ResourceDataHelper;
using Side = ImageNumberPair::Side;

// The stacking order inside the icon: the focus frame lies under the picture, and the badges, the
// level and the upgrade mark lie over it, in that order.
constexpr int kFocusZ = 50;
constexpr int kIconZ = 100;
constexpr int kBadgeZ = 101;
/// The charm draws its gem this far right of the middle, on a cell's gem corner.
constexpr float kCharmRuneX = 34;
constexpr int kLevelZ = 1000;
constexpr int kNotifyZ = 2000;
constexpr float kPortraitScale = 0.6f;

// Returns the board, with the picture as its child. The cascading opacity makes both fade as one.
Sprite* onBoard(const ImageData& board, Sprite* picture) {
    Sprite* sprite = Pictures::createSpirte(board);
    sprite->setCascadeOpacityEnabled(true);
    UIHelper::addNodeToCenter(sprite, picture);
    return sprite;
}

const ImageData& countBoard(int soldierType) {
    switch (soldierType) {
        case 1: return image_ui_number_smallboard_blue;
        case 2: return image_ui_number_smallboard_purple;
        case 3: return image_ui_number_smallboard_green;
        // Type 0 and unknown types get the plain board.
        default: return image_ui_number_smallboard;
    }
}

}  // namespace

// Building

bool MyItemUI::init() {
    MyWidgetLayer::init();
    setRootLayout("myItemUI");

    place("myItemUI", Pictures::createSpirte(image_ui_button_middleboard), Anchor::kCenter, -1);
    UIHelper::setScaleAsWidaget(widget("header"), addImage("header", image_ui_titleboard));
    emptyBack_ = Pictures::createSpirte(image_ui_item_empty);
    UIHelper::addNodeToCenter(this, emptyBack_);

    focusFrame_ = Pictures::createSpirte(image_ui_button__backlight);
    corner_ = Pictures::createSpirte(image_ui_conner);
    corner_->setPosition(21, 22);
    addChild(corner_, kLevelZ + 1);

    unitAttach_ = ItemUnitAttach::createItemUnitAttachByType(ClassType::mask_none);
    addLevelBadges();
    addInfoButton();
    // Comes last, since it touches the back and the corner made above.
    setUIEmpty(true);
    return true;
}

void MyItemUI::addLevelBadges() {
    const WidgetLayout* spot = widget("level");

    levelBg_ = Pictures::createSpirte(image_ui_tinyboard);
    UIHelper::setScaleAsWidaget(spot, levelBg_);
    levelBg_->setPosition(spot->getBoundingBox().center());
    addChild(levelBg_, kLevelZ);

    level_ = ImageNumberPair::create(&image_spell_spelllv, "1", 15, Side::Right, -2);
    level_->setPosition(levelBg_->getPosition());
    // The number is a sibling of its board, not a child, so the board's scale does not reach it.
    // That is why setLevel has to show and hide both.
    addChild(level_, kLevelZ + 1);
    setLevel(0, false);

    unitLevel_ = ImageNumberPair::create(&image_icon_unit_level, "1", 20, Side::Center);
    unitLevel_->setVisible(false);
    UIHelper::addNodeAt(this, unitLevel_, Anchor::kTopLeft, kBadgeZ);
}

void MyItemUI::addInfoButton() {
    infoButton_ = RectButton::createWithImage(image_ui_info, image_ui_tinyboard);
    infoButton_->setCallback({this, &MyItemUI::onInfo});
    infoButton_->setScale(0.6f);
    // Set after the scale, which the bounding box takes into account: a button 50 wide is 30 wide
    // at 0.6, and its x becomes 15.
    infoButton_->setPosition(infoButton_->getBoundingBox().size.center());
    infoButton_->setVisible(false);
    addButtonToSelf(infoButton_, kBadgeZ);
}

// Showing data

void MyItemUI::unbind() {
    // Afterwards no model is held, so the setters, which store one at most, never leave two of
    // equip_, army_ and pet_ set together.
    dataType_ = DataType::None;
    equip_.reset();
    army_.reset();
    pet_.reset();

    // Only the reference is dropped. The number itself hangs on the old picture's board and leaves
    // with it in changeIcon.
    count_ = nullptr;
    unitLevel_->setVisible(false);
    setLevel(0, false);
    showNotify(false);
}

void MyItemUI::setDataWithEquipData(std::shared_ptr<ItemEquip> equip, int slot) {
    unbind();
    indexType_ = slot;

    if (equip) {
        dataType_ = DataType::Equip;
        equip_ = equip;
        setLevel(equip->level, true);
        changeIcon(onBoard(qualityFrame(equip->color, image_icon_equipbackrank0),
                           Pictures::createSpirte(equip->iconImage)));
        // With canNotify off, the player's model is not asked at all. Pieces whose colour is not
        // above kGreen get no mark either.
        showNotify(canNotify && equip->color > item_color::kGreen &&
                   player().canUpgradeEquip(equip.get()));
    } else {
        // The type stays None here, but the slot is kept in indexType_.
        changeIcon(Pictures::createSpirte(slotSilhouette(slot)));
    }
    refreshWeaponEffect();
}

void MyItemUI::setDataWithArmyData(std::shared_ptr<ArmyUnitInfo> info) {
    unbind();

    if (!info) {
        changeIcon(Pictures::createSpirte(image_ui_item_empty));
    } else if (info->classType) {
        dataType_ = DataType::Army;
        army_ = info;
        showUnit(*info);
    } else {
        dataType_ = DataType::Pet;
        pet_ = info;
        showPet(*info);
    }
    refreshWeaponEffect();
}

void MyItemUI::showUnit(const ArmyUnitInfo& unit) {
    Sprite* portrait = Pictures::createUnitClassSprite(unit.classType);
    portrait->setScale(kPortraitScale);
    changeIcon(onBoard(image_ui_button_middleboard, portrait));

    Sprite* board = Pictures::createSpirte(countBoard(unit.type));
    board->setCascadeOpacityEnabled(true);
    UIHelper::addNodeToRightBottom(icon_, board);

    num_ = unit.count;
    count_ = MyNumber::create(std::to_string(unit.count), 20);
    // Keeps a long count within the width of its board.
    count_->setMaxWidth(board->getWidth());
    // Centred, not dropped: the round count board has no lower lip for the digits to sit on.
    UIHelper::addNodeToCenter(board, count_);

    // A level below 1 is shown as 1.
    unitLevel_->setNumber(std::max(unit.level, 1));
    unitLevel_->setVisible(true);
}

void MyItemUI::showPet(const ArmyUnitInfo& pet) {
    const ImageData* image = ItemPet::create(pet.type, 0)->iconImage;
    Sprite* picture = image ? Pictures::createSpirte(*image) : nullptr;

    changeIcon(onBoard(image_ui_button_middleboard, picture));
    // A pet uses the level badge that equipment uses. Its count goes to num_ and is not drawn, so
    // count_ stays null and setNumber has no effect.
    setLevel(pet.level, true);
    num_ = pet.count;
}

void MyItemUI::changeIcon(Sprite* icon) {
    // The old picture has to go before icon_ is overwritten, as nothing else here keeps track of
    // it.
    if (icon_) icon_->removeFromParent();

    icon_ = icon;
    UIHelper::addNodeToCenter(this, icon, kIconZ);
}

void MyItemUI::refreshWithEquipOrArmy() {
    if (dataType_ == DataType::Equip) {
        // The setter takes its pointer by value. That copy keeps the equipment alive while unbind
        // resets equip_; the same holds for army_ below.
        setDataWithEquipData(equip_, indexType_);
    } else if (dataType_ == DataType::Army) {
        // The info holds a copy of the gem type, so it is read again from the player's army. The
        // count and level are drawn as the info has them, and whoever shares the info sees the new
        // gem too. Pets are not redrawn.
        army_->gemType = player().getArmyData()->getUnitAttachGemTypeByClassType(army_->classType);
        setDataWithArmyData(army_);
    }
}

void MyItemUI::setUIEmpty(bool empty) {
    emptyBack_->setVisible(empty);
    getRootWidget()->setVisible(!empty);
    // Only refreshWeaponEffect shows the corner again, so call this before setting data; called
    // afterwards, it hides the corner until the next refresh.
    corner_->setVisible(false);
}

void MyItemUI::setLevel(int level, bool visible) {
    // Hiding leaves the old number in place, so the level passed along with false does not matter.
    if (visible) level_->setData(&image_spell_spelllv, std::to_string(level));
    level_->setVisible(visible);
    levelBg_->setVisible(visible);
}

void MyItemUI::setNumber(int count) {
    // Only troops have this number. It changes the digits alone; num_ keeps its value.
    if (count_) count_->setNumber(count);
}

void MyItemUI::clearWeaponEffect() {
    if (effect_) effect_->removeFromParent();
    effect_ = nullptr;
}

void MyItemUI::refreshWeaponEffect() {
    std::shared_ptr<ItemEquip> glowing = equip_;
    if (army_) {
        unitAttach_->gem = army_->gemType;
        glowing = unitAttach_;
    }

    clearWeaponEffect();
    corner_->setVisible(glowing && glowing->isLevelUp());
    if (!glowing) return;

    effect_ = EquipEffect::create(this);
    effect_->setData(glowing);
    // A troop keeps its level at the top left; a piece, with its upgrade mark at the top right,
    // has the top left free and shows the gem there.
    if (!army_) effect_->setPositionX(effect_->getPositionX() - 2 * kCharmRuneX);
}

// Focus and marks

void MyItemUI::setState(UIState state) {
    state == UIState::Focus ? toFocusState() : toIdelState();
}

void MyItemUI::toFocusState() {
    // The frame must be free of its parent before it is added again, so an icon that already has
    // the focus can be focused once more. This also stops the running animation before a new one
    // starts.
    removeFocusEffect();
    UIHelper::addNodeToCenter(this, focusFrame_, kFocusZ);
    UIHelper::startAnimation(focusFrame_, 1.02f);
    uiState_ = UIState::Focus;
}

void MyItemUI::toIdelState() {
    removeFocusEffect();
    uiState_ = UIState::Idle;
}

void MyItemUI::removeFocusEffect() {
    // The frame survives its removal because focusFrame_ holds a reference. The state is left
    // alone: after a direct call isStateOnFocus still answers as before.
    UIHelper::stopAnimation(focusFrame_);
    focusFrame_->removeFromParent();
}

void MyItemUI::showNotify(bool show) {
    // The old mark goes first in every case, so repeated calls never stack two. With canNotify
    // off, even a call with true only removes it.
    if (notify_) notify_->removeFromParent();
    notify_ = nullptr;
    if (!show || !canNotify) return;

    notify_ = Pictures::createSpirte(image_ui_notify);
    notify_->setPosition(94, 94);
    addChild(notify_, kNotifyZ);
    AnimaHelper::doNotifyShakeAnima(notify_, true);
}

void MyItemUI::setInfoVisible(bool visible) {
    infoButton_->setVisible(visible);
}

bool MyItemUI::hitInfo(const Touch& touch) const {
    // A hidden button is never hit, wherever the touch is.
    return infoButton_->isVisible() && UIHelper::hitTest(touch.getLocation(), infoButton_);
}

void MyItemUI::onInfo() {
    // Only troops have a class to show: army_ is null for equipment, pets and empty places.
    if (moved_ || !army_) return;

    RecruitDialog::showInfoDialog(army_->classType);
}

}  // namespace vh
