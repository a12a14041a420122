/*
 * Shows one item as a cell whose pictures and badges are built once and reused for whatever item
 * comes next. Setting an item stores it, renews the weapon effect, chooses picture and board, and
 * then lets the item's dynamic type decide which badges come back. Before that, the cell returns
 * to a common baseline with its badges hidden, the picture at home and no focus, so nothing of the
 * previous item shows through. A null item takes the empty look instead.
 */
#include "game/heroes/blacksmith/unidentifyed_item.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "config/class_type.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/heroes/backpack/star_level.h"
#include "game/hud/equip_effect.h"
#include "game/hud/item_frames.h"
#include "game/items/equipment/item_equip.h"
#include "game/items/equipment/item_unit_attach.h"
#include "game/items/equipment/item_unknown_equip.h"
#include "game/items/kinds/counted_items.h"
#include "game/items/kinds/shown_rewards.h"
#include "game/items/kinds/usable_items.h"
#include "ui/badges/circle_counter.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

using Pictures = ResourceDataHelper;

constexpr int kFirstGemType = 301;
constexpr float kPortraitScale = 0.58f;
/// How far a picture makes way for the amount under it.
constexpr float kAmountLift = 15;

template <class Kind>
const Kind* as(const ItemBase& item) {
    // The pointer form of the cast gives null on a mismatch instead of throwing. It also matches
    // derived kinds, so a piece can pass several of these tests and their order counts.
    return dynamic_cast<const Kind*>(&item);
}

}  // namespace

// Building

bool UnidentifyedItem::init() {
    setRootLayout("unidentified_item");

    highlight_ = addImage("unidentified_item", image_ui_button__backlight);
    highlight_->setZOrder(-1);
    board_ = addImage("bg", image_ui_button_middleboard);
    picture_ = addImage("content", image_ui_locker);
    // The amount branches shift the picture from where it stands. Without this saved position a
    // reused cell would creep upwards with each refill.
    pictureHome_ = picture_->getPosition();

    addBadges();
    // Has to follow addBadges, since hiding the details dereferences the badges made there.
    setEmptyState();
    return true;
}

void UnidentifyedItem::addBadges() {
    Sprite* plate = addImage("level", image_ui_tinyboard);
    plate->setZOrder(-1);
    UIHelper::setScaleAsWidaget(widget("level"), plate);
    addImage("level_start", image_spell_spelllv);
    level_ = addNumber("level_label", "", 20);

    unitLevel_ =
        ImageNumberPair::create(&image_icon_unit_level, "1", 20, ImageNumberPair::Side::Center);
    place("unidentified_item", unitLevel_.get(), Anchor::kBottomLeft, 1000);
    UIHelper::moveNode(unitLevel_, {10, 10});

    amount_ = addNumber("money", "", 20);
    counter_ = place("count", CircleCounter::create());
    gem_ = addImage("gem", image_gem_icon_300);
    unknownMark_ = place("gem", Sprite::createWithFrameName("ic_unkown"));
}

// Data

void UnidentifyedItem::setData(ItemPtr item) {
    // Stored first, because the effect, the portrait scale and the board all read item_ rather
    // than a parameter.
    item_ = std::move(item);
    refreshWeaponEffect();
    if (!item_) return setEmptyState();

    // The picture comes before setUpdateState: it sets the scale to 1 or the portrait scale, and a
    // healer point then shrinks it to 0.75. In the other order that shrinking would be lost.
    setContentIcon(item_->iconImage ? *item_->iconImage : image_ui_noboardsign);
    setBgIcon(item_->color);
    setUpdateState();
}

void UnidentifyedItem::refreshWeaponEffect() {
    if (!effect_) effect_ = EquipEffect::create(this);

    effect_->release();
    // The cast gives null for an empty cell or an item that is not equipment, so the effect is
    // told about those as well.
    effect_->setData(std::dynamic_pointer_cast<ItemEquip>(item_));
}

void UnidentifyedItem::setContentIcon(const ImageData& image) {
    const bool isPortrait = item_ && (as<ItemSoldier>(*item_) || as<ItemUnitAttach>(*item_));

    Pictures::createSpirte(image, picture_);
    picture_->setScale(isPortrait ? kPortraitScale : 1);
}

void UnidentifyedItem::setBgIcon(int color) {
    const ImageData& plain = image_ui_button_middleboard;
    const bool hasGrade = StarLevel::isSetStarLevel(item_.get());

    // An item with a star grade keeps the plain board and shows its stars; the others show their
    // quality through the frame.
    Pictures::createSpirte(hasGrade ? plain : qualityFrame(color, plain), board_);
    // Comes before the early return, so that stars of an earlier item go even when the new one has
    // none.
    removeStarLevel();
    if (!hasGrade) return;

    starLevel_ = StarLevel::create(this);
    starLevel_->setData(*item_);
}

void UnidentifyedItem::removeStarLevel() {
    if (starLevel_) starLevel_->removeFromParent();
    starLevel_ = nullptr;
}

void UnidentifyedItem::setGemType(int gemType) {
    // Rounds down to the hundred: 457 gives "gem_icon_400" and 301 gives "gem_icon_300". Type 300
    // and lower, 0 included, never reach the lookup and hide the gem, as does a name without a
    // frame.
    const std::string name = HString::format("gem_icon_%d", gemType / 100 * 100);
    SpriteFrame* frame =
        gemType >= kFirstGemType ? SpriteFrameCache::instance().find(name) : nullptr;

    if (frame) gem_->setSpriteFrame(frame);
    gem_->setVisible(frame != nullptr);
}

// Looks

void UnidentifyedItem::hideDetails() {
    const std::initializer_list<Node*> details = {widget("level"), unitLevel_, amount_,
                                                  counter_,        gem_,       unknownMark_};

    for (Node* detail : details) detail->setVisible(false);
    picture_->setPosition(pictureHome_);
    setColor(ccClorWhite);
    // Refilling a cell therefore also drops its focus; whoever wants it highlighted must set the
    // focus again afterwards.
    setIdelState();
}

void UnidentifyedItem::setEmptyState() {
    // Leaves item_ as it is, so after a direct call getData can still return an item while
    // getIsEmpty is true.
    empty_ = true;
    hideDetails();
    removeStarLevel();

    Pictures::createSpirte(image_ui_item_empty, board_);
    Pictures::createSpirte(image_ui_noboardsign, picture_);
    picture_->setScale(1);
}

void UnidentifyedItem::setUpdateState() {
    if (!item_) return;

    empty_ = false;
    hideDetails();

    const auto* equip = as<ItemEquip>(*item_);
    equip ? showEquipment(*equip) : showQuantity(*item_);
}

void UnidentifyedItem::showEquipment(const ItemEquip& equip) {
    const auto* unknown = as<ItemUnknownEquip>(equip);

    // A piece tied to a unit class shows that unit's level in place of its own. Others show their
    // own level, except an unknown piece that is a template, which shows neither.
    if (const auto* troops = as<ItemUnitAttach>(equip); troops && troops->unitClass) {
        unitLevel_->setNumber(
            UnitLevelManager::getInstance()->getUnitLevel(troops->unitClass->id()));
        unitLevel_->setVisible(true);
    } else if (!unknown || !unknown->isTemplate) {
        level_->setNumber(equip.level);
        widget("level")->setVisible(true);
    }

    setGemType(equip.gem);
    unknownMark_->setVisible(equip.state == ItemEquip::EQUIP_STATE::Unidentified);
}

void UnidentifyedItem::showQuantity(const ItemBase& item) {
    // Coins show their amount even at 0, while zeus needs a count above 0; with none, it only
    // moves up by 5. A healer point with amount 0 falls through to the last test and gets a
    // counter only if its maxCount is above 1.
    if (as<ItemCoin>(item) || (as<ItemZeus>(item) && item.count > 0)) {
        showAmount(item.count);
    } else if (as<ItemZeus>(item)) {
        UIHelper::moveNode(picture_, {0, 5});
    } else if (const auto* points = as<ItemHealerPoint>(item); points && points->amount > 0) {
        showAmount(points->amount);
        picture_->setScale(0.75f);
    } else if (const auto* petExp = as<ItemPetExp>(item)) {
        showAmount(petExp->amount);
    } else if (as<ItemSkill>(item) || as<ItemSoldier>(item) || item.maxCount > 1) {
        counter_->setData(item.count);
        counter_->setVisible(true);
    }
}

void UnidentifyedItem::showAmount(int amount) {
    amount_->setNumber(amount);
    amount_->setVisible(true);
    // Relative to the current position, so this counts on hideDetails having put the picture home
    // first.
    UIHelper::moveNode(picture_, {0, kAmountLift});
}

void UnidentifyedItem::onlyShowIcon(bool keepGem) {
    widget("level")->setVisible(false);
    counter_->setVisible(false);
    if (!keepGem) gem_->setVisible(false);
}

void UnidentifyedItem::setFocusState() {
    focus_ = true;
    highlight_->setVisible(true);
    // Stopped before it starts, so that focusing a focused cell does not run two animations at
    // once.
    UIHelper::stopAnimation(highlight_);
    UIHelper::startAnimation(highlight_, 1.02f);
}

void UnidentifyedItem::setIdelState() {
    focus_ = false;
    highlight_->setVisible(false);
    UIHelper::stopAnimation(highlight_);
}

}  // namespace vh
