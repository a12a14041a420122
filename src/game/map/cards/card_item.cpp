/*
 * Draws one card of the card game and animates it. The face carries a board and a content node
 * that setSelectIndex empties and refills, so a card can change its reward while lying face down;
 * the back is a separate sprite. Turning is faked in two dimensions: turnOver runs an angle
 * through half a circle, and showAngle turns it into a width and a choice of side. opened_ follows
 * the turn that was last ordered.
 */
#include "game/map/cards/card_item.h"

#include <cmath>
#include <numbers>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/actions/actions.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/heroes/backpack/star_level.h"
#include "game/map/model/card_data.h"
#include "ui/layout/ui_helper.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kLowestRarity = 2;
constexpr int kHighestRarity = 4;

constexpr float kMiddle = CardItem::kSize.width / 2;
constexpr Vec2 kPicturePlace(101, 175);
constexpr Size kPictureSize(76, 73);
constexpr Vec2 kPricePlace(0, -60);
constexpr float kTextSize = 20;
constexpr float kTextWidth = 150;

constexpr float kFadeSeconds = 0.5f;
// Half a turn at 450 degrees a second takes 0.4 seconds.
constexpr float kTurnSeconds = 180.0f / 450;
constexpr float kToDeckSeconds = 0.1333f;
constexpr float kFromDeckSeconds = 0.2f;

Node* addAt(Node* parent, Node* child, Vec2 point) {
    child->setPosition(point);
    parent->addChild(child);
    return child;
}

Node* addFrame(Node* parent, const std::string& name, Vec2 point) {
    return addAt(parent, Sprite::createWithFrameName(name), point);
}

Node* addText(Node* parent, const std::string& text, Vec2 point, float size = kTextSize) {
    return addAt(parent, MyLabel::create(text, size, true, kTextWidth, TextAlignment::Center),
                 point);
}

}  // namespace

Sprite* makeCardPicture(const ItemBase& reward) {
    // Items with a star level share one picture per hundred type ids: 1203 / 100 * 100 gives 1200,
    // hence gem_icon_1200_big.
    Sprite* picture = StarLevel::isSetStarLevel(&reward)
                          ? Sprite::createWithFrameName(
                                HString::format("gem_icon_%d_big", reward.typeId / 100 * 100))
                          : ResourceDataHelper::createSpirte(reward.iconImage);
    UIHelper::shrinkToFit(picture, kPictureSize);
    return picture;
}

bool CardItem::init(int rewardIndex) {
    face_ = UIHelper::createBoard("ui_button_bigboard", {40, 40, 1, 1}, kSize);
    face_->setAnchorPoint(Anchor::kCenter);
    // fadeIn sets the opacity of the face alone, so each node between it and the pictures has to
    // pass the value on.
    face_->setCascadeOpacityEnabled(true);
    addChild(face_);

    // Kept apart from the board so that a new reward can clear the contents without removing the
    // board itself.
    content_ = create<Node>();
    content_->setCascadeOpacityEnabled(true);
    face_->addChild(content_);

    back_ = ResourceDataHelper::createSpirte(image_ui_card_back);
    back_->setVisible(false);
    addChild(back_);

    setSelectIndex(rewardIndex);
    return true;
}

// Its face

void CardItem::setSelectIndex(int rewardIndex) {
    rewardIndex_ = rewardIndex;
    // Cleared before the reward is looked up, so a missing one leaves a blank face and not the
    // former reward.
    content_->removeAllChildren();
    const ItemBase* reward = CardData::Instance().getReward(rewardIndex);
    if (!reward) return;

    addPicture(*reward);
    addFrame(content_, "ui_blue_bg_title", {kMiddle, 260})->setScale(0.57f);
    addText(content_, HString::format("X %d", reward->count), {kMiddle, 90});
    // Clamped because the texts and pumpkins are drawn for 2 to 4 only: a group of 0 counts as 2,
    // and 7 as 4.
    addRarity(std::clamp(reward->rarityGroup, kLowestRarity, kHighestRarity));
}

void CardItem::addPicture(const ItemBase& reward) {
    Node* board = addFrame(content_, "ui_button_middleboard", kPicturePlace);
    // Here the group is not clamped. One out of range keeps the plain board, while one in range
    // gets its coloured board on top, which then carries the picture.
    if (reward.rarityGroup >= kLowestRarity && reward.rarityGroup <= kHighestRarity) {
        board = addFrame(content_, HString::format("icon_equipbackrank%d", reward.rarityGroup),
                         kPicturePlace);
    }

    board->setCascadeOpacityEnabled(true);
    addAt(board, makeCardPicture(reward), board->getContentSize().center());
    if (StarLevel::isSetStarLevel(&reward)) StarLevel::create(board)->setData(reward);
}

void CardItem::addRarity(int rarity) {
    constexpr int kPumpkinWidth = 27;
    constexpr int kGap = 4;

    // Centres the row, then shifts it left by 60. Four pumpkins are 27 * 4 + 4 * 3 = 120 wide, so
    // x starts at (352 - 120) / 2 - 60 = 56 and goes on to 87, 118 and 149.
    int x = (352 - (kPumpkinWidth * rarity + kGap * (rarity - 1))) / 2 - 60;
    for (int i = 0; i < rarity; ++i, x += kPumpkinWidth + kGap) {
        addFrame(content_, "ui_smallpumpkin", {static_cast<float>(x), 265})->setScale(0.6f);
    }

    if (rarity == kHighestRarity) addRibbon();
    addText(content_, tr(HString::format("card_start_%d", rarity)), {kMiddle, 50});
}

void CardItem::addRibbon() {
    Node* ribbon = addFrame(content_, "ui_sales_bg", {139, 57});
    ribbon->setCascadeOpacityEnabled(true);

    const float scale = LocalizedString::Instance()->getLanguageCode() == "cn" ? 0.85f : 1.2f;
    addText(ribbon, tr("card_high_value"), {85, 41}, kTextSize * scale)->setRotation(-45);
}

void CardItem::showZeus(int price) {
    const std::string text = std::to_string(price);
    // The label is made once and afterwards only gets a new text.
    if (price_) return price_->setString(text);

    price_ = ImageNumberPair::create(&image_ui_item_zeus, text, 28);
    price_->setPosition(kPricePlace);
    addChild(price_, 3);
}

bool CardItem::hitTest(Vec2 point) const {
    return UIHelper::hitTest(point, face_);
}

// Its moves

void CardItem::fadeIn() {
    // Hidden at once, so the card does not flash up before the tween's first step.
    face_->setOpacity(0);
    runAction(tween(kFadeSeconds, 0, 255, {this, [this](float opacity) {
                                               face_->setOpacity(static_cast<uint8_t>(opacity));
                                           }}));
}

void CardItem::flipCard(bool open) {
    // Without this test a card already open would turn over again.
    if (open != opened_) runAction(turnOver(open));
}

void CardItem::shuffleCard(Vec2 deck) {
    // getPosition is read while the sequence is being built, before any move, so each card comes
    // back to its own place. The whole takes 0.4 + 0.1333 + 0.2 seconds, about 0.73.
    runAction(sequence(turnOver(false), moveTo(kToDeckSeconds, deck),
                       moveTo(kFromDeckSeconds, getPosition())));
}

Action* CardItem::turnOver(bool open) {
    // Set when the turn is ordered, not when it ends, so a card that is still turning already
    // counts as open and cannot be picked again.
    opened_ = open;
    // The pointer is cleared together with the label, or showZeus would later write to a removed
    // node.
    if (open && price_) std::exchange(price_, nullptr)->removeFromParent();

    // Opening runs from 180 to 360 degrees and closing from 0 to 180, so both turn the same way
    // round.
    const float from = open ? 180 : 0;
    return tween(kTurnSeconds, from, from + 180, {this, &CardItem::showAngle});
}

void CardItem::showAngle(float degrees) {
    // The cosine gives the visible width, and its sign the side: 60 degrees shows the face at half
    // width, 90 the bare edge, and 120, at -0.5, the back at half width.
    const float facing = std::cos(degrees * std::numbers::pi_v<float> / 180);
    setScaleX(std::abs(facing));
    face_->setVisible(facing >= 0);
    back_->setVisible(facing < 0);
}

}  // namespace vh
