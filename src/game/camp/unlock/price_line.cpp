/*
 * Lays out a price as one or two pairs of icon and number, or a text in their place. `init` has to
 * run before the show methods, as these write into the children it creates. The two price methods
 * fill the pairs first and then let `arrange` measure and place them, while `showText` needs no
 * measuring. Each show method sets the visibility and the scale itself, so they may follow one
 * another in any order.
 */
#include "game/camp/unlock/price_line.h"

#include "assets/catalogue/catalogue.h"
#include "config/unit_records.h"
#include "game/camp/model/unit_level_status.h"
#include "game/heroes/model/blacksmith_prices.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"

namespace vh {
namespace {

constexpr float kGap = 10;
constexpr float kIconPerFontSize = 1.25f;

}  // namespace

int finishNowPrice(const UnitLevelStatus& status) {
    return BlacksmithPrices::time2zeus(static_cast<int>(status.getRemain()), false);
}

bool PriceLine::init(float fontSize, float maxWidth) {
    fontSize_ = fontSize;
    maxWidth_ = maxWidth;
    setCascadeOpacityEnabled(true);

    first_ = ImageNumberPair::create(&image_ui_item_coin, "", fontSize);
    second_ = ImageNumberPair::create(&image_ui_item_soul, "", fontSize);
    text_ = MyLabel::create("", fontSize);
    text_->setMaxWidth(maxWidth);
    addChild(first_);
    addChild(second_);
    addChild(text_);
    return true;
}

void PriceLine::showCoinsAndSouls(const UnitLevelOpenConfig& step) {
    const int souls = player().getBackpackData()->getSpecialUsedCount(item_id::kSoldierSoul);

    showAmount(*first_, image_ui_item_coin, step.getSilver(), player().getCoin());
    showAmount(*second_, image_ui_item_soul, step.getSoul(), souls);
    arrange(step.getSoul() > 0);
}

void PriceLine::showZeus(int zeus) {
    showAmount(*first_, image_ui_item_zeus, zeus, player().getZeus());
    arrange(false);
}

void PriceLine::showText(const std::string& text) {
    setScale(1);
    first_->setVisible(false);
    second_->setVisible(false);
    text_->setVisible(true);
    text_->setString(text);
}

void PriceLine::showAmount(ImageNumberPair& pair, const ImageData& icon, int amount, int held) {
    pair.setData(&icon, std::to_string(amount));
    pair.setIconScaleByHeight(static_cast<int>(fontSize_ * kIconPerFontSize));
    // Holding exactly the amount is enough: 100 held for a price of 100 is not red.
    pair.getNumber()->setColor(held < amount ? ccClorRed : ccClorWhiteGray);
}

void PriceLine::arrange(bool withSecond) {
    first_->setVisible(true);
    second_->setVisible(withSecond);
    text_->setVisible(false);

    // With pairs 60 and 40 wide the line is 60 + 10 + 40 = 110 wide, which puts their centres at
    // -25 and 35: the first reaches from -55 to 5, the second from 15 to 55.
    const float width = first_->getWidth() + (withSecond ? kGap + second_->getWidth() : 0);
    first_->setPositionX((first_->getWidth() - width) / 2);
    second_->setPositionX((width - second_->getWidth()) / 2);
    setScale(width > maxWidth_ ? maxWidth_ / width : 1);
}

}  // namespace vh
